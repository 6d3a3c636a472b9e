#ifndef KORFunctionX_h
#define KORFunctionX_h

#include "KORMathFunctionX.h"

class KORCurve;

// t -> D.C'(t) for a curve C and a direction D: its roots are where the curve runs across D, the
// singular points of a projection along D. The curve functions and the direction are borrowed.
class KORFunctionX : public KORMathFunctionX
{
public:
  KORFunctionX(const KORMathFunctionX* const iCurve[3], const double* iDirection);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // The value and the first derivative, when the curve serves its first two derivatives.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  // Not copyable: null.
  KORMathFunctionX* Duplicate() const override { return nullptr; }

private:
  const KORMathFunctionX* _curve[3];
  const double* _direction;
};

// A new KORFunctionX owned by the caller on the curve's global equation; iDirection is kept.
KORFunctionX* CreateFunctionX(const KORCurve* iCurve, const double* iDirection);

#endif
