#include "CurveIntersections/KORConfusionCrvSurToleranceSystem.h"

#include "CurveIntersections/KORCurveSurfaceGap.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>

KORConfusionCrvSurToleranceSystem::KORConfusionCrvSurToleranceSystem(const KORMathFunctionX* const iCurve[3],
                                                                     const KORMathFunctionXY* const iSurface[3],
                                                                     double iTolerance, double iMaxStepW,
                                                                     double iMaxStepU, double iMaxStepV,
                                                                     double iStepTolerance)
  : KORConfusionCrvSurSystem(iCurve, iSurface)
  , _squareTolerance(iTolerance * iTolerance)
  , _chordalDeviation(30.0 * iStepTolerance)
  , _fixedBound(0.0)
  , _stepTolerance(iStepTolerance)
  , _maxSteps{iMaxStepW, iMaxStepU, iMaxStepV}
{
}

KORConfusionCrvSurToleranceSystem::KORConfusionCrvSurToleranceSystem(const KORMathFunctionX* const iCurve[3],
                                                                     const KORMathFunctionXY* const iSurface[3],
                                                                     double iTolerance, double iBound,
                                                                     double iStepTolerance)
  : KORConfusionCrvSurToleranceSystem(iCurve, iSurface, iTolerance, 0.0, 0.0, 0.0, iStepTolerance)
{
  _fixedBound = iBound;
  std::fill(_maxSteps, _maxSteps + 3, iBound / std::sqrt(3.0));
}

void KORConfusionCrvSurToleranceSystem::EvalConstraint(const double* iX, double& oValue) const
{
  double gap[3];
  EvalGap(iX, gap);
  oValue = _squareTolerance - KORDot3(gap, gap);
}

void KORConfusionCrvSurToleranceSystem::EvalConstraint(const double* iX, double& oValue, double* oGradient) const
{
  KORCurveSurfaceGap at;
  at.Read(_coordinates, iX[0], KORMathFunctionX::OptionFirstDeriv, iX[1], iX[2], KORMathFunctionXY::OptionFirstDeriv);
  oValue = _squareTolerance - KORDot3(at.gap, at.gap);
  oGradient[0] = -2.0 * KORDot3(at.gap, at.curve.d1);
  oGradient[1] = 2.0 * KORDot3(at.gap, at.surface.u);
  oGradient[2] = 2.0 * KORDot3(at.gap, at.surface.v);
}

void KORConfusionCrvSurToleranceSystem::EvalConstraintJacobian(const double* iX, double* oGradient) const
{
  double value = 0.0;
  EvalConstraint(iX, value, oGradient);
}

double KORConfusionCrvSurToleranceSystem::StepBound(const double* iTangent) const
{
  if (_fixedBound != 0.0)
    return _fixedBound;
  // The largest step keeping every moving unknown within its maximal step; a tangent that hardly
  // moves w is still bounded in u and v.
  double bound = 0.0;
  for (int k = 0; k < 3; ++k)
    if (std::fabs(iTangent[k]) > KOREpsilon && (bound == 0.0 || bound > _maxSteps[k] / std::fabs(iTangent[k])))
      bound = _maxSteps[k] / std::fabs(iTangent[k]);
  return bound != 0.0 ? bound : std::sqrt(KORDot3(_maxSteps, _maxSteps));
}

double KORConfusionCrvSurToleranceSystem::EvalStep(const double* iX, const double* iTangent)
{
  KORCurveJet curve;
  KORSurfacePointJet surface;
  _coordinates.ReadCurve(iX[0], KORMathFunctionX::OptionSecondDeriv, curve);
  _coordinates.ReadSurface(iX[1], iX[2], KORMathFunctionXY::OptionFirstDeriv, surface);
  const double speed = std::sqrt(KORDot3(curve.d1, curve.d1));
  double step = _stepTolerance;
  if (speed > 0.0)
  {
    const double bend[3] = {curve.d1[1] * curve.d2[2] - curve.d1[2] * curve.d2[1],
                            curve.d1[2] * curve.d2[0] - curve.d1[0] * curve.d2[2],
                            curve.d1[0] * curve.d2[1] - curve.d1[1] * curve.d2[0]};
    const double curvature = std::sqrt(KORDot3(bend, bend)) / (speed * speed * speed);
    const double tu = iTangent[1];
    const double tv = iTangent[2];
    const double metric = KORDot3(surface.u, surface.u) * tu * tu + 2.0 * KORDot3(surface.u, surface.v) * tu * tv +
                          KORDot3(surface.v, surface.v) * tv * tv;
    const double bound = StepBound(iTangent);
    step = bound;
    if (curvature * curvature > 0.0 && metric > 0.0)
    {
      const double h = _chordalDeviation;
      const double chord =
        2.0 * h * std::sqrt(2.0 * (1.0 + std::sqrt(1.0 + 1.0 / (h * h * curvature * curvature))) / metric);
      step = std::min(std::max(chord, _stepTolerance), bound);
    }
  }
  // The marching halves its own step after a refused one: the bound must follow it.
  return _step > 0.0 ? std::min(step, _step) : step;
}
