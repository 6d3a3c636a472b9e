#include "KORIntersectionCrvCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "CurveIntersections/KORArcHulls.h"
#include "CurveIntersections/KORArcPairMinima.h"
#include "CurveIntersections/KORCurveArcWalk.h"
#include "CurveIntersections/KORFunctionIntersectionCirCrv.h"
#include "CurveIntersections/KORFunctionIntersectionLnCrv.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCreateIntersection.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoFactory.h"
#include "KORIntersectionCrvSur.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathCircle.h"
#include "KORMathInterval2D.h"
#include "KORMathLine.h"
#include "KORMathSetOfPointsND.h"
#include "KORPlane.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The circle's sampling of an arc: 15 points, more for an arc large against the radius, at most 100.
long CircleSamplingPoints(const KORMathBox& iArcBox, double iRadius)
{
  const double ratio = (iArcBox.GetHigh() - iArcBox.GetLow()).Norm() / iRadius;
  long count = 15;
  if (ratio > 10.0)
    count = 15 * static_cast<long>(std::sqrt(ratio));
  return std::min(count, 100L);
}

// The box of a canonical curve: the one given for it, else over its maximum limits.
KORMathBox CanonicalBox(const KORCurve* iCurve, int iGiven, const KORMathBox& iGivenBox)
{
  if (iGiven)
    return iGivenBox;
  KORMathBox box;
  KORCrvLimits maxLimits;
  iCurve->GetMaxLimits(maxLimits);
  iCurve->GetBox(maxLimits, box);
  return box;
}
} // namespace

// --- Newness -------------------------------------------------------------------------------------

bool KORIntersectionCrvCrvMk2::IsNew(int iSide, double iParam, double iScale) const
{
  const KORCurve* curve = _curve[iSide];
  const bool closed = _nbPoints > 0 && curve->IsClosed();
  double s = 0.0;
  double e = 0.0;
  if (closed)
  {
    KORCrvParam start;
    KORCrvParam end;
    curve->GetStartLimit(start);
    curve->GetEndLimit(end);
    s = start.GetParam();
    e = end.GetParam();
  }
  const double* stored = _params[iSide];
  for (long k = 0; k < _nbPoints; ++k)
  {
    const double ti = stored[k];
    if (!(std::fabs(iParam - ti) * iScale > _tolerance))
      return false;
    // A point near the end is the same as a stored point near the start, and the other way round.
    if (closed && !(((e - iParam) * iScale > _tolerance || (ti - s) * iScale > _tolerance) &&
                    ((iParam - s) * iScale > _tolerance || (e - ti) * iScale > _tolerance)))
      return false;
  }
  return true;
}

double KORIntersectionCrvCrvMk2::SpeedAt(int iSide, const KORCrvParam& iParam) const
{
  KORMathVector derivative;
  _curve[iSide]->Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &derivative, nullptr, nullptr);
  return derivative.Norm();
}

bool KORIntersectionCrvCrvMk2::KeepSolutionOnCurve(int iSide, const KORCrvParam& iParam) const
{
  return !_nbPoints || IsNew(iSide, iParam.GetParam(), SpeedAt(iSide, iParam));
}

bool KORIntersectionCrvCrvMk2::IsInsideArc(int iSide, const KORCrvParam& iParam, double iLow, double iHigh) const
{
  // A minimum polished onto a border may stop a rounding short of it: within the tolerance along the
  // curve it is on the border.
  const double speed = SpeedAt(iSide, iParam);
  const double local = iParam.GetLocalParam();
  return (local - iLow) * speed > _tolerance && (iHigh - local) * speed > _tolerance;
}

bool KORIntersectionCrvCrvMk2::KeepSolutionOnLineOrCircle(int iSide, double iParam) const
{
  return IsNew(iSide, iParam, 1.0);
}

void KORIntersectionCrvCrvMk2::AppendCanonical(int iSide, double iS, double iT)
{
  if (iSide == 0)
    AppendPoint(iS, iT);
  else
    AppendPoint(iT, iS);
}

// --- Closed forms --------------------------------------------------------------------------------

