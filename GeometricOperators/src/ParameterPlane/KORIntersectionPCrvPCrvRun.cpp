#include "KORIntersectionPCrvPCrv.h"

#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathInterval2D.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "ParameterPlane/KOREquationUVScope.h"
#include "ParameterPlane/KORSystemPCrvPCrv.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Squared 3D speed of a p-curve at an end, measured over a chord of 3D length t towards the other end
// when the derivative is too slow to tell.
double SquaredSpeedAtExtremity(const KORPCurve* iPCurve, const KORCrvParam& iW, const KORCrvParam& iOther, double iT)
{
  KORMathVector derivative;
  iPCurve->Eval(iW, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &derivative, nullptr, nullptr);
  const double squared = derivative.SquareNorm();
  const double t2 = iT * iT;
  if (squared >= t2)
    return squared;
  const KORMathPoint p = KORPointAt(iPCurve, iW);
  double h = iT * (iOther - iW);
  for (int k = 0; k < 30; ++k)
  {
    KORCrvParam moved = iW;
    moved += h;
    const double q = p.SquareDistanceTo(KORPointAt(iPCurve, moved));
    if (0.95 * t2 < q && q < 1.05 * t2)
      return t2 / (h * h);
    if (q < KORSquareEpsg)
      return 1.0;
    h *= std::sqrt(iT / std::sqrt(q));
  }
  return 1.0;
}

double ProjectionRatio(double iA, double iB, double iC, double iD, double iE, double iF)
{
  return ((iA - iC) * (iE - iC) + (iB - iD) * (iF - iD)) / ((iE - iC) * (iE - iC) + (iF - iD) * (iF - iD));
}

// The UV box of a p-curve over limits as (u min, u max, v min, v max).
struct KORBoxUV
{
  double uMin, uMax, vMin, vMax;
};

KORBoxUV BoxOf(const KORSurLimits& iLimits)
{
  KORBoxUV box{};
  iLimits.GetExtremities(box.uMin, box.vMin, box.uMax, box.vMax);
  return box;
}

bool AreApart(const KORBoxUV& iA, const KORBoxUV& iB, double iTolerance)
{
  return iA.uMax + iTolerance < iB.uMin || iB.uMax + iTolerance < iA.uMin || iA.vMax + iTolerance < iB.vMin ||
         iB.vMax + iTolerance < iA.vMin;
}

bool Meets(const KORBoxUV& iArc, const KORBoxUV& iBox, double iTolerance)
{
  return iArc.uMin < iBox.uMax + iTolerance && iArc.uMax > iBox.uMin - iTolerance &&
         iArc.vMin < iBox.vMax + iTolerance && iArc.vMax > iBox.vMin - iTolerance;
}

// Deletes the nodes of a result list that the predicate picks, keeping the count in step.
template <class Node, class Predicate>
void DeleteNodesIf(Node*& ioHead, long& ioCount, Predicate iPicked)
{
  Node* kept = nullptr;
  for (Node* n = ioHead; n;)
  {
    Node* next = n->Next();
    if (iPicked(*n))
    {
      delete n;
      --ioCount;
      if (kept)
        kept->SetNext(next);
      else
        ioHead = next;
    }
    else
      kept = n;
    n = next;
  }
}

KORBoxUV ArcBox(const std::vector<double>& iBoxes, long iArc)
{
  const double* b = iBoxes.data() + 4 * iArc;
  return {b[0], b[1], b[2], b[3]};
}

KORBoxUV UnionOfArcs(const std::vector<double>& iBoxes, long iFirst, long iLast)
{
  KORBoxUV box = ArcBox(iBoxes, iFirst);
  for (long k = iFirst + 1; k <= iLast; ++k)
  {
    const KORBoxUV arc = ArcBox(iBoxes, k);
    box = {std::min(box.uMin, arc.uMin), std::max(box.uMax, arc.uMax), std::min(box.vMin, arc.vMin),
           std::max(box.vMax, arc.vMax)};
  }
  return box;
}
} // namespace

void KORIntersectionPCrvPCrv::Run()
{
  DestroyResults();
  const double t = _extremityTolerance;
  _squaredSpeed[0] = SquaredSpeedAtExtremity(_pcurve[0], _search[0], _search[1], t);
  _squaredSpeed[1] = SquaredSpeedAtExtremity(_pcurve[0], _search[1], _search[0], t);
  _squaredSpeed[2] = SquaredSpeedAtExtremity(_pcurve[1], _search[2], _search[3], t);
  _squaredSpeed[3] = SquaredSpeedAtExtremity(_pcurve[1], _search[3], _search[2], t);
  for (int k = 0; k < 4; ++k)
    _given[k] = _search[k];
  const double p2 = _pointTolerance * _pointTolerance;
  for (int side = 0; side < 2; ++side)
    _closesOnItself[side] =
      KORPointAt(_pcurve[side], _given[2 * side]).SquareDistanceTo(KORPointAt(_pcurve[side], _given[2 * side + 1])) <
      p2;
  Run2();
  MergeAdjacentConfusions();
  StoreSpecialPoints();
  // Points in a confusion found already make no new one.
  if (_points && _confusions)
    DropPointsInConfusions();
  MakeConfusionsFromRunsOfPoints();
  if (_points && _confusions)
    DropPointsInConfusions();
  if (_points)
    MergeCoincidentPoints();
  for (int k = 0; k < 2; ++k)
    TreatNoTangentialExtremitySolution(_noTangentialPoint[k], _noTangentialLength[k]);
  ComputeSignatures();
  if (_edge[0] && _edge[1])
    ConvertMappingsToEdgeCurves();
  BeginningPoint();
  BeginningConfusion();
}

