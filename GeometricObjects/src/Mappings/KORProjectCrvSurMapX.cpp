#include "KORProjectCrvSurMapX.h"

#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "Mappings/KORMapXTools.h"

namespace
{
constexpr int kProjectCrvSurSteps = 10;
}

KORProjectCrvSurMapX::KORProjectCrvSurMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits,
                                           const KORCurve* iCurve, const KORCrvLimits& iCurveLimits, double iMaxGap,
                                           long iCount, const double* iRefValues, const double* iCurveValues,
                                           short iDuplicate)
  : KORSetOfPointsMapX(iRefCurve, iRefLimits, iCurve, iCurveLimits, iMaxGap, iCount, iRefValues, iCurveValues,
                       iDuplicate)
{
}

KORProjectCrvSurMapX::KORProjectCrvSurMapX(const KORProjectCrvSurMapX* iOther) : KORSetOfPointsMapX(iOther) {}

KORProjectCrvSurMapX::~KORProjectCrvSurMapX() = default;

void KORProjectCrvSurMapX::Reconverge(const KORCurve* iC1, double iT1, const KORCurve* iC2, double& ioT2, double iLow,
                                      double iHigh) const
{
  KORMathPoint target;
  if (iC1 == _refCurve)
  {
    // The curve point whose tangent is orthogonal to the way from the reference point.
    KORMapXTools::EvalAt(iC1, iT1, target, nullptr, nullptr);
    const auto orthogonality = [iC2, &target](double iT, double& oF, double& oSlope) {
      KORMathPoint point;
      KORMathVector first;
      KORMathVector second;
      KORMapXTools::EvalAt(iC2, iT, point, &first, &second);
      const KORMathVector way = point - target;
      oF = way * first;
      oSlope = way * second + first.SquareNorm();
    };
    KORMapXTools::NewtonWithTakeBack(orthogonality, ioT2, iLow, iHigh, kProjectCrvSurSteps);
    return;
  }
  // The reference point in the normal plane of the curve point.
  KORMathVector tangent;
  KORMapXTools::EvalAt(iC1, iT1, target, &tangent, nullptr);
  const auto inNormalPlane = [iC2, &target, &tangent](double iT, double& oF, double& oSlope) {
    KORMathPoint point;
    KORMathVector first;
    KORMapXTools::EvalAt(iC2, iT, point, &first, nullptr);
    oF = (target - point) * tangent;
    oSlope = -(first * tangent);
  };
  KORMapXTools::NewtonWithTakeBack(inNormalPlane, ioT2, iLow, iHigh, kProjectCrvSurSteps);
}

KORMapX* KORProjectCrvSurMapX::Duplicate() const { return new KORProjectCrvSurMapX(this); }
