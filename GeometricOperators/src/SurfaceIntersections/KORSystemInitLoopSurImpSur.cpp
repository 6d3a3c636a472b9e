#include "SurfaceIntersections/KORSystemInitLoopSurImpSur.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"

#include <cstring>

namespace
{
bool SameInterval(const KORMathInterval& iA, const KORMathInterval& iB)
{
  return iA.GetLow() == iB.GetLow() && iA.GetHigh() == iB.GetHigh();
}
} // namespace

KORSystemInitLoopSurImpSur::KORSystemInitLoopSurImpSur(const KORMathFunctionXY* iF) : _f(iF) {}

int KORSystemInitLoopSurImpSur::IsOption(long iMask) const
{
  const long forG = ((iMask & 0x10) ? 0x20 : 0) | ((iMask & 0x20) ? 0x40 : 0);
  return _f->IsOption(iMask | forG);
}

KORImplementIsA(KORSystemInitLoopSurImpSur, KORMathSystemXY)

void KORSystemInitLoopSurImpSur::EvalF(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF,
                                       double* oFx, double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  _f->Eval(iBox, iCounts, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

void KORSystemInitLoopSurImpSur::EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                       double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  _f->Eval(iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

double KORSystemInitLoopSurImpSur::EvalF(const double& iX, const double& iY) const
{
  return _f->Eval(iX, iY);
}

void KORSystemInitLoopSurImpSur::EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                       KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy) const
{
  if (!(iMask & 0x22) || !oFx || !oFy)
  {
    _f->Eval(iX, iY, iMask & 0x33, oF, oFx, oFy, nullptr, nullptr, nullptr);
    return;
  }
  Enclosures& last = _last;
  _f->Eval(iX, iY, 0x70, &last.f, &last.fx, &last.fy, &last.fxx, &last.fxy, &last.fyy);
  last.x = iX;
  last.y = iY;
  last.valid = true;
  if ((iMask & 0x11) && oF)
    *oF = last.f;
  *oFx = last.fx;
  *oFy = last.fy;
}

double KORSystemInitLoopSurImpSur::EvalFirstDerivFX(const double& iX, const double& iY) const
{
  return _f->EvalFirstDerivX(iX, iY);
}

double KORSystemInitLoopSurImpSur::EvalFirstDerivFY(const double& iX, const double& iY) const
{
  return _f->EvalFirstDerivY(iX, iY);
}

double KORSystemInitLoopSurImpSur::EvalSecondDerivFX2(const double& iX, const double& iY) const
{
  return _f->EvalSecondDerivX2(iX, iY);
}

double KORSystemInitLoopSurImpSur::EvalSecondDerivFXY(const double& iX, const double& iY) const
{
  return _f->EvalSecondDerivXY(iX, iY);
}

double KORSystemInitLoopSurImpSur::EvalSecondDerivFY2(const double& iX, const double& iY) const
{
  return _f->EvalSecondDerivY2(iX, iY);
}

void KORSystemInitLoopSurImpSur::EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx,
                                       double* oGy, double* oGxx, double* oGxy, double* oGyy) const
{
  double fx = 0.0;
  double fy = 0.0;
  double fxx = 0.0;
  double fxy = 0.0;
  double fyy = 0.0;
  const long mask = ((iMask & 0x1) ? 0x2 : 0) | ((iMask & 0x2) ? 0x4 : 0);
  if (mask)
    _f->Eval(iX, iY, mask, nullptr, &fx, &fy, &fxx, &fxy, &fyy);
  if ((iMask & 0x1) && oG)
    *oG = fx + K * fy;
  if ((iMask & 0x2) && oGx && oGy)
  {
    *oGx = fxx + K * fxy;
    *oGy = fxy + K * fyy;
  }
  if ((iMask & 0x4) && oGxx && oGxy && oGyy)
  {
    const double fxxx = _f->EvalThirdDerivX3(iX, iY);
    const double fxxy = _f->EvalThirdDerivX2Y(iX, iY);
    const double fxyy = _f->EvalThirdDerivXY2(iX, iY);
    const double fyyy = _f->EvalThirdDerivY3(iX, iY);
    *oGxx = fxxx + K * fxxy;
    *oGxy = fxxy + K * fxyy;
    *oGyy = fxyy + K * fyyy;
  }
}

double KORSystemInitLoopSurImpSur::EvalG(const double& iX, const double& iY) const
{
  return _f->EvalFirstDerivX(iX, iY) + K * _f->EvalFirstDerivY(iX, iY);
}

double KORSystemInitLoopSurImpSur::EvalFirstDerivGX(const double& iX, const double& iY) const
{
  return _f->EvalSecondDerivX2(iX, iY) + K * _f->EvalSecondDerivXY(iX, iY);
}

double KORSystemInitLoopSurImpSur::EvalFirstDerivGY(const double& iX, const double& iY) const
{
  return _f->EvalSecondDerivXY(iX, iY) + K * _f->EvalSecondDerivY2(iX, iY);
}

void KORSystemInitLoopSurImpSur::EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                       KORMathInterval* oG, KORMathInterval* oGx, KORMathInterval* oGy) const
{
  KORMathInterval fx;
  KORMathInterval fy;
  KORMathInterval fxx;
  KORMathInterval fxy;
  KORMathInterval fyy;
  const bool value = (iMask & 0x11) && oG;
  const bool first = (iMask & 0x22) && oGx && oGy;
  const long mask = (value ? 0x20 : 0) | (first ? 0x40 : 0);
  const Enclosures& last = _last;
  if (mask && last.valid && SameInterval(last.x, iX) && SameInterval(last.y, iY))
  {
    fx = last.fx;
    fy = last.fy;
    fxx = last.fxx;
    fxy = last.fxy;
    fyy = last.fyy;
  }
  else if (mask)
    _f->Eval(iX, iY, mask, nullptr, &fx, &fy, &fxx, &fxy, &fyy);
  if (value)
    *oG = fx + K * fy;
  if (first)
  {
    *oGx = fxx + K * fxy;
    *oGy = fxy + K * fyy;
  }
}
