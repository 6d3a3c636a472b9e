#include "KORMathInterval2D.h"

#include <algorithm>

double KORMathInterval2D::Width() const
{
  return std::max(_x.Width(), _y.Width());
}

void KORMathInterval2D::GetMiddle(double& oX, double& oY) const
{
  oX = _x.Middle();
  oY = _y.Middle();
}

bool KORMathInterval2D::IsContaining(double iX, double iY, double iTolerance) const
{
  return _x.IsContaining(iX, iTolerance) && _y.IsContaining(iY, iTolerance);
}

bool KORMathInterval2D::IsIncludedIn(const KORMathInterval2D& iOther) const
{
  return IsEmpty() || (_x.IsIncludedIn(iOther._x) && _y.IsIncludedIn(iOther._y));
}

KORMathInterval2D KORMathInterval2D::Intersection(const KORMathInterval2D& iOther) const
{
  return KORMathInterval2D(_x.Intersection(iOther._x), _y.Intersection(iOther._y));
}

void KORMathInterval2D::ExtendToPoint(double iX, double iY)
{
  _x.ExtendToPoint(iX);
  _y.ExtendToPoint(iY);
}
