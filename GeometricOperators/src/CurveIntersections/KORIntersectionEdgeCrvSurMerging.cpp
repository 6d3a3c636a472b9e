#include "KORIntersectionEdgeCrvSur.h"

#include "CurveIntersections/KOREdgeCurveParams.h"
#include "Frame/KORCurveKinds.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurveIterator.h"
#include "KORGeoFactory.h"
#include "KORIdenticalSurSur.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORPSpline.h"
#include "KORProjectionCrvSur.h"
#include "KORSurface.h"
#include "KORPointOnEdgeCurve.h"
#include "KORTryConfusionCrvCrv.h"

#include <algorithm>

KOREdgeCurve* KORIntersectionEdgeCrvSur::GetMergedCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd)
{
  if (_currentCurve < 0 || _currentCurve >= GetNumberOfCurves())
    return nullptr;
  KORIntersectionEdgeCrvSurMCrvResult& result = _curves[static_cast<size_t>(_currentCurve)];
  if (result.arcFlag == 0)
  {
    // An extremity on the edge curve's own parameter is made from it.
    const auto make = [this](const KORCurve* iCurve, double iParam)
    {
      const KORCurve* curve = iCurve ? iCurve : _edgeCurve;
      return _factory->CreatePointOnEdgeCurve(curve, KORCurveParamAt(curve, iParam), _edgeCurve);
    };
    if (!result.startPoint)
      result.startPoint = make(result.startCurve, result.startParam);
    if (!result.endPoint)
      result.endPoint = make(result.endCurve, result.endParam);
  }
  else if (!result.mergedCurve)
    MakeMergedCurve(result);
  if (result.arcFlag != 0 && !result.mergedCurve)
    return nullptr;
  oStart = result.startPoint;
  oEnd = result.endPoint;
  return result.mergedCurve;
}

bool KORIntersectionEdgeCrvSur::CarryOntoSurface(const KORPCurve* iPCurve, double iSense, CurveOnSurface& oFound)
{
  const KOROwnedOperator<KORIdenticalSurSur> identical(
    CreateIdentical(_factory, iPCurve->GetSurface(), _surface, ADVANCED));
  // Only the stretch between the limit points has to lie on this surface.
  const double a = KORGlobalParamOfPoint(_start, iPCurve);
  const double b = KORGlobalParamOfPoint(_end, iPCurve);
  KORSurLimits stretch;
  iPCurve->GetBoundingBoxUV(KORCrvLimits(std::min(a, b), std::max(a, b), iPCurve->GetParamReference()), stretch);
  identical->SetLimits(&stretch, nullptr);
  identical->Run();
  if (!identical->IsIdentical())
    return false;
  const KORMathTransformation2D* map = nullptr;
  identical->GetTransformation(map);
  KORMathTransformation2D carriedMap = *map;
  KORPCurve* carried = nullptr;
  KORMathTransformation1D paramMap;
  if (iPCurve->CreateEquivalentPCurve(&carriedMap, _surface, carried, paramMap) != KORPCurve::KORCreationDone ||
      !carried)
    return false;
  const double first = paramMap.Apply(a);
  const double second = paramMap.Apply(b);
  oFound.curve = carried;
  oFound.low = std::min(first, second);
  oFound.high = std::max(first, second);
  oFound.direction = paramMap.GetMatrix1D() < 0. ? -iSense : iSense;
  return true;
}

bool KORIntersectionEdgeCrvSur::FindCurveOnSurface(const KORIntersectionEdgeCrvSurMCrvResult& iResult,
                                                   CurveOnSurface& oFound)
{
  const double sense = iResult.startParam > iResult.endParam ? -1.0 : 1.0;
  KOREdgeCurveIterator walk(_edgeCurve);
  for (KORCurve* piece = walk.Next(); piece; piece = walk.Next())
  {
    const KORPCurve* pcurve = KORAsPCurve(piece);
    if (!pcurve)
      continue;
    if (pcurve->GetSurface() != _surface)
    {
      if (CarryOntoSurface(pcurve, _edgeCurve->GetRelativeOrientation(piece) * sense, oFound))
        return true;
      continue;
    }
    const double a = KORGlobalParamOfPoint(_start, piece);
    const double b = KORGlobalParamOfPoint(_end, piece);
    oFound.curve = piece;
    oFound.ofEdgeCurve = true;
    oFound.low = std::min(a, b);
    oFound.high = std::max(a, b);
    oFound.direction = _edgeCurve->GetRelativeOrientation(piece) * sense;
    return true;
  }
  return _surface->IsATypeOf(KORSurfaceTypeCode::Plane) && ProjectOntoPlane(sense, oFound);
}

