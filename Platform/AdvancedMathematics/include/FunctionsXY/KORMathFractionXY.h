#ifndef KORMathFractionXY_h
#define KORMathFractionXY_h

#include "KORMathFunctionXY.h"

// N(x, y) / D(x, y), referring to both functions (the coordinates of a rational patch share one
// denominator, usually through a KORMathSingleMemoryXY). When both are polynomials of the same
// degrees, possibly behind memory wrappers, the optimal image comes from the quotients of their
// Bernstein coefficients (a rational patch is a weighted mean of them).
class KORMathFractionXY : public KORMathFunctionXY
{
public:
  KORMathFractionXY(const KORMathFunctionXY* iNumerator, const KORMathFunctionXY* iDenominator);

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  const KORMathFunctionXY* GetNumerator() const { return _numerator; }
  const KORMathFunctionXY* GetDenominator() const { return _denominator; }

  using KORMathFunctionXY::Eval;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  double Eval(const double& iX, const double& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivX3(const double& iX, const double& iY) const override;
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override;
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivY3(const double& iX, const double& iY) const override;
  void Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
            KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
            KORMathInterval* oFyy) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;

  KORMathFunctionXY* Duplicate() const override;
  KORMathFunctionXY* DeepDuplicate() const override;
  int GetSize() const override;

protected:
  KORMathInterval RComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const override;

  const KORMathFunctionXY* _numerator;
  const KORMathFunctionXY* _denominator;
};

#endif
