#ifndef KORMathCompositionRN_h
#define KORMathCompositionRN_h

#include "FunctionsXY/KORMathCompositionWork.h"
#include "KORMathSharedAngleX.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"

#include <vector>

class KORMathFunctionRN;

// t -> F(X1(t), ..., Xn(t)), referring to F and the n functions.
class KORMathCompositionRNX : public KORMathFunctionX
{
public:
  KORMathCompositionRNX(const KORMathFunctionRN* iOuter, const KORMathFunctionX* const* iInner);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  // Null when F cannot be copied.
  KORMathFunctionX* DeepDuplicate() const override;

protected:
  const KORMathFunctionRN* _outer;
  std::vector<const KORMathFunctionX*> _inner;

private:
  // The box of the inner functions' images of iDomain, held in the work storage.
  const KORMathIntervalND& ImageBox(const KORMathInterval& iDomain) const;
  mutable KORMathCompositionWork _work;
  // A circle's coordinates share the cosine and sine of their angle.
  KORMathSharedAngleX _sharedAngle;
};

// (u, v) -> F(X1(u, v), ..., Xn(u, v)), referring to F and the n functions.
class KORMathCompositionRNXY : public KORMathFunctionXY
{
public:
  KORMathCompositionRNXY(const KORMathFunctionRN* iOuter, const KORMathFunctionXY* const* iInner);

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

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
  // Null when F cannot be copied.
  KORMathFunctionXY* DeepDuplicate() const override;

protected:
  const KORMathFunctionRN* _outer;
  std::vector<const KORMathFunctionXY*> _inner;

private:
  mutable KORMathCompositionWork _work;

  // The partial of order (a, b, c) of the composition, each index 0 for x or 1 for y.
  double ThirdDeriv(double iX, double iY, const int (&iDirections)[3]) const;
};

#endif
