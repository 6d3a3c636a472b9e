#include "KORIntersectionPlnSurMk2.h"

#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORPLine.h"
#include "KORSurface.h"
#include "KORMathLine2D.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathPoint2D.h"
#include "KOROldPlnPln.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORError.h"
#include "PlaneIntersections/KORIntersectionPlnSurMk2Result.h"
#include "PlaneIntersections/KORPlnSurSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

// Boxes are passed as (low u, low v, high u, high v).

void KORIntersectionPlnSurMk2::SortRoots(KORMathSetOfPointsND& ioRoots)
{
  double* values = ioRoots.GetPoints();
  std::sort(values, values + ioRoots.GetNumberOfPoints());
  ioRoots.Beginning();
}

void KORIntersectionPlnSurMk2::FindLittleConfusion(unsigned iType, const KORMathFunctionX& iF,
                                                   KORMathSetOfPointsND& ioRoots,
                                                   const double* iSurfaceBox, double iScale, double iRadius)
{
  const double umin = iSurfaceBox[0];
  const double umax = iSurfaceBox[2];
  ioRoots.Reset();
  iF.Solve(KORMathInterval(umin, umax), ioRoots);
  if (std::fabs(iF.Eval(umin)) < _resolution)
    ioRoots.AddPoint(&umin);
  if (std::fabs(iF.Eval(umax)) < _resolution)
    ioRoots.AddPoint(&umax);
  SortRoots(ioRoots);
  if (ioRoots.GetNumberOfPoints() == 0)
    return;
  double speed = 0.0;
  const double first = ioRoots.GetPoint(0)[0];
  for (const KORMathFunctionXY* equation : _surfaceEquations)
  {
    const double du = equation->EvalFirstDerivX(first, iSurfaceBox[1]);
    speed += du * du;
  }
  if (speed > 0.0)
    ioRoots.RemoveMultiplePoints(_resolution / std::sqrt(speed), 0);
  // A closed surface meets the plane once along its seam, not at both ends of its u range.
  const long count = ioRoots.GetNumberOfPoints();
  if (count > 1)
  {
    const double low[2] = {ioRoots.GetPoint(0)[0], iSurfaceBox[1]};
    const double high[2] = {ioRoots.GetPoint(count - 1)[0], iSurfaceBox[1]};
    double a[3];
    double b[3];
    SurfacePoint(low, a);
    SurfacePoint(high, b);
    if (KORPlnSurSquareGap(a, b) < _resolution * _resolution)
      ioRoots.RemovePoint(count - 1);
  }
  long confused = -1;
  for (long k = 0; k + 1 < ioRoots.GetNumberOfPoints(); ++k)
  {
    const double x = ioRoots.GetPoint(k)[0];
    const double y = ioRoots.GetPoint(k + 1)[0];
    if (iType == 2 ? AreRulingsConfused(x, y, iSurfaceBox[1])
                   : iRadius > 0.0 && (y - x) * (y - x) * speed / (8.0 * iRadius) < _resolution)
      confused = k;
  }
  if (confused >= 0 && _extrapolation)
  {
    double low[2];
    double high[2];
    _planeLimits.GetExtremities(low[0], low[1], high[0], high[1]);
    const double w = 1000.0 * _resolution;
    _planeLimits.SetExtremities(low[0] - w, low[1] - w, high[0] + w, high[1] + w, _planeLimits.GetReference());
  }
  std::vector<KORIntersectionPlnSurMk2Result*> records;
  TangentPlaneRelimitation(ioRoots, iSurfaceBox[1], iSurfaceBox[3], iScale, records);
  // A ruling stored as a point has no record: only two records make a face.
  if (confused < 0 || !records[confused] || !records[confused + 1])
    return;
  JoinConfusedRulings(records[confused], records[confused + 1]);
}

