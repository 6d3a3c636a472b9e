#include "Homotopies/KOROffsetSystem.h"

#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCone.h"
#include "KORDerivNormedVector.h"
#include "KORMathAxis.h"
#include "KORMathFunctionXY.h"
#include "KORMathMxNFullMatrix.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
// Value and the derivatives of the mask of the three coordinates at (u, v).
struct OffsetSystemJet
{
  KORMathVector s;
  KORMathVector su;
  KORMathVector sv;
  KORMathVector suu;
  KORMathVector suv;
  KORMathVector svv;
};

void EvalOffsetCoordinates(const KORMathFunctionXY* const (&iFunctions)[3], double iU, double iV, long iMask,
                     OffsetSystemJet& oJet)
{
  double f[3] = {0., 0., 0.};
  double fu[3] = {0., 0., 0.};
  double fv[3] = {0., 0., 0.};
  double fuu[3] = {0., 0., 0.};
  double fuv[3] = {0., 0., 0.};
  double fvv[3] = {0., 0., 0.};
  for (int c = 0; c < 3; ++c)
    iFunctions[c]->Eval(iU, iV, iMask, f + c, fu + c, fv + c, fuu + c, fuv + c, fvv + c);
  oJet.s.SetCoord(f);
  oJet.su.SetCoord(fu);
  oJet.sv.SetCoord(fv);
  oJet.suu.SetCoord(fuu);
  oJet.suv.SetCoord(fuv);
  oJet.svv.SetCoord(fvv);
}
} // namespace

KOROffsetSystem::KOROffsetSystem(const KORSurface* iSurface, const double& iOffset)
  : KORMathSystem(3), _offset(iOffset)
{
  SetSurface(iSurface);
}

void KOROffsetSystem::SetSurface(const KORSurface* iSurface)
{
  _surface = iSurface;
  iSurface->GetGlobalEquation(_x, _y, _z);
  _cone = iSurface->IsATypeOf(KORSurfaceTypeCode::Cone) ? 1 : 0;
  if (!_cone)
    return;
  const auto* cone = static_cast<const KORCone*>(iSurface);
  _coneAngle = cone->GetConeAngle();
  _uScale = cone->GetUScale();
  KORMathAxis axis;
  cone->GetAxis(axis);
  KORMathDirection i;
  KORMathDirection j;
  KORMathDirection k;
  axis.GetDirections(i, j, k);
  _i = i;
  _j = j;
  _k = k;
}

KORMathVector KOROffsetSystem::ConeNormal(double iU, KORMathVector* oDu) const
{
  const double s = ((_i ^ _j) * _k) < 0. ? -1. : 1.;
  const double theta = iU / _uScale;
  const double c = std::cos(theta);
  const double t = std::sin(theta);
  const double sinA = std::sin(_coneAngle);
  if (oDu)
    *oDu = (s * sinA / _uScale) * (-t * _i + c * _j);
  return s * (sinA * (c * _i + t * _j) - std::cos(_coneAngle) * _k);
}

void KOROffsetSystem::EvalPoint(double iU, double iV, double* oF, double* oDu, double* oDv) const
{
  const bool withJacobian = oDu && oDv;
  const KORMathFunctionXY* const functions[3] = {_x, _y, _z};
  OffsetSystemJet jet;
  EvalOffsetCoordinates(functions, iU, iV, withJacobian ? (_cone ? 3 : 7) : (_cone ? 1 : 3), jet);
  KORMathVector normalDu;
  const KORMathVector normal = _cone ? ConeNormal(iU, withJacobian ? &normalDu : nullptr) : jet.su ^ jet.sv;
  const double length = normal.Norm();
  const double scale = length > 0. ? _offset / length : 0.;
  (jet.s + scale * normal).GetCoord(oF);
  if (!withJacobian)
    return;
  KORMathVector du = jet.su;
  KORMathVector dv = jet.sv;
  if (length > 0.)
  {
    KORMathVector unitDu;
    KORMathVector unitDv;
    if (_cone)
      KORDerivNormedVector(normal, normalDu, unitDu);
    else
    {
      KORDerivNormedVector(normal, (jet.suu ^ jet.sv) + (jet.su ^ jet.suv), unitDu);
      KORDerivNormedVector(normal, (jet.suv ^ jet.sv) + (jet.su ^ jet.svv), unitDv);
      dv += _offset * unitDv;
    }
    du += _offset * unitDu;
  }
  du.GetCoord(oDu);
  dv.GetCoord(oDv);
}

void KOROffsetSystem::Eval(const double* iX, double* oF) const { EvalPoint(iX[0], iX[1], oF, nullptr, nullptr); }

void KOROffsetSystem::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  double du[3];
  double dv[3];
  EvalPoint(iX[0], iX[1], oF, du, dv);
  if (oJacobian->GetNumberOfRows() != 3 || oJacobian->GetNumberOfColumns() != 2)
    oJacobian->Resize(3, 2);
  for (long row = 0; row < 3; ++row)
  {
    oJacobian->SetCoef(row, 0, du[row]);
    oJacobian->SetCoef(row, 1, dv[row]);
  }
}