long KORIntersectionPCrvPCrv::Run2()
{
  double t = _extremityTolerance;
  if (_fineTolerance >= t)
    t = _fineTolerance;
  if (t < _curveTolerance)
    t = _curveTolerance;
  const KORSurface* surface = _pcurve[0]->GetSurface();
  bool degenerate = false;
  if (surface->IsATypeOf(KORSurfaceTypeCode::Plane) || surface->IsATypeOf(KORSurfaceTypeCode::Cylinder))
  {
    KORMathTransformation1D mapU, mapV;
    surface->GetMappingU(mapU);
    surface->GetMappingV(mapV);
    _uvTolerance = t / std::min(std::fabs(mapU.GetMatrix1D()), std::fabs(mapV.GetMatrix1D()));
  }
  else
  {
    double m = HUGE_VAL;
    for (int k = 0; k < 4; ++k)
    {
      KORMathVector su, sv;
      surface->EvalFirstDeriv(KORUVAt(_pcurve[k / 2], _search[k]), su, sv);
      m = std::min({m, su.SquareNorm(), sv.SquareNorm()});
    }
    _uvTolerance = KOREpsg < m && m < 1.0 ? t / std::sqrt(m) : t;
    degenerate = m <= KOREpsg;
  }
  const bool line1 = _pcurve[0]->IsATypeOf(KORCurveTypeCode::PLine);
  const bool line2 = _pcurve[1]->IsATypeOf(KORCurveTypeCode::PLine);
  const bool circle1 = _pcurve[0]->IsATypeOf(KORCurveTypeCode::PCircle);
  const bool circle2 = _pcurve[1]->IsATypeOf(KORCurveTypeCode::PCircle);
  if (line1 && line2)
    return RunPLinePLine();
  if (line1 && circle2)
    return RunPLinePCircle(1);
  if (line2 && circle1)
    return RunPLinePCircle(0);
  if (circle1 && circle2)
    return RunPCirclePCircle();
  return RunGeneral(degenerate);
}

// ---------------------------------------------------------------------------------------------------
// Exact cases.

long KORIntersectionPCrvPCrv::RunPLinePLine()
{
  const KORSurParam a = KORUVAt(_pcurve[0], _search[0]), b = KORUVAt(_pcurve[0], _search[1]);
  const KORSurParam c = KORUVAt(_pcurve[1], _search[2]), d = KORUVAt(_pcurve[1], _search[3]);
  const double du = b.GetParamU() - a.GetParamU(), dv = b.GetParamV() - a.GetParamV();
  const double l2 = du * du + dv * dv;
  if (l2 <= KORSquareEpsg)
  {
    KORTOVOutput::_std_out << "WARNING, null length pline in KORIntersectionPCrvPCrv" << KORTOVOutput::endl;
    return 1;
  }
  const double cu = c.GetParamU() - a.GetParamU(), cv = c.GetParamV() - a.GetParamV();
  const double eu = d.GetParamU() - a.GetParamU(), ev = d.GetParamV() - a.GetParamV();
  const double s = (cu * du + cv * dv) / l2;
  const double p = (eu * du + ev * dv) / l2;
  const double delta = _search[1] - _search[0];
  const double t2 = _extremityTolerance * _extremityTolerance;
  const double reach = delta * delta;
  if (s < 0.0 && p < 0.0 && reach * _squaredSpeed[2] * s * s > t2 && reach * _squaredSpeed[2] * p * p > t2)
    return 1;
  if (s > 1.0 && p > 1.0 && reach * _squaredSpeed[3] * (s - 1) * (s - 1) > t2 &&
      reach * _squaredSpeed[3] * (p - 1) * (p - 1) > t2)
    return 1;
  if (ExtremityAndConfusion() == -1)
    return -1;
  const double e = KORMathVector2D(-cu, -cv) ^ KORMathVector2D(du, dv);
  const double f = KORMathVector2D(-eu, -ev) ^ KORMathVector2D(du, dv);
  if (!(e * f < -l2 * KOREpsg))
    return 1;
  const double g = e / (e - f);
  const double r = s + (p - s) * g;
  if (0.0 <= r && r <= 1.0)
    StorePoint(KORCrvParam(r, _search[0], _search[1]), KORCrvParam(g, _search[2], _search[3]), nullptr, 0);
  return 1;
}

