#include "KORMathCircle.h"

#include "KORClassNameMacros.h"
#include "KORMathEllipseForm.h"
#include "KORMathFrame.h"
#include "KORMathInternal.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Points of the line O + t V within iTolerance of the circle: at most two, with their line
// parameters; a line tangent within the tolerance gives one point.
int LinePointsNearCircle(const KORMathLine& iLine, const KORMathCircle& iCircle, double iTolerance,
                         KORMathPoint oPoints[2])
{
  const KORMathVector v = iLine.GetVector();
  const KORMathDirection normal = iCircle.GetNormal();
  const KORMathPoint& center = iCircle.GetCenter();
  const double radius = iCircle.GetRadius();
  if (v.IsNull())
    return 0;
  if (!iLine.GetDirection().IsOrthogonal(normal))
  {
    // Crossing the circle's plane at one point.
    const double param = ((center - iLine.GetOrigin()) * normal) / (v * normal);
    const KORMathPoint point = iLine.EvalPoint(param);
    if (std::fabs(point.DistanceTo(center) - radius) > iTolerance)
      return 0;
    oPoints[0] = point;
    return 1;
  }
  if (std::fabs((iLine.GetOrigin() - center) * normal) > iTolerance)
    return 0;
  // In the plane: the foot of the centre, then the chord's half length either side.
  const KORMathPoint foot = iLine.EvalPoint(iLine.GetParam(center));
  const KORMathVector toFoot = (foot - center) - ((foot - center) * normal) * normal;
  const double distance = toFoot.Norm();
  if (distance > radius + iTolerance)
    return 0;
  if (distance >= radius - iTolerance)
  {
    oPoints[0] = foot;
    return 1;
  }
  const double halfChord = std::sqrt(radius * radius - distance * distance);
  oPoints[0] = foot - halfChord * iLine.GetDirection();
  oPoints[1] = foot + halfChord * iLine.GetDirection();
  return 2;
}

// Crossing points of two coplanar circles within iTolerance: at most two.
int CoplanarCirclePoints(const KORMathCircle& iCircle1, const KORMathCircle& iCircle2, double iTolerance,
                         KORMathPoint oPoints[2])
{
  const KORMathVector between = iCircle2.GetCenter() - iCircle1.GetCenter();
  const double distance = between.Norm();
  const double r1 = iCircle1.GetRadius();
  const double r2 = iCircle2.GetRadius();
  if (distance <= iTolerance || distance > r1 + r2 + iTolerance || distance < std::fabs(r1 - r2) - iTolerance)
    return 0;
  const KORMathDirection u(between);
  const double along = std::clamp((distance * distance + r1 * r1 - r2 * r2) / (2. * distance), -r1, r1);
  const double squareHeight = r1 * r1 - along * along;
  const KORMathPoint base = iCircle1.GetCenter() + along * u;
  if (squareHeight <= iTolerance * iTolerance)
  {
    oPoints[0] = base;
    return 1;
  }
  const KORMathVector side = std::sqrt(squareHeight) * KORMathDirection(iCircle1.GetNormal() ^ u);
  oPoints[0] = base - side;
  oPoints[1] = base + side;
  return 2;
}

// Keeps the candidate points that both curves reach within their ranges, sorted on the first
// parameter.
int KeepCommonPoints(const KORMathCurve& iCurve1, const KORMathCurve& iCurve2, const KORMathPoint* iPoints,
                     int iCount, double iLow1, double iHigh1, double iLow2, double iHigh2, double iTolerance,
                     double* oParams1, double* oParams2)
{
  int kept = 0;
  for (int i = 0; i < iCount; ++i)
  {
    double params1[2];
    double params2[2];
    if (iCurve1.GetParam(iPoints[i], params1, iTolerance, iLow1, iHigh1) == 0 ||
        iCurve2.GetParam(iPoints[i], params2, iTolerance, iLow2, iHigh2) == 0)
      continue;
    oParams1[kept] = params1[0];
    oParams2[kept] = params2[0];
    ++kept;
  }
  if (kept == 2 && oParams1[1] < oParams1[0])
  {
    std::swap(oParams1[0], oParams1[1]);
    std::swap(oParams2[0], oParams2[1]);
  }
  return kept;
}
} // namespace

KORMathCircle::KORMathCircle(const KORMathPoint& iCenter, const KORMathVector& iFirst, const KORMathVector& iSecond,
                             double iRadius, double iScale, double iShift)
  : _center(iCenter), _radius(iRadius), _scale(iScale), _shift(iShift)
{
  KORMathOrthonormalize(iFirst, iSecond, _first, _second);
}

