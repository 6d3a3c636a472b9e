#include "Homotopies/KORSystem3x3s.h"

#include "Homotopies/KOROffsetRoots.h"
#include "KORMathFunctionX.h"
#include "KORPCurve.h"

KORSystem3x3s::KORSystem3x3s(const KORSurface* iSurface, const KORPCurve* iCurve, const KORSurface* iSupport,
                             const double& iCurveOffset, const double& iSurfaceOffset)
  : KORMathSystem(3), _surface(iSurface, iSurfaceOffset), _support(iSupport, iCurveOffset)
{
  _curve = iCurve;
  iCurve->GetGlobalEquationUV(_u, _v);
}

void KORSystem3x3s::SetRadius(double iCurveOffset, double iSurfaceOffset)
{
  _support.SetRadius(iCurveOffset);
  _surface.SetRadius(iSurfaceOffset);
}

void KORSystem3x3s::Set(const KORSurface* iSurface, const KORPCurve* iCurve)
{
  _surface.SetSurface(iSurface);
  SetCurve(iCurve);
}

void KORSystem3x3s::SetCurve(const KORPCurve* iCurve)
{
  _curve = iCurve;
  _support.SetSurface(iCurve->GetSurface());
  iCurve->GetGlobalEquationUV(_u, _v);
}

void KORSystem3x3s::Eval(const double* iX, double* oF) const
{
  double onSurface[3];
  double onSupport[3];
  _surface.EvalPoint(iX[1], iX[2], onSurface, nullptr, nullptr);
  _support.EvalPoint(_u->Eval(iX[0]), _v->Eval(iX[0]), onSupport, nullptr, nullptr);
  for (int c = 0; c < 3; ++c)
    oF[c] = onSurface[c] - onSupport[c];
}

void KORSystem3x3s::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  double u = 0.;
  double du = 0.;
  double v = 0.;
  double dv = 0.;
  _u->Eval(iX[0], 3, &u, &du, nullptr);
  _v->Eval(iX[0], 3, &v, &dv, nullptr);
  double onSurface[3];
  double surfaceDu[3];
  double surfaceDv[3];
  double onSupport[3];
  double supportDu[3];
  double supportDv[3];
  _surface.EvalPoint(iX[1], iX[2], onSurface, surfaceDu, surfaceDv);
  _support.EvalPoint(u, v, onSupport, supportDu, supportDv);
  KOROffsetSizeJacobian(*oJacobian, 3);
  for (long c = 0; c < 3; ++c)
  {
    oF[c] = onSurface[c] - onSupport[c];
    oJacobian->SetCoef(c, 0, -(supportDu[c] * du + supportDv[c] * dv));
    oJacobian->SetCoef(c, 1, surfaceDu[c]);
    oJacobian->SetCoef(c, 2, surfaceDv[c]);
  }
}

bool KORSystem3x3s::IsRoot(const double* iX, const double* iF, double& oNorm,
                           const KORMathNxNFullMatrix* iJacobian) const
{
  return KOROffsetIsRoot(3, iX, iF, oNorm, iJacobian);
}

bool KORSystem3x3s::IsNull(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix*) const
{
  return IsNull(iX, iF, oNorm);
}

bool KORSystem3x3s::IsNull(const double*, const double* iF, double& oNorm) const
{
  return KOROffsetIsNull(3, iF, oNorm);
}