// The strip of the surface between the rulings at x and y is flat within the resolution: the profile's arc
// between them lies along its chord.
bool KORIntersectionPlnSurMk2::AreRulingsConfused(double iX, double iY, double iV) const
{
  const double uv[2][2] = {{iX, iV}, {iY, iV}};
  double ends[2][3];
  SurfacePoint(uv[0], ends[0]);
  SurfacePoint(uv[1], ends[1]);
  KORGeoFactory* scratch = _implicitFactory;
  KORCrvLimits chordLimits;
  KORLine* chord = scratch->CreateLine(KORMathPoint(ends[0][0], ends[0][1], ends[0][2]),
                                       KORMathPoint(ends[1][0], ends[1][1], ends[1][2]), chordLimits);
  KORPLine* arc = scratch->CreatePLine(KORSurParamAt(*_surfaceRep, iX, iV), KORSurParamAt(*_surfaceRep, iY, iV),
                                       const_cast<KORSurface*>(_surfaceRep));
  bool confused = false;
  if (chord && arc)
  {
    KORCrvLimits arcLimits;
    arc->GetLimits(arcLimits);
    KORConfusionCrvCrvMk2 confusion(scratch, chord, arc, _resolution, chordLimits.GetStartParam(),
                                    chordLimits.GetEndParam(), arcLimits.GetStartParam(), arcLimits.GetEndParam());
    confusion.Run();
    confused = confusion.GetConfusion() != 0;
  }
  for (KORCurve* curve : {static_cast<KORCurve*>(chord), static_cast<KORCurve*>(arc)})
    if (curve)
      scratch->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  return confused;
}

void KORIntersectionPlnSurMk2::TangentPlaneRelimitation(const KORMathSetOfPointsND& iRoots, double iVMin, double iVMax,
                                                        double iScale,
                                                        std::vector<KORIntersectionPlnSurMk2Result*>& oRecords)
{
  const long count = iRoots.GetNumberOfPoints();
  oRecords.assign(static_cast<std::size_t>(count), nullptr);
  const bool clip = !_planeCoversSurface || _reachPlaneBoundary;
  KORMathPlane mathPlane;
  const auto* planeRep = static_cast<const KORPlane*>(_planeRep);
  planeRep->GetAxis(mathPlane);
  std::unique_ptr<KOROldPlnPln> clipper;
  if (clip)
    clipper = std::make_unique<KOROldPlnPln>(GetFactory(), _plane, _plane, 0);
  for (long k = 0; k < count; ++k)
  {
    const double u = iRoots.GetPoint(k)[0];
    double p = iVMin;
    double q = iVMax;
    if (clip)
    {
      // The ruling's projection on the plane runs from parameter 0 (at vmin) to 1 (at vmax).
      double ends[2][3];
      const double low[2] = {u, iVMin};
      const double high[2] = {u, iVMax};
      SurfacePoint(low, ends[0]);
      SurfacePoint(high, ends[1]);
      KORMathPoint2D projected[2];
      for (int m = 0; m < 2; ++m)
      {
        double x = 0.0;
        double y = 0.0;
        mathPlane.Project(KORMathPoint(ends[m][0], ends[m][1], ends[m][2]), x, y);
        projected[m] = KORMathPoint2D(x, y);
      }
      KORMathLine2D line(projected[0], projected[1]);
      double t0 = _reachPlaneBoundary ? -KORMathInfinite : 0.0;
      double t1 = _reachPlaneBoundary ? KORMathInfinite : 1.0;
      KORSurLimits limits(_planeLimits);
      const long answer = clipper->IntersectLineInsidePlane(line, mathPlane, planeRep, &limits, t0, t1, 0, 0);
      if (answer == 0 || answer == 5)
        continue;
      if (answer == 1 || answer == 2)
      {
        p = iVMin + t0 * (iVMax - iVMin);
        q = iVMin + t1 * (iVMax - iVMin);
        if (_reachSurfaceBoundary)
        {
          p = std::min(p, iVMin);
          q = std::max(q, iVMax);
        }
      }
    }
    if ((q - p) * iScale < _resolution)
    {
      const double middle[2] = {u, 0.5 * (p + q)};
      StockPointSolution(middle);
      continue;
    }
    KORMathSetOfPointsNDWithVectors ruling(2, 2);
    const double along[2] = {0.0, 1.0};
    const double start[2] = {u, p};
    const double end[2] = {u, q};
    ruling.AddPointWithVector(start, along);
    ruling.AddPointWithVector(end, along);
    const long before = _analyticCurveCount;
    StockSolution(ruling, _nextIndex, _nextIndex + 1);
    _nextIndex += 2;
    if (_analyticCurveCount > before)
      oRecords[static_cast<std::size_t>(k)] = _curveHead;
  }
}

