#include "KOREquationNormDerivPCrvUV.h"

#include "KORClassNameMacros.h"
#include "KORPCurve.h"

#include <cmath>
#include <cstring>
#include <new>

KOREquationNormDerivPCrvUV::KOREquationNormDerivPCrvUV(const KORPCurve* iPCurve, long iArc)
{
  iPCurve->GetEquationUV(iArc, _x, _y);
}

KOREquationNormDerivPCrvUV::~KOREquationNormDerivPCrvUV()
{
  _x = nullptr;
  _y = nullptr;
}

KORImplementIsA(KOREquationNormDerivPCrvUV, KORMathFunctionX)

int KOREquationNormDerivPCrvUV::IsOption(long iMask) const { return (iMask & ~OptionIntervalValue) == 0; }

KORMathFunctionX* KOREquationNormDerivPCrvUV::Duplicate() const
{
  return new (std::nothrow) KOREquationNormDerivPCrvUV(*this);
}

KORMathInterval KOREquationNormDerivPCrvUV::Eval(const KORMathInterval& iT) const
{
  return (_x->EvalFirstDeriv(iT).Square() + _y->EvalFirstDeriv(iT).Square()).Sqrt();
}

double KOREquationNormDerivPCrvUV::Eval(const double& iT) const
{
  return std::hypot(_x->EvalFirstDeriv(iT), _y->EvalFirstDeriv(iT));
}

KORMathFunctionX* CreateEquationNormDerivPCrvUV(const KORPCurve* iPCurve, long iArc)
{
  return new (std::nothrow) KOREquationNormDerivPCrvUV(iPCurve, iArc);
}
