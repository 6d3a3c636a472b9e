#include "Connect/Marching/KORConnectEvaluation.h"
#include "KORReportOnPCurve.h"

#include "Connect/Framework/KORConnectInit.h"
#include "KORConnectTool.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathPoint.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurface.h"

#include <memory>

KORReportOnPCurve::KORReportOnPCurve(const KORGeoFactory* iFactory, const KOREdgeCurve*,
                                     const long& iPCurveOrientation, const KORPCurve*, KORPointOnEdgeCurve* iPoint,
                                     const KORPCurve* iPCurve, const KORSurface* iSurface,
                                     const long& iSurfaceOrientation, const KORSurParam& iSurfaceParam,
                                     const KORConnectTool* iTool, short iPCurveSide, const KORConnectToolKit* iKit)
  : KORReportOnPCurve(iFactory, iPCurve, iPCurveOrientation, iPoint, iSurface, iSurfaceOrientation, iSurfaceParam,
                      iTool, iPCurveSide, iKit)
{
}

KORReportOnPCurve::KORReportOnPCurve(const KORGeoFactory* iFactory, const KORPCurve* iPCurve,
                                     const long& iPCurveOrientation, KORPointOnEdgeCurve* iPoint,
                                     const KORSurface* iSurface, const long& iSurfaceOrientation,
                                     const KORSurParam& iSurfaceParam, const KORConnectTool* iTool, short iPCurveSide,
                                     const KORConnectToolKit* iKit)
  : _point(iPoint), _surfaceParam(iSurfaceParam), _resolution(iFactory->GetResolution()),
    _pcurveOrientation(iPCurveOrientation), _surfaceOrientation(iSurfaceOrientation), _pcurveSide(iPCurveSide),
    _tool(iTool), _pcurve(const_cast<KORPCurve*>(iPCurve)), _surface(const_cast<KORSurface*>(iSurface)),
    _kit(iKit ? *iKit : KORConnectBuiltInToolKit())
{
  _squareResolution = _resolution * _resolution;
  _point->GetParamOn(_pcurve, _curveParam);
  _surface->GetLimits(_surfaceLimits);
  _pcurve->GetLimits(_curveLimits);
  _pcurve->OpenEquation();
  _surface->OpenEquation();
}

KORReportOnPCurve::KORReportOnPCurve(const KORGeoFactory* iFactory, const KOREdgeCurve*,
                                     const long& iPCurveOrientation, const KORPCurve*, KORPointOnEdgeCurve* iPoint,
                                     const KORPCurve* iPCurve, const KORSurface* iSurface,
                                     const long& iSurfaceOrientation, const KORSurParam& iSurfaceParam,
                                     const KORCrvParam& iSpineParam, const KORConnectTool* iTool,
                                     const KORConnectToolKit* iKit)
  : KORReportOnPCurve(iFactory, iPCurve, iPCurveOrientation, iPoint, iSurface, iSurfaceOrientation, iSurfaceParam,
                      iSpineParam, iTool, iKit)
{
}

KORReportOnPCurve::KORReportOnPCurve(const KORGeoFactory* iFactory, const KORPCurve* iPCurve,
                                     const long& iPCurveOrientation, KORPointOnEdgeCurve* iPoint,
                                     const KORSurface* iSurface, const long& iSurfaceOrientation,
                                     const KORSurParam& iSurfaceParam, const KORCrvParam& iSpineParam,
                                     const KORConnectTool* iTool, const KORConnectToolKit* iKit)
  : KORReportOnPCurve(iFactory, iPCurve, iPCurveOrientation, iPoint, iSurface, iSurfaceOrientation, iSurfaceParam,
                      iTool, 0, iKit)
{
  _spineParam = iSpineParam;
}

KORReportOnPCurve::KORReportOnPCurve(const KORReportOnPCurve& iOther)
  : _point(iOther._point), _curveParam(iOther._curveParam), _spineParam(iOther._spineParam),
    _surfaceParam(iOther._surfaceParam), _surfaceLimits(iOther._surfaceLimits), _curveLimits(iOther._curveLimits),
    _squareResolution(iOther._squareResolution), _resolution(iOther._resolution), _pointCount(iOther._pointCount),
    _pcurveOrientation(iOther._pcurveOrientation), _surfaceOrientation(iOther._surfaceOrientation),
    _pcurveSide(iOther._pcurveSide), _index(iOther._index), _small(iOther._small), _tool(iOther._tool),
    _pcurve(iOther._pcurve), _surface(iOther._surface), _kit(iOther._kit)
{
  // Each copy closes what it opens.
  _pcurve->OpenEquation();
  _surface->OpenEquation();
}

KORReportOnPCurve::~KORReportOnPCurve()
{
  _pcurve->CloseEquation();
  _surface->CloseEquation();
}

