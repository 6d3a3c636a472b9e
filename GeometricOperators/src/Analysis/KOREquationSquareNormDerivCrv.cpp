#include "KOREquationSquareNormDerivCrv.h"

#include "KORClassNameMacros.h"
#include "KORCurve.h"

#include <cstring>

KOREquationSquareNormDerivCrv::KOREquationSquareNormDerivCrv(const KORCurve* iCurve)
  : _curve(const_cast<KORCurve*>(iCurve)), _coordinates{nullptr, nullptr, nullptr}
{
  _curve->Lock();
  _curve->GetGlobalEquation(_coordinates[0], _coordinates[1], _coordinates[2]);
}

KOREquationSquareNormDerivCrv::KOREquationSquareNormDerivCrv(const KOREquationSquareNormDerivCrv& iOther)
  : KORMathFunctionX(iOther), _curve(iOther._curve),
    _coordinates{iOther._coordinates[0], iOther._coordinates[1], iOther._coordinates[2]}
{
  _curve->Lock();
}

KOREquationSquareNormDerivCrv::~KOREquationSquareNormDerivCrv() { _curve->Unlock(); }

KORImplementIsA(KOREquationSquareNormDerivCrv, KORMathFunctionX)

int KOREquationSquareNormDerivCrv::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv)) == 0;
}

double KOREquationSquareNormDerivCrv::Eval(const double& iT) const
{
  double square = 0.0;
  for (const KORMathFunctionX* coordinate : _coordinates)
  {
    const double derivative = coordinate->EvalFirstDeriv(iT);
    square += derivative * derivative;
  }
  return square;
}

double KOREquationSquareNormDerivCrv::EvalFirstDeriv(const double& iT) const
{
  double sum = 0.0;
  for (const KORMathFunctionX* coordinate : _coordinates)
  {
    double first = 0.0, second = 0.0;
    coordinate->Eval(iT, OptionFirstDeriv | OptionSecondDeriv, nullptr, &first, &second);
    sum += first * second;
  }
  return 2.0 * sum;
}

double KOREquationSquareNormDerivCrv::EvalSecondDeriv(const double& iT) const
{
  double sum = 0.0;
  for (const KORMathFunctionX* coordinate : _coordinates)
  {
    double first = 0.0, second = 0.0;
    coordinate->Eval(iT, OptionFirstDeriv | OptionSecondDeriv, nullptr, &first, &second);
    sum += second * second + first * coordinate->EvalThirdDeriv(iT);
  }
  return 2.0 * sum;
}

KORMathFunctionX* KOREquationSquareNormDerivCrv::Duplicate() const
{
  return new KOREquationSquareNormDerivCrv(*this);
}
