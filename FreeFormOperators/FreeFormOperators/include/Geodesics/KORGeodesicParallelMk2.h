#ifndef KORGeodesicParallelMk2_h
#define KORGeodesicParallelMk2_h

#include "KORGeodesicCheminementMk2.h"

// The end points of the geodesics leaving a p-curve perpendicularly over a signed distance.
class KORGeodesicParallelMk2 : public KORGeodesicCheminementMk2
{
public:
  KORGeodesicParallelMk2(KORGeoFactory* iFactory, KORPCurve* iCurve, double iDistance);

protected:
  // x is clamped to [0, 1] (NaN counts as 0).
  Reached Compute(double iX) override;

private:
  KORPCurve* _curve;
  double _distance;
};

#endif