long KORIntersectionPCrvPCrv::RunPLinePCircle(int iLineIsFirst)
{
  const int line = iLineIsFirst ? 0 : 1;
  const int circleSide = 1 - line;
  const KORPCurve* lineCurve = _pcurve[line];
  const KORPCircle* circle = static_cast<const KORPCircle*>(_pcurve[circleSide]);
  const KORCrvParam& lineStart = _search[2 * line];
  const KORCrvParam& lineEnd = _search[2 * line + 1];
  const KORCrvParam& circleStart = _search[2 * circleSide];
  const KORCrvParam& circleEnd = _search[2 * circleSide + 1];
  const KORSurface* surface = lineCurve->GetSurface();
  const KORSurParam a = KORUVAt(lineCurve, lineStart), b = KORUVAt(lineCurve, lineEnd);
  const double du = b.GetParamU() - a.GetParamU(), dv = b.GetParamV() - a.GetParamV();
  const double f = 1.0 / std::hypot(du, dv);
  KORSurParam centre;
  circle->GetCenter(centre);
  const double radius = circle->GetRadius();
  const double wu = a.GetParamU() - centre.GetParamU(), wv = a.GetParamV() - centre.GetParamV();
  const double h = f * (dv * wu - du * wv);
  const double p = f * (du * wu + dv * wv);
  const double disc = (radius + h) * (radius - h);
  const double t0 = -p * f;
  // The pair (parameter on p-curve 1, parameter on p-curve 2) of a line ratio and a circle parameter.
  const auto pair = [&](double iRatio, const KORCrvParam& iOnCircle, KORCrvParam* oPair) {
    oPair[line] = KORCrvParam(iRatio, lineStart, lineEnd);
    oPair[circleSide] = iOnCircle;
  };
  const KORSurParam foot = KORSurParamAt(*surface, a.GetParamU() + t0 * du, a.GetParamV() + t0 * dv);
  KORCrvParam wFoot;
  circle->GetParamFromUV(foot, wFoot);
  const bool tangent = KORSurfacePointAt(*surface, foot).SquareDistanceTo(
                           KORSurfacePointAt(*surface, KORUVAt(circle, wFoot))) < _curveTolerance * _curveTolerance;
  if (!tangent && disc < 0.0)
    return 0;
  if (tangent && 0.0 <= t0 && t0 <= 1.0 && circleStart <= wFoot && wFoot <= circleEnd)
  {
    KORCrvParam at[2];
    pair(t0, wFoot, at);
    const double special[] = {at[0].GetParam(), at[1].GetParam()};
    _specialPoints.AddPoint(special);
  }
  if (ExtremityAndConfusion() == -1)
    return -1;
  if (disc >= 0.0)
  {
    const double sigma = p >= 0.0 ? 1.0 : -1.0;
    const double x1 = -p - sigma * std::sqrt(disc);
    const double x2 = sigma * std::sqrt(disc) - p;
    const double roots[] = {x1, x2};
    for (int k = 0; k < (x1 == 0.0 ? 1 : 2); ++k)
    {
      const double e = f * roots[k];
      if (e < 0.0 || e > 1.0)
        continue;
      KORCrvParam w;
      circle->GetParamFromUV(KORSurParamAt(*surface, a.GetParamU() + e * du, a.GetParamV() + e * dv), w);
      if (circleStart <= w && w <= circleEnd)
      {
        KORCrvParam at[2];
        pair(e, w, at);
        StorePoint(at[0], at[1], nullptr, 0);
      }
    }
  }
  return ExtremityAndConfusion() == -1 ? -1 : 1;
}

long KORIntersectionPCrvPCrv::RunPCirclePCircle()
{
  const KORPCircle* circle1 = static_cast<const KORPCircle*>(_pcurve[0]);
  const KORPCircle* circle2 = static_cast<const KORPCircle*>(_pcurve[1]);
  KORSurParam c1, c2;
  circle1->GetCenter(c1);
  circle2->GetCenter(c2);
  const double r1 = circle1->GetRadius(), r2 = circle2->GetRadius();
  const double vu = c2.GetParamU() - c1.GetParamU(), vv = c2.GetParamV() - c1.GetParamV();
  const double d = std::hypot(vu, vv);
  const double reach = r1 + r2 + _fineTolerance;
  if (vu * vu + vv * vv > reach * reach)
    return 0;
  if (_uvTolerance + d < std::fabs(r1 - r2))
    return 0;
  const KORSurface* surface = _pcurve[0]->GetSurface();
  // Stores what lies in both limits, strictly before p-curve 1's end.
  const auto within = [&](double iU, double iV, KORCrvParam* oW) {
    const KORSurParam uv = KORSurParamAt(*surface, iU, iV);
    circle1->GetParamFromUV(uv, oW[0]);
    circle2->GetParamFromUV(uv, oW[1]);
    return _search[0] <= oW[0] && oW[0] < _search[1] && _search[2] <= oW[1] && oW[1] <= _search[3];
  };
  const bool same = d < _curveTolerance && std::fabs(r1 - r2) < _curveTolerance;
  if (!same)
  {
    const bool inner = std::fabs(d - std::fabs(r1 - r2)) < _fineTolerance;
    if ((inner || std::fabs(d - (r1 + r2)) < _fineTolerance) && d > _fineTolerance)
    {
      const double ratio = inner ? r1 / (r1 - r2) : r1 / (r1 + r2);
      KORCrvParam w[2];
      if (within(c1.GetParamU() + ratio * vu, c1.GetParamV() + ratio * vv, w))
      {
        const double special[] = {w[0].GetParam(), w[1].GetParam()};
        _specialPoints.AddPoint(special);
      }
    }
    const double nu = vu / d, nv = vv / d;
    const double c = (r1 * r1 - r2 * r2 + d * d) / (2.0 * (vu * nu + vv * nv));
    if (r1 * r1 - c * c > 0.0)
    {
      const double k = std::sqrt(r1 * r1 - c * c);
      for (const double side : {1.0, -1.0})
      {
        KORCrvParam w[2];
        if (within(c1.GetParamU() + c * nu - side * k * nv, c1.GetParamV() + c * nv + side * k * nu, w))
          StorePoint(w[0], w[1], nullptr, 0);
      }
    }
  }
  return ExtremityAndConfusion() == -1 ? -1 : 1;
}

