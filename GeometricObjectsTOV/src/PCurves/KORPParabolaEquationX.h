#ifndef KORPParabolaEquationX_h
#define KORPParabolaEquationX_h

#include "KORMathFunctionX.h"

// The abscissa of a parabola x = y^2 / (2 p) in its own frame, as a function of the parameter s that
// behaves like the arc length near the vertex and like x far from it: X(s) = s^2 / sqrt(s^2 + 4 p^2).
class KORPParabolaEquationX : public KORMathFunctionX
{
public:
  explicit KORPParabolaEquationX(double iFocalParam);

  const char* IsA() const override;
  // "KORPParabolaEquationX" and "KORMathFunctionX".
  int IsAKindOf(const char* iClassName) const override;
  // Every point and interval evaluation.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  double Eval(const double& iS) const override;
  double EvalFirstDeriv(const double& iS) const override;
  double EvalSecondDeriv(const double& iS) const override;
  double EvalThirdDeriv(const double& iS) const override;
  KORMathInterval Eval(const KORMathInterval& iS) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iS) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iS) const override;
  KORMathInterval EvalThirdDeriv(const KORMathInterval& iS) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;

private:
  double _p;
  double _p2;
};

#endif
