#include "KORPositionPtVol.h"

#include "Frame/KOROperatorMaker.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCartesianPoint.h"
#include "KORCreateInclusion.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORInclusionPtSur.h"
#include "KORLine.h"
#include "KORIntersectionCrvSur.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>
#include <memory>

namespace
{
// The rays cast from the point: two decide when they agree, five vote otherwise.
const KORMathDirection kRays[5] = {
  KORMathDirection(0.348132454, 0.57893487, 0.4453654), KORMathDirection(-0.329271377, -0.08965348, 0.2843774),
  KORMathDirection(0.391901324, -0.27121487, -0.3942496), KORMathDirection(0.348132454, -0.31009742, 0.2253654),
  KORMathDirection(-0.328121377, 0.29265348, 0.2845521)};
} // namespace

KORPositionPtVol::KORPositionPtVol(KORGeoFactory* iFactory, long iFaceCount, const long* iPCurveCounts,
                                   const KORPCurve* const* iPCurves, const KORCrvParam* iStarts,
                                   const KORCrvParam* iEnds, const KORMathBox* iFaceBoxes, const KORMathPoint& iPoint,
                                   double iTolerance, const KOROperatorMaker* iMaker)
  : _factory(iFactory), _faceCount(iFaceCount), _pcurveCounts(iPCurveCounts), _pcurves(iPCurves), _starts(iStarts),
    _ends(iEnds), _faceBoxes(iFaceBoxes), _point(iPoint), _tolerance(iTolerance),
    _maker(iMaker ? iMaker : &KOROperatorMaker::Standard())
{
  _firsts.assign(static_cast<std::size_t>(std::max(iFaceCount, 0L)) + 1, 0);
  for (long f = 0; f < iFaceCount; ++f)
    _firsts[f + 1] = _firsts[f] + iPCurveCounts[f];
}

long KORPositionPtVol::PositionInLoop(long iFace, const KORSurParam& iParam) const
{
  const long first = FirstPCurve(iFace);
  return _maker->PositionInLoop(_factory, iParam, _pcurveCounts[iFace], _pcurves + first, _starts + first,
                                _ends + first, 0.0);
}

void KORPositionPtVol::Run()
{
  // Outside the union of the face boxes (widened by the tolerance) the point is outside.
  double low[3] = {1e6, 1e6, 1e6}, high[3] = {-1e6, -1e6, -1e6};
  for (long f = 0; f < _faceCount; ++f)
  {
    double lo[3], hi[3];
    _faceBoxes[f].GetExtremities(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
    for (int c = 0; c < 3; ++c)
    {
      low[c] = std::min(low[c], lo[c]);
      high[c] = std::max(high[c], hi[c]);
    }
  }
  double p[3];
  _point.GetCoord(p);
  for (int c = 0; c < 3; ++c)
    if (p[c] < low[c] - _tolerance || p[c] > high[c] + _tolerance)
    {
      _position = -1;
      return;
    }
  const double length = std::sqrt((high[0] - low[0]) * (high[0] - low[0]) + (high[1] - low[1]) * (high[1] - low[1]) +
                                  (high[2] - low[2]) * (high[2] - low[2]));

  {
    KORCartesianPoint* point = _factory->CreateCartesianPoint(_point);
    const KORTemporaryObject temporary{_factory, point};
    std::vector<unsigned char> outside(static_cast<std::size_t>(_faceCount), 0);
    if (IsOnAFace(point, outside) || IsOnAnEdge(point, outside))
    {
      _position = 0;
      return;
    }
  }
  int counts[5];
  counts[0] = InterRayFaces(kRays[0], length);
  counts[1] = InterRayFaces(kRays[1], length);
  if (counts[0] == counts[1])
  {
    _position = counts[0] % 2 ? 1 : -1;
    return;
  }
  int odd = counts[0] % 2 + counts[1] % 2;
  for (int r = 2; r < 5; ++r)
    odd += InterRayFaces(kRays[r], length) % 2;
  _position = odd > 2 ? 1 : -1;
}

bool KORPositionPtVol::IsOnAFace(KORPoint* iPoint, std::vector<unsigned char>& oOutside) const
{
  KORSurParam param;
  for (long f = 0; f < _faceCount; ++f)
  {
    if (_faceBoxes[f].SquareDistanceTo(_point) >= _tolerance * _tolerance)
      continue;
    KORSurface* support = _pcurves[FirstPCurve(f)]->GetSurface();
    const std::unique_ptr<KORInclusionPtSur, KORRemoveWhenDone<KORInclusionPtSur>> inclusion(
      CreateInclusion(_factory, iPoint, support, _tolerance, 1, BASIC));
    inclusion->BeginningPoint();
    while (inclusion->NextPoint())
    {
      inclusion->GetSurParam(param);
      if (PositionInLoop(f, param) >= 0)
        return true;
      oOutside[f] = 1;
    }
  }
  return false;
}

bool KORPositionPtVol::IsOnAnEdge(KORPoint* iPoint, const std::vector<unsigned char>& iOutside) const
{
  for (long f = 0; f < _faceCount; ++f)
  {
    if (!iOutside[f])
      continue;
    for (long k = FirstPCurve(f); k < FirstPCurve(f + 1); ++k)
    {
      const KOROwnedOperator<KORInclusionPtCrv> inclusion(
        _maker->CreateInclusion(_factory, iPoint, const_cast<KORPCurve*>(_pcurves[k]), _tolerance));
      inclusion->SetLimits(KORCrvLimits(_starts[k], _ends[k], KORVerificationMode(1)));
      inclusion->Run();
      if (inclusion->NextPoint())
        return true;
    }
  }
  return false;
}

int KORPositionPtVol::InterRayFaces(const KORMathDirection& iDirection, double iLength) const
{
  if (_faceCount <= 0)
    return 0;
  const KORMathPoint end = _point + iLength * iDirection;
  KORLine* line = _factory->CreateLine(_point, end);
  const KORTemporaryObject temporary{_factory, line};
  KOROwnedOperator<KORIntersectionCrvSur> intersection(
    _maker->CreateIntersection(_factory, line, _pcurves[0]->GetSurface()));
  int crossings = 0;
  KORSurParam param;
  for (long f = 0; f < _faceCount; ++f)
  {
    if (!_faceBoxes[f].IsIntersecting(_point, end))
      continue;
    KORSurface* support = _pcurves[FirstPCurve(f)]->GetSurface();
    intersection->SetSurface(support);
    // The parameters the loop spans, within the surface.
    KORSurLimits search, box;
    for (long k = FirstPCurve(f); k < FirstPCurve(f + 1); ++k)
    {
      _pcurves[k]->GetBoundingBoxUV(KORCrvLimits(_starts[k], _ends[k], KORVerificationMode(1)), box);
      if (k == FirstPCurve(f))
        search = box;
      else
        search.SetToUnion(search, box);
    }
    KORSurLimits supportLimits;
    support->GetMaxLimits(supportLimits);
    search.SetToIntersection(search, supportLimits);
    intersection->SetLimits(search);
    intersection->Run();
    intersection->BeginningPoint();
    while (intersection->NextPoint())
    {
      intersection->GetSurfaceParam(param);
      if (PositionInLoop(f, param) == 1)
        ++crossings;
    }
  }
  return crossings;
}
