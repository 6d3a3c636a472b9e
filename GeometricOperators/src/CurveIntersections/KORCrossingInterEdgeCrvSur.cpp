#include "KORCrossingInterEdgeCrvSur.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "CurveIntersections/KORSameLimitParam.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathIntervalND.h"
#include "KORMathSystem3x3sImp.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <optional>

KORCrossingInterEdgeCrvSur::KORCrossingInterEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                                       KORPointOnEdgeCurve* iStart, KORPointOnEdgeCurve* iEnd,
                                                       KORSurface* iSurface, const KORSurLimits& iLimits)
  : KORTOVOperator(iFactory), _edgeCurve(iEdgeCurve), _start(iStart), _end(iEnd), _surface(iSurface),
    _limits(iLimits), _tolerance(iFactory->GetResolution())
{
  KOREdgeCurveIterator walk(iEdgeCurve);
  for (KORCurve* curve = walk.Next(); curve; curve = walk.Next())
    _curves.push_back(curve);
}

KORCrossingInterEdgeCrvSur::~KORCrossingInterEdgeCrvSur() = default;

int KORCrossingInterEdgeCrvSur::Run()
{
  _points.clear();
  _curveSolutions.clear();
  _currentPoint = -1;
  _currentCurve = -1;
  KORGeoFactory* factory = GetFactory();
  KORCrvParam startOnEdge;
  KORCrvParam endOnEdge;
  _start->GetParamOn(_edgeCurve, startOnEdge);
  _end->GetParamOn(_edgeCurve, endOnEdge);

  KORIntersectionCrvSurMk2 intersection(factory, _edgeCurve, _surface);
  intersection.SetLimits(KORCrvLimits(startOnEdge, endOnEdge, KORVerifyOrder));
  intersection.SetLimits(_limits);
  intersection.SetTolerance(std::max(factory->GetResolution(), _edgeCurve->GetMaxGap()));
  if (!_allConfusions)
    intersection.SetConfusionBetweenZerosOff();
  intersection.Run();
  StorePoints(intersection);
  StoreCurves(intersection);
  return 1;
}

bool KORCrossingInterEdgeCrvSur::RefineOnCurve(std::size_t iIndex, const KORCrvParam& iOnEdge,
                                               KORSurParam& ioSurParam, KORCrvParam& oOnCurve,
                                               KORPointOnEdgeCurve*& ioAdjusted) const
{
  KORCurve* curve = _curves[iIndex];
  KORCrvParam startOnCurve;
  KORCrvParam endOnCurve;
  _start->GetParamOn(curve, startOnCurve);
  _end->GetParamOn(curve, endOnCurve);
  KORCrvParam seed;
  _edgeCurve->GetEquivalentPoint(iOnEdge, _edgeCurve, curve, seed, 1);

  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  _limits.GetExtremities(uMin, vMin, uMax, vMax);
  const double t0 = startOnCurve.GetParam();
  const double t1 = endOnCurve.GetParam();
  const double mins[3] = {uMin, vMin, std::min(t0, t1)};
  const double maxs[3] = {uMax, vMax, std::max(t0, t1)};
  const KORMathFunctionXY* surface[3] = {nullptr, nullptr, nullptr};
  _surface->GetGlobalEquation(surface[0], surface[1], surface[2]);
  const KORMathFunctionX* equations[3] = {nullptr, nullptr, nullptr};
  curve->GetGlobalEquation(equations[0], equations[1], equations[2]);
  KORMathSystem3x3sImp system(surface, equations);
  double uvt[3] = {ioSurParam.GetParamU(), ioSurParam.GetParamV(), seed.GetParam()};
  if (!system.SolveSafeNewton(KORMathIntervalND(3, mins, maxs), uvt))
    return false;

  _surface->CreateParam(uvt[0], uvt[1], ioSurParam);
  curve->CreateParam(uvt[2], oOnCurve);
  if (!_extremityAdjust)
    return true;
  for (KORPointOnEdgeCurve* limit : {_start, _end})
  {
    KORCrvParam onCurve;
    limit->GetParamOn(curve, onCurve);
    KORConfusionPtOnCrvPtOnCrvMk2 confusion(oOnCurve, onCurve, curve, _tolerance);
    confusion.Run();
    if (confusion.GetConfusion())
    {
      ioAdjusted = limit;
      break;
    }
  }
  return true;
}

