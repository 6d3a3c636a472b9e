#ifndef KORPHyperbolaEquationX_h
#define KORPHyperbolaEquationX_h

#include "KORMathFunctionX.h"

// The abscissa of the branch x^2 / A^2 - y^2 / B^2 = 1, x > 0, as a function of its ordinate s:
// X(s) = A sqrt(1 + s^2 / B^2).
class KORPHyperbolaEquationX : public KORMathFunctionX
{
public:
  KORPHyperbolaEquationX(double iA, double iB);

  const char* IsA() const override;
  // "KORPHyperbolaEquationX" and "KORMathFunctionX".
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
  double _a;
  double _b;
  double _b2;
};

#endif
