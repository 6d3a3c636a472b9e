#include "KOREquationDistanceSurPln.h"

#include "Distances/KORDistanceJets.h"
#include "KORClassNameMacros.h"

#include <cstring>
#include <new>

KOREquationDistanceSurPln::KOREquationDistanceSurPln(const KORMathPoint& iPoint, const KORMathVector& iNormal,
                                                     const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                     const KORMathFunctionXY* iZ)
  : _normal{iNormal.GetX(), iNormal.GetY(), iNormal.GetZ()}
  , _surface{iX, iY, iZ}
{
  iPoint.GetCoord(_point);
}

KORImplementIsA(KOREquationDistanceSurPln, KORMathFunctionXY)

int KOREquationDistanceSurPln::IsOption(long iMask) const
{
  return (iMask & 0x70) ? 0 : KORDistanceServes(_surface, KORDistanceWidenedOptions(iMask));
}

KORMathFunctionXY* KOREquationDistanceSurPln::Duplicate() const
{
  return new (std::nothrow) KOREquationDistanceSurPln(*this);
}

void KOREquationDistanceSurPln::SetSurface(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                           const KORMathFunctionXY* iZ)
{
  _surface[0] = iX;
  _surface[1] = iY;
  _surface[2] = iZ;
}

void KOREquationDistanceSurPln::Eval(const double& iU, const double& iV, long iMask, double* oF, double* oFu,
                                     double* oFv, double* oFuu, double* oFuv, double* oFvv) const
{
  KORSurfacePointJet s;
  s.Read(_surface, iU, iV, iMask);
  const double d[3] = {s.p[0] - _point[0], s.p[1] - _point[1], s.p[2] - _point[2]};
  const double g = KORDot3(d, _normal);
  const double gu = KORDot3(s.u, _normal);
  const double gv = KORDot3(s.v, _normal);
  if ((iMask & 0x1) && oF)
    *oF = g * g;
  if (iMask & 0x2)
  {
    if (oFu)
      *oFu = 2.0 * g * gu;
    if (oFv)
      *oFv = 2.0 * g * gv;
  }
  if (iMask & 0x4)
  {
    if (oFuu)
      *oFuu = 2.0 * (gu * gu + g * KORDot3(s.uu, _normal));
    if (oFuv)
      *oFuv = 2.0 * (gu * gv + g * KORDot3(s.uv, _normal));
    if (oFvv)
      *oFvv = 2.0 * (gv * gv + g * KORDot3(s.vv, _normal));
  }
}

double KOREquationDistanceSurPln::Eval(const double& iU, const double& iV) const
{
  return KORMaskedOutputXY(*this, iU, iV, 0);
}

double KOREquationDistanceSurPln::EvalFirstDerivX(const double& iU, const double& iV) const
{
  return KORMaskedOutputXY(*this, iU, iV, 1);
}

double KOREquationDistanceSurPln::EvalFirstDerivY(const double& iU, const double& iV) const
{
  return KORMaskedOutputXY(*this, iU, iV, 2);
}

double KOREquationDistanceSurPln::EvalSecondDerivX2(const double& iU, const double& iV) const
{
  return KORMaskedOutputXY(*this, iU, iV, 3);
}

double KOREquationDistanceSurPln::EvalSecondDerivXY(const double& iU, const double& iV) const
{
  return KORMaskedOutputXY(*this, iU, iV, 4);
}

double KOREquationDistanceSurPln::EvalSecondDerivY2(const double& iU, const double& iV) const
{
  return KORMaskedOutputXY(*this, iU, iV, 5);
}

KORMathFunctionXY* CreateEquationDistanceSurPln(const KORMathPoint& iPoint, const KORMathVector& iNormal,
                                                const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                const KORMathFunctionXY* iZ)
{
  return new (std::nothrow) KOREquationDistanceSurPln(iPoint, iNormal, iX, iY, iZ);
}
