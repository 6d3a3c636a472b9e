#include "KOREquationDistancePtPCrv.h"

#include "Distances/KORDistanceJets.h"
#include "KORClassNameMacros.h"

#include <cstring>
#include <new>

KOREquationDistancePtPCrv::KOREquationDistancePtPCrv(double iU, double iV, const KORMathFunctionX* iX,
                                                     const KORMathFunctionX* iY)
  : _point{iU, iV}, _curve{iX, iY}
{
}

KOREquationDistancePtPCrv::~KOREquationDistancePtPCrv()
{
  _curve[0] = nullptr;
  _curve[1] = nullptr;
}

KORImplementIsA(KOREquationDistancePtPCrv, KORMathFunctionX)

int KOREquationDistancePtPCrv::IsOption(long iMask) const
{
  return KORDistanceServes(_curve, KORDistanceWidenedOptions(iMask));
}

KORMathFunctionX* KOREquationDistancePtPCrv::Duplicate() const
{
  return new (std::nothrow) KOREquationDistancePtPCrv(*this);
}

void KOREquationDistancePtPCrv::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const long mask = KORDistanceCoordinateMask(iMask);
  double f = 0.0, d1 = 0.0, d2 = 0.0;
  for (int i = 0; i < 2; ++i)
  {
    double p = 0.0, dp = 0.0, ddp = 0.0;
    _curve[i]->Eval(iT, mask, &p, &dp, &ddp);
    const double delta = p - _point[i];
    f += delta * delta;
    d1 += delta * dp;
    d2 += delta * ddp + dp * dp;
  }
  if ((iMask & 0x1) && oF)
    *oF = f;
  if ((iMask & 0x2) && oD1)
    *oD1 = 2.0 * d1;
  if ((iMask & 0x4) && oD2)
    *oD2 = 2.0 * d2;
}

double KOREquationDistancePtPCrv::Eval(const double& iT) const { return KORMaskedOutputX(*this, iT, 0x1); }

double KOREquationDistancePtPCrv::EvalFirstDeriv(const double& iT) const { return KORMaskedOutputX(*this, iT, 0x2); }

double KOREquationDistancePtPCrv::EvalSecondDeriv(const double& iT) const
{
  return KORMaskedOutputX(*this, iT, 0x4);
}

KORMathInterval KOREquationDistancePtPCrv::Eval(const KORMathInterval& iT) const
{
  return (_curve[0]->Eval(iT) - _point[0]).Square() + (_curve[1]->Eval(iT) - _point[1]).Square();
}

KORMathInterval KOREquationDistancePtPCrv::EvalFirstDeriv(const KORMathInterval& iT) const
{
  return KORSquareDistanceDerivOn(_curve, _point, iT, 1);
}

KORMathInterval KOREquationDistancePtPCrv::EvalSecondDeriv(const KORMathInterval& iT) const
{
  return KORSquareDistanceDerivOn(_curve, _point, iT, 2);
}

KORMathFunctionX* CreateEquationDistancePtPCrv(double iU, double iV, const KORMathFunctionX* iX,
                                               const KORMathFunctionX* iY)
{
  return new (std::nothrow) KOREquationDistancePtPCrv(iU, iV, iX, iY);
}
