#ifndef KOREdgeCurveQuality_h
#define KOREdgeCurveQuality_h

#include "KORMathInterval.h"

class KORCrvParam;
class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurface;

// How well two curves of one edge curve agree between two of its points, the points of one curve
// matched to the other by the edge curve's own parameter mapping: the largest gap, and for two
// p-curves the range of the signed angle between their surfaces along the edge. Nothing is owned.
class KOREdgeCurveQuality
{
public:
  KOREdgeCurveQuality(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                      const KORPointOnEdgeCurve* iEnd, const KORCurve* iCurve1, const KORCurve* iCurve2);

  // The largest distance found at the ends and at 20 interior samples (10 from each curve); the
  // parameters where it was found go to the non-null outputs.
  double ComputeMaxGap(KORCrvParam* oOnCurve1, KORCrvParam* oOnCurve2) const;
  // The smallest and largest signed angle (radians) between the two surfaces along the edge; (0, 0)
  // unless both curves are p-curves, (pi/2, -pi/2) when no sample could be signed.
  KORMathInterval ComputeMinMaxAngle();
  // No curvature is measured: 0.
  double ComputeMaxCurvature() const;

private:
  // The signed sine of the angle between the surfaces at iParam1 on the first p-curve and iParam2 on
  // the second; false when it cannot be computed or signed.
  bool SignedSine(const KORCrvParam& iParam1, const KORCrvParam& iParam2, double& oSine) const;

  KORGeoFactory* _factory;
  KOREdgeCurve* _edgeCurve;
  const KORPointOnEdgeCurve* _start;
  const KORPointOnEdgeCurve* _end;
  const KORCurve* _curve1;
  const KORCurve* _curve2;
  const KORPCurve* _pCurve1 = nullptr;
  const KORPCurve* _pCurve2 = nullptr;
  const KORSurface* _surface1 = nullptr;
  const KORSurface* _surface2 = nullptr;
};

#endif
