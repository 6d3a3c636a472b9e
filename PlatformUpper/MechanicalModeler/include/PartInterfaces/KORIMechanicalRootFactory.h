#ifndef KORIMechanicalRootFactory_h
#define KORIMechanicalRootFactory_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIMechanicalRootFactory;

// The mechanical root factory: new bodies of the part.
class KORIMechanicalRootFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIMechanicalRootFactory)

public:
  // A new body (tool) of the part, with one reference for the caller; null when it fails.
  virtual KORISpecObject* CreatePartBody(const char* iName) = 0;
};

KORDeclareHandler(KORIMechanicalRootFactory, KORBaseUnknown);

#endif