// ---------------------------------------------------------------------------------------------------
// General case: pairs of arcs whose boxes meet are solved.

namespace
{
// Empties the working arrays of the arc search when the run leaves, an error included.
class KORWorkingArraysScope
{
public:
  KORWorkingArraysScope(std::vector<double>* iBoxes, std::vector<unsigned char>& iCandidates)
    : _boxes(iBoxes)
    , _candidates(iCandidates)
  {
  }
  KORWorkingArraysScope(const KORWorkingArraysScope&) = delete;
  KORWorkingArraysScope& operator=(const KORWorkingArraysScope&) = delete;
  ~KORWorkingArraysScope()
  {
    _boxes[0].clear();
    _boxes[1].clear();
    _candidates.clear();
  }

private:
  std::vector<double>* _boxes;
  std::vector<unsigned char>& _candidates;
};

// The search limits of a p-line brought to the part of it that may meet the other curve's box.
void NarrowPLine(const KORPCurve* iLine, KORCrvParam& ioStart, KORCrvParam& ioEnd, const KORBoxUV& iOther,
                 double iMargin)
{
  const KORSurParam a = KORUVAt(iLine, ioStart), b = KORUVAt(iLine, ioEnd);
  const double corners[4][2] = {{iOther.uMin - iMargin, iOther.vMin - iMargin},
                                {iOther.uMax + iMargin, iOther.vMin - iMargin},
                                {iOther.uMin - iMargin, iOther.vMax + iMargin},
                                {iOther.uMax + iMargin, iOther.vMax + iMargin}};
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (const auto& corner : corners)
  {
    const double r =
        ProjectionRatio(corner[0], corner[1], a.GetParamU(), a.GetParamV(), b.GetParamU(), b.GetParamV());
    low = std::min(low, r);
    high = std::max(high, r);
  }
  const KORCrvParam start = ioStart, end = ioEnd;
  if (0.0 < low && low < 1.0)
    ioStart = KORCrvParam(low, start, end);
  if (0.0 < high && high < 1.0)
    ioEnd = KORCrvParam(high, start, end);
}
} // namespace

long KORIntersectionPCrvPCrv::RunGeneral(bool iDegenerateMetric)
{
  KORBoxUV whole[2];
  for (int side = 0; side < 2; ++side)
  {
    KORSurLimits box;
    _pcurve[side]->GetBoundingBoxUV(KORCrvLimits(_search[2 * side], _search[2 * side + 1], KORVerifyOrder), box);
    whole[side] = BoxOf(box);
  }
  if (!iDegenerateMetric && AreApart(whole[0], whole[1], _uvTolerance))
    return 1;
  for (int side = 0; side < 2; ++side)
    if (_pcurve[side]->IsATypeOf(KORCurveTypeCode::PLine))
      NarrowPLine(_pcurve[side], _search[2 * side], _search[2 * side + 1], whole[1 - side], 100.0 * _uvTolerance);

  const KORWorkingArraysScope workingArrays(_arcBoxes, _candidates);
  long first[2], count[2];
  for (int side = 0; side < 2; ++side)
  {
    first[side] = _search[2 * side].GetArcNumber();
    count[side] = _search[2 * side + 1].GetArcNumber() - first[side] + 1;
    _arcBoxes[side].resize(static_cast<std::size_t>(4 * count[side]));
    for (long k = 0; k < count[side]; ++k)
    {
      KORSurLimits box;
      _pcurve[side]->GetInternalMaxBoundingBoxUV(first[side] + k, box);
      const KORBoxUV arc = BoxOf(box);
      double* out = _arcBoxes[side].data() + 4 * k;
      out[0] = arc.uMin, out[1] = arc.uMax, out[2] = arc.vMin, out[3] = arc.vMax;
    }
  }
  _columns = count[1];
  _candidates.assign(static_cast<std::size_t>(count[0] * count[1]), 1);
  long low[2] = {0, 0}, high[2] = {count[0], count[1]};
  if (!iDegenerateMetric)
  {
    low[0] = count[0] - 1, high[0] = 0, low[1] = count[1] - 1, high[1] = 0;
    const bool firstIsLonger = count[0] > count[1];
    const KORBoxUV& against = firstIsLonger ? whole[1] : whole[0];
    if (!IntersectBoundingBoxes(0, count[0] - 1, 0, count[1] - 1, against.uMin, against.uMax, against.vMin,
                                against.vMax, firstIsLonger ? 1 : 2, count[1], low[0], high[0], low[1], high[1]))
      return 1;
  }
  std::vector<unsigned char> flagged[2] = {std::vector<unsigned char>(static_cast<std::size_t>(count[0]), 0),
                                           std::vector<unsigned char>(static_cast<std::size_t>(count[1]), 0)};
  for (long i = low[0]; i < high[0]; ++i)
    for (long j = low[1]; j < high[1]; ++j)
      if (_candidates[static_cast<std::size_t>(i * _columns + j)])
        flagged[0][static_cast<std::size_t>(i)] = flagged[1][static_cast<std::size_t>(j)] = 1;

  if (ExtremityAndConfusion() == -1)
    return -1;

  const KOREquationUVScope equations1(_pcurve[0]);
  const KOREquationUVScope equations2(_pcurve[1]);
  // The local interval of an arc: its maximal limits cut by the search limits at the end arcs.
  const auto interval = [&](int iSide, long iArc, double& oLow, double& oHigh) {
    KORCrvLimits limits;
    _pcurve[iSide]->GetInternalMaxLimits(iArc, limits);
    oLow = limits.GetLowLocalParam();
    oHigh = limits.GetHighLocalParam();
    if (iArc == _search[2 * iSide].GetArcNumber())
      oLow = _search[2 * iSide].GetLocalParam();
    if (iArc == _search[2 * iSide + 1].GetArcNumber())
      oHigh = _search[2 * iSide + 1].GetLocalParam();
  };
  for (long i = low[0]; i < high[0]; ++i)
  {
    if (!flagged[0][static_cast<std::size_t>(i)])
      continue;
    const long arc1 = first[0] + i;
    const KORMathFunctionX *u1 = nullptr, *v1 = nullptr;
    _pcurve[0]->GetEquationUV(arc1, u1, v1);
    double a1 = 0.0, b1 = 0.0;
    interval(0, arc1, a1, b1);
    for (long j = low[1]; j < high[1]; ++j)
    {
      if (!flagged[1][static_cast<std::size_t>(j)] || !_candidates[static_cast<std::size_t>(i * _columns + j)])
        continue;
      const long arc2 = first[1] + j;
      double a2 = 0.0, b2 = 0.0;
      interval(1, arc2, a2, b2);
      if (b1 - a1 <= 0.0 || b2 - a2 <= 0.0)
        continue;
      const KORMathFunctionX *u2 = nullptr, *v2 = nullptr;
      _pcurve[1]->GetEquationUV(arc2, u2, v2);
      if (IntersectArcArc(KORMathInterval2D(a1, b1, a2, b2), arc1, u1, v1, arc2, u2, v2, nullptr) == -1)
        return 1;
    }
  }
  return 1;
}

