#include "KORConfusionPropagationCrvCrv.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "Confusions/KORConfusionPointOnArc.h"
#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "Frame/KORCurveKinds.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORMathSetOfPointsND.h"
#include "KORPointOnEdgeCurve.h"

#include <algorithm>
#include <memory>

namespace
{
// Ends closer than this on one curve count as the start itself.
constexpr double kStartConfusion = 1e-8;

KORCrvParam ParamOn(const KORPointOnEdgeCurve* iPoint, const KORCurve* iCurve)
{
  KORCrvParam param;
  iPoint->GetParamOn(iCurve, param);
  return param;
}
} // namespace

KORConfusionPropagationCrvCrv::KORConfusionPropagationCrvCrv(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iA1,
                                                             KORPointOnEdgeCurve* iB1, const KORCurve* iCurve1,
                                                             KORPointOnEdgeCurve* iA2, KORPointOnEdgeCurve* iB2,
                                                             const KORCurve* iCurve2, double iTolerance)
  : KORConfusionPropagationCrvCrv(iFactory, ParamOn(iA1, iCurve1), ParamOn(iB1, iCurve1), iCurve1,
                                  ParamOn(iA2, iCurve2), ParamOn(iB2, iCurve2), iCurve2, iTolerance)
{
  _pointsA[0] = iA1;
  _pointsB[0] = iB1;
  _pointsA[1] = iA2;
  _pointsB[1] = iB2;
  _edges[0] = KORAsEdgeCurve(iA1->GetCurve());
  _edges[1] = KORAsEdgeCurve(iA2->GetCurve());
}

KORConfusionPropagationCrvCrv::KORConfusionPropagationCrvCrv(KORGeoFactory* iFactory, const KORCrvParam& iP1a,
                                                             const KORCrvParam& iP1b, const KORCurve* iCurve1,
                                                             const KORCrvParam& iP2a, const KORCrvParam& iP2b,
                                                             const KORCurve* iCurve2, double iTolerance)
  : _factory(iFactory), _tolerance(iTolerance), _curves{iCurve1, iCurve2}, _a{iP1a, iP2a}, _b{iP1b, iP2b}
{
}

void KORConfusionPropagationCrvCrv::FillParamMapping(KORMathSetOfPointsND* ioMapping)
{
  _mapping = KORConfusionCrvCrvMk2::IsMappingOfPairs(ioMapping) ? ioMapping : nullptr;
}

unsigned char KORConfusionPropagationCrvCrv::GetTotalConfusion() const
{
  return _confusion && _end[0] == _b[0] && _end[1] == _b[1] ? 1 : 0;
}

void KORConfusionPropagationCrvCrv::GetConfusionEndOnCurve(const KORCurve* iCurve, KORCrvParam& oParam) const
{
  oParam = _end[iCurve == _curves[0] ? 0 : 1];
}

void KORConfusionPropagationCrvCrv::GetConfusionProjectionOnCurve(const KORCurve* iCurve, KORCrvParam& oParam) const
{
  oParam = _projEnd[iCurve == _curves[0] ? 0 : 1];
}

KORPointOnEdgeCurve* KORConfusionPropagationCrvCrv::GetConfusionEndOnCurve(const KOREdgeCurve* iEdgeCurve) const
{
  return PointOnEdgeCurve(iEdgeCurve, _end);
}

KORPointOnEdgeCurve* KORConfusionPropagationCrvCrv::GetConfusionProjectionEndOnCurve(
  const KOREdgeCurve* iEdgeCurve) const
{
  return PointOnEdgeCurve(iEdgeCurve, _projEnd);
}

KORPointOnEdgeCurve* KORConfusionPropagationCrvCrv::PointOnEdgeCurve(const KOREdgeCurve* iEdgeCurve,
                                                                     const KORCrvParam* iEnds) const
{
  const int c = iEdgeCurve == _edges[0] ? 0 : 1;
  if (_pointsB[c] && iEnds[c] == _b[c])
    return _pointsB[c];
  if (_pointsA[c] && iEnds[c] == _a[c])
    return _pointsA[c];
  return _factory->CreatePointOnEdgeCurve(_curves[c], iEnds[c], _edges[c]);
}

