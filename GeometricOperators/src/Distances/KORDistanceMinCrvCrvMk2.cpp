#include "Distances/KORDistanceMinCrvCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "CurveIntersections/KORArcPairMinima.h"
#include "CurveIntersections/KORFunctionIntersectionLnCrv.h"
#include "Distances/KORCurveEndArcs.h"
#include "Distances/KORDistanceMinPtCrvMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORConfusionPropagationCrvCrv.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathInterval2D.h"
#include "KORMathLine.h"
#include "KORMathSetOfPointsND.h"
#include "KORPointOnCurve.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
KORMathVector UnitChord(const KORMathPoint& iFrom, const KORMathPoint& iTo)
{
  KORMathVector chord = iTo - iFrom;
  chord.Normalize();
  return chord;
}

// A ratio along a segment of length iLength; a null segment has all its points at its start.
double RatioAlong(double iLength, double iDistance) { return iLength > 0.0 ? iDistance / iLength : 0.0; }

// The gap between two boxes along the axis where it is smallest, 0 when they meet.
double BoxGap(const KORMathBox& iBox1, const KORMathBox& iBox2)
{
  if (iBox1.IsIntersecting(iBox2))
    return 0.0;
  const KORMathPoint low1 = iBox1.GetLow();
  const KORMathPoint high1 = iBox1.GetHigh();
  const KORMathPoint low2 = iBox2.GetLow();
  const KORMathPoint high2 = iBox2.GetHigh();
  double gap = 1e300;
  const double l1[3] = {low1.GetX(), low1.GetY(), low1.GetZ()};
  const double h1[3] = {high1.GetX(), high1.GetY(), high1.GetZ()};
  const double l2[3] = {low2.GetX(), low2.GetY(), low2.GetZ()};
  const double h2[3] = {high2.GetX(), high2.GetY(), high2.GetZ()};
  for (int i = 0; i < 3; ++i)
    gap = std::min({gap, std::fabs(l1[i] - h2[i]), std::fabs(h1[i] - l2[i])});
  return gap;
}

// The local interval of arc iArc within the limits.
void LocalInterval(const KORCurve* iCurve, long iArc, const KORCrvLimits& iLimits, double& oLow, double& oHigh)
{
  KORCrvLimits arc;
  iCurve->GetInternalMaxLimits(iArc, arc);
  KORCrvLimits within;
  within.SetToIntersection(arc, iLimits);
  long lowArc = 0;
  long highArc = 0;
  within.GetLocalExtremities(oLow, oHigh, lowArc, highArc);
}
} // namespace

KORDistanceMinCrvCrvMk2::KORDistanceMinCrvCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2)
  : KORDistanceMinCrvCrv(iFactory), _curves{iCurve1, iCurve2}, _implicitFactory(iFactory->GetImplicitGeoFactory())
{
  for (int i = 0; i < 2; ++i)
  {
    _curves[i]->GetLimits(_limits[i]);
    _limits[i].GetLow(_params[i]);
  }
}

KORDistanceMinCrvCrvMk2::KORDistanceMinCrvCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                 KORPointOnCurve* iStart1, KORPointOnCurve* iEnd1,
                                                 KORPointOnCurve* iStart2, KORPointOnCurve* iEnd2)
  : KORDistanceMinCrvCrvMk2(iFactory, iCurve1, iCurve2)
{
  KORPointOnCurve* ends[2][2] = {{iStart1, iEnd1}, {iStart2, iEnd2}};
  for (int i = 0; i < 2; ++i)
  {
    KORCrvParam low;
    KORCrvParam high;
    ends[i][0]->GetParam(low);
    ends[i][1]->GetParam(high);
    _limits[i] = KORCrvLimits(low, high, KORNoVerification);
    _limits[i].GetLow(_params[i]);
  }
}

void KORDistanceMinCrvCrvMk2::SetLimits(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2)
{
  _limits[0] = iLimits1;
  _limits[1] = iLimits2;
}

KORPointOnCurve* KORDistanceMinCrvCrvMk2::GetPointOnCurve(KORCurve* iCurve)
{
  for (int i = 0; i < 2; ++i)
    if (iCurve == _curves[i])
      return GetFactory()->CreatePointOnCurve(_params[i], iCurve);
  return nullptr;
}

void KORDistanceMinCrvCrvMk2::GetCurveParam(KORCurve* iCurve, KORCrvParam& oParam) const
{
  oParam = _params[iCurve == _curves[0] ? 0 : 1];
}

KORCrvParam KORDistanceMinCrvCrvMk2::AtRatio(int iCurve, double iRatio) const
{
  return KORCrvParam(iRatio, _limits[iCurve]);
}