unsigned char KORIntersectionPCrvPCrv::IntersectBoundingBoxes(long iFirst1, long iLast1, long iFirst2, long iLast2,
                                                              double iUMin, double iUMax, double iVMin, double iVMax,
                                                              long iSide, long iColumns, long& ioLow1, long& ioHigh1,
                                                              long& ioLow2, long& ioHigh2)
{
  const KORBoxUV received{iUMin, iUMax, iVMin, iVMax};
  const int trimmed = iSide == 1 ? 0 : 1;
  long& from = trimmed == 0 ? iFirst1 : iFirst2;
  long& to = trimmed == 0 ? iLast1 : iLast2;
  long meetFirst = -1, meetLast = -1;
  for (long k = from; k <= to; ++k)
    if (Meets(ArcBox(_arcBoxes[trimmed], k), received, _uvTolerance))
    {
      if (meetFirst < 0)
        meetFirst = k;
      meetLast = k;
    }
  // Clears the pairs of the arcs of the trimmed side in [iLow, iHigh] against the other side's range.
  const auto clear = [&](long iLow, long iHigh) {
    for (long k = iLow; k <= iHigh; ++k)
      for (long o = (trimmed == 0 ? iFirst2 : iFirst1); o <= (trimmed == 0 ? iLast2 : iLast1); ++o)
        _candidates[static_cast<std::size_t>(trimmed == 0 ? k * iColumns + o : o * iColumns + k)] = 0;
  };
  if (meetFirst < 0)
  {
    clear(from, to);
    return 0;
  }
  clear(from, meetFirst - 1);
  clear(meetLast + 1, to);
  from = meetFirst;
  to = meetLast;
  if (iFirst1 == iLast1 && iFirst2 == iLast2)
  {
    _candidates[static_cast<std::size_t>(iFirst1 * iColumns + iFirst2)] = 1;
    ioLow1 = std::min(ioLow1, iFirst1);
    ioHigh1 = std::max(ioHigh1, iFirst1 + 1);
    ioLow2 = std::min(ioLow2, iFirst2);
    ioHigh2 = std::max(ioHigh2, iFirst2 + 1);
    return 1;
  }
  const KORBoxUV box1 = trimmed == 0 ? UnionOfArcs(_arcBoxes[0], iFirst1, iLast1) : received;
  const KORBoxUV box2 = trimmed == 1 ? UnionOfArcs(_arcBoxes[1], iFirst2, iLast2) : received;
  bool found = false;
  if (iLast2 - iFirst2 > iLast1 - iFirst1)
  {
    const long middle = (iFirst2 + iLast2) / 2;
    found = IntersectBoundingBoxes(iFirst1, iLast1, iFirst2, middle, box1.uMin, box1.uMax, box1.vMin, box1.vMax, 2,
                                   iColumns, ioLow1, ioHigh1, ioLow2, ioHigh2);
    found = IntersectBoundingBoxes(iFirst1, iLast1, middle + 1, iLast2, box1.uMin, box1.uMax, box1.vMin, box1.vMax, 2,
                                   iColumns, ioLow1, ioHigh1, ioLow2, ioHigh2) ||
            found;
  }
  else
  {
    const long middle = (iFirst1 + iLast1) / 2;
    found = IntersectBoundingBoxes(iFirst1, middle, iFirst2, iLast2, box2.uMin, box2.uMax, box2.vMin, box2.vMax, 1,
                                   iColumns, ioLow1, ioHigh1, ioLow2, ioHigh2);
    found = IntersectBoundingBoxes(middle + 1, iLast1, iFirst2, iLast2, box2.uMin, box2.uMax, box2.vMin, box2.vMax, 1,
                                   iColumns, ioLow1, ioHigh1, ioLow2, ioHigh2) ||
            found;
  }
  return found ? 1 : 0;
}

