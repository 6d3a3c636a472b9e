#ifndef KORICkeParmFactory_h
#define KORICkeParmFactory_h

#include "KORInterfaceMacros.h"

class KORICkeParm;

extern const IID IID_KORICkeParmFactory;

// The parameter factory of a part container.
class KORICkeParmFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORICkeParmFactory)

public:
  // A new real parameter of that name and value (a feature of the container), with one reference for
  // the caller; null for a value that is not finite or when it fails.
  virtual KORICkeParm* CreateReal(const char* iName, double iValue) = 0;
};

KORDeclareHandler(KORICkeParmFactory, KORBaseUnknown);

#endif