void KORDistanceMinCrvCrvMk2::CorrectLimits(int iCurve)
{
  KORCrvParam low;
  KORCrvParam high;
  _limits[iCurve].GetExtremities(low, high);
  KORMoveEndsOffEmptyArcs(_curves[iCurve], low, high);
  _limits[iCurve] = KORCrvLimits(low, high, KORNoVerification);
  _params[iCurve] = low;
}

int KORDistanceMinCrvCrvMk2::Run()
{
  CorrectLimits(0);
  CorrectLimits(1);
  const bool straight1 = KORConfusionCrvCrvMk2::IsStraight(_curves[0]);
  const bool straight2 = KORConfusionCrvCrvMk2::IsStraight(_curves[1]);
  if (straight1 && straight2)
    RunLineLine();
  else if (straight1)
    RunLineCurve(0);
  else if (straight2)
    RunLineCurve(1);
  else
    RunGeneral();
  return 0;
}

void KORDistanceMinCrvCrvMk2::RunLineLine()
{
  KORCrvParam ends[2][2];
  KORMathPoint a[2];
  KORMathPoint b[2];
  for (int i = 0; i < 2; ++i)
    _limits[i].GetExtremities(ends[i][0], ends[i][1]);
  for (int j = 0; j < 2; ++j)
  {
    a[j] = KORPointAt(_curves[0], ends[0][j]);
    b[j] = KORPointAt(_curves[1], ends[1][j]);
  }
  const double l1 = (a[1] - a[0]).Norm();
  const double l2 = (b[1] - b[0]).Norm();
  const KORMathVector d1 = UnitChord(a[0], a[1]);
  const KORMathVector d2 = UnitChord(b[0], b[1]);
  const double c = d1 * d2;
  if (std::fabs(std::fabs(c) - 1.0) < KOREpsg || l1 == 0.0 || l2 == 0.0)
  {
    RunLineParallel(a, b, d1, l1, l2);
    return;
  }
  KORMathVector n = d1 ^ d2;
  n.Normalize();
  const double f = (a[0] - b[0]) * n;
  const KORMathPoint b0 = b[0] + f * n;
  const KORMathPoint b1 = b[1] + f * n;
  const bool crosses1 = ((b0 - a[0]) ^ d1) * ((b1 - a[0]) ^ d1) <= 0.0;
  const bool crosses2 = ((a[0] - b0) ^ d2) * ((a[1] - b0) ^ d2) <= 0.0;
  if (crosses1 && crosses2)
  {
    const KORMathVector w = b0 - a[0];
    const double p = d1 * w;
    const double q = d2 * w;
    _distance = std::fabs(f);
    _params[0] = AtRatio(0, RatioAlong(l1, (p - c * q) / (1.0 - c * c)));
    _params[1] = AtRatio(1, RatioAlong(l2, (p * c - q) / (1.0 - c * c)));
    return;
  }
  // The nearest end, ties going to A0, then A1, then B0 only when strictly nearer, else B1.
  KORMathPoint feet[4];
  double ratios[4];
  double distances[4];
  const KORMathPoint* ends3[4] = {&a[0], &a[1], &b[0], &b[1]};
  for (int k = 0; k < 4; ++k)
  {
    const KORMathPoint* segment = k < 2 ? b : a;
    ratios[k] = KORConfusionPropagationCrvCrv::DistanceMinToSegment(*ends3[k], segment[0], segment[1], feet[k]);
    distances[k] = (*ends3[k] - feet[k]).Norm();
  }
  const auto notAbove = [&](int k) {
    for (int o = 0; o < 4; ++o)
      if (distances[k] > distances[o])
        return false;
    return true;
  };
  const auto below = [&](int k) {
    for (int o = 0; o < 4; ++o)
      if (o != k && distances[k] >= distances[o])
        return false;
    return true;
  };
  const int winner = notAbove(0) ? 0 : notAbove(1) ? 1 : below(2) ? 2 : 3;
  const int own = winner < 2 ? 0 : 1;
  _distance = distances[winner];
  _params[own] = ends[own][winner % 2];
  _params[1 - own] = AtRatio(1 - own, ratios[winner]);
}

