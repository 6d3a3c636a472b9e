#ifndef KORIInsertedObject_h
#define KORIInsertedObject_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIInsertedObject;

// The following of an embedded-object site's object: started, the site hears of the changes of its
// object's picture; stopped, it no longer does.
class KORIInsertedObject : public KORBaseUnknown
{
  KORDeclareInterface(KORIInsertedObject)

public:
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

KORDeclareHandler(KORIInsertedObject, KORBaseUnknown);

#endif
