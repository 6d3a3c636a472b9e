#include "CurveIntersections/KORFunctionIntersectionCirCrv.h"

#include "KORClassNameMacros.h"

#include <cstring>
#include <new>

KORFunctionIntersectionCirCrv::KORFunctionIntersectionCirCrv(const KORMathFunctionX* const (&iCurve)[3],
                                                             const KORMathPoint& iCentre,
                                                             const KORMathDirection& iAxis, double iRadius)
  : KORArcDistanceFunctionX(iCurve), _radius(iRadius)
{
  iCentre.GetCoord(_centre);
  iAxis.GetCoord(_axis);
}

KORImplementIsA(KORFunctionIntersectionCirCrv, KORMathFunctionX)

KORMathFunctionX* KORFunctionIntersectionCirCrv::Duplicate() const
{
  return new (std::nothrow) KORFunctionIntersectionCirCrv(*this);
}

void KORFunctionIntersectionCirCrv::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  KORCurveJet jet;
  jet.Read(_curve, iT, iMask);
  const double w[3] = {jet.p[0] - _centre[0], jet.p[1] - _centre[1], jet.p[2] - _centre[2]};
  double wn[3];
  double d1n[3];
  double d2n[3];
  KORCross3(w, _axis, wn);
  KORCross3(jet.d1, _axis, d1n);
  KORCross3(jet.d2, _axis, d2n);
  const double g = 0.5 * (KORDot3(wn, wn) / _radius - _radius);
  const double g1 = KORDot3(wn, d1n) / _radius;
  const double g2 = (KORDot3(d1n, d1n) + KORDot3(wn, d2n)) / _radius;
  if ((iMask & 0x1) && oF)
    *oF = g * g;
  if ((iMask & 0x2) && oD1)
    *oD1 = 2.0 * g * g1;
  if ((iMask & 0x4) && oD2)
    *oD2 = 2.0 * (g * g2 + g1 * g1);
}
