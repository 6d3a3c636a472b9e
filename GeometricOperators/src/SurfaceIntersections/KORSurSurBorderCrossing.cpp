#include "SurfaceIntersections/KORSurSurBorderCrossing.h"

#include "Frame/KORCurveTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval2D.h"
#include "KORMathLine.h"
#include "KORMathMinimizeXY.h"
#include "KORMathPoint.h"
#include "KORMathSquareDistXYs.h"
#include "KORMathVector.h"

#include <algorithm>
#include <cmath>

namespace
{
// A border curve read through its global equation over its limits.
struct BorderSamples
{
  const KORMathFunctionX* equation[3] = {nullptr, nullptr, nullptr};
  double low = 0.0;
  double high = 0.0;
  KORMathPoint points[3];
  long count = 0;

  BorderSamples(const KORCurve& iCurve, long iCount) : count(iCount)
  {
    iCurve.GetGlobalEquation(equation[0], equation[1], equation[2]);
    KORCrvLimits limits;
    iCurve.GetLimits(limits);
    limits.GetExtremities(low, high);
    for (long i = 0; i < count; ++i)
      points[i] = PointAt(low + (high - low) * double(i) / double(count - 1));
  }
  KORMathPoint PointAt(double iT) const
  {
    return KORMathPoint(equation[0]->Eval(iT), equation[1]->Eval(iT), equation[2]->Eval(iT));
  }
  KORMathVector TangentAt(double iT) const
  {
    return KORMathVector(equation[0]->EvalFirstDeriv(iT), equation[1]->EvalFirstDeriv(iT),
                         equation[2]->EvalFirstDeriv(iT));
  }
  KORMathVector SecondDerivAt(double iT) const
  {
    return KORMathVector(equation[0]->EvalSecondDeriv(iT), equation[1]->EvalSecondDeriv(iT),
                         equation[2]->EvalSecondDeriv(iT));
  }
  bool IsDegenerate(double iSquareResolution) const
  {
    return (points[1] - points[0]).SquareNorm() < iSquareResolution;
  }
};

// The centre, normal and radius of a border circle, read from its point and derivatives at its start
// (a circle runs at constant speed: the radius is |p'|^2 / |p''|, the centre lies along p''), and
// checked on its three samples; false when they do not describe it.
struct CircleShape
{
  KORMathPoint centre;
  KORMathVector normal;
  double radius = 0.0;
};

bool ShapeOfCircle(const BorderSamples& iCircle, CircleShape& oShape)
{
  const KORMathVector first = iCircle.TangentAt(iCircle.low);
  const KORMathVector second = iCircle.SecondDerivAt(iCircle.low);
  const double speed2 = first.SquareNorm();
  const double bend2 = second.SquareNorm();
  if (!(speed2 > 0.0) || !(bend2 > 0.0) || !std::isfinite(speed2 * bend2))
    return false;
  oShape.radius = speed2 / std::sqrt(bend2);
  oShape.centre = iCircle.points[0] + (speed2 / bend2) * second;
  oShape.normal = first ^ second;
  const double normal = oShape.normal.Norm();
  if (!(normal > 0.0))
    return false;
  oShape.normal = (1.0 / normal) * oShape.normal;
  const double allowed = 1e-10 * (oShape.radius + KORMathVector(oShape.centre - KORMathPoint()).Norm());
  for (long i = 0; i < iCircle.count; ++i)
  {
    const KORMathVector offset = iCircle.points[i] - oShape.centre;
    if (!(std::fabs(offset.Norm() - oShape.radius) <= allowed) || !(std::fabs(offset * oShape.normal) <= allowed))
      return false;
  }
  return true;
}

// Whether the distances from iCentre to the points of iCircle all stay farther than iSlack from iRadius:
// then no point of iCircle comes within iSlack of the circle or sphere of that centre and radius.
bool CircleAvoidsRadius(const CircleShape& iCircle, const KORMathPoint& iCentre, double iRadius, double iSlack)
{
  const KORMathVector offset = iCircle.centre - iCentre;
  const double along = offset * iCircle.normal;
  const double base = offset.SquareNorm() + iCircle.radius * iCircle.radius;
  const double swing = 2.0 * iCircle.radius * std::sqrt(std::max(offset.SquareNorm() - along * along, 0.0));
  const double nearest = std::sqrt(std::max(base - swing, 0.0));
  const double farthest = std::sqrt(base + swing);
  return iRadius < nearest - iSlack || iRadius > farthest + iSlack;
}

// Whether the segment from iFrom to iTo keeps farther than iSlack from the circle: off its plane on
// one side, or at distances from its centre all away from its radius.
bool SegmentAvoidsCircle(const KORMathPoint& iFrom, const KORMathPoint& iTo, const CircleShape& iCircle,
                         double iSlack)
{
  const double height1 = (iFrom - iCircle.centre) * iCircle.normal;
  const double height2 = (iTo - iCircle.centre) * iCircle.normal;
  if ((height1 > iSlack && height2 > iSlack) || (height1 < -iSlack && height2 < -iSlack))
    return true;
  const KORMathVector along = iTo - iFrom;
  const double length2 = along.SquareNorm();
  const double ratio = length2 > 0.0 ? std::clamp(((iCircle.centre - iFrom) * along) / length2, 0.0, 1.0) : 0.0;
  const double nearest = (iFrom + ratio * along - iCircle.centre).Norm();
  const double farthest = std::max((iFrom - iCircle.centre).Norm(), (iTo - iCircle.centre).Norm());
  return iCircle.radius < nearest - iSlack || iCircle.radius > farthest + iSlack;
}

// A line's samples run along the segment between its ends.
bool IsStraight(const BorderSamples& iLine)
{
  const KORMathVector chord = iLine.points[iLine.count - 1] - iLine.points[0];
  const double allowed = 1e-10 * (1.0 + chord.Norm() + KORMathVector(iLine.points[0] - KORMathPoint()).Norm());
  for (long i = 1; i + 1 < iLine.count; ++i)
  {
    const double ratio = double(i) / double(iLine.count - 1);
    if (!((iLine.points[i] - (iLine.points[0] + ratio * chord)).Norm() <= allowed))
      return false;
  }
  return true;
}

// A closed-form screen for a pair of circles, or a circle and a line: true when no point of one comes
// within the resolution of the other (with a margin for the rounding of the shapes), where the
// closest-point search would find no crossing either. False when it cannot tell.
bool BordersStayApart(const KORCurve& iCurve1, const BorderSamples& iFirst, const KORCurve& iCurve2,
                      const BorderSamples& iSecond, double iResolution)
{
  using namespace KORCurveTypeCode;
  const bool circle1 = iCurve1.IsATypeOf(Circle);
  const bool circle2 = iCurve2.IsATypeOf(Circle);
  const bool line1 = !circle1 && iCurve1.IsATypeOf(Line);
  const bool line2 = !circle2 && iCurve2.IsATypeOf(Line);
  if (!(circle1 || line1) || !(circle2 || line2) || (line1 && line2))
    return false;
  CircleShape shapes[2];
  if ((circle1 && !ShapeOfCircle(iFirst, shapes[0])) || (circle2 && !ShapeOfCircle(iSecond, shapes[1])))
    return false;
  const auto scale = [](const KORMathPoint& iPoint) { return KORMathVector(iPoint - KORMathPoint()).Norm(); };
  if (circle1 && circle2)
  {
    const double slack = iResolution + 1e-9 * (1.0 + scale(shapes[0].centre) + scale(shapes[1].centre) +
                                               shapes[0].radius + shapes[1].radius);
    return CircleAvoidsRadius(shapes[1], shapes[0].centre, shapes[0].radius, slack);
  }
  const BorderSamples& line = line1 ? iFirst : iSecond;
  const CircleShape& circle = shapes[line1 ? 1 : 0];
  if (!IsStraight(line))
    return false;
  const KORMathPoint& from = line.points[0];
  const KORMathPoint& to = line.points[line.count - 1];
  const double slack = iResolution + 1e-9 * (1.0 + scale(from) + scale(to) + scale(circle.centre) + circle.radius);
  return SegmentAvoidsCircle(from, to, circle, slack);
}

// The closest pair of segments of the two polylines whose feet lie on both segments: their ratios
// along each polyline, false when no pair has such feet.
bool ClosestSegments(const BorderSamples& iFirst, const BorderSamples& iSecond, double& oRatio1, double& oRatio2,
                     double& oDistance)
{
  oDistance = 1e20;
  bool found = false;
  for (long i = 0; i + 1 < iFirst.count; ++i)
  {
    const KORMathLine line1(iFirst.points[i], iFirst.points[i + 1]);
    for (long j = 0; j + 1 < iSecond.count; ++j)
    {
      const KORMathLine line2(iSecond.points[j], iSecond.points[j + 1]);
      double s = 0.0;
      double t = 0.0;
      double distance = 0.0;
      if (line1.DistanceTo(line2, s, t, &distance) != 1 || s < 0.0 || s > 1.0 || t < 0.0 || t > 1.0 ||
          !(distance < oDistance))
        continue;
      oDistance = distance;
      oRatio1 = (double(i) + s) / double(iFirst.count - 1);
      oRatio2 = (double(j) + t) / double(iSecond.count - 1);
      found = true;
    }
  }
  return found;
}
} // namespace

