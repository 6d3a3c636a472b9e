#include "KORTriTangentFilletPCurveSystem.h"

#include "KORMathFunctionX.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathNxNFullMatrix.h"
#include "KORPCurve.h"

#include <algorithm>

KORTriTangentFilletPCurveSystem::KORTriTangentFilletPCurveSystem(KORSurface* iSurface1, const long* iOrientation1,
                                                                 KORSurface* iSurface2, const long* iOrientation2,
                                                                 KORSurface* iSurface3, const long* iOrientation3,
                                                                 KORPCurve* iPCurve, long iSupport)
  : KORMathSystem(6), _equation(iSurface1, iOrientation1, iSurface2, iOrientation2, iSurface3, iOrientation3),
    _support(std::clamp(iSupport, 0L, 2L)), _jacobian(6, 7)
{
  TakePCurve(iPCurve);
}

KORTriTangentFilletPCurveSystem::~KORTriTangentFilletPCurveSystem() { ReleasePCurve(); }

void KORTriTangentFilletPCurveSystem::TakePCurve(KORPCurve* iPCurve)
{
  _pcurve = iPCurve;
  if (!_pcurve)
    return;
  _pcurve->Lock();
  _pcurve->GetGlobalEquationUV(_u, _v);
}

void KORTriTangentFilletPCurveSystem::ReleasePCurve()
{
  if (_pcurve)
    _pcurve->Unlock();
  _pcurve = nullptr;
  _u = _v = nullptr;
}

void KORTriTangentFilletPCurveSystem::SetPCurve(KORPCurve* iPCurve, long iSupport)
{
  ReleasePCurve();
  _support = std::clamp(iSupport, 0L, 2L);
  TakePCurve(iPCurve);
}

void KORTriTangentFilletPCurveSystem::ToEquationUnknowns(const double* iX, double* oX) const
{
  const long k = _support;
  long from = 0;
  for (long s = 0; s < 3; ++s)
  {
    if (s == k)
    {
      const double t = iX[from++];
      oX[2 * s] = _u ? _u->Eval(t) : 0.0;
      oX[2 * s + 1] = _v ? _v->Eval(t) : 0.0;
      continue;
    }
    oX[2 * s] = iX[from++];
    oX[2 * s + 1] = iX[from++];
  }
  oX[6] = iX[5];
}

void KORTriTangentFilletPCurveSystem::Eval(const double* iX, double* oF) const
{
  double x[7];
  ToEquationUnknowns(iX, x);
  _equation.Eval(x, oF);
}

void KORTriTangentFilletPCurveSystem::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  double x[7];
  ToEquationUnknowns(iX, x);
  double f[6];
  _equation.Eval(x, f, &_jacobian);
  if (oJacobian->GetNumberOfRows() != 6 || oJacobian->GetNumberOfColumns() != 6)
    oJacobian->Resize(6);
  const long k = _support;
  const double t = iX[2 * k];
  const double du = _u ? _u->EvalFirstDeriv(t) : 0.0;
  const double dv = _v ? _v->EvalFirstDeriv(t) : 0.0;
  for (long row = 0; row < 6; ++row)
  {
    long column = 0;
    for (long j = 0; j < 7; ++j)
    {
      if (j == 2 * k)
      {
        oJacobian->SetCoef(row, column++, _jacobian.GetCoef(row, j) * du + _jacobian.GetCoef(row, j + 1) * dv);
        ++j;
        continue;
      }
      oJacobian->SetCoef(row, column++, _jacobian.GetCoef(row, j));
    }
  }
}
