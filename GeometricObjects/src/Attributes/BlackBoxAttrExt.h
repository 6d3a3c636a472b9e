#ifndef BlackBoxAttrExt_h
#define BlackBoxAttrExt_h

#include "KORBaseUnknown.h"
#include "KORClassMacros.h"

// Binder of the black-box attribute domain: registered on the late type "BlackBoxAttr", it serves
// KORITOVDomainBinder.
class BlackBoxAttrExt : public KORBaseUnknown
{
  KORDeclareClass

public:
  const char* GetDomainName() const;
};

#endif