KORImplementIsA(KORMathCircle, KORMathCurve)

KORMathCurve* KORMathCircle::Duplicate() const { return new KORMathCircle(*this); }

void KORMathCircle::GetDirections(KORMathDirection& oFirst, KORMathDirection& oSecond) const
{
  oFirst = _first;
  oSecond = _second;
}

KORMathPoint KORMathCircle::EvalPoint(double iParam) const
{
  return _center + KORMathEllipseForm<KORMathVector>(_radius * _first, _radius * _second, _scale, _shift).Eval(iParam);
}

int KORMathCircle::Project(const KORMathPoint& iPoint, double& oParam) const
{
  const KORMathVector w = iPoint - _center;
  const double x = w * _first;
  const double y = w * _second;
  if (_scale == 0. || std::hypot(x, y) <= KOREpsg * (w.Norm() + _radius))
    return 0;
  // The angle from the unit axes, defined whatever the radius.
  const double period = KOR2PI / std::fabs(_scale);
  oParam = std::fmod(KORMathEllipseForm<KORMathVector>(_first, _second, _scale, _shift).ParamOf(w), period);
  if (oParam < 0.)
    oParam += period;
  return 1;
}

int KORMathCircle::GetParam(const KORMathPoint& iPoint, double* oParams, double iTolerance, double iLow,
                            double iHigh) const
{
  if (_scale == 0.)
    return 0;
  const KORMathVector w = iPoint - _center;
  const double x = w * _first;
  const double y = w * _second;
  const double height = w * GetNormal();
  const double radial = std::hypot(x, y);
  if (std::hypot(height, radial - _radius) > iTolerance)
    return 0;
  double param = 0.;
  if (!Project(iPoint, param))
  {
    // On the axis within the tolerance of a tiny circle: every parameter fits, the first one serves.
    oParams[0] = iLow;
    return iLow <= iHigh ? 1 : 0;
  }
  const double paramTolerance = _radius > 0. ? iTolerance / (_radius * std::fabs(_scale)) : 0.;
  return ParamsOfAngle(_scale * param + _shift, iLow, iHigh, paramTolerance, oParams);
}

int KORMathCircle::ParamsOfAngle(double iAngle, double iLow, double iHigh, double iParamTolerance,
                                 double* oParams) const
{
  const double period = KOR2PI / std::fabs(_scale);
  const double base = (iAngle - _shift) / _scale;
  double param = base + std::ceil((iLow - iParamTolerance - base) / period) * period;
  int count = 0;
  for (; count < 2 && param <= iHigh + iParamTolerance; param += period)
    if (KORMathAcceptInRange(param, iLow, iHigh, iParamTolerance, oParams[count]))
      ++count;
  return count;
}

int Intersect(const KORMathLine& iLine, const KORMathCircle& iCircle, double iLow1, double iHigh1, double iLow2,
              double iHigh2, double iTolerance, double* oParams1, double* oParams2)
{
  KORMathPoint points[2];
  const int count = LinePointsNearCircle(iLine, iCircle, iTolerance, points);
  return KeepCommonPoints(iLine, iCircle, points, count, iLow1, iHigh1, iLow2, iHigh2, iTolerance, oParams1,
                          oParams2);
}

int Intersect(const KORMathCircle& iCircle1, const KORMathCircle& iCircle2, double iLow1, double iHigh1,
              double iLow2, double iHigh2, double iTolerance, double* oParams1, double* oParams2)
{
  const KORMathPlane plane1(iCircle1.GetCenter(), iCircle1.GetFirstDirection(), iCircle1.GetSecondDirection());
  const KORMathPlane plane2(iCircle2.GetCenter(), iCircle2.GetFirstDirection(), iCircle2.GetSecondDirection());
  KORMathPoint points[2];
  int count = 0;
  if (iCircle1.GetNormal().IsParallel(iCircle2.GetNormal()))
  {
    if (std::fabs(plane1.Distance(iCircle2.GetCenter())) > iTolerance)
      return 0;
    count = CoplanarCirclePoints(iCircle1, iCircle2, iTolerance, points);
  }
  else
  {
    KORMathLine common;
    if (Intersect(plane1, plane2, common) == 1)
      count = LinePointsNearCircle(common, iCircle1, iTolerance, points);
  }
  return KeepCommonPoints(iCircle1, iCircle2, points, count, iLow1, iHigh1, iLow2, iHigh2, iTolerance, oParams1,
                          oParams2);
}