void KORIntersectionCrvCrvMk2::RunLineLine()
{
  const auto& line1 = static_cast<const KORMathLine&>(*_form[0]);
  const auto& line2 = static_cast<const KORMathLine&>(*_form[1]);
  double t1 = 0.0;
  double t2 = 0.0;
  if (Intersect(line1, line2, _limits[0].GetLowParam(), _limits[0].GetHighParam(), _limits[1].GetLowParam(),
                _limits[1].GetHighParam(), _tolerance, t1, t2) &&
      KeepSolutionOnLineOrCircle(0, t1))
    AppendPoint(t1, t2);
}

void KORIntersectionCrvCrvMk2::RunLineCircle(int iLineSide)
{
  const int circleSide = 1 - iLineSide;
  const auto& line = static_cast<const KORMathLine&>(*_form[iLineSide]);
  const auto& circle = static_cast<const KORMathCircle&>(*_form[circleSide]);
  double onLine[2];
  double onCircle[2];
  const int count = Intersect(line, circle, _limits[iLineSide].GetLowParam(), _limits[iLineSide].GetHighParam(),
                              _limits[circleSide].GetLowParam(), _limits[circleSide].GetHighParam(), _tolerance,
                              onLine, onCircle);
  for (int k = 0; k < count; ++k)
    if (KeepSolutionOnLineOrCircle(iLineSide, onLine[k]))
      AppendCanonical(iLineSide, onLine[k], onCircle[k]);
}

void KORIntersectionCrvCrvMk2::RunCircleCircle()
{
  const auto& circle1 = static_cast<const KORMathCircle&>(*_form[0]);
  const auto& circle2 = static_cast<const KORMathCircle&>(*_form[1]);
  double on1[2];
  double on2[2];
  const int count = Intersect(circle1, circle2, _limits[0].GetLowParam(), _limits[0].GetHighParam(),
                              _limits[1].GetLowParam(), _limits[1].GetHighParam(), _tolerance, on1, on2);
  for (int k = 0; k < count; ++k)
    if (KeepSolutionOnLineOrCircle(0, on1[k]) && KeepSolutionOnLineOrCircle(1, on2[k]))
      AppendPoint(on1[k], on2[k]);
}

// --- A line or a circle against a curve ----------------------------------------------------------

void KORIntersectionCrvCrvMk2::RunLineCurve(int iLineSide)
{
  const int other = 1 - iLineSide;
  if (_kind[other] == Form::Line)
  {
    RunLineLine();
    return;
  }
  if (_kind[other] == Form::Circle)
  {
    RunLineCircle(iLineSide);
    return;
  }
  const auto& line = static_cast<const KORMathLine&>(*_form[iLineSide]);
  const KORMathPoint& origin = line.GetOrigin();
  const KORMathDirection& direction = line.GetDirection();
  const KORMathBox lineBox = CanonicalBox(_curve[iLineSide], _boxGiven[iLineSide], _box[iLineSide]);
  const double lineLow = _limits[iLineSide].GetLowParam();
  const double lineHigh = _limits[iLineSide].GetHighParam();
  const KORCurve* curve = _curve[other];
  const KOREquationUse<KORCurve> use(curve);

  KORMathAttrDoubleValue limitValue(AttrFunctionXLimitValue, _tolerance * _tolerance);
  KORMathAttrList options;
  options.AddAttribute(limitValue);
  KORMathSetOfPointsND minima(1);
  KORMathBox arcBox;
  KORVisitArcs(curve, _start[other], _end[other], [&](long iArc, double iLow, double iHigh) {
    curve->GetInternalMaxBoundingBox(iArc, arcBox);
    if (!arcBox.IsIntersecting(lineBox, _tolerance))
      return;
    const KORMathFunctionX* coordinates[3] = {nullptr, nullptr, nullptr};
    curve->GetEquation(iArc, coordinates[0], coordinates[1], coordinates[2]);
    const KORFunctionIntersectionLnCrv function(coordinates, origin, direction);
    minima.Reset();
    function.Minimize(KORMathInterval(iLow, iHigh), minima, &options);
    for (long k = 0; k < minima.GetNumberOfPoints(); ++k)
    {
      const double u = minima.GetPoint(k)[0];
      KORCrvParam onCurve;
      curve->CreateParam(u, iArc, onCurve);
      const KORMathPoint c(coordinates[0]->Eval(u), coordinates[1]->Eval(u), coordinates[2]->Eval(u));
      const KORMathPoint foot = origin + ((c - origin) * direction) * direction;
      double s[2];
      if (line.GetParam(foot, s, _tolerance, lineLow, lineHigh) >= 1 && KeepSolutionOnLineOrCircle(iLineSide, s[0]))
        AppendCanonical(iLineSide, s[0], onCurve.GetParam());
    }
  });
}

