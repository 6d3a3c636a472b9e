#include "KORSurSurResultCurveOnBorder.h"

#include "SurSurResults/KORSurSurParams.h"
#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
KORMathPoint PointOfPCurve(const KORPCurve* iPCurve, const KORCrvLimits& iLimits, double iRatio)
{
  const double low = iLimits.GetLowParam();
  KORCrvParam param;
  iPCurve->CreateParam(low + iRatio * (iLimits.GetHighParam() - low), param);
  KORMathPoint point;
  iPCurve->GetSurface()->EvalPoint(KORSurSurUVOf(iPCurve, param), point);
  return point;
}

// Whether two p-curves give the same 3D points, within half the resolution, at 11 equal ratios.
bool SameImages(const KORPCurve* iFirst, const KORCrvLimits& iFirstLimits, const KORPCurve* iSecond,
                const KORCrvLimits& iSecondLimits, double iResolution)
{
  for (int k = 0; k <= 10; ++k)
  {
    const double ratio = 0.1 * k;
    const double gap =
      PointOfPCurve(iFirst, iFirstLimits, ratio).SquareDistanceTo(PointOfPCurve(iSecond, iSecondLimits, ratio));
    if (gap > 0.25 * iResolution * iResolution)
      return false;
  }
  return true;
}

// The ratio of the projection of (u, v) on the 2D segment [iStart, iEnd], clamped to [0, 1] (0 when
// degenerate), and the squared distance to it.
double ProjectOn2DSegment(double iU, double iV, const KORSurParam& iStart, const KORSurParam& iEnd,
                          double& oSquareDistance)
{
  const double du = iEnd.GetParamU() - iStart.GetParamU();
  const double dv = iEnd.GetParamV() - iStart.GetParamV();
  const double chord2 = du * du + dv * dv;
  const double ratio =
    chord2 > KORSquareEpsg
      ? std::clamp(((iU - iStart.GetParamU()) * du + (iV - iStart.GetParamV()) * dv) / chord2, 0., 1.)
      : 0.;
  const double eu = iStart.GetParamU() + ratio * du - iU;
  const double ev = iStart.GetParamV() + ratio * dv - iV;
  oSquareDistance = eu * eu + ev * ev;
  return ratio;
}
} // namespace

KORSurSurResultCurveOnBorder::KORSurSurResultCurveOnBorder(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                           KORSurface* iSurface2, KORMathSetOfPointsND* iPoints)
  : KORSurSurResultCurve(iFactory, iSurface1, iSurface2, iPoints, 0, nullptr, nullptr)
{
}

KORSurSurResultCurveOnBorder::KORSurSurResultCurveOnBorder(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                           KORSurface* iSurface2, KORMathSetOfPointsND* iPoints,
                                                           unsigned char iCurveType, KORMathImplicitSystem* iSystem,
                                                           KORMathIntervalND* iDomain)
  : KORSurSurResultCurve(iFactory, iSurface1, iSurface2, iPoints, iCurveType, iSystem, iDomain)
{
}

double KORSurSurResultCurveOnBorder::GetAngularTolerance() const { return 0.2; }

void KORSurSurResultCurveOnBorder::ComputeConstructionData() { TestIsALine(); }

void KORSurSurResultCurveOnBorder::SetIsALine()
{
  _lineTested = 1;
  for (long s = 0; s < 2; ++s)
    SetSegment(s, ParamOn(s, _points->GetPoint(0)), ParamOn(s, _points->GetPoint(1)));
}

void KORSurSurResultCurveOnBorder::SetConstructionData(KORMathSetOfPointsND* iParameters,
                                                       KORMathSetOfPointsND* iPoints, KORMathSetOfPointsND* iFirst,
                                                       KORMathSetOfPointsND* iSecond)
{
  KORMathSetOfPointsND* given[4] = {iParameters, iPoints, iFirst, iSecond};
  for (int k = 0; k < 4; ++k)
  {
    delete _construction[k];
    _construction[k] = given[k];
  }
}

KOREdgeCurve* KORSurSurResultCurveOnBorder::GetEdgeCurve(long iKeep)
{
  if (!_edgeCurve)
    _edgeCurve = MergePCurves(iKeep);
  KeepEdgeCurve(iKeep);
  return _edgeCurve;
}

