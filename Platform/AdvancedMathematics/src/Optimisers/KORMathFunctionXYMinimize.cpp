#include "KORMathFunctionXY.h"

#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathMinimizeXY.h"
#include "KORNegatedXY.h"

namespace
{
void Negate(long iCount, double* ioValues)
{
  if (ioValues)
    for (long i = 0; i < iCount; ++i)
      ioValues[i] = -ioValues[i];
}

void Negate(KORMathInterval* ioValue)
{
  if (ioValue)
    *ioValue = -*ioValue;
}
} // namespace

void KORNegatedXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
                        KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
                        KORMathInterval* oFyy) const
{
  _function->Eval(iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
  if (iMask & (OptionValue | OptionIntervalValue))
    Negate(oF);
  if (iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv))
  {
    Negate(oFx);
    Negate(oFy);
  }
  if (iMask & (OptionSecondDeriv | OptionIntervalSecondDeriv))
  {
    Negate(oFxx);
    Negate(oFxy);
    Negate(oFyy);
  }
}

KORMathInterval KORNegatedXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return -_function->Eval(iX, iY);
}

void KORNegatedXY::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx,
                        double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  _function->Eval(iBox, iCounts, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
  if (!iCounts || iCounts[0] <= 0 || iCounts[1] <= 0)
    return;
  const long count = iCounts[0] * iCounts[1];
  if (iMask & OptionValue)
    Negate(count, oF);
  if (iMask & OptionFirstDeriv)
  {
    Negate(count, oFx);
    Negate(count, oFy);
  }
  if (iMask & OptionSecondDeriv)
  {
    Negate(count, oFxx);
    Negate(count, oFxy);
    Negate(count, oFyy);
  }
}

void KORNegatedXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                        double* oFxx, double* oFxy, double* oFyy) const
{
  _function->Eval(iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
  if (iMask & OptionValue)
    Negate(1, oF);
  if (iMask & OptionFirstDeriv)
  {
    Negate(1, oFx);
    Negate(1, oFy);
  }
  if (iMask & OptionSecondDeriv)
  {
    Negate(1, oFxx);
    Negate(1, oFxy);
    Negate(1, oFyy);
  }
}

KORMathDiagnostic KORMathFunctionXY::Minimize(const KORMathInterval2D& iDomain, KORMathSetOfPointsND& ioMinima,
                                              const KORMathAttrList* iOptions) const
{
  KORMathMinimizeXY minimizer(this);
  return minimizer.Minimize(iDomain, ioMinima, iOptions);
}

KORMathDiagnostic KORMathFunctionXY::Maximize(const KORMathInterval2D& iDomain, KORMathSetOfPointsND& ioMaxima,
                                              const KORMathAttrList* iOptions) const
{
  const KORNegatedXY negated(this);
  KORMathMinimizeXY minimizer(&negated);
  double limit = 0.0;
  if (!iOptions || !iOptions->GetDoubleValue(AttrLimitValue, limit))
    return minimizer.Minimize(iDomain, ioMaxima, iOptions);
  // The maxima not below the limit are the minima of -f not above -limit.
  KORMathAttrList options = *iOptions;
  const KORMathAttrDoubleValue negatedLimit(AttrLimitValue, -limit);
  options.AddAttribute(negatedLimit);
  return minimizer.Minimize(iDomain, ioMaxima, &options);
}