void KORReportOnPCurve::SetLimits(const KORSurLimits& iSurfaceLimits, const KORCrvLimits& iCurveLimits)
{
  _surfaceLimits = iSurfaceLimits;
  _curveLimits = iCurveLimits;
}

void KORReportOnPCurve::CheckInitOnBorderDomain()
{
  double us = 0.0;
  double vs = 0.0;
  double ue = 0.0;
  double ve = 0.0;
  _surfaceLimits.GetExtremities(us, vs, ue, ve);
  const double u = _surfaceParam.GetParamU();
  const double v = _surfaceParam.GetParamV();
  auto pointAt = [this](double iU, double iV) {
    KORSurParam param;
    _surface->CreateParam(iU, iV, param);
    return KORPointAt(*_surface, param);
  };
  const KORMathPoint p = pointAt(u, v);
  auto onBorder = [&](double iU, double iV) { return pointAt(iU, iV).SquareDistanceTo(p) < _squareResolution; };
  const bool atUStart = onBorder(us, v);
  const bool atUEnd = onBorder(ue, v);
  const bool atVStart = onBorder(u, vs);
  const bool atVEnd = onBorder(u, ve);
  us -= atUStart ? _resolution : 0.0;
  ue += atUEnd ? _resolution : 0.0;
  vs -= atVStart ? _resolution : 0.0;
  ve += atVEnd ? _resolution : 0.0;
  KORSurLimits widened;
  widened.SetExtremities(us, vs, ue, ve, _surfaceLimits.GetReference());
  KORSurLimits maximal;
  _surface->GetMaxLimits(maximal);
  _surfaceLimits.SetToIntersection(widened, maximal);
}

void KORReportOnPCurve::Run()
{
  CheckInitOnBorderDomain();
  const long type = _tool ? _tool->GetType() : -1;
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  if (!makers || !makers->pcurveFinder)
    return;
  KORSurface* carrierSurface = _pcurve->GetSurface();
  KORSurLimits carrierLimits;
  carrierSurface->GetMaxLimits(carrierLimits);
  const bool chamfer =
    type == KORConnectToolType::ChamferDistances || type == KORConnectToolType::ChamferDistanceAngle;
  // The other surface first, unless a chamfer's p-curve lies on its first support.
  const bool otherFirst = !chamfer || _pcurveSide == 1;
  KORConnectFinderArgs args;
  const long other = otherFirst ? 0 : 1;
  args.surface[other] = _surface;
  args.limits[other] = _surfaceLimits;
  args.orientation[other] = _surfaceOrientation;
  args.surface[1 - other] = carrierSurface;
  args.limits[1 - other] = carrierLimits;
  args.orientation[1 - other] = _pcurveOrientation;
  args.pcurve = _pcurve;
  args.curveLimits = _curveLimits;
  args.carrier = 1 - other;
  args.tool = _tool;
  const std::unique_ptr<KORConnectInit> finder(makers->pcurveFinder(args));
  if (!finder)
    return;

  // Only a variable fillet has a spine parameter to read.
  const double spine = type == KORConnectToolType::VariableFillet ? _spineParam.GetParam() : 0.0;
  double x[4] = {_surfaceParam.GetParamU(), _surfaceParam.GetParamV(), _curveParam.GetParam(), spine};
  if (!otherFirst)
  {
    double reordered[3] = {x[2], x[0], x[1]};
    if (!finder->Reconverge(reordered))
      return;
    x[0] = reordered[1];
    x[1] = reordered[2];
    x[2] = reordered[0];
  }
  else if (!finder->Reconverge(x))
    return;

  _pointCount = 1;
  const KORMathPoint surfaceBefore = KORPointAt(*_surface, _surfaceParam);
  const KORMathPoint curveBefore = KORPointAt(*_pcurve, _curveParam);
  _surface->CreateParam(x[0], x[1], _surfaceParam);
  _pcurve->CreateParam(x[2], _curveParam);
  bool small = KORPointAt(*_surface, _surfaceParam).SquareDistanceTo(surfaceBefore) < _squareResolution &&
               KORPointAt(*_pcurve, _curveParam).SquareDistanceTo(curveBefore) < _squareResolution;
  if (type == KORConnectToolType::VariableFillet)
  {
    KORCurve* spine = makers->spine ? makers->spine(_tool) : nullptr;
    const KORCrvParam spineBefore = _spineParam;
    _spineParam.SetParam(x[3]);
    if (spine)
      small = small && KORPointAt(*spine, _spineParam).SquareDistanceTo(KORPointAt(*spine, spineBefore)) <=
                         _squareResolution;
  }
  _small = small ? 1 : 0;
  if (small)
    _point->SetParamOn(_pcurve, _curveParam);
}
