#include "CurveIntersections/KORFunctionIntersectionLnCrv.h"

#include "KORClassNameMacros.h"

#include <cstring>
#include <new>

namespace
{
// The part of a normal to the unit direction iV: (a.V)V - a.
void NormalPartToLine(const double* iA, const double* iV, double* oN)
{
  const double along = KORDot3(iA, iV);
  for (int i = 0; i < 3; ++i)
    oN[i] = along * iV[i] - iA[i];
}
} // namespace

KORFunctionIntersectionLnCrv::KORFunctionIntersectionLnCrv(const KORMathFunctionX* const (&iCurve)[3],
                                                           const KORMathPoint& iOrigin,
                                                           const KORMathDirection& iDirection)
  : KORArcDistanceFunctionX(iCurve)
{
  iOrigin.GetCoord(_origin);
  iDirection.GetCoord(_direction);
}

KORImplementIsA(KORFunctionIntersectionLnCrv, KORMathFunctionX)

KORMathFunctionX* KORFunctionIntersectionLnCrv::Duplicate() const
{
  return new (std::nothrow) KORFunctionIntersectionLnCrv(*this);
}

void KORFunctionIntersectionLnCrv::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  KORCurveJet jet;
  jet.Read(_curve, iT, iMask);
  const double w[3] = {jet.p[0] - _origin[0], jet.p[1] - _origin[1], jet.p[2] - _origin[2]};
  double wn[3];
  double d1n[3];
  double d2n[3];
  NormalPartToLine(w, _direction, wn);
  NormalPartToLine(jet.d1, _direction, d1n);
  NormalPartToLine(jet.d2, _direction, d2n);
  if ((iMask & 0x1) && oF)
    *oF = KORDot3(wn, wn);
  if ((iMask & 0x2) && oD1)
    *oD1 = 2.0 * KORDot3(wn, d1n);
  if ((iMask & 0x4) && oD2)
    *oD2 = 2.0 * (KORDot3(wn, d2n) + KORDot3(d1n, d1n));
}
