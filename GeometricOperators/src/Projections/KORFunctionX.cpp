#include "Projections/KORFunctionX.h"

#include "KORClassNameMacros.h"
#include "KORCurve.h"

#include <cstring>
#include <new>

KORFunctionX::KORFunctionX(const KORMathFunctionX* const iCurve[3], const double* iDirection)
  : _curve{iCurve[0], iCurve[1], iCurve[2]}, _direction(iDirection)
{
}

KORImplementIsA(KORFunctionX, KORMathFunctionX)

int KORFunctionX::IsOption(long iMask) const
{
  if (iMask & ~(OptionValue | OptionFirstDeriv))
    return 0;
  const long needed = OptionValue | OptionFirstDeriv | OptionSecondDeriv;
  return _curve[0]->IsOption(needed) && _curve[1]->IsOption(needed) && _curve[2]->IsOption(needed);
}

double KORFunctionX::Eval(const double& iT) const
{
  double sum = 0.0;
  for (int k = 0; k < 3; ++k)
    sum += _direction[k] * _curve[k]->EvalFirstDeriv(iT);
  return sum;
}

double KORFunctionX::EvalFirstDeriv(const double& iT) const
{
  double sum = 0.0;
  for (int k = 0; k < 3; ++k)
    sum += _direction[k] * _curve[k]->EvalSecondDeriv(iT);
  return sum;
}

KORFunctionX* CreateFunctionX(const KORCurve* iCurve, const double* iDirection)
{
  const KORMathFunctionX* curve[3];
  iCurve->GetGlobalEquation(curve[0], curve[1], curve[2]);
  return new (std::nothrow) KORFunctionX(curve, iDirection);
}
