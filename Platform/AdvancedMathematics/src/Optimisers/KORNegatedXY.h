#ifndef KORNegatedXY_h
#define KORNegatedXY_h

#include "KORMathFunctionXY.h"

// -f for a function f of two variables, referring to it: the maxima of f are the minima of -f.
class KORNegatedXY : public KORMathFunctionXY
{
public:
  explicit KORNegatedXY(const KORMathFunctionXY* iFunction)
    : _function(iFunction)
  {
  }

  int IsOption(long iMask) const override { return _function->IsOption(iMask); }
  KORMathFunctionXY* Duplicate() const override { return new KORNegatedXY(*this); }

  using KORMathFunctionXY::Eval;
  void Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
            KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
            KORMathInterval* oFyy) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  void Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
            double* oFxx, double* oFxy, double* oFyy) const override;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  double Eval(const double& iX, const double& iY) const override { return -_function->Eval(iX, iY); }
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    return -_function->EvalFirstDerivX(iX, iY);
  }
  double EvalFirstDerivX(const double& iX, const double& iY) const override
  {
    return -_function->EvalFirstDerivX(iX, iY);
  }
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    return -_function->EvalFirstDerivY(iX, iY);
  }
  double EvalFirstDerivY(const double& iX, const double& iY) const override
  {
    return -_function->EvalFirstDerivY(iX, iY);
  }
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    return -_function->EvalSecondDerivX2(iX, iY);
  }
  double EvalSecondDerivX2(const double& iX, const double& iY) const override
  {
    return -_function->EvalSecondDerivX2(iX, iY);
  }
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    return -_function->EvalSecondDerivXY(iX, iY);
  }
  double EvalSecondDerivXY(const double& iX, const double& iY) const override
  {
    return -_function->EvalSecondDerivXY(iX, iY);
  }
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    return -_function->EvalSecondDerivY2(iX, iY);
  }
  double EvalSecondDerivY2(const double& iX, const double& iY) const override
  {
    return -_function->EvalSecondDerivY2(iX, iY);
  }

private:
  const KORMathFunctionXY* _function;
};

#endif