long KORIntersectionPCrvPCrv::IntersectArcArc(const KORMathInterval2D& iBox, long iArc1, const KORMathFunctionX* iU1,
                                              const KORMathFunctionX* iV1, long iArc2, const KORMathFunctionX* iU2,
                                              const KORMathFunctionX* iV2, const KORMathAttrList* iAttributes)
{
  if (_arcSystem)
    _arcSystem->Rebind(iU1, iV1, iU2, iV2, _uvTolerance);
  else
    _arcSystem = std::make_unique<KORSystemPCrvPCrv>(iU1, iV1, iU2, iV2, _uvTolerance);
  KORSystemPCrvPCrv& system = *_arcSystem;
  KORMathSetOfPointsND& solutions = _arcRoots;
  solutions.Reset();
  const KORMathDiagnostic diagnostic = system.Solve(iBox, solutions, iAttributes);
  const auto params = [&](const double* iXY, KORCrvParam& oW1, KORCrvParam& oW2) {
    _pcurve[0]->CreateParam(iXY[0], iArc1, oW1);
    _pcurve[1]->CreateParam(iXY[1], iArc2, oW2);
  };
  // Arcs that run together: the stretch is a confusion between the arcs' ends lying on the other arc
  // (arcs are analytic, so one of them runs together with the other to its ends).
  if (diagnostic != 0 || system.IsExhausted())
  {
    const double low[2] = {iBox.GetIntervalX().GetLow(), iBox.GetIntervalY().GetLow()};
    const double high[2] = {iBox.GetIntervalX().GetHigh(), iBox.GetIntervalY().GetHigh()};
    KORCrvParam ends[4];
    params(low, ends[0], ends[2]);
    params(high, ends[1], ends[3]);
    ConfuseArcs(ends);
  }
  const KORMathSetOfPointsND& special = *system.GetSpecialPoints();
  for (long k = 0; k < special.GetNumberOfPoints(); ++k)
  {
    KORCrvParam w1, w2;
    params(special.GetPoint(k), w1, w2);
    const double pair[] = {w1.GetParam(), w2.GetParam()};
    _specialPoints.AddPoint(pair);
  }
  for (long k = 0; k < solutions.GetNumberOfPoints(); ++k)
  {
    KORCrvParam w1, w2;
    params(solutions.GetPoint(k), w1, w2);
    StorePoint(w1, w2, nullptr, 0);
  }
  return 1;
}

// ---------------------------------------------------------------------------------------------------
// Storage.

void KORIntersectionPCrvPCrv::StorePoint(const KORCrvParam& iW1, const KORCrvParam& iW2,
                                         const KORIntersectionPCrvPCrvSign* iSign, unsigned char iSolutionType)
{
  const long sign = iSign ? *iSign : 6;
  const double t2 = _extremityTolerance * _extremityTolerance;
  // Within the extremity tolerance in 3D of an end, the point takes the end's very parameter.
  const auto snapped = [&](const KORCrvParam& iW, int iFirst) {
    const double toStart = iW - _given[iFirst];
    if (t2 > toStart * toStart * _squaredSpeed[iFirst])
      return _given[iFirst];
    const double toEnd = iW - _given[iFirst + 1];
    return t2 > toEnd * toEnd * _squaredSpeed[iFirst + 1] ? _given[iFirst + 1] : iW;
  };
  const KORCrvParam w1 = snapped(iW1, 0);
  const KORCrvParam w2 = snapped(iW2, 2);
  auto* node = new KORIntersectionPCrvPCrvPointResult(w1, w2, sign, sign == 1 || sign == 2 ? 1 : 5, iSolutionType);
  ++_numberOfPoints;
  const double g = w1.GetParam();
  KORIntersectionPCrvPCrvPointResult* before = nullptr;
  KORIntersectionPCrvPCrvPointResult* after = _points;
  while (after)
  {
    const double h = after->w1.GetParam();
    if (g < h - KOREpsg || (std::fabs(g - h) < KOREpsg && w2 < after->w2))
      break;
    before = after;
    after = after->Next();
  }
  node->SetNext(after);
  if (before)
    before->SetNext(node);
  else
    _points = node;
}

void KORIntersectionPCrvPCrv::StoreConfusion(const KORCrvParam& iS1, const KORCrvParam& iE1, const KORCrvParam& iS2,
                                             const KORCrvParam& iE2, KORMathSetOfPointsND* iMapping)
{
  // Ends confused along both curves: a point. Along, so that a whole loop stays a confusion.
  if (AreConfusedOn(0, iS1, iE1) && AreConfusedOn(1, iS2, iE2))
  {
    delete iMapping;
    StorePoint(iS1, iS2, nullptr, 0);
    return;
  }
  ++_numberOfConfusions;
  auto* node = new KORIntersectionPCrvPCrvConfusionResult(iS1, iE1, iS2, iE2, iMapping);
  node->SetNext(_confusions);
  _confusions = node;
}

// ---------------------------------------------------------------------------------------------------
// Finishing.

bool KORIntersectionPCrvPCrv::AreCoincident(const KORCrvParam& iA1, const KORCrvParam& iA2, const KORCrvParam& iB1,
                                            const KORCrvParam& iB2) const
{
  return AreOnePointOn(0, iA1, iB1) && AreOnePointOn(1, iA2, iB2);
}