bool KORCrossBorderCurves(const KORCurve* iCurve1, const KORCurve* iCurve2, double iResolution, KORCrvParam& oParam1,
                          KORCrvParam& oParam2)
{
  using namespace KORCurveTypeCode;
  if (!iCurve1 || !iCurve2)
    return false;
  const bool lines = iCurve1->IsATypeOf(Line) && iCurve2->IsATypeOf(Line);
  const long count = lines ? 2 : 3;
  const BorderSamples first(*iCurve1, count);
  const BorderSamples second(*iCurve2, count);
  const double squareResolution = iResolution * iResolution;
  if (first.IsDegenerate(squareResolution) || second.IsDegenerate(squareResolution) ||
      BordersStayApart(*iCurve1, first, *iCurve2, second, iResolution))
    return false;
  double ratio1 = 0.0;
  double ratio2 = 0.0;
  double distance = 0.0;
  if (!ClosestSegments(first, second, ratio1, ratio2, distance))
    return false;
  KORCrvLimits limits1;
  KORCrvLimits limits2;
  iCurve1->GetLimits(limits1);
  iCurve2->GetLimits(limits2);
  if (lines)
  {
    oParam1 = KORCrvParam(ratio1, limits1);
    oParam2 = KORCrvParam(ratio2, limits2);
    return distance < iResolution;
  }
  const KORMathSquareDistXYs squareDistance(3, first.equation, second.equation);
  KORMathMinimizeXY minimizer(&squareDistance);
  double t[2] = {first.low + ratio1 * (first.high - first.low), second.low + ratio2 * (second.high - second.low)};
  minimizer.MinimizeNewton(t, KORMathInterval2D(first.low, first.high, second.low, second.high));
  if (!(squareDistance.Eval(t[0], t[1]) < squareResolution))
    return false;
  const KORMathVector tangent1 = first.TangentAt(t[0]);
  const KORMathVector tangent2 = second.TangentAt(t[1]);
  if ((tangent1 ^ tangent2).SquareNorm() < 1e-4 * tangent1.SquareNorm() * tangent2.SquareNorm())
    return false;
  iCurve1->CreateParam(t[0], oParam1);
  iCurve2->CreateParam(t[1], oParam2);
  return true;
}
