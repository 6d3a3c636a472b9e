#ifndef KORISearchObject_h
#define KORISearchObject_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORISearchObject;

// A search among the objects a picked path holds: the first one from the top that serves the
// interface, as that interface with one reference for the caller; null when none does. Paths of
// objects (KORPathElement) serve it.
class KORISearchObject : public KORBaseUnknown
{
  KORDeclareInterface(KORISearchObject)

public:
  virtual KORBaseUnknown* SearchObject(const IID& iIID) = 0;
};

KORDeclareHandler(KORISearchObject, KORBaseUnknown);

#endif
