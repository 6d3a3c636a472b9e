#include "KORMathCircleArc2D.h"

#include "KORClassNameMacros.h"
#include "KORMathConstants.h"

#include <cmath>

namespace
{
double AngleOf(const KORMathVector2D& iV)
{
  const double angle = std::atan2(iV.GetY(), iV.GetX());
  return angle < 0. ? angle + KOR2PI : angle;
}
} // namespace

KORMathCircleArc2D::KORMathCircleArc2D(const KORMathPoint2D& iFirst, const KORMathPoint2D& iMiddle,
                                       const KORMathPoint2D& iLast)
{
  Set(iFirst, iMiddle, iLast);
}

KORImplementRootIsA(KORMathCircleArc2D)

int KORMathCircleArc2D::Set(const KORMathPoint2D& iFirst, const KORMathPoint2D& iMiddle, const KORMathPoint2D& iLast)
{
  *this = KORMathCircleArc2D();
  _center = iFirst;
  const KORMathVector2D a = iMiddle - iFirst;
  const KORMathVector2D b = iLast - iFirst;
  const double cross = a ^ b;
  // Collinear within the library's smallest angle: the circle would lie beyond any model.
  if (std::fabs(cross) <= KOREpsg * a.Norm() * b.Norm())
    return 0;

  // Centre from the perpendicular bisectors, solved relative to the first point.
  const double aa = a.SquareNorm();
  const double bb = b.SquareNorm();
  const KORMathVector2D toCenter((b.GetY() * aa - a.GetY() * bb) / (2. * cross),
                                 (a.GetX() * bb - b.GetX() * aa) / (2. * cross));
  _center = iFirst + toCenter;
  _radius = toCenter.Norm();
  _sense = cross > 0. ? 1 : -1;

  const KORMathPoint2D& start = _sense > 0 ? iFirst : iLast;
  const KORMathPoint2D& end = _sense > 0 ? iLast : iFirst;
  _startAngle = AngleOf(start - _center);
  _endAngle = AngleOf(end - _center);
  if (_endAngle <= _startAngle)
    _endAngle += KOR2PI;
  return 1;
}

int KORMathCircleArc2D::GetArc(double& oRadius, double& oStartAngle, double& oEndAngle, KORMathPoint2D& oCenter) const
{
  oRadius = _radius;
  oStartAngle = _startAngle;
  oEndAngle = _endAngle;
  oCenter = _center;
  return IsValid() ? 1 : 0;
}

KORMathPoint2D KORMathCircleArc2D::EvalPoint(double iAngle) const
{
  return _center + _radius * KORMathVector2D(std::cos(iAngle), std::sin(iAngle));
}