bool KORIntersectionPCrvPCrv::AreOnePointOn(int iSide, const KORCrvParam& iA, const KORCrvParam& iB) const
{
  if (AreConfusedOn(iSide, iA, iB))
    return true;
  if (!_closesOnItself[iSide])
    return false;
  const KORCrvParam& start = _given[2 * iSide];
  const KORCrvParam& end = _given[2 * iSide + 1];
  return (AreConfusedOn(iSide, iA, start) && AreConfusedOn(iSide, iB, end)) ||
         (AreConfusedOn(iSide, iA, end) && AreConfusedOn(iSide, iB, start));
}

bool KORIntersectionPCrvPCrv::AreConfusedOn(int iSide, const KORCrvParam& iA, const KORCrvParam& iB) const
{
  KORConfusionPtOnCrvPtOnCrvMk2 confusion(iA, iB, _pcurve[iSide], _pointTolerance);
  confusion.Run();
  return confusion.GetConfusion() != 0;
}

void KORIntersectionPCrvPCrv::StoreSpecialPoints()
{
  const double f2 = _fineTolerance * _fineTolerance;
  for (long k = 0; k < _specialPoints.GetNumberOfPoints(); ++k)
  {
    const double* pair = _specialPoints.GetPoint(k);
    KORCrvParam w1, w2;
    _pcurve[0]->CreateParam(pair[0], w1);
    _pcurve[1]->CreateParam(pair[1], w2);
    if (IsInConfusion(w1, w2) || KORPointAt(_pcurve[0], w1).SquareDistanceTo(KORPointAt(_pcurve[1], w2)) >= f2)
      continue;
    bool near = false;
    for (const KORIntersectionPCrvPCrvPointResult* n = _points; n && !near; n = n->Next())
      near = AreCoincident(w1, w2, n->w1, n->w2);
    if (!near)
      StorePoint(w1, w2, nullptr, 2);
  }
}

bool KORIntersectionPCrvPCrv::IsInConfusion(const KORCrvParam& iW1, const KORCrvParam& iW2) const
{
  for (const KORIntersectionPCrvPCrvConfusionResult* c = _confusions; c; c = c->Next())
    if (KORCrvLimits(c->s1, c->e1, KORVerifyOrder).DistanceTo(iW1) <= 1e-8 &&
        KORCrvLimits(c->s2, c->e2, KORVerifyOrder).DistanceTo(iW2) <= 1e-8)
      return true;
  return false;
}

void KORIntersectionPCrvPCrv::DropPointsInConfusions()
{
  DeleteNodesIf(_points, _numberOfPoints,
                [&](const KORIntersectionPCrvPCrvPointResult& iPoint) { return IsInConfusion(iPoint.w1, iPoint.w2); });
}

// Runs of coincident points become one, placed at the touching point among them, else at the middle.
void KORIntersectionPCrvPCrv::MergeCoincidentPoints()
{
  for (KORIntersectionPCrvPCrvPointResult* s = _points; s && s->Next();)
  {
    KORIntersectionPCrvPCrvPointResult* a = s->Next();
    if (!AreCoincident(s->w1, s->w2, a->w1, a->w2))
    {
      s = a;
      continue;
    }
    const KORIntersectionPCrvPCrvPointResult* special = s->type == 2 ? s : (a->type == 2 ? a : nullptr);
    KORIntersectionPCrvPCrvPointResult* last = a;
    while (last->Next() && AreCoincident(s->w1, s->w2, last->Next()->w1, last->Next()->w2))
      last = last->Next();
    if (special)
    {
      s->w1 = special->w1;
      s->w2 = special->w2;
    }
    else
    {
      // Halfway only along a short path: across the closure of a loop the middle is its far side.
      if (AreConfusedOn(0, s->w1, last->w1))
        s->w1 = KORCrvParam(0.5, s->w1, last->w1);
      if (AreConfusedOn(1, s->w2, last->w2))
        s->w2 = KORCrvParam(0.5, s->w2, last->w2);
    }
    s->type = 2;
    s->sign = s->crossing = 6;
    KORIntersectionPCrvPCrvPointResult* rest = last->Next();
    last->SetNext(nullptr);
    for (KORIntersectionPCrvPCrvPointResult* gone = a; gone;)
    {
      KORIntersectionPCrvPCrvPointResult* next = gone->Next();
      delete gone;
      --_numberOfPoints;
      gone = next;
    }
    s->SetNext(rest);
    s = rest;
  }
}

