#include "KORMathBox.h"

#include "KORClassNameMacros.h"
#include "KORMathLine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
double Coordinate(const KORMathPoint& iPoint, int iAxis)
{
  return iAxis == 0 ? iPoint.GetX() : (iAxis == 1 ? iPoint.GetY() : iPoint.GetZ());
}
double Coordinate(const KORMathVector& iVector, int iAxis)
{
  return iAxis == 0 ? iVector.GetX() : (iAxis == 1 ? iVector.GetY() : iVector.GetZ());
}
} // namespace

KORMathBox::KORMathBox(double iXMin, double iYMin, double iZMin, double iXMax, double iYMax, double iZMax)
  : _low{iXMin, iYMin, iZMin}, _high{iXMax, iYMax, iZMax}
{
}

KORMathBox::KORMathBox(const KORMathPoint& iP1, const KORMathPoint& iP2)
{
  AddInside(iP1);
  AddInside(iP2);
}

KORImplementRootIsA(KORMathBox)

void KORMathBox::SetExtremities(double iXMin, double iYMin, double iZMin, double iXMax, double iYMax, double iZMax)
{
  *this = KORMathBox(iXMin, iYMin, iZMin, iXMax, iYMax, iZMax);
}

void KORMathBox::GetExtremities(double& oXMin, double& oYMin, double& oZMin, double& oXMax, double& oYMax,
                                double& oZMax) const
{
  oXMin = _low[0];
  oYMin = _low[1];
  oZMin = _low[2];
  oXMax = _high[0];
  oYMax = _high[1];
  oZMax = _high[2];
}

void KORMathBox::GetExtremities(KORMathPoint& oLow, KORMathPoint& oHigh) const
{
  oLow = GetLow();
  oHigh = GetHigh();
}

KORMathPoint KORMathBox::GetCenter() const { return 0.5 * (GetLow() + GetHigh()); }

void KORMathBox::GetCorners(KORMathPoint oCorners[8]) const
{
  for (int i = 0; i < 8; ++i)
    oCorners[i].SetCoord((i & 1) ? _high[0] : _low[0], (i & 2) ? _high[1] : _low[1], (i & 4) ? _high[2] : _low[2]);
}

double KORMathBox::GetDiagonalLength() const { return IsEmpty() ? 0. : GetLow().DistanceTo(GetHigh()); }

bool KORMathBox::IsEmpty() const { return _low[0] > _high[0] || _low[1] > _high[1] || _low[2] > _high[2]; }

void KORMathBox::SetToEmpty() { *this = KORMathBox(); }

void KORMathBox::AddInside(const KORMathPoint& iPoint)
{
  AddInside(KORMathBox(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ(), iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()));
}

void KORMathBox::AddInside(const KORMathBox& iBox)
{
  if (iBox.IsEmpty())
    return;
  if (IsEmpty())
  {
    *this = iBox;
    return;
  }
  for (int axis = 0; axis < 3; ++axis)
  {
    _low[axis] = std::min(_low[axis], iBox._low[axis]);
    _high[axis] = std::max(_high[axis], iBox._high[axis]);
  }
}

void KORMathBox::SetToIntersection(const KORMathBox& iBox)
{
  if (IsEmpty() || iBox.IsEmpty())
  {
    SetToEmpty();
    return;
  }
  for (int axis = 0; axis < 3; ++axis)
  {
    _low[axis] = std::max(_low[axis], iBox._low[axis]);
    _high[axis] = std::min(_high[axis], iBox._high[axis]);
  }
  if (IsEmpty())
    SetToEmpty();
}

void KORMathBox::Inflate(double iDistance)
{
  if (IsEmpty())
    return;
  for (int axis = 0; axis < 3; ++axis)
  {
    _low[axis] -= iDistance;
    _high[axis] += iDistance;
  }
  if (IsEmpty())
    SetToEmpty();
}

void KORMathBox::LocalScale(double iFactor)
{
  if (IsEmpty())
    return;
  for (int axis = 0; axis < 3; ++axis)
  {
    const double middle = 0.5 * (_low[axis] + _high[axis]);
    const double half = 0.5 * (_high[axis] - _low[axis]) * std::fabs(iFactor);
    _low[axis] = middle - half;
    _high[axis] = middle + half;
  }
}

bool KORMathBox::IsContaining(const KORMathPoint& iPoint, double iTolerance) const
{
  if (IsEmpty())
    return false;
  for (int axis = 0; axis < 3; ++axis)
  {
    const double value = Coordinate(iPoint, axis);
    if (value < _low[axis] - iTolerance || value > _high[axis] + iTolerance)
      return false;
  }
  return true;
}

bool KORMathBox::IsContaining(const KORMathBox& iBox, double iTolerance) const
{
  return !iBox.IsEmpty() && IsContaining(iBox.GetLow(), iTolerance) && IsContaining(iBox.GetHigh(), iTolerance);
}

bool KORMathBox::IsIntersecting(const KORMathBox& iBox, double iTolerance) const
{
  if (IsEmpty() || iBox.IsEmpty())
    return false;
  for (int axis = 0; axis < 3; ++axis)
    if (iBox._low[axis] > _high[axis] + iTolerance || iBox._high[axis] < _low[axis] - iTolerance)
      return false;
  return true;
}

bool KORMathBox::IsIntersecting(const KORMathPoint& iP1, const KORMathPoint& iP2) const
{
  double low = 0.;
  double high = 1.;
  return ClipSegment(iP1, iP2 - iP1, low, high);
}

bool KORMathBox::IsIntersecting(const KORMathLine& iLine) const
{
  double low = -DBL_MAX;
  double high = DBL_MAX;
  return ClipSegment(iLine.GetOrigin(), iLine.GetVector(), low, high);
}

double KORMathBox::SquareDistanceTo(const KORMathPoint& iPoint) const
{
  if (IsEmpty())
    return KORMathInfinite;
  double squareDistance = 0.;
  for (int axis = 0; axis < 3; ++axis)
  {
    const double value = Coordinate(iPoint, axis);
    const double outside = std::max({_low[axis] - value, value - _high[axis], 0.});
    squareDistance += outside * outside;
  }
  return squareDistance;
}

bool KORMathBox::ClipSegment(const KORMathPoint& iOrigin, const KORMathVector& iVector, double& ioLow,
                             double& ioHigh) const
{
  if (IsEmpty())
    return false;
  for (int axis = 0; axis < 3; ++axis)
  {
    const double origin = Coordinate(iOrigin, axis);
    const double step = Coordinate(iVector, axis);
    if (step == 0.)
    {
      if (origin < _low[axis] || origin > _high[axis])
        return false;
      continue;
    }
    const double t1 = (_low[axis] - origin) / step;
    const double t2 = (_high[axis] - origin) / step;
    ioLow = std::max(ioLow, std::min(t1, t2));
    ioHigh = std::min(ioHigh, std::max(t1, t2));
    if (ioLow > ioHigh)
      return false;
  }
  return true;
}
