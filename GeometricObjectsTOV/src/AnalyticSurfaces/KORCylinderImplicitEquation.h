#ifndef KORCylinderImplicitEquation_h
#define KORCylinderImplicitEquation_h

#include "KORMathFunctionRN.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// f(X) = s |(X - O) ^ A|^2 - 1 with s = 1 / (R^2 |A|^2): negative inside the cylinder of axis (O, A)
// and radius R, zero on it, positive outside.
class KORCylinderImplicitEquation : public KORMathFunctionRN
{
public:
  KORCylinderImplicitEquation(const KORMathPoint& iOrigin, const KORMathVector& iAxis, double iRadius);

  KORMathFunctionRN* Duplicate() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionRN::Eval;
  double Eval(const double* iX) const override;
  void Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const override;
  KORMathInterval Eval(const KORMathIntervalND& iBox) const override;
  double EvalFirstDeriv(long iI, const double* iX) const override;
  KORMathInterval EvalFirstDeriv(long iI, const KORMathIntervalND& iBox) const override;
  double EvalSecondDeriv(long iI, long iJ, const double* iX) const override;
  KORMathInterval EvalSecondDeriv(long iI, long iJ, const KORMathIntervalND& iBox) const override;
  double EvalThirdDeriv(long iI, long iJ, long iK, const double* iX) const override;
  KORMathInterval EvalThirdDeriv(long iI, long iJ, long iK, const KORMathIntervalND& iBox) const override;

private:
  double _origin[3];
  double _axis[3];
  double _scale;
};

#endif
