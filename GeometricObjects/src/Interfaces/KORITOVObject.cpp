#include "KORITOVObject.h"

ULONG KORITOVObject::AddRef() { return InterfaceAddRef(); }
ULONG KORITOVObject::Release() { return InterfaceRelease(); }
KORBaseUnknown* KORITOVObject::GetImpl(int iFlag) const { return InterfaceGetImpl(iFlag); }
int KORITOVObject::IsNull() const { return InterfaceIsNull(); }
