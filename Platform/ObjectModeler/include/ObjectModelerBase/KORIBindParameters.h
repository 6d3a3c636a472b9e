#ifndef KORIBindParameters_h
#define KORIBindParameters_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIBindParameters;

// What a caller may hand a naming context along with a name (how to load a pointed document); the
// stand-in's contexts take none into account.
class KORIBindParameters : public KORBaseUnknown
{
  KORDeclareInterface(KORIBindParameters)
};

KORDeclareHandler(KORIBindParameters, KORBaseUnknown);

#endif
