#include "KORRollingEdgeInit.h"

#include "KORMathFunctionX.h"
#include "KORMathInterval2D.h"
#include "KORPCurve.h"

KORRollingEdgeInit::KORRollingEdgeInit(const KORRollingEdgeEquation& iEquation, const KORSurLimits& iSurfaceLimits,
                                       const KORCrvLimits& iCurveLimits)
  : KORConnectInit(2), _system(iEquation), _surfaceLimits(iSurfaceLimits), _curveLimits(iCurveLimits)
{
  double high = 0.0;
  _curveLimits.GetExtremities(_fixedT, high);
  _system.SetFixedMode(_fixedT);
}

KORRollingEdgeInit::~KORRollingEdgeInit() { ReleasePCurve(); }

void KORRollingEdgeInit::ReleasePCurve()
{
  if (!_pcurve)
    return;
  _system.SetFixedMode(_fixedT);
  _pcurve->Unlock();
  _pcurve = nullptr;
}

void KORRollingEdgeInit::SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  ReleasePCurve();
  if (!iPCurve)
    return;
  iPCurve->Lock();
  _pcurve = iPCurve;
  _pcurveLimits = iLimits;
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  _pcurve->GetGlobalEquationUV(u, v);
  _system.SetPCurveMode(u, v);
}

void KORRollingEdgeInit::SetParamOnCurve(double iT)
{
  ReleasePCurve();
  _fixedT = iT;
  _system.SetFixedMode(iT);
}

void KORRollingEdgeInit::Unknowns(const double* iPair, double oUnknowns[3]) const
{
  _system.Unknowns(iPair[0], iPair[1], oUnknowns);
}

namespace
{
KORMathInterval2D RollingInitBox(const KORCrvLimits& iX, const KORCrvLimits& iY)
{
  double x0 = 0.0;
  double x1 = 0.0;
  double y0 = 0.0;
  double y1 = 0.0;
  iX.GetExtremities(x0, x1);
  iY.GetExtremities(y0, y1);
  return KORMathInterval2D(x0, x1, y0, y1);
}
} // namespace

long KORRollingEdgeInit::Run()
{
  _inits.Reset();
  if (_pcurve)
  {
    _system.Solve(RollingInitBox(_pcurveLimits, _curveLimits), _inits);
    return 0;
  }
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  _surfaceLimits.GetExtremities(u0, v0, u1, v1);
  _system.Solve(KORMathInterval2D(u0, u1, v0, v1), _inits);
  return 0;
}

KORBoolean KORRollingEdgeInit::Reconverge(double* ioPoint)
{
  if (!_pcurve)
    return 0;
  return _system.SolveSafeNewton(RollingInitBox(_pcurveLimits, _curveLimits), ioPoint) ? 1 : 0;
}
