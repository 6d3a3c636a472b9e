#include "KORGenericFilletArc.h"

#include "KORGenericFilletTOV.h"
#include "KORGeoThrow.h"
#include "KORMathPoint.h"

KORGenericFilletArc::KORGenericFilletArc(const KORGenericFilletTOV& iSurface, long iArc, bool iUseCache)
  : _surface(iSurface)
  , _arc(iArc)
{
  if (iArc < 1 || iArc > iSurface.GetData().count - 1)
    KORGeoThrowInputError(0x20006, "Arc Number", iArc);
  if (iUseCache && iSurface.IsEquationComputed(iArc, 1))
  {
    KORSurfaceTOV::EquationLock lock(iSurface);
    iSurface.GetEquation(iArc, 1, _equations[0], _equations[1], _equations[2]);
    return;
  }
  BuildQuintics();
  const double inverseRadius = 1.0 / iSurface.GetData().meanRadius;
  for (int c = 0; c < 3; ++c)
  {
    _local[c].emplace(&_quintics[3 * c + 2], &_quintics[3 * c], &_quintics[3 * c + 1], &_quintics[9], inverseRadius);
    _equations[c] = &*_local[c];
  }
}

void KORGenericFilletArc::BuildQuintics() const
{
  if (_built)
    return;
  _surface.GetGenerativeQuintic(_arc, _quintics);
  _built = true;
}

const KORMathQuinticX* KORGenericFilletArc::Quintics() const
{
  BuildQuintics();
  return _quintics;
}

void KORGenericFilletArc::Eval(double iU, double iV, long iMask, double* oF, double* oFu, double* oFv, double* oFuu,
                               double* oFuv, double* oFvv) const
{
  auto at = [](double* iArray, int iCoordinate) { return iArray ? iArray + iCoordinate : nullptr; };
  for (int c = 0; c < 3; ++c)
    _equations[c]->Eval(iU, iV, iMask, at(oF, c), at(oFu, c), at(oFv, c), at(oFuu, c), at(oFuv, c), at(oFvv, c));
}

void KORGenericFilletArc::ThirdDerivs(double iU, double iV, double* oUuu, double* oUuv, double* oUvv,
                                      double* oVvv) const
{
  for (int c = 0; c < 3; ++c)
  {
    oUuu[c] = _equations[c]->EvalThirdDerivX3(iU, iV);
    oUuv[c] = _equations[c]->EvalThirdDerivX2Y(iU, iV);
    oUvv[c] = _equations[c]->EvalThirdDerivXY2(iU, iV);
    oVvv[c] = _equations[c]->EvalThirdDerivY3(iU, iV);
  }
}

KORMathPoint KORGenericFilletArc::Centre(double iU) const
{
  const KORMathQuinticX* q = Quintics();
  return KORMathPoint(q[2].Eval(iU), q[5].Eval(iU), q[8].Eval(iU));
}

KORMathPoint KORGenericFilletArc::Trace1(double iU) const
{
  const KORMathQuinticX* q = Quintics();
  return KORMathPoint(q[0].Eval(iU), q[3].Eval(iU), q[6].Eval(iU));
}
