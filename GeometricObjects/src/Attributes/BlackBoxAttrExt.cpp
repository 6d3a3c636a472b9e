#include "BlackBoxAttrExt.h"

#include "KORDictionary.h"
#include "KORITOVDomainBinder.h"
#include "TIE_KORITOVDomainBinder.h"

KORImplementClass(BlackBoxAttrExt, CacheExtension, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORITOVDomainBinder, BlackBoxAttrExt)

const char* BlackBoxAttrExt::GetDomainName() const { return "BlackBoxAttr"; }

namespace
{
KORBaseUnknown* CreateBlackBoxAttrExt() { return new BlackBoxAttrExt; }

// Registered at load on the late type of the domain.
const int blackBoxLateType = (KORDictionary::Instance().AddLateTypeExtension(
                                "BlackBoxAttr", KORITOVDomainBinder::MetaObject(), &CreateBlackBoxAttrExt),
                              0);
} // namespace