bool KORIntersectionEdgeCrvSur::ProjectOntoPlane(double iSense, CurveOnSurface& oFound)
{
  KORCrvLimits limits;
  _edgeCurve->GetLimits(limits);
  const KOROwnedOperator<KORProjectionCrvSur> projection(
    KOROperatorMaker::Standard().CreateProjection(_factory, _edgeCurve, &limits, _surface, nullptr));
  projection->Run();
  projection->BeginningCurve();
  if (!projection->NextCurve())
    return false;
  KORPCurve* pcurve = projection->GetPCurve();
  if (!pcurve)
    return false;
  // The images of the edge curve's two ends tell the projection's direction.
  KORCrvParam ends[2];
  projection->GetLimitsOnCurve(ends[0], ends[1]);
  KORCrvParam images[2];
  projection->GetMappingParam(ends[0], images[0]);
  projection->GetMappingParam(ends[1], images[1]);
  const double first = images[0].GetParam();
  const double second = images[1].GetParam();
  oFound.curve = pcurve;
  oFound.low = std::min(first, second);
  oFound.high = std::max(first, second);
  oFound.direction = iSense * (second >= first ? 1.0 : -1.0);
  return true;
}

void KORIntersectionEdgeCrvSur::MakeMergedCurve(KORIntersectionEdgeCrvSurMCrvResult& ioResult)
{
  CurveOnSurface found;
  KOREdgeCurve* merged = nullptr;
  if (FindCurveOnSurface(ioResult, found) && found.ofEdgeCurve)
    merged = _edgeCurve;
  if (!found.curve)
  {
    KORGeoFactory* implicit = _factory->GetImplicitGeoFactory();
    const long u = 0;
    const long v = 1;
    found.curve = implicit->CreatePSpline(&ioResult.path, u, v, nullptr, _surface);
    if (!found.curve)
      return;
    KORCrvLimits limits;
    found.curve->GetLimits(limits);
    found.low = limits.GetLowParam();
    found.high = limits.GetHighParam();
    found.direction = 1.0;
  }
  // The solution's extremities on the edge curve's own parameter.
  const auto onEdge = [this](const KORCurve* iCurve, double iParam)
  { return iCurve ? KOREquivalentParam(_edgeCurve, iCurve, iParam, _edgeCurve) : iParam; };
  const double startOnEdge = onEdge(ioResult.startCurve, ioResult.startParam);
  const double endOnEdge = onEdge(ioResult.endCurve, ioResult.endParam);
  if (!merged)
  {
    const KORCrvLimits edgeLimits(std::min(startOnEdge, endOnEdge), std::max(startOnEdge, endOnEdge),
                                  _edgeCurve->GetParamReference());
    const KORCrvLimits foundLimits(found.low, found.high, found.curve->GetParamReference());
    KORTryConfusionCrvCrv confusion(_factory, _edgeCurve, edgeLimits, found.curve, foundLimits, 100.0 * _resolution);
    confusion.Run();
    if (!confusion.NextConfusion())
      return;
    merged = confusion.GetEdgeCurve();
    if (!merged)
      return;
  }
  // Each extremity pairs its parameter with the found curve's end on its side.
  const double foundAtStart = found.direction < 1.0 ? found.high : found.low;
  const double foundAtEnd = found.direction < 1.0 ? found.low : found.high;
  const auto point = [&](const KORCurve* iCurve, double iParam, double iParamOnEdge, double iOnFound)
  {
    const KORCrvParam onFound = KORCurveParamAt(found.curve, iOnFound);
    if (!iCurve)
      return _factory->CreatePointOnEdgeCurve(found.curve, onFound, merged);
    // A new merged curve holds the edge curve, not its working curves.
    const KORCurve* curve = merged == _edgeCurve ? iCurve : _edgeCurve;
    const double param = merged == _edgeCurve ? iParam : iParamOnEdge;
    return _factory->CreatePointOnEdgeCurve(curve, KORCurveParamAt(curve, param), found.curve, onFound, merged);
  };
  ioResult.mergedCurve = merged;
  ioResult.startPoint = point(ioResult.startCurve, ioResult.startParam, startOnEdge, foundAtStart);
  ioResult.endPoint = point(ioResult.endCurve, ioResult.endParam, endOnEdge, foundAtEnd);
}
