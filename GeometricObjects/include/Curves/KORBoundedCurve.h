#ifndef KORBoundedCurve_h
#define KORBoundedCurve_h

#include "KORCurve.h"

extern const IID IID_KORBoundedCurve;

// A curve with finite limits.
class KORBoundedCurve : public KORCurve
{
  KORDeclareInterface(KORBoundedCurve)
};

KORDeclareHandler(KORBoundedCurve, KORCurve);

#endif