void KORDistanceMinCrvCrvMk2::RunLineParallel(const KORMathPoint (&iA)[2], const KORMathPoint (&iB)[2],
                                              const KORMathVector& iD1, double iL1, double iL2)
{
  const double dA = (iB[0] - iA[0]) * iD1;
  const double dB = (iB[1] - iA[0]) * iD1;
  const double high = std::max(dA, dB);
  const double low = std::min(dA, dB);
  if (high <= 0.0 || low >= iL1)
  {
    const int own = high <= 0.0 ? 0 : 1;
    const int nearB = (own == 0) == (dB > dA) ? 1 : 0;
    _distance = (iA[own] - iB[nearB]).Norm();
    _params[0] = own == 0 ? _limits[0].GetStartParam() : _limits[0].GetEndParam();
    _params[1] = nearB == 0 ? _limits[1].GetStartParam() : _limits[1].GetEndParam();
    return;
  }
  _distance = ((iB[0] - iA[0]) - dA * iD1).Norm();
  if (dA >= 0.0 && dA <= iL1)
  {
    _params[1] = _limits[1].GetStartParam();
    _params[0] = AtRatio(0, RatioAlong(iL1, dA));
  }
  else if (dB >= 0.0 && dB <= iL1)
  {
    _params[1] = _limits[1].GetEndParam();
    _params[0] = AtRatio(0, RatioAlong(iL1, dB));
  }
  else
  {
    _params[0] = _limits[0].GetStartParam();
    _params[1] = AtRatio(1, low == dA ? RatioAlong(iL2, -low) : 1.0 + RatioAlong(iL2, low));
  }
}

void KORDistanceMinCrvCrvMk2::TreatEnd(int iCurve, const KORCrvParam& iEnd, double& ioBest)
{
  const int other = 1 - iCurve;
  KORDistanceMinPtCrvMk2 nearest(_implicitFactory, KORPointAt(_curves[iCurve], iEnd), _curves[other],
                                 _limits[other]);
  nearest.SetMaxSqrDistMin(ioBest);
  nearest.Run();
  if (nearest.GetSqrDistance() < ioBest)
  {
    ioBest = nearest.GetSqrDistance();
    _params[iCurve] = iEnd;
    _params[other] = nearest.GetCrvParam();
  }
}

void KORDistanceMinCrvCrvMk2::RunLineCurve(int iLine)
{
  const int other = 1 - iLine;
  const KORCurve* line = _curves[iLine];
  const KORCurve* curve = _curves[other];
  const std::unique_ptr<KORMathCurve> shape(line->HasMathCurve() ? line->GetMathCurve() : nullptr);
  if (!shape || !shape->IsAKindOf("KORMathLine"))
  {
    RunGeneral();
    return;
  }
  const auto& mathLine = static_cast<const KORMathLine&>(*shape);
  const KORMathPoint& origin = mathLine.GetOrigin();
  const KORMathDirection& direction = mathLine.GetDirection();
  const double scale = mathLine.GetScale();
  KORCrvParam lineEnds[2];
  _limits[iLine].GetExtremities(lineEnds[0], lineEnds[1]);
  KORCrvParam curveEnds[2];
  _limits[other].GetExtremities(curveEnds[0], curveEnds[1]);

  _distance = GetFactory()->GetModelSize();
  double best = _distance * _distance;
  KORCrvLimits maxLimits;
  curve->GetMaxLimits(maxLimits);
  const long samples = std::min(100L, 5 * maxLimits.GetEndParam().GetArcNumber());
  for (int i = 0; i < 5; ++i)
  {
    const KORCrvParam onLine = AtRatio(iLine, 0.25 * i);
    const KORMathPoint p = KORPointAt(line, onLine);
    for (long j = 0; j < samples; ++j)
    {
      const KORCrvParam onCurve = AtRatio(other, samples > 1 ? double(j) / double(samples - 1) : 0.0);
      const double sqrDistance = (KORPointAt(curve, onCurve) - p).SquareNorm();
      if (sqrDistance < best)
      {
        best = sqrDistance + KORSquareEpsg;
        _params[iLine] = onLine;
        _params[other] = onCurve;
      }
    }
  }
  TreatEnd(iLine, lineEnds[0], best);
  TreatEnd(iLine, lineEnds[1], best);
  _distance = std::sqrt(best);

  const KOREquationUse<KORCurve> use(curve);
  KORMathAttrDoubleValue limitValue(AttrFunctionXLimitValue, best);
  KORMathAttrString discretization(AttrFunctionXDiscretizationMethod);
  KORMathAttrList options;
  options.AddAttribute(limitValue);
  options.AddAttribute(discretization);
  KORMathSetOfPointsND minima(1);
  KORMathBox box;
  const double lowLine = lineEnds[0].GetParam();
  const double highLine = lineEnds[1].GetParam();
  for (long arc = curveEnds[0].GetArcNumber(); arc <= curveEnds[1].GetArcNumber(); ++arc)
  {
    curve->GetInternalMaxBoundingBox(arc, box);
    box.Inflate(_distance);
    if (!box.IsIntersecting(mathLine))
      continue;
    double low = 0.0;
    double high = 0.0;
    LocalInterval(curve, arc, _limits[other], low, high);
    if (high < low)
      continue;
    const KORMathFunctionX* coordinates[3] = {nullptr, nullptr, nullptr};
    curve->GetEquation(arc, coordinates[0], coordinates[1], coordinates[2]);
    const KORFunctionIntersectionLnCrv function(coordinates, origin, direction);
    limitValue.SetValue(best);
    minima.Reset();
    function.Minimize(KORMathInterval(low, high), minima, &options);
    for (long k = 0; k < minima.GetNumberOfPoints(); ++k)
    {
      KORCrvParam onCurve;
      curve->CreateParam(minima.GetPoint(k)[0], arc, onCurve);
      const KORMathPoint c = KORPointAt(curve, onCurve);
      // The foot as the line's own parameter, like its ends: P + s V.
      const double s = ((c - origin) * direction) / scale;
      if (s < lowLine || s > highLine)
        continue;
      KORCrvParam onLine;
      line->CreateParam(s, onLine);
      const double sqrDistance = (KORPointAt(line, onLine) - c).SquareNorm();
      if (sqrDistance < best)
      {
        best = sqrDistance;
        _params[iLine] = onLine;
        _params[other] = onCurve;
      }
    }
    _distance = std::sqrt(best);
  }
}

