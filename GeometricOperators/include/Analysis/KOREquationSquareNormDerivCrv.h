#ifndef KOREquationSquareNormDerivCrv_h
#define KOREquationSquareNormDerivCrv_h

#include "KORMathFunctionX.h"

class KORCurve;

// |C'(t)|^2 of a curve in its global parameter, with its first and second derivatives. It holds a use
// of the curve's equations (Lock) for its lifetime, so it must not outlive the curve.
class KOREquationSquareNormDerivCrv : public KORMathFunctionX
{
public:
  explicit KOREquationSquareNormDerivCrv(const KORCurve* iCurve);
  KOREquationSquareNormDerivCrv(const KOREquationSquareNormDerivCrv& iOther);
  KOREquationSquareNormDerivCrv& operator=(const KOREquationSquareNormDerivCrv&) = delete;
  ~KOREquationSquareNormDerivCrv() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Value, first and second derivative.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

private:
  KORCurve* _curve;
  const KORMathFunctionX* _coordinates[3];
};

#endif