void KORIntersectionCrvCrvMk2::RunCircleCurve(KORGeoFactory* iImplicitFactory, int iCircleSide)
{
  const int other = 1 - iCircleSide;
  if (_kind[other] == Form::Circle)
  {
    RunCircleCircle();
    return;
  }
  const auto& circle = static_cast<const KORMathCircle&>(*_form[iCircleSide]);
  const KORMathPoint& centre = circle.GetCenter();
  const KORMathDirection axis = circle.GetNormal();
  const double radius = circle.GetRadius();
  const KORMathBox circleBox = CanonicalBox(_curve[iCircleSide], _boxGiven[iCircleSide], _box[iCircleSide]);
  const bool limitsGiven = _givenLimits[0] || _givenLimits[1];
  const double circleLow = _limits[iCircleSide].GetLowParam();
  const double circleHigh = _limits[iCircleSide].GetHighParam();
  const KORCurve* curve = _curve[other];
  const KOREquationUse<KORCurve> use(curve);

  KORMathAttrDoubleValue tolerance(AttrFunctionXAbsoluteTolerance, _tolerance * _tolerance);
  KORMathAttrIntegerValue sampling(AttrFunctionXSamplingPoints, 15);
  KORMathAttrList options;
  options.AddAttribute(tolerance);
  options.AddAttribute(sampling);
  KORMathSetOfPointsND minima(1);
  KORMathBox arcBox;
  bool onPlane = false;
  KORVisitArcs(curve, _start[other], _end[other], [&](long iArc, double iLow, double iHigh) {
    if (onPlane)
      return;
    curve->GetInternalMaxBoundingBox(iArc, arcBox);
    if (!limitsGiven && !arcBox.IsIntersecting(circleBox, _tolerance))
      return;
    sampling.SetValue(CircleSamplingPoints(arcBox, radius));
    const KORMathFunctionX* coordinates[3] = {nullptr, nullptr, nullptr};
    curve->GetEquation(iArc, coordinates[0], coordinates[1], coordinates[2]);
    const KORFunctionIntersectionCirCrv function(coordinates, centre, axis, radius);
    minima.Reset();
    if (function.Minimize(KORMathInterval(iLow, iHigh), minima, &options) != 0)
    {
      // The curve runs along the circle's cylinder: its crossings of the circle's plane decide.
      onPlane = true;
      return;
    }
    for (long k = 0; k < minima.GetNumberOfPoints(); ++k)
    {
      const double u = minima.GetPoint(k)[0];
      const KORMathPoint c(coordinates[0]->Eval(u), coordinates[1]->Eval(u), coordinates[2]->Eval(u));
      const KORMathPoint q = c - ((c - centre) * axis) * axis;
      double s[2];
      if (q.SquareDistanceTo(c) > _tolerance * _tolerance ||
          circle.GetParam(q, s, _tolerance, circleLow, circleHigh) < 1 ||
          !KeepSolutionOnLineOrCircle(iCircleSide, s[0]))
        continue;
      KORCrvParam onCurve;
      curve->CreateParam(u, iArc, onCurve);
      AppendCanonical(iCircleSide, s[0], onCurve.GetParam());
    }
  });
  if (onPlane)
    RunCircleOnPlane(iImplicitFactory, iCircleSide);
}

