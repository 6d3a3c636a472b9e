#ifndef KORConfusionCrvSurToleranceSystem_h
#define KORConfusionCrvSurToleranceSystem_h

#include "CurveIntersections/KORConfusionCrvSurSystem.h"

// The confusion system marched within a tolerance: its constraint tolerance^2 - |C(w) - S(u, v)|^2
// stays positive while the curve lies on the surface, and its step follows the curve's curvature (the
// chord whose sag on the osculating circle is the chordal deviation, 30 x the step tolerance) under a
// bound: a fixed one, or the largest step keeping each of w, u, v within its maximal step.
class KORConfusionCrvSurToleranceSystem : public KORConfusionCrvSurSystem
{
public:
  // The form of the confusion search: the step bounded by the maximal steps in w, u and v.
  KORConfusionCrvSurToleranceSystem(const KORMathFunctionX* const iCurve[3], const KORMathFunctionXY* const iSurface[3],
                                    double iTolerance, double iMaxStepW, double iMaxStepU, double iMaxStepV,
                                    double iStepTolerance);
  // The form of the quintic data: the step bounded by iBound, each maximal step iBound / sqrt(3).
  KORConfusionCrvSurToleranceSystem(const KORMathFunctionX* const iCurve[3], const KORMathFunctionXY* const iSurface[3],
                                    double iTolerance, double iBound, double iStepTolerance);

  using KORConfusionCrvSurSystem::EvalConstraint;
  void EvalConstraint(const double* iX, double& oValue) const override;
  void EvalConstraint(const double* iX, double& oValue, double* oGradient) const override;
  void EvalConstraintJacobian(const double* iX, double* oGradient) const override;
  // The step along the unit tangent iTangent. During a march it never exceeds the marching's own
  // step, which shrinks after a refused step.
  double EvalStep(const double* iX, const double* iTangent) override;

private:
  double StepBound(const double* iTangent) const;

  double _squareTolerance;
  double _chordalDeviation;
  double _fixedBound;
  double _stepTolerance;
  double _maxSteps[3];
};

#endif