void KORIntersectionPlnSurMk2::JoinConfusedRulings(KORIntersectionPlnSurMk2Result* iFirst,
                                                   KORIntersectionPlnSurMk2Result* iSecond)
{
  KORMathSetOfPointsNDTwoTangents starts(4, 2);
  KORMathSetOfPointsNDTwoTangents ends(4, 2);
  for (KORIntersectionPlnSurMk2Result* record : {iFirst, iSecond})
  {
    const KORMathSetOfPointsNDWithVectors& points = record->GetSetOfPoints();
    const long last = points.GetNumberOfPoints() - 1;
    starts.AddNewPoint(points.GetPoint(0), KOREpsilon);
    ends.AddNewPoint(points.GetPoint(last), KOREpsilon);
    KORMathSetOfPointsNDTwoTangents piece(points);
    piece.SetFirstTangent(points.GetVector(0));
    piece.SetLastTangent(points.GetVector(last));
    _contour.Insert(&piece);
  }
  if (starts.GetNumberOfPoints() == 2 && ends.GetNumberOfPoints() == 2)
    for (KORMathSetOfPointsNDTwoTangents* cap : {&starts, &ends})
    {
      const double* a = cap->GetPoint(0);
      const double* b = cap->GetPoint(1);
      const double tangent[4] = {b[0] - a[0], b[1] - a[1], b[2] - a[2], b[3] - a[3]};
      cap->SetFirstTangent(tangent);
      cap->SetLastTangent(tangent);
      _contour.Insert(cap);
    }
  _analyticCurveCount -= KORPlnSurRemoveRecords(_curveHead, [&](const KORIntersectionPlnSurMk2Result& iRecord) {
    return &iRecord == iFirst || &iRecord == iSecond;
  });
  _currentCurve = nullptr;
  ClassifyContour();
}

void KORIntersectionPlnSurMk2::LimitedPlaneTreatment(const double* iPlaneBox, double iUMin, double iUMax,
                                                     const KORMathFunctionX* const iSix[6],
                                                     KORMathSetOfPointsND& ioRoots, double iScale) const
{
  const double tol = iScale * KOREpsg;
  const auto inside = [&](double iValue, double iLow, double iHigh) {
    return iValue >= iLow - tol && iValue <= iHigh + tol;
  };
  if (!_reachSurfaceBoundary)
    for (long k = ioRoots.GetNumberOfPoints() - 1; k >= 0; --k)
    {
      const double u = ioRoots.GetPoint(k)[0];
      if (!inside(iSix[4]->Eval(u), iPlaneBox[0], iPlaneBox[2]) ||
          !inside(iSix[5]->Eval(u), iPlaneBox[1], iPlaneBox[3]))
        ioRoots.RemovePoint(k);
    }
  // Edges q = qmin, q = qmax, p = pmin, p = pmax: a crossing counts where the other coordinate is in range.
  KORMathSetOfPointsND crossings(1, 4);
  for (int edge = 0; edge < 4; ++edge)
  {
    crossings.Reset();
    iSix[edge]->Solve(KORMathInterval(iUMin, iUMax), crossings);
    crossings.RemoveMultiplePoints(_step, 1);
    const bool alongQ = edge < 2;
    const KORMathFunctionX& other = *iSix[alongQ ? 4 : 5];
    const double low = alongQ ? iPlaneBox[0] : iPlaneBox[1];
    const double high = alongQ ? iPlaneBox[2] : iPlaneBox[3];
    for (long k = 0; k < crossings.GetNumberOfPoints(); ++k)
      if (inside(other.Eval(crossings.GetPoint(k)[0]), low, high))
        ioRoots.AddPoint(crossings.GetPoint(k));
  }
}

