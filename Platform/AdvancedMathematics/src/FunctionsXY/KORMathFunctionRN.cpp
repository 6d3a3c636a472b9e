#include "KORMathFunctionRN.h"

#include "FunctionsXY/KORDifferenceSteps.h"
#include "FunctionsXY/KORMathCompositionRN.h"
#include "KORClassNameMacros.h"
#include "KORMathIntervalND.h"

#include <cstddef>
#include <vector>

namespace
{
// Central difference along variable iK of a partial given at a point.
template <class Partial>
double CentralDifference(const double* iX, long iDimension, long iK, double iRelative, Partial iPartial)
{
  std::vector<double> x(iX, iX + iDimension);
  const double h = KORDifferenceSteps::Step(iX[iK], iRelative);
  x[static_cast<std::size_t>(iK)] = iX[iK] + h;
  const double ahead = iPartial(x.data());
  x[static_cast<std::size_t>(iK)] = iX[iK] - h;
  const double behind = iPartial(x.data());
  return (ahead - behind) / (2.0 * h);
}
} // namespace

KORMathFunctionRN::KORMathFunctionRN(long iDimension)
  : _dimension(iDimension > 0 ? iDimension : 0)
{
}

KORMathFunctionRN* KORMathFunctionRN::Duplicate() const
{
  return nullptr;
}

KORMathFunctionRN* KORMathFunctionRN::DeepDuplicate() const
{
  return Duplicate();
}

KORImplementRootIsA(KORMathFunctionRN)

int KORMathFunctionRN::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv | OptionThirdDeriv)) == 0;
}

KORMathInterval KORMathFunctionRN::Eval(const KORMathIntervalND&) const
{
  return KORMathInterval::WholeLine();
}

void KORMathFunctionRN::Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const
{
  if ((iMask & OptionValue) && oF)
    *oF = Eval(iX);
  if ((iMask & OptionFirstDeriv) && oGradient)
    for (long i = 0; i < _dimension; ++i)
      oGradient[i] = EvalFirstDeriv(i, iX);
  if ((iMask & OptionSecondDeriv) && oHessian)
    for (long i = 0; i < _dimension; ++i)
      for (long j = i; j < _dimension; ++j)
        oHessian[i * _dimension + j] = oHessian[j * _dimension + i] = EvalSecondDeriv(i, j, iX);
}

KORMathInterval KORMathFunctionRN::EvalFirstDeriv(long, const KORMathIntervalND&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionRN::EvalFirstDeriv(long iI, const double* iX) const
{
  return CentralDifference(iX, _dimension, iI, KORDifferenceSteps::kFirst,
                           [this](const double* iAt) { return Eval(iAt); });
}

KORMathInterval KORMathFunctionRN::EvalSecondDeriv(long, long, const KORMathIntervalND&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionRN::EvalSecondDeriv(long iI, long iJ, const double* iX) const
{
  return CentralDifference(iX, _dimension, iJ, KORDifferenceSteps::kSecond,
                           [this, iI](const double* iAt) { return EvalFirstDeriv(iI, iAt); });
}

KORMathInterval KORMathFunctionRN::EvalThirdDeriv(long, long, long, const KORMathIntervalND&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionRN::EvalThirdDeriv(long iI, long iJ, long iK, const double* iX) const
{
  return CentralDifference(iX, _dimension, iK, KORDifferenceSteps::kThird,
                           [this, iI, iJ](const double* iAt) { return EvalSecondDeriv(iI, iJ, iAt); });
}

KORMathFunctionX* KORMathFunctionRN::CreateCompositionX(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                        const KORMathFunctionX* iZ) const
{
  if (_dimension != 3)
    return nullptr;
  const KORMathFunctionX* functions[] = {iX, iY, iZ};
  return CreateCompositionX(functions);
}

KORMathFunctionX* KORMathFunctionRN::CreateCompositionX(const KORMathFunctionX* const* iFunctions) const
{
  if (KORMathFunctionX* formal = FormalCompositionX(iFunctions))
    return formal;
  return new KORMathCompositionRNX(this, iFunctions);
}

KORMathFunctionX* KORMathFunctionRN::FormalCompositionX(const KORMathFunctionX* const*) const
{
  return nullptr;
}

KORMathFunctionXY* KORMathFunctionRN::CreateCompositionXY(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                          const KORMathFunctionXY* iZ) const
{
  if (_dimension != 3)
    return nullptr;
  const KORMathFunctionXY* functions[] = {iX, iY, iZ};
  return CreateCompositionXY(functions);
}

KORMathFunctionXY* KORMathFunctionRN::CreateCompositionXY(const KORMathFunctionXY* const* iFunctions) const
{
  return new KORMathCompositionRNXY(this, iFunctions);
}
