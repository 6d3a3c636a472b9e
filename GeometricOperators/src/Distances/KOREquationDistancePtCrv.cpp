#include "KOREquationDistancePtCrv.h"

#include "Distances/KORDistanceJets.h"
#include "KORClassNameMacros.h"

#include <cstring>
#include <new>

KOREquationDistancePtCrv::KOREquationDistancePtCrv(const KORMathPoint& iPoint, const KORMathFunctionX* iX,
                                                   const KORMathFunctionX* iY, const KORMathFunctionX* iZ)
  : _curve{iX, iY, iZ}
{
  iPoint.GetCoord(_point);
}

KORImplementIsA(KOREquationDistancePtCrv, KORMathFunctionX)

int KOREquationDistancePtCrv::IsOption(long iMask) const
{
  // The interval forms are kept for callers that bound the function themselves; the minimisers are
  // not offered them, since splitting on these loose enclosures costs far more than sampling a
  // distance of low degree per arc.
  if (iMask & 0x70)
    return 0;
  return KORDistanceServes(_curve, KORDistanceWidenedOptions(iMask));
}

KORMathFunctionX* KOREquationDistancePtCrv::Duplicate() const { return new (std::nothrow) KOREquationDistancePtCrv(*this); }

void KOREquationDistancePtCrv::SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                        const KORMathFunctionX* iZ)
{
  _curve[0] = iX;
  _curve[1] = iY;
  _curve[2] = iZ;
}

void KOREquationDistancePtCrv::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  KORCurveJet jet;
  jet.Read(_curve, iT, iMask);
  const double d[3] = {jet.p[0] - _point[0], jet.p[1] - _point[1], jet.p[2] - _point[2]};
  if ((iMask & 0x1) && oF)
    *oF = KORDot3(d, d);
  if ((iMask & 0x2) && oD1)
    *oD1 = 2.0 * KORDot3(d, jet.d1);
  if ((iMask & 0x4) && oD2)
    *oD2 = 2.0 * (KORDot3(d, jet.d2) + KORDot3(jet.d1, jet.d1));
}

double KOREquationDistancePtCrv::Eval(const double& iT) const { return KORMaskedOutputX(*this, iT, 0x1); }

double KOREquationDistancePtCrv::EvalFirstDeriv(const double& iT) const { return KORMaskedOutputX(*this, iT, 0x2); }

double KOREquationDistancePtCrv::EvalSecondDeriv(const double& iT) const { return KORMaskedOutputX(*this, iT, 0x4); }

KORMathInterval KOREquationDistancePtCrv::Eval(const KORMathInterval& iT) const
{
  KORMathInterval f(0.0);
  for (int i = 0; i < 3; ++i)
    f += (_curve[i]->Eval(iT) - _point[i]).Square();
  return f;
}

KORMathInterval KOREquationDistancePtCrv::EvalFirstDeriv(const KORMathInterval& iT) const
{
  return KORSquareDistanceDerivOn(_curve, _point, iT, 1);
}

KORMathInterval KOREquationDistancePtCrv::EvalSecondDeriv(const KORMathInterval& iT) const
{
  return KORSquareDistanceDerivOn(_curve, _point, iT, 2);
}

KORMathFunctionX* CreateEquationDistancePtCrv(const KORMathPoint& iPoint, const KORMathFunctionX* iX,
                                              const KORMathFunctionX* iY, const KORMathFunctionX* iZ)
{
  return new (std::nothrow) KOREquationDistancePtCrv(iPoint, iX, iY, iZ);
}
