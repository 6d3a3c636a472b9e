#ifndef LifeCycleObject_h
#define LifeCycleObject_h

#include "KORInterfaceMacros.h"

extern const IID IID_LifeCycleObject;

// The end of a feature's life: remove takes it out of its document. iForCloseContext is 1 when the
// feature goes with its whole document (a close), 0 for a removal of the feature alone.
class LifeCycleObject : public KORBaseUnknown
{
  KORDeclareInterface(LifeCycleObject)

public:
  virtual void remove(int iForCloseContext) = 0;
};

KORDeclareHandler(LifeCycleObject, KORBaseUnknown);

#endif
