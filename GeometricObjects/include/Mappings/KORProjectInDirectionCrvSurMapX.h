#ifndef KORProjectInDirectionCrvSurMapX_h
#define KORProjectInDirectionCrvSurMapX_h

#include "KORSetOfPointsMapX.h"

class KORMathVector;

// A mapping by couples that refines as the set-of-points mapping does and also offers a projection
// along a direction. The direction is given to the projection; the mapping does not keep it.
class KORProjectInDirectionCrvSurMapX : public KORSetOfPointsMapX
{
public:
  KORProjectInDirectionCrvSurMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits, const KORCurve* iCurve,
                                  const KORCrvLimits& iCurveLimits, const KORMathVector* iDirection, double iMaxGap,
                                  long iCount, const double* iRefValues, const double* iCurveValues, short iDuplicate);
  explicit KORProjectInDirectionCrvSurMapX(const KORProjectInDirectionCrvSurMapX* iOther);
  ~KORProjectInDirectionCrvSurMapX() override;

  using KORSetOfPointsMapX::Reconverge;
  // Refines ioT2 so that c2(ioT2) - c1(iT1), the direction and c2's tangent lie in one plane:
  // Newton's method, at most 10 accepted steps, within [iLow, iHigh].
  void Reconverge(const KORCurve* iC1, double iT1, const KORMathVector* iDirection, const KORCurve* iC2,
                  double& ioT2, double iLow, double iHigh) const;
  KORMapX* Duplicate() const override;
};

#endif