void KORIntersectionPlnSurMk2::FindEquationSolutions(const KORMathFunctionX* const iFour[4], const double* iPlaneBox,
                                                     const double* iSurfaceBox, KORMathSetOfPointsND& ioRoots,
                                                     KORMathSetOfPointsND& oPoints,
                                                     KORMathSetOfPointsND& oSegments) const
{
  ioRoots.RemoveMultiplePoints(KOREpsg, 0);
  SortRoots(ioRoots);
  const double se = KORSqrtEpsilon;
  const double umin = iSurfaceBox[0];
  const double vmin = iSurfaceBox[1];
  const double umax = iSurfaceBox[2];
  const double vmax = iSurfaceBox[3];
  const double pmin = iPlaneBox[0];
  const double qmin = iPlaneBox[1];
  const double pmax = iPlaneBox[2];
  const double qmax = iPlaneBox[3];
  const auto v = [&](double t) { return iFour[1]->Eval(t); };
  const auto outsideSurface = [&](double t) {
    const double value = v(t);
    return t < umin - se || t > umax + se || value < vmin - se || value > vmax + se;
  };
  const auto outsidePlane = [&](double t) {
    const double p = iFour[2]->Eval(t);
    const double q = iFour[3]->Eval(t);
    return p < pmin - se || p > pmax + se || q < qmin - se || q > qmax + se;
  };
  const bool covers = _planeCoversSurface != 0;
  const auto skipped = [&](double t) {
    if (covers)
      return _reachPlaneBoundary ? false : outsideSurface(t);
    if (_reachPlaneBoundary)
      return outsideSurface(t) && outsidePlane(t);
    if (_reachSurfaceBoundary)
      return outsideSurface(t);
    return outsideSurface(t) || outsidePlane(t);
  };
  const auto near = [&](double iValue, double iLow, double iHigh) {
    return std::fabs(iValue - iLow) <= se || std::fabs(iValue - iHigh) <= se;
  };
  // A root where the curve only touches an edge does not end a piece.
  const auto touching = [&](double x, double y) {
    const double p = iFour[2]->Eval(y);
    const double q = iFour[3]->Eval(y);
    if (std::fabs(iFour[2]->EvalFirstDeriv(y)) <= se && near(p, pmin, pmax))
      return true;
    if (std::fabs(iFour[3]->EvalFirstDeriv(y)) <= se && near(q, qmin, qmax))
      return true;
    const double vy = v(y);
    if (std::fabs(iFour[1]->EvalFirstDeriv(y)) <= se && std::fabs(v(x) - vy) > KOREpsg && near(vy, vmin, vmax))
      return true;
    if (covers || !_reachPlaneBoundary || !_reachSurfaceBoundary)
      return false;
    const bool inSurface = y > umin + se && y < umax - se && vy > vmin + se && vy < vmax - se;
    const bool inPlane = p > pmin + se && p < pmax - se && q > qmin + se && q < qmax - se;
    const bool onEdge = near(y, umin, umax) || near(vy, vmin, vmax) || near(p, pmin, pmax) || near(q, qmin, qmax);
    return inSurface || inPlane || !onEdge;
  };
  const auto surfacePoint = [&](double u, double w, double* oPoint) {
    const double uv[2] = {u, w};
    SurfacePoint(uv, oPoint);
  };
  const long n = ioRoots.GetNumberOfPoints();
  const auto root = [&](long k) { return ioRoots.GetPoint(k)[0]; };
  bool pending = false;
  double held[2] = {0.0, 0.0};
  long i = 0;
  while (i < n)
  {
    const double x = root(i);
    if (i == n - 1)
    {
      const double vx = v(x);
      const bool inside = x > umin - se && x < umax + se && vx > vmin - se && vx < vmax + se;
      const bool apart =
        i == 0 || std::fabs(x - root(i - 1)) > _resolution || std::fabs(vx - v(root(i - 1))) > _resolution;
      if (inside && apart)
      {
        const double point[2] = {x, vx};
        oPoints.AddPoint(point);
      }
      break;
    }
    if (skipped(0.5 * (x + root(i + 1))))
    {
      if (pending)
        oPoints.AddPoint(held);
      pending = false;
      ++i;
      continue;
    }
    long j = i + 1;
    while (j < n - 1 && touching(x, root(j)))
      ++j;
    const double y = root(j);
    double sx[3];
    double sy[3];
    double sm[3];
    surfacePoint(x, v(x), sx);
    surfacePoint(y, v(y), sy);
    surfacePoint(0.5 * (x + y), 0.5 * (v(x) + v(y)), sm);
    const double square = _resolution * _resolution;
    if (KORPlnSurSquareGap(sx, sy) < square && KORPlnSurSquareGap(sx, sm) < square)
    {
      const double point[2] = {x, v(x)};
      if (j == n - 1)
      {
        oPoints.AddPoint(point);
        break;
      }
      pending = true;
      held[0] = point[0];
      held[1] = point[1];
      i = j;
      continue;
    }
    pending = false;
    const double segment[2] = {x, y};
    oSegments.AddPoint(segment);
    i = j + 1;
  }
}