double KORConfusionPropagationCrvCrv::DistanceMinToSegment(const KORMathPoint& iP, const KORMathPoint& iA,
                                                           const KORMathPoint& iB, KORMathPoint& oClosest)
{
  const KORMathVector segment = iB - iA;
  const double squaredLength = segment.SquareNorm();
  const double ratio = squaredLength == 0.0 ? 0.0 : std::clamp(((iP - iA) * segment) / squaredLength, 0.0, 1.0);
  oClosest = iA + ratio * segment;
  return ratio;
}

void KORConfusionPropagationCrvCrv::Run()
{
  _confusion = 0;
  _end[0] = _a[0];
  _end[1] = _a[1];
  _projEnd[0] = _a[0];
  _projEnd[1] = _a[1];
  if (KORConfusionCrvCrvMk2::IsStraight(_curves[0]) && KORConfusionCrvCrvMk2::IsStraight(_curves[1]))
  {
    RunOnTwoLines();
    return;
  }
  if (!FirstStage())
    return;
  const KOREquationUse<KORCurve> use1(_curves[0]);
  const KOREquationUse<KORCurve> use2(_curves[1]);
  KORConfusionCrvCrvMk2 confusion(_factory, _curves[0], _curves[1], _tolerance, _a[0], _b[0], _a[1], _b[1],
                                  _edges[0], _edges[1]);
  confusion.FillParamMapping(_mapping);
  double reached[2] = {};
  if (confusion.March(reached[0], reached[1]) == 0)
    return;
  bool hasReached[2] = {};
  for (int c = 0; c < 2; ++c)
  {
    hasReached[c] = reached[c] == _b[c].GetParam();
    if (hasReached[c])
      _end[c] = _b[c];
    else
      _curves[c]->CreateParam(reached[c], _end[c]);
    _projEnd[c] = _end[c];
  }
  _confusion = EndOfConfusionTreatment(hasReached[0], hasReached[1]) ? 1 : 0;
  for (int c = 0; c < 2; ++c)
  {
    KORConfusionPtOnCrvPtOnCrvMk2 atStart(_a[c], _projEnd[c], _curves[c], kStartConfusion);
    atStart.Run();
    if (atStart.GetConfusion())
      _projEnd[c] = _a[c];
  }
  if (_confusion)
    confusion.CarryMappingToEdgeCurves();
}

void KORConfusionPropagationCrvCrv::RunOnTwoLines()
{
  const double squaredTolerance = _tolerance * _tolerance;
  const KORMathPoint a1 = KORPointAt(_curves[0], _a[0]);
  const KORMathPoint a2 = KORPointAt(_curves[1], _a[1]);
  if (a1.SquareDistanceTo(a2) >= squaredTolerance)
    return;
  const KORMathPoint b1 = KORPointAt(_curves[0], _b[0]);
  const KORMathPoint b2 = KORPointAt(_curves[1], _b[1]);
  KORMathPoint onSegment1;
  KORMathPoint onSegment2;
  const double ratio1 = DistanceMinToSegment(b2, a1, b1, onSegment1);
  const double ratio2 = DistanceMinToSegment(b1, a2, b2, onSegment2);
  const bool end1OnSegment2 = b1.SquareDistanceTo(onSegment2) < squaredTolerance;
  const bool end2OnSegment1 = b2.SquareDistanceTo(onSegment1) < squaredTolerance;
  if (!end1OnSegment2 && !end2OnSegment1)
    return;
  _confusion = 1;
  KORMathPoint unused;
  if (end1OnSegment2 && end2OnSegment1)
  {
    _end[0] = _b[0];
    _end[1] = _b[1];
    _projEnd[0] = KORCrvParam(ratio1, _a[0], _b[0]);
    _projEnd[1] = KORCrvParam(ratio2, _a[1], _b[1]);
  }
  else if (end2OnSegment1)
  {
    _end[1] = _b[1];
    _end[0] = _projEnd[0] = KORCrvParam(ratio1, _a[0], _b[0]);
    _projEnd[1] = KORCrvParam(DistanceMinToSegment(onSegment1, a2, b2, unused), _a[1], _b[1]);
  }
  else
  {
    _end[0] = _b[0];
    _end[1] = _projEnd[1] = KORCrvParam(ratio2, _a[1], _b[1]);
    _projEnd[0] = KORCrvParam(DistanceMinToSegment(onSegment2, a1, b1, unused), _a[0], _b[0]);
  }
  if (!_mapping)
    return;
  KORConfusionCrvCrvMk2 confusion(_factory, _curves[0], _curves[1], _tolerance, _a[0], _b[0], _a[1], _b[1],
                                  _edges[0], _edges[1]);
  confusion.FillParamMapping(_mapping);
  confusion.MapStraightArcs(a1.DistanceTo(b1), a2.DistanceTo(b2));
  confusion.CarryMappingToEdgeCurves();
}

