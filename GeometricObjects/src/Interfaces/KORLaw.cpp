#include "KORLaw.h"

ULONG KORLaw::AddRef() { return InterfaceAddRef(); }
ULONG KORLaw::Release() { return InterfaceRelease(); }
KORBaseUnknown* KORLaw::GetImpl(int iFlag) const { return InterfaceGetImpl(iFlag); }
int KORLaw::IsNull() const { return InterfaceIsNull(); }