void KORIntersectionPlnSurMk2::ChainClosedForm(KORIntersectionPlnSurMk2Result* iRecord,
                                               std::unique_ptr<KORMathFunctionX> ioFour[4])
{
  if (!iRecord)
    KORResourceError(0x20001).Throw(__FILE__, __LINE__);
  // The first record owns the functions; the later ones share them.
  if (ioFour[0])
    for (int f = 0; f < 4; ++f)
      static_cast<void>(ioFour[f].release());
  iRecord->SetNext(_curveHead);
  _curveHead = iRecord;
  ++_analyticCurveCount;
  _nextIndex += 2;
}

void KORIntersectionPlnSurMk2::CreateEquationSolutions(std::unique_ptr<KORMathFunctionX> ioFour[4], double iUMin,
                                                       double iUMax, const KORMathSetOfPointsND& iPoints,
                                                       const KORMathSetOfPointsND& iSegments)
{
  for (long k = 0; k < iPoints.GetNumberOfPoints(); ++k)
    StockPointSolution(iPoints.GetPoint(k));
  KORMathFunctionX* four[4] = {ioFour[0].get(), ioFour[1].get(), ioFour[2].get(), ioFour[3].get()};
  for (long k = 0; k < iSegments.GetNumberOfPoints(); ++k)
  {
    const double* segment = iSegments.GetPoint(k);
    const long owner = ioFour[0] ? 1 : 0;
    auto* record = new (std::nothrow) KORIntersectionPlnSurMk2Result(
      GetFactory(), four[0], four[1], four[2], four[3], segment[0], segment[1], iUMin, iUMax, _nextIndex,
      _nextIndex + 1, owner);
    ChainClosedForm(record, ioFour);
  }
  BeginningPoint();
  BeginningCurve();
  BeginningSurface();
}

void KORIntersectionPlnSurMk2::CreateCircleSolutions(std::unique_ptr<KORMathFunctionX> ioFour[4],
                                                     const KORMathSetOfPointsND& iArcs, double iRadius,
                                                     long iReversed)
{
  for (long k = 0; k < iArcs.GetNumberOfPoints(); ++k)
    ChainCircle(ioFour, iArcs.GetPoint(k), iRadius, iReversed, _nextIndex, _nextIndex + 1);
}

void KORIntersectionPlnSurMk2::ChainCircle(std::unique_ptr<KORMathFunctionX> ioFour[4], const double* iArc,
                                           double iRadius, long iReversed, long iBegin, long iEnd)
{
  KORMathFunctionX* four[4] = {ioFour[0].get(), ioFour[1].get(), ioFour[2].get(), ioFour[3].get()};
  double ta = iArc[0];
  double tb = iArc[2];
  const double vc = iArc[1];
  // The plane's circle runs from the start to the end through the middle in the order of u.
  double onPlane[3][2];
  const double at[3] = {ta, tb, 0.5 * (ta + tb)};
  for (int m = 0; m < 3; ++m)
  {
    const double uv[2] = {at[m], vc};
    double point[3];
    SurfacePoint(uv, point);
    PlaneParams(point, onPlane[m]);
  }
  if (iReversed)
    std::swap(ta, tb);
  const long owner = ioFour[0] ? 1 : 0;
  auto* record = new (std::nothrow) KORIntersectionPlnSurMk2Result(
    GetFactory(), four[0], four[1], four[2], four[3], ta, tb, vc, onPlane[0][0], onPlane[0][1], onPlane[1][0],
    onPlane[1][1], onPlane[2][0], onPlane[2][1], iReversed, iBegin, iEnd, owner, iRadius);
  ChainClosedForm(record, ioFour);
}
