#ifndef KORProjectCrvSurMapX_h
#define KORProjectCrvSurMapX_h

#include "KORSetOfPointsMapX.h"

// A mapping by couples whose refinement projects: from the reference curve, the curve point whose
// tangent is orthogonal to the way to the reference point; from the curve, the reference point in
// the curve point's normal plane.
class KORProjectCrvSurMapX : public KORSetOfPointsMapX
{
public:
  KORProjectCrvSurMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                       const KORCrvLimits& iCurveLimits, double iMaxGap, long iCount, const double* iRefValues,
                       const double* iCurveValues, short iDuplicate);
  explicit KORProjectCrvSurMapX(const KORProjectCrvSurMapX* iOther);
  ~KORProjectCrvSurMapX() override;

  // Newton's method on the orthogonality condition, at most 10 accepted steps.
  void Reconverge(const KORCurve* iC1, double iT1, const KORCurve* iC2, double& ioT2, double iLow,
                  double iHigh) const override;
  KORMapX* Duplicate() const override;
};

#endif
