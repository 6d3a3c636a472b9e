#ifndef KORSimCurve_h
#define KORSimCurve_h

#include "KOREdgeCurve.h"

class KORListPtrKORCrvLimits;
class KORListPtrKORCurve;
class KORRawCollint;

extern const IID IID_KORSimCurve;

// An edge curve of curves found confused within a tolerance.
class KORSimCurve : public KOREdgeCurve
{
  KORDeclareInterface(KORSimCurve)

public:
  // One limits and one orientation (1 or -1) per curve.
  virtual void Set(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits, KORRawCollint& iOrientations,
                   double iMaxGap) = 0;
  virtual void Append(KORCurve* iCurve) = 0;
  virtual void Append(KORCurve* iCurve, double iMaxGap, short iOrientation) = 0;
};

KORDeclareHandler(KORSimCurve, KOREdgeCurve);

#endif
