#ifndef KORConeImplicitEquation_h
#define KORConeImplicitEquation_h

#include "KORMathFunctionRN.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// f(X) = q^2 |D - d K|^2 - (p d + c0)^2 with D = X - O and d = D . K: zero on the cone (and on its
// other nappe), negative nearer the axis, positive farther from it.
class KORConeImplicitEquation : public KORMathFunctionRN
{
public:
  // Input error 0x20008 "Cos(Angle) " or "Sin(Angle) " when the cosine or the sine of the angle
  // vanishes.
  KORConeImplicitEquation(const KORMathPoint& iOrigin, const KORMathVector& iAxis, double iStartRadius,
                          double iCosAlpha, double iSinAlpha);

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
  double _p;
  double _c0;
  double _q;
  double _h1;
  double _h2;
};

#endif
