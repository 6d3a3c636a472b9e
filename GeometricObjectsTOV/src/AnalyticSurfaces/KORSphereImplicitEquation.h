#ifndef KORSphereImplicitEquation_h
#define KORSphereImplicitEquation_h

#include "KORMathFunctionRN.h"
#include "KORMathPoint.h"

// f(X) = q |X - M|^2 - 1 with q = 1 / R^2: negative inside the sphere of centre M and radius R.
class KORSphereImplicitEquation : public KORMathFunctionRN
{
public:
  KORSphereImplicitEquation(const KORMathPoint& iCentre, double iRadius);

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
  double _centre[3];
  double _q;
};

#endif