// Solutions near a declared extremity are dropped: within the parameter length over which the curve
// leaves its tangent by the given deviation, or, on a straight curve, covers that length.
void KORIntersectionPCrvPCrv::TreatNoTangentialExtremitySolution(const KORPointOnEdgeCurve* iPoint, double iLength)
{
  if (!iPoint || (!_points && !_confusions))
    return;
  const int side = iPoint == _extremity[0] || iPoint == _extremity[1] ? 0 : 1;
  const KORPCurve* pcurve = _pcurve[side];
  const KORCrvParam& a = _search[2 * side];
  const KORCrvParam& b = _search[2 * side + 1];
  KORCrvParam w;
  iPoint->GetParamOn(pcurve, w);
  const bool atStart = w == a;
  KORMathVector v, acceleration;
  pcurve->Eval(w, KORCrvEvalCommand::EvalUpToSecondDerivative, nullptr, &v, &acceleration, nullptr);
  const double c2 = (v ^ acceleration).SquareNorm();
  double delta = 0.5 * (b - a);
  if (c2 > 0.0)
    delta = std::min(delta, std::sqrt(2.0 * iLength * v.Norm() / std::sqrt(c2)));
  if (c2 < KOREpsg)
    delta = iLength / std::sqrt(_squaredSpeed[2 * side + (atStart ? 0 : 1)]);
  const double low = atStart ? a.GetParam() : b.GetParam() - delta;
  const double high = atStart ? a.GetParam() + delta : b.GetParam();
  const auto inZone = [&](const KORCrvParam& iW) { return low <= iW.GetParam() && iW.GetParam() <= high; };
  DeleteNodesIf(_points, _numberOfPoints, [&](const KORIntersectionPCrvPCrvPointResult& iPoint) {
    return inZone(side == 0 ? iPoint.w1 : iPoint.w2);
  });
  const int other = 1 - side;
  const auto isLimit = [&](int iSide, const KORCrvParam& iW) {
    return iW == _search[2 * iSide] || iW == _search[2 * iSide + 1];
  };
  DeleteNodesIf(_confusions, _numberOfConfusions, [&](const KORIntersectionPCrvPCrvConfusionResult& iConfusion) {
    const KORCrvParam& ts = side == 0 ? iConfusion.s1 : iConfusion.s2;
    const KORCrvParam& te = side == 0 ? iConfusion.e1 : iConfusion.e2;
    const KORCrvParam& cs = other == 0 ? iConfusion.s1 : iConfusion.s2;
    const KORCrvParam& ce = other == 0 ? iConfusion.e1 : iConfusion.e2;
    // A confusion joining an end of one curve to an end of the other crosswise is kept.
    const bool crosswise = (isLimit(other, cs) && isLimit(side, te)) || (isLimit(other, ce) && isLimit(side, ts));
    return inZone(ts) && inZone(te) && !crosswise;
  });
}

// The mappings are read by the merged curves of the edge curves: their pairs go to edge-curve parameters.
void KORIntersectionPCrvPCrv::ConvertMappingsToEdgeCurves()
{
  for (KORIntersectionPCrvPCrvConfusionResult* c = _confusions; c; c = c->Next())
  {
    if (!c->mapping)
      continue;
    for (long k = 0; k < c->mapping->GetNumberOfPoints(); ++k)
    {
      const double* pair = c->mapping->GetPoint(k);
      double onEdges[2];
      for (int side = 0; side < 2; ++side)
      {
        KORCrvParam onPCurve, onEdge;
        _pcurve[side]->CreateParam(pair[side], onPCurve);
        _edge[side]->GetEquivalentPoint(onPCurve, _pcurve[side], _edge[side], onEdge, 1);
        onEdges[side] = onEdge.GetParam();
      }
      c->mapping->ReplacePoint(k, onEdges);
    }
  }
}

void KORIntersectionPCrvPCrv::ComputeSignatures()
{
  for (KORIntersectionPCrvPCrvPointResult* n = _points; n; n = n->Next())
    if (n->sign == 6)
      ComputeSignatureAndCrossing(*n);
}

void KORIntersectionPCrvPCrv::ComputeSignatureAndCrossing(KORIntersectionPCrvPCrvPointResult& ioPoint) const
{
  ioPoint.sign = ioPoint.crossing = 5;
  const KORMathVector2D t1 = KORTangentUVAt(_pcurve[0], ioPoint.w1);
  const KORMathVector2D t2 = KORTangentUVAt(_pcurve[1], ioPoint.w2);
  const double n1 = t1.SquareNorm(), n2 = t2.SquareNorm();
  if (n1 <= 1e-16 || n2 <= 1e-16)
    return;
  const KORSurParam u1 = KORUVAt(_pcurve[0], ioPoint.w1), u2 = KORUVAt(_pcurve[1], ioPoint.w2);
  const double gap2 = std::pow(u1.GetParamU() - u2.GetParamU(), 2) + std::pow(u1.GetParamV() - u2.GetParamV(), 2);
  double theta = n1 * n2 * 1e-6;
  if (gap2 > KORSquareEpsg && 4.0 * std::sqrt(gap2) > theta)
    theta = 4.0 * std::sqrt(gap2);
  const double x = t1 ^ t2;
  if (x * x > theta)
  {
    ioPoint.sign = x > 0.0 ? 1 : 2;
    ioPoint.crossing = 1;
    return;
  }
  const double y = t1.GetX() * t2.GetX() + t1.GetY() * t2.GetY();
  if (y * y <= theta)
    return;
  const KORMathVector2D a1 = KORSecondDerivUVAt(_pcurve[0], ioPoint.w1);
  const KORMathVector2D a2 = KORSecondDerivUVAt(_pcurve[1], ioPoint.w2);
  const double l1 = std::sqrt(n1), l2 = std::sqrt(n2);
  const double k1 = (t1 ^ a1) / (n1 * l1);
  double k2 = (t2 ^ a2) / (n2 * l2);
  const bool same = y > 0.0;
  ioPoint.sign = same ? 3 : 4;
  if (!same)
    k2 = -k2;
  if ((k1 - k2) * (k1 - k2) <= 0.001 * l1 * l2)
    return;
  ioPoint.crossing = (same ? k1 >= k2 : k1 > k2) ? 3 : 2;
}