bool KORConfusionPropagationCrvCrv::FirstStage() const
{
  const KORMathPoint middle1 = KORPointAt(_curves[0], KORCrvParam(0.5, _a[0], _b[0]));
  if (KORIsPointOnArc(_factory, middle1, _curves[1], KORCrvLimits(_a[1], _b[1], KORVerifyOrder), _tolerance))
    return true;
  const KORMathPoint middle2 = KORPointAt(_curves[1], KORCrvParam(0.5, _a[1], _b[1]));
  const KORCrvParam halfWay1(0.5, _a[0], _b[0]);
  return KORIsPointOnArc(_factory, middle2, _curves[0], KORCrvLimits(_a[0], halfWay1, KORVerifyOrder), _tolerance);
}

bool KORConfusionPropagationCrvCrv::ProjectionOfConfusion(const KORMathPoint& iPoint, int iCurve,
                                                          const KORCrvParam& iLow, const KORCrvParam& iHigh,
                                                          KORCrvParam& oParam) const
{
  return KORIsPointOnArc(_factory, iPoint, _curves[iCurve], KORCrvLimits(iLow, iHigh, KORVerifyOrder), _tolerance, &oParam);
}

// One curve reached its candidate end: the other's end is where that end projects onto it, searched
// first beyond the march's end, then before it.
bool KORConfusionPropagationCrvCrv::EndOfConfusionTreatment(bool iReached1, bool iReached2)
{
  const bool reached[2] = {iReached1, iReached2};
  for (int c = 0; c < 2; ++c)
  {
    const int other = 1 - c;
    if (!reached[c] || reached[other])
      continue;
    const KORMathPoint end = KORPointAt(_curves[c], _b[c]);
    KORCrvParam projected;
    if (!ProjectionOfConfusion(end, other, _end[other], _b[other], projected) || projected == _end[other])
      if (!ProjectionOfConfusion(end, other, _a[other], _end[other], projected))
        return false;
    _end[other] = projected;
    _projEnd[other] = projected;
  }
  if (iReached1 && !ProjectionOfConfusion(KORPointAt(_curves[1], _end[1]), 0, _a[0], _b[0], _projEnd[0]))
    return false;
  if (!iReached2)
    return true;
  return ProjectionOfConfusion(KORPointAt(_curves[0], _end[0]), 1, _a[1], _b[1], _projEnd[1]);
}

KORConfusionPropagationCrvCrv* CreateConfusionPropagation(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iA1,
                                                          KORPointOnEdgeCurve* iB1, const KORCurve* iCurve1,
                                                          KORPointOnEdgeCurve* iA2, KORPointOnEdgeCurve* iB2,
                                                          const KORCurve* iCurve2, double iTolerance)
{
  auto propagation =
    std::make_unique<KORConfusionPropagationCrvCrv>(iFactory, iA1, iB1, iCurve1, iA2, iB2, iCurve2, iTolerance);
  propagation->Run();
  return propagation.release();
}

void RemoveConfusionPropagation(KORConfusionPropagationCrvCrv* iPropagation) { delete iPropagation; }
