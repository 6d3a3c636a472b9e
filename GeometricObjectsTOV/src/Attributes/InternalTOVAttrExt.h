#ifndef InternalTOVAttrExt_h
#define InternalTOVAttrExt_h

#include "KORBaseUnknown.h"
#include "KORClassMacros.h"

// Binder of the attribute domain "InternalTOVAttr": registered on the late type of that name, it
// serves KORITOVDomainBinder, so that meeting an attribute of the domain brings this library in.
class InternalTOVAttrExt : public KORBaseUnknown
{
  KORDeclareClass

public:
  static KORBaseUnknown* CreateItself();
  virtual const char* GetDomainName() const;
};

#endif
