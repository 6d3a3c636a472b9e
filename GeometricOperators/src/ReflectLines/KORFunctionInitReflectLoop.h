#ifndef KORFunctionInitReflectLoop_h
#define KORFunctionInitReflectLoop_h

#include "KORMathSystemXY.h"
#include "KORReflectNormal.h"

// F = N.D - cos a and G, the derivative of N.D along the fixed parameter direction (pi, 1.4142136),
// unnormalised: G vanishes where a reflect line's tangent in the parameter plane is along that
// direction, so every closed reflect line inside the domain holds roots of F = G = 0. G's evaluation
// flags a degenerate point (|Su ^ Sv|^2 < KOREpsg E G).
class KORFunctionInitReflectLoop : public KORMathSystemXY
{
public:
  KORFunctionInitReflectLoop(const KORMathFunctionXY* const iFunctions[3], const KORReflectNormal& iCondition);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override { return (iMask & ~OptionValue) == 0; }

  using KORMathSystemXY::EvalF;
  using KORMathSystemXY::EvalG;
  double EvalF(const double& iX, const double& iY) const override;
  double EvalG(const double& iX, const double& iY) const override;
  double EvalFirstDerivFX(const double& iX, const double& iY) const override;
  double EvalFirstDerivFY(const double& iX, const double& iY) const override;
  double EvalFirstDerivGX(const double& iX, const double& iY) const override;
  double EvalFirstDerivGY(const double& iX, const double& iY) const override;

  // Whether the last evaluation of G met a degenerate point.
  bool IsDegenerate() const { return _degenerate; }

private:
  // G and, when both are given, its partial derivatives, from the third derivatives of the surface.
  double EvalGWithDeriv(double iU, double iV, double* oGu, double* oGv) const;

  const KORMathFunctionXY* _functions[3];
  KORReflectNormal _condition;
  mutable bool _degenerate = false;
};

#endif