void KORIntersectionCrvCrvMk2::RunCircleOnPlane(KORGeoFactory* iImplicitFactory, int iCircleSide)
{
  const int other = 1 - iCircleSide;
  const auto& circle = static_cast<const KORMathCircle&>(*_form[iCircleSide]);
  const KORMathPoint& centre = circle.GetCenter();
  KORMathDirection u;
  KORMathDirection v;
  circle.GetDirections(u, v);
  KORPlane* plane = iImplicitFactory->CreatePlane(centre, centre + u, centre + v);
  struct PlaneRemoval
  {
    KORGeoFactory* factory;
    KORPlane* plane;
    ~PlaneRemoval() { factory->Remove(plane, KORITOVContainer::KORRemoveObjectOnly); }
  } removal{iImplicitFactory, plane};
  KORIntersectionCrvSur* crossing = CreateIntersection(iImplicitFactory, _curve[other], plane, ADVANCED);
  const std::unique_ptr<KORIntersectionCrvSur, void (*)(KORIntersectionCrvSur*)> owner(
    crossing, [](KORIntersectionCrvSur* iOperator) { Remove(iOperator); });
  crossing->SetLimits(_limits[other]);
  crossing->Run();
  crossing->BeginningPoint();
  while (crossing->NextPoint())
  {
    KORSurParam onPlane;
    crossing->GetSurfaceParam(onPlane);
    const KORMathPoint point = KORSurfacePointAt(*plane, onPlane);
    double s[2];
    if (circle.GetParam(point, s, _tolerance, _limits[iCircleSide].GetLowParam(),
                        _limits[iCircleSide].GetHighParam()) < 1 ||
        !KeepSolutionOnLineOrCircle(iCircleSide, s[0]))
      continue;
    KORCrvParam onCurve;
    crossing->GetCurveParam(onCurve);
    AppendCanonical(iCircleSide, s[0], onCurve.GetParam());
  }
}

// --- General case --------------------------------------------------------------------------------

void KORIntersectionCrvCrvMk2::RunCurveCurve()
{
  const KORCurve* curve1 = _curve[0];
  const KORCurve* curve2 = _curve[1];
  const KOREquationUse<KORCurve> use1(curve1);
  const KOREquationUse<KORCurve> use2(curve2);
  const bool limitsGiven = _givenLimits[0] || _givenLimits[1];

  KORMathAttrDoubleValue limitValue(AttrLimitValue, _tolerance * _tolerance);
  KORMathAttrString interior(AttrInteriorExtremum);
  KORMathAttrString grid(AttrGridGlobalOptimum);
  KORMathAttrIntegerValue samplingX(AttrSamplingPointsX, 10);
  KORMathAttrIntegerValue samplingY(AttrSamplingPointsY, 10);
  KORMathAttrList options;
  options.AddAttribute(limitValue);
  if (_fastIntersection)
  {
    options.AddAttribute(grid);
    options.AddAttribute(samplingX);
    options.AddAttribute(samplingY);
  }
  else
    options.AddAttribute(interior);
  KORMathSetOfPointsND minima(2);
  // The arcs of curve 2 with their boxes, met once for all the arcs of curve 1.
  _arcs2.clear();
  KORVisitArcs(curve2, _start[1], _end[1], [&](long iArc2, double iLow2, double iHigh2) {
    KORMathBox box;
    curve2->GetInternalMaxBoundingBox(iArc2, box);
    _arcs2.push_back({iArc2, iLow2, iHigh2, box});
  });
  KORMathBox box1;
  KORVisitArcs(curve1, _start[0], _end[0], [&](long iArc1, double iLow1, double iHigh1) {
    curve1->GetInternalMaxBoundingBox(iArc1, box1);
    const KORMathFunctionX* c1[3] = {nullptr, nullptr, nullptr};
    curve1->GetEquation(iArc1, c1[0], c1[1], c1[2]);
    for (const ArcBox& arc2 : _arcs2)
    {
      if (!limitsGiven && !box1.IsIntersecting(arc2.box, _tolerance))
        continue;
      // Boxes that meet often hold arcs that do not: their Bezier hulls tell it before any sampling.
      const KORMathFunctionX* c2[3] = {nullptr, nullptr, nullptr};
      curve2->GetEquation(arc2.arc, c2[0], c2[1], c2[2]);
      if (!limitsGiven && KORArcsApart(c1, KORMathInterval(iLow1, iHigh1), c2, KORMathInterval(arc2.low, arc2.high),
                                       _tolerance))
        continue;
      KORMinimizeArcPair(curve1, iArc1, c1, curve2, arc2.arc, KORMathInterval2D(iLow1, iHigh1, arc2.low, arc2.high),
                         options, minima, [&](const KORCrvParam& iP1, const KORCrvParam& iP2) {
                           if (_fastIntersection &&
                               !(IsInsideArc(0, iP1, iLow1, iHigh1) && IsInsideArc(1, iP2, arc2.low, arc2.high)))
                             return;
                           if (KeepSolutionOnCurve(0, iP1) && KeepSolutionOnCurve(1, iP2))
                             AppendPoint(iP1.GetParam(), iP2.GetParam());
                         });
    }
  });
}
