#ifndef KORGeoNamingContextExt_h
#define KORGeoNamingContextExt_h

#include "KORNamingContextExt.h"

class KORSO;

// The sub-elements of a legacy surface ("KOR_5_1") or face ("KOR_6_1"): the "Axis" of a cylinder,
// cone, torus or surface of revolution, the "Top" of a cone, the "Center" of a sphere or torus, the
// "Plane" of a torus, and, for a face on one of these or on a plane, its "Surface". Served as
// KORINamingContext and KORIBrothers.
class KORGeoNamingContextExt : public KORNamingContextExt
{
  KORDeclareClass

public:
  explicit KORGeoNamingContextExt(KORBaseUnknown* iElement) : KORNamingContextExt(iElement) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElement);

  KORSO* GetBrothers() const;
  KORBaseUnknown* GetObject_B(const _SEQUENCE_octet& iName, KORIBindParameters* iBindParameters,
                              const char* iInterfaceName);
};

#endif
