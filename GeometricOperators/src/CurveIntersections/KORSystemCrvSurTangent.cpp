#include "CurveIntersections/KORSystemCrvSurTangent.h"

#include "CurveIntersections/KORCurveSurfaceGap.h"
#include "KORMathNxNFullMatrix.h"

namespace
{
void TangentSystemCross(const double* iA, const double* iB, double* oC)
{
  oC[0] = iA[1] * iB[2] - iA[2] * iB[1];
  oC[1] = iA[2] * iB[0] - iA[0] * iB[2];
  oC[2] = iA[0] * iB[1] - iA[1] * iB[0];
}

// d(A x B) = dA x B + A x dB.
void TangentSystemCrossDerivative(const double* iA, const double* iDA, const double* iB, const double* iDB, double* oC)
{
  double first[3], second[3];
  TangentSystemCross(iDA, iB, first);
  TangentSystemCross(iA, iDB, second);
  for (int k = 0; k < 3; ++k)
    oC[k] = first[k] + second[k];
}
} // namespace

KORSystemCrvSurTangent::KORSystemCrvSurTangent(const KORMathFunctionXY* const iSurface[3],
                                               const KORMathFunctionX* const iCurve[3])
  : KORMathSystem(3), _surface{iSurface[0], iSurface[1], iSurface[2]}, _curve{iCurve[0], iCurve[1], iCurve[2]}
{
}

KORSystemCrvSurTangent::~KORSystemCrvSurTangent() = default;

void KORSystemCrvSurTangent::Eval(const double* iX, double* oF) const
{
  KORCurveSurfaceGap at;
  at.Read(_curve, iX[2], KORMathFunctionX::OptionFirstDeriv, _surface, iX[0], iX[1],
          KORMathFunctionXY::OptionFirstDeriv);
  double normal[3];
  TangentSystemCross(at.surface.u, at.surface.v, normal);
  // The foot equations on S - C.
  oF[0] = KORDot3(at.curve.d1, normal);
  oF[1] = -KORDot3(at.gap, at.surface.u);
  oF[2] = -KORDot3(at.gap, at.surface.v);
}

void KORSystemCrvSurTangent::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  KORCurveSurfaceGap at;
  at.Read(_curve, iX[2], KORMathFunctionX::OptionSecondDeriv, _surface, iX[0], iX[1],
          KORMathFunctionXY::OptionSecondDeriv);
  const KORSurfacePointJet& surface = at.surface;
  const KORCurveJet& curve = at.curve;
  double normal[3], normalU[3], normalV[3], gap[3];
  TangentSystemCross(surface.u, surface.v, normal);
  TangentSystemCrossDerivative(surface.u, surface.uu, surface.v, surface.uv, normalU);
  TangentSystemCrossDerivative(surface.u, surface.uv, surface.v, surface.vv, normalV);
  for (int k = 0; k < 3; ++k)
    gap[k] = -at.gap[k];
  oF[0] = KORDot3(curve.d1, normal);
  oF[1] = KORDot3(gap, surface.u);
  oF[2] = KORDot3(gap, surface.v);
  if (oJacobian->GetDimension() != 3)
    oJacobian->Resize(3);
  const double crossTerm = KORDot3(surface.u, surface.v) + KORDot3(gap, surface.uv);
  const double rows[3][3] = {
    {KORDot3(curve.d1, normalU), KORDot3(curve.d1, normalV), KORDot3(curve.d2, normal)},
    {KORDot3(surface.u, surface.u) + KORDot3(gap, surface.uu), crossTerm, -KORDot3(curve.d1, surface.u)},
    {crossTerm, KORDot3(surface.v, surface.v) + KORDot3(gap, surface.vv), -KORDot3(curve.d1, surface.v)}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      oJacobian->SetCoef(row, column, rows[row][column]);
}

void KORSystemCrvSurTangent::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  double values[3];
  Eval(iX, values, oJacobian);
}