void KORCrossingInterEdgeCrvSur::StorePoints(KORIntersectionCrvSurMk2& ioIntersection)
{
  if (ioIntersection.GetNumberOfPoints() == 0)
    return;
  const KOREquationUse<KORSurface> surfaceUse(_surface);
  std::vector<std::optional<KOREquationUse<KORCurve>>> curveUses(_curves.size());
  for (std::size_t i = 0; i < _curves.size(); ++i)
    curveUses[i].emplace(_curves[i]);

  std::vector<const KORCurve*> confirmed;
  std::vector<KORCrvParam> onCurves;
  ioIntersection.BeginningPoint();
  while (ioIntersection.NextPoint())
  {
    KORCrvParam onEdge;
    ioIntersection.GetCurveParam(onEdge);
    KORSurParam found;
    ioIntersection.GetSurfaceParam(found);
    PointSolution solution;
    solution.signature = ioIntersection.GetSignatureOn();
    solution.surParams.assign(_curves.size(), found);
    confirmed.clear();
    onCurves.clear();
    KORPointOnEdgeCurve* adjusted = nullptr;
    for (std::size_t i = 0; i < _curves.size(); ++i)
    {
      KORCrvParam onCurve;
      if (!RefineOnCurve(i, onEdge, solution.surParams[i], onCurve, adjusted))
      {
        solution.surParams[i] = found;
        continue;
      }
      confirmed.push_back(_curves[i]);
      onCurves.push_back(onCurve);
    }
    if (confirmed.empty())
      continue;
    solution.point = adjusted ? adjusted
                              : GetFactory()->CreatePointOnEdgeCurve(static_cast<long>(confirmed.size()),
                                                                     confirmed.data(), onCurves.data(), _edgeCurve);
    _points.push_back(std::move(solution));
  }
}

KORPointOnEdgeCurve* KORCrossingInterEdgeCrvSur::RelatedInit(const KORCrvParam& iBoundary) const
{
  KORCrvParam startOnEdge;
  KORCrvParam endOnEdge;
  _start->GetParamOn(_edgeCurve, startOnEdge);
  _end->GetParamOn(_edgeCurve, endOnEdge);
  const double span = std::fabs(endOnEdge.GetParam() - startOnEdge.GetParam());
  if (KORSameLimitParam(iBoundary, startOnEdge, span))
    return _start;
  if (KORSameLimitParam(iBoundary, endOnEdge, span))
    return _end;
  return GetFactory()->CreatePointOnEdgeCurve(_edgeCurve, iBoundary, _edgeCurve);
}

void KORCrossingInterEdgeCrvSur::StoreCurves(KORIntersectionCrvSurMk2& ioIntersection)
{
  KORGeoFactory* factory = GetFactory();
  ioIntersection.BeginningCurve();
  while (ioIntersection.NextCurve())
  {
    KOREdgeCurve* confusion = ioIntersection.GetEdgeCurve();
    if (!confusion)
      continue;
    CurveSolution solution;
    solution.pcurve = ioIntersection.GetPCurve();
    solution.edgeCurve = confusion;
    KORCrvParam limit;
    confusion->GetStartLimit(limit);
    solution.start = factory->CreatePointOnEdgeCurve(confusion, limit, confusion);
    confusion->GetEndLimit(limit);
    solution.end = factory->CreatePointOnEdgeCurve(confusion, limit, confusion);
    KORCrvParam low;
    KORCrvParam high;
    ioIntersection.GetCurveBoundaries(low, high);
    solution.relatedStart = RelatedInit(low);
    solution.relatedEnd = RelatedInit(high);
    if (!solution.pcurve)
      KORGeoOpeThrowInternalError(0x20005);
    KORCrvParam onPCurve;
    solution.pcurve->GetStartLimit(onPCurve);
    solution.pcurve->EvalUV(onPCurve, KORCrvEvalCommand::EvalPoint, &solution.startOnSurface, nullptr, nullptr,
                            nullptr);
    solution.pcurve->GetEndLimit(onPCurve);
    solution.pcurve->EvalUV(onPCurve, KORCrvEvalCommand::EvalPoint, &solution.endOnSurface, nullptr, nullptr,
                            nullptr);
    _curveSolutions.push_back(solution);
  }
}

