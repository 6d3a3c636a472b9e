#include "KORMathLinearRN.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"

#include <cstddef>

KORMathLinearRN::KORMathLinearRN(long iDimension, const double* iCoefficients, double iConstant)
  : KORMathFunctionRN(iDimension)
  , _coefficients(static_cast<std::size_t>(GetDimension()), 0.0)
  , _constant(iConstant)
{
  if (iCoefficients)
    _coefficients.assign(iCoefficients, iCoefficients + GetDimension());
}

KORMathFunctionRN* KORMathLinearRN::Duplicate() const
{
  return new KORMathLinearRN(*this);
}

KORImplementIsA(KORMathLinearRN, KORMathFunctionRN)

int KORMathLinearRN::IsOption(long iMask) const
{
  return (iMask & ~OptionAll) == 0;
}

KORMathInterval KORMathLinearRN::Eval(const KORMathIntervalND& iBox) const
{
  KORMathInterval value(_constant);
  for (std::size_t i = 0; i < _coefficients.size(); ++i)
    value += _coefficients[i] * iBox.GetInterval(static_cast<long>(i));
  return value;
}

void KORMathLinearRN::Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const
{
  const std::size_t n = _coefficients.size();
  if ((iMask & OptionValue) && oF)
    *oF = Eval(iX);
  if ((iMask & OptionFirstDeriv) && oGradient)
    for (std::size_t i = 0; i < n; ++i)
      oGradient[i] = _coefficients[i];
  if ((iMask & OptionSecondDeriv) && oHessian)
    for (std::size_t i = 0; i < n * n; ++i)
      oHessian[i] = 0.0;
}

double KORMathLinearRN::Eval(const double* iX) const
{
  double value = _constant;
  for (std::size_t i = 0; i < _coefficients.size(); ++i)
    value += _coefficients[i] * iX[i];
  return value;
}

KORMathInterval KORMathLinearRN::EvalFirstDeriv(long iI, const KORMathIntervalND&) const
{
  return KORMathInterval(iI >= 0 && iI < GetDimension() ? _coefficients[static_cast<std::size_t>(iI)] : 0.0);
}

double KORMathLinearRN::EvalFirstDeriv(long iI, const double*) const
{
  return iI >= 0 && iI < GetDimension() ? _coefficients[static_cast<std::size_t>(iI)] : 0.0;
}

KORMathInterval KORMathLinearRN::EvalSecondDeriv(long, long, const KORMathIntervalND&) const
{
  return KORMathInterval(0.0);
}

double KORMathLinearRN::EvalSecondDeriv(long, long, const double*) const
{
  return 0.0;
}

KORMathInterval KORMathLinearRN::EvalThirdDeriv(long, long, long, const KORMathIntervalND&) const
{
  return KORMathInterval(0.0);
}

double KORMathLinearRN::EvalThirdDeriv(long, long, long, const double*) const
{
  return 0.0;
}

KORMathFunctionX* KORMathLinearRN::FormalCompositionX(const KORMathFunctionX* const* iFunctions) const
{
  if (!iFunctions || !iFunctions[0])
    return nullptr;
  return iFunctions[0]->FormalCombination(GetDimension(), iFunctions, _coefficients.data(), _constant);
}
