#include "KORCSGSolidEld.h"

#include "KORCSGSolidLateTypes.h"

KORImplementClass(KORCSGSolidEld, DataExtension, KORCSGSolid, FromSolidOlvtoPart)
KORCSGServeSolidInterfaces(KORCSGSolidEld, "KOR_17_1")

KORCSGSolidEld::KORCSGSolidEld(KORBaseUnknown* iElementObject) : KORCSGSolid(iElementObject) { SetIsAEld(1); }

KORCSGSolidEld::~KORCSGSolidEld() = default;

KORExtensionAdapter* KORCSGSolidEld::CreateItself(KORBaseUnknown* iElementObject)
{
  return new (std::nothrow) KORCSGSolidEld(iElementObject);
}
