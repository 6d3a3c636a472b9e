#include "KORITOVContainer.h"

ULONG KORITOVContainer::AddRef() { return InterfaceAddRef(); }
ULONG KORITOVContainer::Release() { return InterfaceRelease(); }
KORBaseUnknown* KORITOVContainer::GetImpl(int iFlag) const { return InterfaceGetImpl(iFlag); }
int KORITOVContainer::IsNull() const { return InterfaceIsNull(); }
