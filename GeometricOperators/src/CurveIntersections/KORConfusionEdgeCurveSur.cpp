#include "KORConfusionEdgeCurveSur.h"

#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "CurveIntersections/KORSameLimitParam.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORITOVContainer.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>

namespace
{
const KORSurParam* FirstGiven(KORSurParam* const iParams[2])
{
  return iParams[0] ? iParams[0] : iParams[1];
}

void CopySpecs(const KORPointOnEdgeCurve* iFrom, KORPointOnEdgeCurve* ioTo)
{
  const long count = iFrom->GetSpecsCount();
  for (long i = 0; i < count; ++i)
  {
    const KORCurve* curve = nullptr;
    KORCrvParam param;
    iFrom->GetSpec(i, curve, param);
    ioTo->SetParamOn(curve, param);
  }
}
} // namespace

KORConfusionEdgeCurveSur::KORConfusionEdgeCurveSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                                   KORPointOnEdgeCurve* iStart, KORPointOnEdgeCurve* iEnd,
                                                   KORCurve* iCurve1, KORCurve* iCurve2, KORSurface* iSurface,
                                                   const KORSurLimits& iLimits, KORSurParam* const iStartParams[2],
                                                   KORSurParam* const iEndParams[2])
  : _factory(iFactory), _edgeCurve(iEdgeCurve), _start(iStart), _end(iEnd), _curve1(iCurve1), _curve2(iCurve2),
    _surface(iSurface), _limits(iLimits), _startParams{iStartParams[0], iStartParams[1]},
    _endParams{iEndParams[0], iEndParams[1]}
{
}

void KORConfusionEdgeCurveSur::Run()
{
  _result = nullptr;
  _resultStart = nullptr;
  _resultEnd = nullptr;
  const KORSurParam* startOnSurface = FirstGiven(_startParams);
  const KORSurParam* endOnSurface = FirstGiven(_endParams);
  KORCrvParam startOnEdge;
  KORCrvParam endOnEdge;
  // Without a start on the surface at both ends there is nothing to follow.
  if (!startOnSurface || !endOnSurface || !_start->GetParamOn(_edgeCurve, startOnEdge) ||
      !_end->GetParamOn(_edgeCurve, endOnEdge))
    return;

  KORIntersectionCrvSurMk2 intersection(_factory, _edgeCurve, _surface);
  intersection.SetTolerance(std::max(_factory->GetResolution(), _edgeCurve->GetMaxGap()));
  intersection.SetLimits(KORCrvLimits(startOnEdge, endOnEdge, KORVerifyOrder));
  intersection.SetLimits(_limits);
  intersection.TryOnlyConfusion(startOnEdge, *startOnSurface, endOnEdge, *endOnSurface);
  if (!intersection.NextCurve())
    return;
  KOREdgeCurve* confusion = intersection.GetEdgeCurve();
  KORCrvParam low;
  KORCrvParam high;
  intersection.GetCurveBoundaries(low, high);
  KORPCurve* pcurve = intersection.GetPCurve();
  if (!pcurve)
    KORGeoOpeThrowInternalError(0x20005);

  const double span = std::fabs(endOnEdge.GetParam() - startOnEdge.GetParam());
  KORCrvParam pcurveStart;
  KORCrvParam pcurveEnd;
  if (KORSameLimitParam(low, startOnEdge, span) && KORSameLimitParam(high, endOnEdge, span))
  {
    pcurve->GetStartLimit(pcurveStart);
    pcurve->GetEndLimit(pcurveEnd);
  }
  else if (KORSameLimitParam(low, endOnEdge, span) && KORSameLimitParam(high, startOnEdge, span))
  {
    pcurve->GetEndLimit(pcurveStart);
    pcurve->GetStartLimit(pcurveEnd);
  }
  else
  {
    _factory->Remove(confusion, KORITOVContainer::KORRemoveObjectOnly);
    _factory->Remove(pcurve, KORITOVContainer::KORRemoveObjectOnly);
    return;
  }
  _result = confusion;
  _resultStart = _factory->CreatePointOnEdgeCurve(pcurve, pcurveStart, confusion);
  _resultEnd = _factory->CreatePointOnEdgeCurve(pcurve, pcurveEnd, confusion);
  CopySpecs(_start, _resultStart);
  CopySpecs(_end, _resultEnd);
}

KOREdgeCurve* KORConfusionEdgeCurveSur::GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd) const
{
  oStart = _resultStart;
  oEnd = _resultEnd;
  return _result;
}
