#include "KORMathBox2D.h"

#include "KORClassNameMacros.h"


#include <algorithm>

KORMathBox2D::KORMathBox2D(double iXMin, double iYMin, double iXMax, double iYMax)
  : _xMin(iXMin), _yMin(iYMin), _xMax(iXMax), _yMax(iYMax)
{
}

KORImplementRootIsA(KORMathBox2D)

void KORMathBox2D::SetExtremities(double iXMin, double iYMin, double iXMax, double iYMax)
{
  *this = KORMathBox2D(iXMin, iYMin, iXMax, iYMax);
}

void KORMathBox2D::GetExtremities(double& oXMin, double& oYMin, double& oXMax, double& oYMax) const
{
  oXMin = _xMin;
  oYMin = _yMin;
  oXMax = _xMax;
  oYMax = _yMax;
}

void KORMathBox2D::SetToEmpty() { *this = KORMathBox2D(); }

void KORMathBox2D::AddInside(const KORMathPoint2D& iPoint)
{
  AddInside(KORMathBox2D(iPoint.GetX(), iPoint.GetY(), iPoint.GetX(), iPoint.GetY()));
}

void KORMathBox2D::AddInside(const KORMathBox2D& iBox)
{
  if (iBox.IsEmpty())
    return;
  if (IsEmpty())
  {
    *this = iBox;
    return;
  }
  _xMin = std::min(_xMin, iBox._xMin);
  _yMin = std::min(_yMin, iBox._yMin);
  _xMax = std::max(_xMax, iBox._xMax);
  _yMax = std::max(_yMax, iBox._yMax);
}

void KORMathBox2D::SetToIntersection(const KORMathBox2D& iBox)
{
  if (IsEmpty() || iBox.IsEmpty())
  {
    SetToEmpty();
    return;
  }
  _xMin = std::max(_xMin, iBox._xMin);
  _yMin = std::max(_yMin, iBox._yMin);
  _xMax = std::min(_xMax, iBox._xMax);
  _yMax = std::min(_yMax, iBox._yMax);
  if (IsEmpty())
    SetToEmpty();
}

void KORMathBox2D::Inflate(double iDistance)
{
  if (IsEmpty())
    return;
  _xMin -= iDistance;
  _yMin -= iDistance;
  _xMax += iDistance;
  _yMax += iDistance;
  if (IsEmpty())
    SetToEmpty();
}

bool KORMathBox2D::IsContaining(const KORMathPoint2D& iPoint, double iTolerance) const
{
  return !IsEmpty() && iPoint.GetX() >= _xMin - iTolerance && iPoint.GetX() <= _xMax + iTolerance &&
         iPoint.GetY() >= _yMin - iTolerance && iPoint.GetY() <= _yMax + iTolerance;
}

bool KORMathBox2D::IsIntersecting(const KORMathBox2D& iBox, double iTolerance) const
{
  return !IsEmpty() && !iBox.IsEmpty() && iBox._xMin <= _xMax + iTolerance && iBox._xMax >= _xMin - iTolerance &&
         iBox._yMin <= _yMax + iTolerance && iBox._yMax >= _yMin - iTolerance;
}

int KORMathBox2D::Project(KORMathPoint2D& ioPoint) const
{
  if (IsEmpty() || IsContaining(ioPoint))
    return 0;
  ioPoint.SetCoord(std::clamp(ioPoint.GetX(), _xMin, _xMax), std::clamp(ioPoint.GetY(), _yMin, _yMax));
  return 1;
}
