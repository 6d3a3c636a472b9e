#ifndef KORTangentLinePtPCrvEquation_h
#define KORTangentLinePtPCrvEquation_h

#include "KORMathFunctionX.h"

// f(t) = X'(t) (Y(t) - pv) - Y'(t) (X(t) - pu): zero where the tangent of the curve (X, Y) passes
// through the point (pu, pv). X and Y are borrowed. The interval forms of f and f' are given when X
// and Y enclose their values and first two derivatives.
class KORTangentLinePtPCrvEquation : public KORMathFunctionX
{
public:
  KORTangentLinePtPCrvEquation(const KORMathFunctionX* iX, const KORMathFunctionX* iY, double iPu, double iPv);
  KORTangentLinePtPCrvEquation(const KORTangentLinePtPCrvEquation&) = default;
  KORTangentLinePtPCrvEquation& operator=(const KORTangentLinePtPCrvEquation&) = default;
  ~KORTangentLinePtPCrvEquation() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;
  // A copy sharing X and Y.
  KORMathFunctionX* Duplicate() const override;

private:
  const KORMathFunctionX* _x;
  const KORMathFunctionX* _y;
  double _pu;
  double _pv;
};

#endif
