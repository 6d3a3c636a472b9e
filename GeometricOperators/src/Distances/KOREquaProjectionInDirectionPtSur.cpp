#include "Distances/KOREquaProjectionInDirectionPtSur.h"

#include "KORClassNameMacros.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurface.h"

#include <cstring>
#include <new>

namespace
{
// Two unit vectors perpendicular to the direction: N1 in a coordinate plane, N2 = D x N1.
void NormalsOf(const KORMathVector& iDirection, double oN1[3], double oN2[3])
{
  const double dx = iDirection.GetX(), dy = iDirection.GetY(), dz = iDirection.GetZ();
  KORMathVector n1 = dz * dz + dy * dy >= KORSqrtEpsg ? KORMathVector(0.0, dz, -dy) : KORMathVector(-dz, 0.0, dx);
  n1.Normalize();
  KORMathVector n2 = iDirection ^ n1;
  n2.Normalize();
  n1.GetCoord(oN1);
  n2.GetCoord(oN2);
}

KORMathPolynomXY Along(const double iNormal[3], const KORMathPolynomXY& iX, const KORMathPolynomXY& iY,
                       const KORMathPolynomXY& iZ)
{
  const KORMathPolynomXY* coordinates[3] = {&iX, &iY, &iZ};
  return KORMathPolynomXY::Combination(3, coordinates, iNormal, 0.0);
}
} // namespace

KOREquaProjectionInDirectionPtSur::KOREquaProjectionInDirectionPtSur(const KORMathVector& iDirection,
                                                                     const KORMathPolynomXY& iX,
                                                                     const KORMathPolynomXY& iY,
                                                                     const KORMathPolynomXY& iZ)
  : _n1{0.0, 0.0, 0.0}, _n2{0.0, 0.0, 0.0}
{
  NormalsOf(iDirection, _n1, _n2);
  _f = Along(_n1, iX, iY, iZ);
  _g = Along(_n2, iX, iY, iZ);
}

int KOREquaProjectionInDirectionPtSur::IsOption(long iMask) const { return _f.IsOption(iMask) && _g.IsOption(iMask); }

KORImplementIsA(KOREquaProjectionInDirectionPtSur, KORMathSystemXY)

void KOREquaProjectionInDirectionPtSur::SetPoint(const KORMathPoint& iPoint)
{
  const double c1 = _n1[0] * iPoint.GetX() + _n1[1] * iPoint.GetY() + _n1[2] * iPoint.GetZ();
  const double c2 = _n2[0] * iPoint.GetX() + _n2[1] * iPoint.GetY() + _n2[2] * iPoint.GetZ();
  _f += _c1 - c1;
  _g += _c2 - c2;
  _c1 = c1;
  _c2 = c2;
}

void KOREquaProjectionInDirectionPtSur::EvalF(const KORMathIntervalND& iBox, const long* iCounts, long iMask,
                                              double* oF, double* oFx, double* oFy, double* oFxx, double* oFxy,
                                              double* oFyy) const
{
  _f.Eval(iBox, iCounts, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

void KOREquaProjectionInDirectionPtSur::EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                              double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  _f.Eval(iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

double KOREquaProjectionInDirectionPtSur::EvalF(const double& iX, const double& iY) const { return _f.Eval(iX, iY); }

void KOREquaProjectionInDirectionPtSur::EvalG(const KORMathIntervalND& iBox, const long* iCounts, long iMask,
                                              double* oG, double* oGx, double* oGy, double* oGxx, double* oGxy,
                                              double* oGyy) const
{
  _g.Eval(iBox, iCounts, iMask, oG, oGx, oGy, oGxx, oGxy, oGyy);
}

void KOREquaProjectionInDirectionPtSur::EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx,
                                              double* oGy, double* oGxx, double* oGxy, double* oGyy) const
{
  _g.Eval(iX, iY, iMask, oG, oGx, oGy, oGxx, oGxy, oGyy);
}

double KOREquaProjectionInDirectionPtSur::EvalG(const double& iX, const double& iY) const { return _g.Eval(iX, iY); }

double KOREquaProjectionInDirectionPtSur::EvalFirstDerivFX(const double& iX, const double& iY) const
{
  return _f.EvalFirstDerivX(iX, iY);
}

double KOREquaProjectionInDirectionPtSur::EvalFirstDerivFY(const double& iX, const double& iY) const
{
  return _f.EvalFirstDerivY(iX, iY);
}

double KOREquaProjectionInDirectionPtSur::EvalFirstDerivGX(const double& iX, const double& iY) const
{
  return _g.EvalFirstDerivX(iX, iY);
}

double KOREquaProjectionInDirectionPtSur::EvalFirstDerivGY(const double& iX, const double& iY) const
{
  return _g.EvalFirstDerivY(iX, iY);
}

double KOREquaProjectionInDirectionPtSur::EvalSecondDerivFX2(const double& iX, const double& iY) const
{
  return _f.EvalSecondDerivX2(iX, iY);
}

double KOREquaProjectionInDirectionPtSur::EvalSecondDerivFXY(const double& iX, const double& iY) const
{
  return _f.EvalSecondDerivXY(iX, iY);
}

double KOREquaProjectionInDirectionPtSur::EvalSecondDerivFY2(const double& iX, const double& iY) const
{
  return _f.EvalSecondDerivY2(iX, iY);
}

double KOREquaProjectionInDirectionPtSur::EvalSecondDerivGX2(const double& iX, const double& iY) const
{
  return _g.EvalSecondDerivX2(iX, iY);
}

double KOREquaProjectionInDirectionPtSur::EvalSecondDerivGXY(const double& iX, const double& iY) const
{
  return _g.EvalSecondDerivXY(iX, iY);
}

double KOREquaProjectionInDirectionPtSur::EvalSecondDerivGY2(const double& iX, const double& iY) const
{
  return _g.EvalSecondDerivY2(iX, iY);
}

void KOREquaProjectionInDirectionPtSur::EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                              KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy) const
{
  _f.Eval(iX, iY, iMask, oF, oFx, oFy, nullptr, nullptr, nullptr);
}

void KOREquaProjectionInDirectionPtSur::EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                              KORMathInterval* oG, KORMathInterval* oGx, KORMathInterval* oGy) const
{
  _g.Eval(iX, iY, iMask, oG, oGx, oGy, nullptr, nullptr, nullptr);
}

KORMathSystemXY* CreateEquaProjectionInDirectionPtSur(const KORSurface* iSurface, const KORMathVector& iDirection,
                                                      long iPatchU, long iPatchV)
{
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  iSurface->GetEquation(iPatchU, iPatchV, xyz[0], xyz[1], xyz[2]);
  const auto* x = dynamic_cast<const KORMathPolynomXY*>(xyz[0]);
  const auto* y = dynamic_cast<const KORMathPolynomXY*>(xyz[1]);
  const auto* z = dynamic_cast<const KORMathPolynomXY*>(xyz[2]);
  if (!x || !y || !z)
    return nullptr;
  return new (std::nothrow) KOREquaProjectionInDirectionPtSur(iDirection, *x, *y, *z);
}