void KORDistanceMinCrvCrvMk2::RunGeneral()
{
  const KOREquationUse<KORCurve> use1(_curves[0]);
  const KOREquationUse<KORCurve> use2(_curves[1]);
  double best = 1e60;
  const double step = 0.1111111111111111;
  for (int i = 0; i < 10; ++i)
  {
    const KORCrvParam p1 = AtRatio(0, i * step);
    const KORMathPoint c1 = KORPointAt(_curves[0], p1);
    for (int j = 0; j < 10; ++j)
    {
      const KORCrvParam p2 = AtRatio(1, j * step);
      const double sqrDistance = (KORPointAt(_curves[1], p2) - c1).SquareNorm();
      if (sqrDistance < best)
      {
        best = sqrDistance;
        _params[0] = p1;
        _params[1] = p2;
      }
    }
  }
  KORCrvParam ends[2][2];
  for (int i = 0; i < 2; ++i)
    _limits[i].GetExtremities(ends[i][0], ends[i][1]);
  for (int e = 0; e < 2; ++e)
    for (int i = 0; i < 2; ++i)
      TreatEnd(i, ends[i][e], best);

  KORMathAttrDoubleValue limitValue(AttrFunctionXLimitValue, best);
  KORMathAttrString absolute(AttrFunctionXAbsoluteExtremum);
  KORMathAttrString interior(AttrFunctionXInteriorExtremum);
  KORMathAttrList options;
  options.AddAttribute(absolute);
  options.AddAttribute(interior);
  options.AddAttribute(limitValue);
  KORMathSetOfPointsND minima(2);
  KORMathBox box1;
  KORMathBox box2;
  for (long arc1 = ends[0][0].GetArcNumber(); arc1 <= ends[0][1].GetArcNumber(); ++arc1)
  {
    double low1 = 0.0;
    double high1 = 0.0;
    LocalInterval(_curves[0], arc1, _limits[0], low1, high1);
    _curves[0]->GetInternalMaxBoundingBox(arc1, box1);
    const KORMathFunctionX* c1[3] = {nullptr, nullptr, nullptr};
    _curves[0]->GetEquation(arc1, c1[0], c1[1], c1[2]);
    for (long arc2 = ends[1][0].GetArcNumber(); arc2 <= ends[1][1].GetArcNumber(); ++arc2)
    {
      _curves[1]->GetInternalMaxBoundingBox(arc2, box2);
      const double gap = BoxGap(box1, box2);
      if (gap * gap >= best)
        continue;
      double low2 = 0.0;
      double high2 = 0.0;
      LocalInterval(_curves[1], arc2, _limits[1], low2, high2);
      if (high1 < low1 || high2 < low2)
        continue;
      limitValue.SetValue(best);
      KORMinimizeArcPair(_curves[0], arc1, c1, _curves[1], arc2, KORMathInterval2D(low1, high1, low2, high2), options,
                         minima, [&](const KORCrvParam& iP1, const KORCrvParam& iP2) {
                           const double sqrDistance =
                             (KORPointAt(_curves[0], iP1) - KORPointAt(_curves[1], iP2)).SquareNorm();
                           if (sqrDistance < best)
                           {
                             best = sqrDistance;
                             _params[0] = iP1;
                             _params[1] = iP2;
                           }
                         });
    }
  }
  _distance = std::sqrt(best);
  for (int i = 0; i < 2; ++i)
  {
    if (std::fabs(_params[i].GetParam() - ends[i][0].GetParam()) < KOREpsg)
      _params[i] = ends[i][0];
    else if (std::fabs(_params[i].GetParam() - ends[i][1].GetParam()) < KOREpsg)
      _params[i] = ends[i][1];
  }
}
