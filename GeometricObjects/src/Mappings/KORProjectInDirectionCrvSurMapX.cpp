#include "KORProjectInDirectionCrvSurMapX.h"

#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "Mappings/KORMapXTools.h"

namespace
{
constexpr int kProjectInDirectionSteps = 10;
}

KORProjectInDirectionCrvSurMapX::KORProjectInDirectionCrvSurMapX(const KORCurve* iRefCurve,
                                                                 const KORCrvLimits& iRefLimits,
                                                                 const KORCurve* iCurve,
                                                                 const KORCrvLimits& iCurveLimits,
                                                                 const KORMathVector*, double iMaxGap, long iCount,
                                                                 const double* iRefValues,
                                                                 const double* iCurveValues, short iDuplicate)
  : KORSetOfPointsMapX(iRefCurve, iRefLimits, iCurve, iCurveLimits, iMaxGap, iCount, iRefValues, iCurveValues,
                       iDuplicate)
{
}

KORProjectInDirectionCrvSurMapX::KORProjectInDirectionCrvSurMapX(const KORProjectInDirectionCrvSurMapX* iOther)
  : KORSetOfPointsMapX(iOther)
{
}

KORProjectInDirectionCrvSurMapX::~KORProjectInDirectionCrvSurMapX() = default;

void KORProjectInDirectionCrvSurMapX::Reconverge(const KORCurve* iC1, double iT1, const KORMathVector* iDirection,
                                                 const KORCurve* iC2, double& ioT2, double iLow, double iHigh) const
{
  if (!iDirection)
    return;
  KORMathPoint target;
  KORMapXTools::EvalAt(iC1, iT1, target, nullptr, nullptr);
  const KORMathVector direction = *iDirection;
  const auto coplanarity = [iC2, &target, &direction](double iT, double& oF, double& oSlope) {
    KORMathPoint point;
    KORMathVector first;
    KORMathVector second;
    KORMapXTools::EvalAt(iC2, iT, point, &first, &second);
    const KORMathVector normal = (point - target) ^ direction;
    oF = normal * first;
    // The derivative of the normal, the tangent ^ direction, is orthogonal to the tangent.
    oSlope = normal * second;
  };
  KORMapXTools::NewtonWithTakeBack(coplanarity, ioT2, iLow, iHigh, kProjectInDirectionSteps);
}

KORMapX* KORProjectInDirectionCrvSurMapX::Duplicate() const { return new KORProjectInDirectionCrvSurMapX(this); }
