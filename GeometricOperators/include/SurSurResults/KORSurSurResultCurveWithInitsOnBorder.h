#ifndef KORSurSurResultCurveWithInitsOnBorder_h
#define KORSurSurResultCurveWithInitsOnBorder_h

#include "KORSurSurResultCurveWithInits.h"

// The border confusion of the intersection from initial points: its edge curve merges its p-curves.
class KORSurSurResultCurveWithInitsOnBorder : public KORSurSurResultCurveWithInits
{
public:
  // Takes ownership of the points and the three sets of longs.
  KORSurSurResultCurveWithInitsOnBorder(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                        KORMathSetOfPointsND* iPoints, KORMathSetOfLongs* iSingularPositions,
                                        KORMathSetOfLongs* iExitNumbers, KORMathSetOfLongs* iExitPositions);

  KOREdgeCurve* GetEdgeCurve(long iKeep) override;
  long IsContaining(const double iPoint[4]) override;
};

#endif
