#ifndef KORCSGSolidEld_h
#define KORCSGSolidEld_h

#include "KORCSGSolid.h"

// The conversion of a legacy solid of the older format ("KOR_17_1"): made by the dictionary as the
// extension of such an element, serving KORIConvertEntity, KORICheckGeometry and
// KORINavigateProcedural.
class KORCSGSolidEld : public KORCSGSolid
{
  KORDeclareClass

public:
  explicit KORCSGSolidEld(KORBaseUnknown* iElementObject = nullptr);
  ~KORCSGSolidEld() override;

  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);
};

#endif
