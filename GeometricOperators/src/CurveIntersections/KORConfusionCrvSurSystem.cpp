#include "CurveIntersections/KORConfusionCrvSurSystem.h"

#include "KORMathMxNFullMatrix.h"

KORConfusionCrvSurSystem::KORConfusionCrvSurSystem(const KORMathFunctionX* const iCurve[3],
                                                   const KORMathFunctionXY* const iSurface[3])
  : KORMathImplicitSystem(3)
  , _curve{iCurve[0], iCurve[1], iCurve[2]}
  , _surface{iSurface[0], iSurface[1], iSurface[2]}
  , _coordinates(iCurve, iSurface)
{
}

KORConfusionCrvSurSystem::~KORConfusionCrvSurSystem() = default;

void KORConfusionCrvSurSystem::EvalGap(const double* iX, double* oGap) const
{
  for (int k = 0; k < 3; ++k)
  {
    double s = 0.0;
    _surface[k]->Eval(iX[1], iX[2], KORMathFunctionXY::OptionValue, &s, nullptr, nullptr, nullptr, nullptr, nullptr);
    oGap[k] = _curve[k]->Eval(iX[0]) - s;
  }
}

void KORConfusionCrvSurSystem::Eval(const double* iX, double* oF) const
{
  KORCurveSurfaceGap at;
  at.Read(_coordinates, iX[0], KORMathFunctionX::OptionValue, iX[1], iX[2], KORMathFunctionXY::OptionFirstDeriv);
  oF[0] = KORDot3(at.gap, at.surface.u);
  oF[1] = KORDot3(at.gap, at.surface.v);
}

void KORConfusionCrvSurSystem::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  KORCurveSurfaceGap at;
  at.Read(_coordinates, iX[0], KORMathFunctionX::OptionFirstDeriv, iX[1], iX[2], KORMathFunctionXY::OptionSecondDeriv);
  const KORSurfacePointJet& surface = at.surface;
  const double* gap = at.gap;
  oF[0] = KORDot3(gap, surface.u);
  oF[1] = KORDot3(gap, surface.v);
  if (oJacobian->GetNumberOfRows() != 2 || oJacobian->GetNumberOfColumns() != 3)
    oJacobian->Resize(2, 3);
  const double crossTerm = KORDot3(surface.uv, gap) - KORDot3(surface.u, surface.v);
  oJacobian->SetCoef(0, 0, KORDot3(surface.u, at.curve.d1));
  oJacobian->SetCoef(0, 1, KORDot3(surface.uu, gap) - KORDot3(surface.u, surface.u));
  oJacobian->SetCoef(0, 2, crossTerm);
  oJacobian->SetCoef(1, 0, KORDot3(surface.v, at.curve.d1));
  oJacobian->SetCoef(1, 1, crossTerm);
  oJacobian->SetCoef(1, 2, KORDot3(surface.vv, gap) - KORDot3(surface.v, surface.v));
}

void KORConfusionCrvSurSystem::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double values[2];
  Eval(iX, values, oJacobian);
}
