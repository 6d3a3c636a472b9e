#ifndef KORNegatedFunctionRN_h
#define KORNegatedFunctionRN_h

#include "KORMathFunctionRN.h"

// -f of a function of n variables, so that the minimiser finds the maxima of f. Point forms only.
class KORNegatedFunctionRN : public KORMathFunctionRN
{
public:
  explicit KORNegatedFunctionRN(const KORMathFunctionRN& iFunction)
    : KORMathFunctionRN(iFunction.GetDimension())
    , _function(iFunction)
  {
  }

  int IsOption(long iMask) const override { return (iMask & 0xf0) ? 0 : _function.IsOption(iMask); }

  using KORMathFunctionRN::Eval;
  double Eval(const double* iX) const override { return -_function.Eval(iX); }
  void Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const override
  {
    _function.Eval(iX, iMask, oF, oGradient, oHessian);
    const long n = GetDimension();
    if ((iMask & 0x1) && oF)
      *oF = -*oF;
    if ((iMask & 0x2) && oGradient)
      for (long i = 0; i < n; ++i)
        oGradient[i] = -oGradient[i];
    if ((iMask & 0x4) && oHessian)
      for (long i = 0; i < n * n; ++i)
        oHessian[i] = -oHessian[i];
  }
  double EvalFirstDeriv(long iI, const double* iX) const override { return -_function.EvalFirstDeriv(iI, iX); }
  double EvalSecondDeriv(long iI, long iJ, const double* iX) const override
  {
    return -_function.EvalSecondDeriv(iI, iJ, iX);
  }

private:
  const KORMathFunctionRN& _function;
};

#endif
