#include "KORChamferInit.h"

#include "KORChamferDistAngleInitSystem.h"
#include "KORChamferDistDistInitSystem.h"
#include "KORChamferGeometry.h"
#include "KORChamferTool.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"
#include "KORPCurve.h"
#include "KORSurface.h"

KORChamferInit::KORChamferInit(KORSurface* iSurface1, const KORSurLimits& iLimits1, const long& iOrientation1,
                               KORSurface* iSurface2, const KORSurLimits& iLimits2, const long& iOrientation2,
                               KORPCurve* iCurve, const KORCrvLimits& iCurveLimits, const long& iSide,
                               const KORConnectTool* iTool)
  : KORConnectInit(3), _use1(iSurface1), _use2(iSurface2), _limits1(iLimits1), _limits2(iLimits2), _side(iSide)
{
  TakeCurve(iCurve, iCurveLimits);
  const long type = iTool ? iTool->GetType() : -1;
  if (type != KORConnectToolType::ChamferDistances && type != KORConnectToolType::ChamferDistanceAngle)
    return;
  const auto* chamfer = static_cast<const KORChamferTool*>(iTool);
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  _curve->GetGlobalEquationUV(u, v);
  double centre1[2];
  double centre2[2];
  KORChamferLimitsMiddle(_limits1, centre1);
  KORChamferLimitsMiddle(_limits2, centre2);
  const KORChamferSurfaceFunctions first(iSurface1);
  const KORChamferSurfaceFunctions second(iSurface2);
  if (type == KORConnectToolType::ChamferDistances)
    _system = std::make_unique<KORChamferDistDistInitSystem>(first.functions, iOrientation1, second.functions,
                                                             iOrientation2, u, v, _side, chamfer->GetFirstValue(),
                                                             chamfer->GetSecondValue(), centre1, centre2);
  else
    _system = std::make_unique<KORChamferDistAngleInitSystem>(first.functions, iOrientation1, second.functions,
                                                              iOrientation2, u, v, _side, chamfer->GetFirstValue(),
                                                              chamfer->GetSecondValue(), centre1, centre2);
}

KORChamferInit::~KORChamferInit() = default;

void KORChamferInit::TakeCurve(KORPCurve* iCurve, const KORCrvLimits& iCurveLimits)
{
  _curveUse.reset();
  _curveUse.emplace(iCurve);
  _curve = iCurve;
  _curveLimits = iCurveLimits;
}

void KORChamferInit::SetCurve(KORPCurve* iCurve, const KORCrvLimits& iCurveLimits)
{
  SetCurve(iCurve, iCurveLimits, _side);
}

void KORChamferInit::SetCurve(KORPCurve* iCurve, const KORCrvLimits& iCurveLimits, const long& iSide)
{
  TakeCurve(iCurve, iCurveLimits);
  _side = iSide;
  if (!_system)
    return;
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  _curve->GetGlobalEquationUV(u, v);
  _system->SetCurve(u, v, _side);
}

KORMathIntervalND KORChamferInit::Box() const
{
  KORMathIntervalND box(3);
  double low = 0.0;
  double high = 0.0;
  _curveLimits.GetExtremities(low, high);
  const KORMathInterval t(low, high);
  if (_side == 2)
  {
    KORChamferSetLimitAxes(_limits1, 0, box);
    box.SetInterval(2, t);
  }
  else
  {
    box.SetInterval(0, t);
    KORChamferSetLimitAxes(_limits2, 1, box);
  }
  return box;
}

long KORChamferInit::Run()
{
  _inits.Reset();
  if (!_system)
    return 0;
  const KORMathAttrString light(AttrSystemLightSingularityTreatment, 1);
  const KORMathAttrList options(light);
  _system->Solve(Box(), _inits, &options);
  return 0;
}

KORBoolean KORChamferInit::Reconverge(double* ioPoint)
{
  if (!_system)
    return 0;
  return _system->SolveSafeNewton(Box(), ioPoint) ? 1 : 0;
}

void KORChamferInit::ToTrackPoint(const double* iPoint, double* oTrackPoint) const
{
  if (_system)
    _system->ToTrackPoint(iPoint, oTrackPoint);
}