unsigned char KORCrossingInterEdgeCrvSur::NextPoint()
{
  if (_currentPoint < static_cast<long>(_points.size()))
    ++_currentPoint;
  return _currentPoint < static_cast<long>(_points.size()) ? 1 : 0;
}

unsigned char KORCrossingInterEdgeCrvSur::NextCurve()
{
  if (_currentCurve < static_cast<long>(_curveSolutions.size()))
    ++_currentCurve;
  return _currentCurve < static_cast<long>(_curveSolutions.size()) ? 1 : 0;
}

void KORCrossingInterEdgeCrvSur::CheckPoint(const char* iAccessor) const
{
  if (_currentPoint < 0 || _currentPoint >= static_cast<long>(_points.size()))
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
}

void KORCrossingInterEdgeCrvSur::CheckCurve(const char* iAccessor) const
{
  if (_currentCurve < 0 || _currentCurve >= static_cast<long>(_curveSolutions.size()))
    KORGeoOpeThrowInputError(0x20005, "NextCurve", iAccessor);
}

KORPointOnEdgeCurve* KORCrossingInterEdgeCrvSur::GetPointOnEdgeCurve() const
{
  CheckPoint("GetPointOnEdgeCurve");
  return _points[_currentPoint].point;
}

void KORCrossingInterEdgeCrvSur::GetSurParam(const KORCurve* iCurve, KORSurParam& oParam) const
{
  CheckPoint("GetSurParam");
  const auto found = std::find(_curves.begin(), _curves.end(), iCurve);
  if (found != _curves.end())
    oParam = _points[_currentPoint].surParams[static_cast<std::size_t>(found - _curves.begin())];
}

KORIntersectionSign KORCrossingInterEdgeCrvSur::GetSignature() const
{
  CheckPoint("GetSignature");
  return _points[_currentPoint].signature;
}

KOREdgeCurve* KORCrossingInterEdgeCrvSur::GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd) const
{
  CheckCurve("GetEdgeCurve");
  const CurveSolution& solution = _curveSolutions[_currentCurve];
  oStart = solution.start;
  oEnd = solution.end;
  return solution.edgeCurve;
}

KORPCurve* KORCrossingInterEdgeCrvSur::GetPCurve() const
{
  CheckCurve("GetPCurve");
  return _curveSolutions[_currentCurve].pcurve;
}

void KORCrossingInterEdgeCrvSur::GetRelatedInit(const KORPointOnEdgeCurve*& oStart,
                                                const KORPointOnEdgeCurve*& oEnd) const
{
  CheckCurve("GetRelatedInit");
  oStart = _curveSolutions[_currentCurve].relatedStart;
  oEnd = _curveSolutions[_currentCurve].relatedEnd;
}

void KORCrossingInterEdgeCrvSur::GetExtremitiesOnSurface(KORSurParam& oStart, KORSurParam& oEnd) const
{
  CheckCurve("GetExtremitiesOnSurface");
  oStart = _curveSolutions[_currentCurve].startOnSurface;
  oEnd = _curveSolutions[_currentCurve].endOnSurface;
}
