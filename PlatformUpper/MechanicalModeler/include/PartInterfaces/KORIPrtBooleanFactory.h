#ifndef KORIPrtBooleanFactory_h
#define KORIPrtBooleanFactory_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIPrtBooleanFactory;

// The boolean factory: a feature of the left operand's body combining a body into it. Each creation
// answers the new feature with one reference for the caller, or null when it fails.
class KORIPrtBooleanFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtBooleanFactory)

public:
  virtual KORISpecObject* CreateRemove(KORISpecObject* iLeft, KORISpecObject* iBody) = 0;
  virtual KORISpecObject* CreateIntersect(KORISpecObject* iLeft, KORISpecObject* iBody) = 0;
  virtual KORISpecObject* CreateAssemble(KORISpecObject* iLeft, KORISpecObject* iBody) = 0;
};

KORDeclareHandler(KORIPrtBooleanFactory, KORBaseUnknown);

#endif
