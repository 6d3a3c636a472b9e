#ifndef KORIQEFScaling_h
#define KORIQEFScaling_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIQEFScaling;

// A scaling feature of the hybrid-shape factory: a feature scaled about a point.
class KORIQEFScaling : public KORBaseUnknown
{
  KORDeclareInterface(KORIQEFScaling)
};

KORDeclareHandler(KORIQEFScaling, KORBaseUnknown);

#endif
