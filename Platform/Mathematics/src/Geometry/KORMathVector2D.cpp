#include "KORMathVector2D.h"

#include "KORClassNameMacros.h"


#include <cmath>

KORImplementRootIsA(KORMathVector2D)

void KORMathVector2D::GetCoord(double& oX, double& oY) const
{
  oX = _x;
  oY = _y;
}

void KORMathVector2D::SetCoord(double iX, double iY)
{
  _x = iX;
  _y = iY;
}

double KORMathVector2D::Norm() const { return std::sqrt(SquareNorm()); }

double KORMathVector2D::Normalize()
{
  const double norm = Norm();
  if (norm > 0.)
  {
    _x /= norm;
    _y /= norm;
  }
  return norm;
}

bool KORMathVector2D::IsParallel(const KORMathVector2D& iOther, double iTolerance) const
{
  return std::fabs(*this ^ iOther) <= iTolerance * Norm() * iOther.Norm();
}

bool KORMathVector2D::IsOrthogonal(const KORMathVector2D& iOther, double iTolerance) const
{
  return std::fabs(*this * iOther) <= iTolerance * Norm() * iOther.Norm();
}

double KORMathVector2D::GetAngleTo(const KORMathVector2D& iOther) const
{
  const double angle = std::atan2(*this ^ iOther, *this * iOther);
  return angle < 0. ? angle + KOR2PI : angle;
}

double KORMathVector2D::AngleTo(const KORMathVector2D& iOther) const
{
  const double angle = std::atan2(*this ^ iOther, *this * iOther);
  return (angle == -KORPI ? KORPI : angle) * KORRadianToDegree;
}

KORMathVector2D& KORMathVector2D::operator+=(const KORMathVector2D& iOther) { return *this = *this + iOther; }
KORMathVector2D& KORMathVector2D::operator-=(const KORMathVector2D& iOther) { return *this = *this - iOther; }
KORMathVector2D& KORMathVector2D::operator*=(double iFactor) { return *this = iFactor * *this; }
KORMathVector2D& KORMathVector2D::operator/=(double iDivisor) { return *this = *this / iDivisor; }
