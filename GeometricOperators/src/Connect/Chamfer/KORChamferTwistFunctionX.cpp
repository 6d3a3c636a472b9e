#include "KORChamferTwistFunctionX.h"

#include "KORClassNameMacros.h"

#include <cstring>

KORChamferTwistFunctionX::KORChamferTwistFunctionX(const double* const iCoefficients[6]) : _product(0, nullptr)
{
  for (int i = 0; i < 6; ++i)
    _quintics[i] = KORMathQuinticX(iCoefficients[i]);
  for (int c = 0; c < 3; ++c)
    _product += _quintics[c].Derivative(1).Product(_quintics[c + 3].Derivative(1));
}

KORImplementIsA(KORChamferTwistFunctionX, KORMathFunctionX)

int KORChamferTwistFunctionX::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv | OptionIntervalValue | OptionIntervalFirstDeriv)) == 0;
}

double KORChamferTwistFunctionX::Eval(const double& iS) const
{
  double sum = 0.0;
  for (int c = 0; c < 3; ++c)
    sum += _quintics[c].EvalFirstDeriv(iS) * _quintics[c + 3].EvalFirstDeriv(iS);
  return sum;
}

double KORChamferTwistFunctionX::EvalFirstDeriv(const double& iS) const
{
  double sum = 0.0;
  for (int c = 0; c < 3; ++c)
  {
    const KORMathQuinticX& a = _quintics[c];
    const KORMathQuinticX& b = _quintics[c + 3];
    sum += a.EvalSecondDeriv(iS) * b.EvalFirstDeriv(iS) + a.EvalFirstDeriv(iS) * b.EvalSecondDeriv(iS);
  }
  return sum;
}

double KORChamferTwistFunctionX::EvalSecondDeriv(const double& iS) const { return _product.EvalSecondDeriv(iS); }

KORMathInterval KORChamferTwistFunctionX::Eval(const KORMathInterval& iDomain) const { return _product.Eval(iDomain); }

KORMathInterval KORChamferTwistFunctionX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return _product.EvalFirstDeriv(iDomain);
}

KORMathDiagnostic KORChamferTwistFunctionX::Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                                                  const KORMathAttrList* iOptions) const
{
  return _product.Solve(iDomain, ioRoots, iOptions);
}

KORMathFunctionX* KORChamferTwistFunctionX::Duplicate() const { return new KORChamferTwistFunctionX(*this); }
