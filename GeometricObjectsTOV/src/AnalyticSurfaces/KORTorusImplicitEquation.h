#ifndef KORTorusImplicitEquation_h
#define KORTorusImplicitEquation_h

#include "KORMathDirection.h"
#include "KORMathFunctionRN.h"
#include "KORMathPoint.h"

// The implicit equation of a torus of centre O, unit axis K and radii R, r, scaled by w^2 = 1 / (R r)^2:
// f(X) = w^2 ((|D|^2 + R^2 - r^2)^2 - 4 R^2 |K x D|^2), D = X - O. Zero on the torus, negative inside
// the tube, positive outside. Point and interval forms of the value and of every derivative up to
// the third.
class KORTorusImplicitEquation : public KORMathFunctionRN
{
public:
  KORTorusImplicitEquation(const KORMathPoint& iCentre, const KORMathDirection& iAxis, double iMajorRadius,
                           double iMinorRadius);

  KORMathFunctionRN* Duplicate() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionRN::Eval;
  using KORMathFunctionRN::EvalFirstDeriv;
  using KORMathFunctionRN::EvalSecondDeriv;
  using KORMathFunctionRN::EvalThirdDeriv;
  double Eval(const double* iX) const override;
  void Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const override;
  double EvalFirstDeriv(long iI, const double* iX) const override;
  double EvalSecondDeriv(long iI, long iJ, const double* iX) const override;
  double EvalThirdDeriv(long iI, long iJ, long iK, const double* iX) const override;
  KORMathInterval Eval(const KORMathIntervalND& iBox) const override;
  KORMathInterval EvalFirstDeriv(long iI, const KORMathIntervalND& iBox) const override;
  KORMathInterval EvalSecondDeriv(long iI, long iJ, const KORMathIntervalND& iBox) const override;
  KORMathInterval EvalThirdDeriv(long iI, long iJ, long iK, const KORMathIntervalND& iBox) const override;

private:
  // D = X - O and z = D . K of a point.
  void Local(const double* iX, double oD[3], double& oZ, double& oSquare) const;
  void Local(const KORMathIntervalND& iBox, KORMathInterval oD[3], KORMathInterval& oZ,
             KORMathInterval& oSquare) const;

  double _centre[3];
  double _axis[3];
  // R / r, r / R and w = 1 / (R r).
  double _ratio;
  double _inverseRatio;
  double _w;
};

#endif