KOREdgeCurve* KORSurSurResultCurveOnBorder::MergePCurves(long iKeep)
{
  KORPCurve* first = GetPCurve(_surfaces[0], iKeep);
  KORPCurve* second = GetPCurve(_surfaces[1], iKeep);
  KORCrvLimits firstLimits;
  KORCrvLimits secondLimits;
  first->GetLimits(firstLimits);
  second->GetLimits(secondLimits);
  const double resolution = _factory->GetResolution();
  const bool lines = dynamic_cast<KORPLine*>(first) && dynamic_cast<KORPLine*>(second);
  if (!lines || SameImages(first, firstLimits, second, secondLimits, resolution))
    return _factory->CreateMergedCurve(first, firstLimits, second, secondLimits);

  // Segments that stray apart: the confusion maps one onto the other, in either orientation.
  KORCrvParam secondEnds[2] = {secondLimits.GetStartParam(), secondLimits.GetEndParam()};
  for (int attempt = 0; attempt < 2; ++attempt)
  {
    KORConfusionCrvCrvMk2 confusion(_factory, first, second, resolution, firstLimits.GetStartParam(),
                                    firstLimits.GetEndParam(), secondEnds[0], secondEnds[1]);
    KORMathSetOfPointsND mapping(2, 10);
    confusion.FillParamMapping(&mapping);
    confusion.Run();
    if (confusion.GetConfusion())
    {
      return _factory->CreateMergedCurve(first, firstLimits, second, secondLimits, mapping,
                                         confusion.GetMaxDistance());
    }
    std::swap(secondEnds[0], secondEnds[1]);
  }
  return nullptr;
}

long KORSurSurResultCurveOnBorder::IsContaining(const double iPoint[4])
{
  if (!_lineFlags[0] || !_lineFlags[1])
    return KORSurSurResultCurve::IsContaining(iPoint);
  return IsContainingOnSegments(iPoint);
}

long KORSurSurResultCurveOnBorder::IsContainingOnSegments(const double iPoint[4]) const
{
  double d[2];
  double r[2];
  KORSurParam projections[2];
  for (int s = 0; s < 2; ++s)
  {
    const KORSurParam& start = _segmentEnds[s][0];
    const KORSurParam& end = _segmentEnds[s][1];
    r[s] = ProjectOn2DSegment(iPoint[2 * s], iPoint[2 * s + 1], start, end, d[s]);
    projections[s] = KORSurSurParamOn(_surfaces[s], start.GetParamU() + r[s] * (end.GetParamU() - start.GetParamU()),
                                               start.GetParamV() + r[s] * (end.GetParamV() - start.GetParamV()));
  }
  if (d[0] > 0.01 || d[1] > 0.01)
    return 0;
  if (std::fabs(r[0] - r[1]) > 0.5)
  {
    // The ratios disagree: where the other surface's parameters are well conditioned, take the closer one's.
    const int closer = d[0] <= d[1] ? 0 : 1;
    const int other = 1 - closer;
    const KORSurParam& start = _segmentEnds[other][0];
    const KORSurParam& end = _segmentEnds[other][1];
    const KORSurParam atRatio =
      KORSurSurParamOn(_surfaces[other], start.GetParamU() + r[closer] * (end.GetParamU() - start.GetParamU()),
                                    start.GetParamV() + r[closer] * (end.GetParamV() - start.GetParamV()));
    KORMathVector su;
    KORMathVector sv;
    _surfaces[other]->EvalFirstDeriv(atRatio, su, sv);
    const double dot = su * sv;
    if (dot * dot > 0.1 * su.SquareNorm() * sv.SquareNorm())
    {
      r[other] = r[closer];
      projections[other] = atRatio;
    }
  }
  const auto atEnd = [](double iRatio) { return iRatio * iRatio < KOREpsg; };
  if ((atEnd(r[0]) && atEnd(1. - r[1])) || (atEnd(r[1]) && atEnd(1. - r[0])))
    return 0;
  const bool between = (0.001 < r[0] && r[0] < 0.999) || (0.001 < r[1] && r[1] < 0.999);
  if (d[0] < KORSquareEpsg && d[1] < KORSquareEpsg)
    return between ? 2 : 1;
  const double resolution = _factory->GetResolution();
  for (int s = 0; s < 2; ++s)
  {
    KORMathPoint atPoint;
    KORMathPoint atProjection;
    _surfaces[s]->EvalPoint(ParamOn(s, iPoint), atPoint);
    _surfaces[s]->EvalPoint(projections[s], atProjection);
    if (atPoint.DistanceTo(atProjection) > resolution)
      return 0;
  }
  return between ? 2 : 1;
}
