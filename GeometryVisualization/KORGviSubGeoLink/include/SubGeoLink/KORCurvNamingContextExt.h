#ifndef KORCurvNamingContextExt_h
#define KORCurvNamingContextExt_h

#include "KORNamingContextExt.h"

class KORSO;

// The sub-elements of a legacy conic ("KOR_20_1" to "KOR_23_1"): a circle's "Plane", "Center" and
// "Axis", another conic's "Plane". Served as KORINamingContext and KORIBrothers.
class KORCurvNamingContextExt : public KORNamingContextExt
{
  KORDeclareClass

public:
  explicit KORCurvNamingContextExt(KORBaseUnknown* iElement) : KORNamingContextExt(iElement) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElement);

  // A new set of the sub-elements in their order, owned by the caller.
  KORSO* GetBrothers() const;
  // The sub-element of that name asked for the interface named: a new reference, or null.
  KORBaseUnknown* GetObject_B(const _SEQUENCE_octet& iName, KORIBindParameters* iBindParameters,
                              const char* iInterfaceName);
};

#endif
