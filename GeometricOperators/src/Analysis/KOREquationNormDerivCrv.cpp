#include "KOREquationNormDerivCrv.h"

#include "KORClassNameMacros.h"
#include "KORCurve.h"

#include <cmath>
#include <cstring>

KOREquationNormDerivCrv::KOREquationNormDerivCrv(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                 const KORMathFunctionX* iZ)
  : _coordinates{iX, iY, iZ}
{
}

KORImplementIsA(KOREquationNormDerivCrv, KORMathFunctionX)

int KOREquationNormDerivCrv::IsOption(long) const { return 0; }

double KOREquationNormDerivCrv::Eval(const double& iT) const
{
  double square = 0.0;
  for (const KORMathFunctionX* coordinate : _coordinates)
  {
    const double derivative = coordinate->EvalFirstDeriv(iT);
    square += derivative * derivative;
  }
  return std::sqrt(square);
}

KORMathFunctionX* KOREquationNormDerivCrv::Duplicate() const { return new KOREquationNormDerivCrv(*this); }

KORMathFunctionX* CreateFunctionNormDerivCrv(const KORCurve* iCurve)
{
  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  const KORMathFunctionX* z = nullptr;
  iCurve->GetGlobalEquation(x, y, z);
  return new KOREquationNormDerivCrv(x, y, z);
}
