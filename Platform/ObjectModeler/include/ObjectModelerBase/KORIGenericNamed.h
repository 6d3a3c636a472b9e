#ifndef KORIGenericNamed_h
#define KORIGenericNamed_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIGenericNamed;

// An object that a naming graph refers to and that wants to know it: state 0 when it enters a scope,
// 1 when it leaves one, 2 when the graph disposes of it for good.
class KORIGenericNamed : public KORBaseUnknown
{
  KORDeclareInterface(KORIGenericNamed)

public:
  virtual void TellNamingState(int& ioState) = 0;
};

KORDeclareHandler(KORIGenericNamed, KORBaseUnknown);

#endif
