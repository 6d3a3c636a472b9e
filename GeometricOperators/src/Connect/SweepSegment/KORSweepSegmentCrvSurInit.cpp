#include "KORSweepSegmentCrvSurInit.h"

#include "KORMathFunctionX.h"
#include "KORPCurve.h"

namespace
{
double KORSweepMiddle(const KORSurLimits& iLimits, int iAxis)
{
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  iLimits.GetExtremities(u0, v0, u1, v1);
  return iAxis == 0 ? 0.5 * (u0 + u1) : 0.5 * (v0 + v1);
}

KORMathIntervalND KORSweepBox(double iMin0, double iMax0, double iMin1, double iMax1, const KORCrvLimits& iLast)
{
  const double mins[3] = {iMin0, iMin1, iLast.GetLowParam()};
  const double maxs[3] = {iMax0, iMax1, iLast.GetHighParam()};
  return KORMathIntervalND(3, mins, maxs);
}

KORMathIntervalND KORSweepSurfaceBox(const KORSurLimits& iLimits, const KORCrvLimits& iLast)
{
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  iLimits.GetExtremities(u0, v0, u1, v1);
  return KORSweepBox(u0, u1, v0, v1, iLast);
}
} // namespace

KORSweepSegmentCrvSurInit::KORSweepSegmentCrvSurInit(KORSweepSegmentCrvSurStartSystem::Kind iKind,
                                                     const KORSweepSegmentEquations& iEquations,
                                                     const KORSurLimits& iSurfaceLimits, double iFixed,
                                                     const KORCrvLimits& iFreeCurveLimits)
  : KORConnectInit(3), _system(iKind, iEquations, KORSweepMiddle(iSurfaceLimits, 0), KORSweepMiddle(iSurfaceLimits, 1)),
    _box(KORSweepSurfaceBox(iSurfaceLimits, iFreeCurveLimits))
{
  _system.SetFixed(iFixed);
}

KORSweepSegmentCrvSurInit::KORSweepSegmentCrvSurInit(const KORSweepSegmentEquations& iEquations,
                                                     const KORSurLimits& iSurfaceLimits,
                                                     const KORCrvLimits& iGuideLimits,
                                                     const KORCrvLimits& iSpineLimits)
  : KORConnectInit(3), _system(KORSweepSegmentCrvSurStartSystem::Kind::Border, iEquations,
                               KORSweepMiddle(iSurfaceLimits, 0), KORSweepMiddle(iSurfaceLimits, 1)),
    _box(KORSweepBox(0.0, 0.0, iGuideLimits.GetLowParam(), iGuideLimits.GetHighParam(), iSpineLimits))
{
}

KORSweepSegmentCrvSurInit::~KORSweepSegmentCrvSurInit() = default;

void KORSweepSegmentCrvSurInit::SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  // The system lets go of the former curve's functions before its use goes.
  _system.SetCurve(nullptr, nullptr);
  _pcurveUse = std::make_unique<KOREquationUse<KORPCurve>>(iPCurve);
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  iPCurve->GetGlobalEquationUV(u, v);
  _system.SetCurve(u, v);
  _box.SetInterval(0, KORMathInterval(iLimits.GetLowParam(), iLimits.GetHighParam()));
}

long KORSweepSegmentCrvSurInit::Run()
{
  _inits = KORMathSetOfPointsND(3);
  _system.Solve(_box, _inits, nullptr);
  return 0;
}

KORBoolean KORSweepSegmentCrvSurInit::Reconverge(double* ioPoint) { return _system.SolveSafeNewton(_box, ioPoint) ? 1 : 0; }
