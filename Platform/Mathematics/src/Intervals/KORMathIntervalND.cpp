#include "KORMathIntervalND.h"

#include <algorithm>

namespace
{
// Position along prev -> next where a coordinate reaches iLimit; 0 when prev is already past it.
double CrossingFraction(double iPrevious, double iNext, double iLimit)
{
  const double step = iNext - iPrevious;
  const double fraction = (iLimit - iPrevious) / step;
  return std::clamp(fraction, 0.0, 1.0);
}
} // namespace

KORMathIntervalND::KORMathIntervalND(long iDimension) : _axes(static_cast<size_t>(std::max(iDimension, 0L)))
{
}

KORMathIntervalND::KORMathIntervalND(long iDimension, const double* iMins, const double* iMaxs)
  : KORMathIntervalND(iDimension)
{
  for (size_t axis = 0; axis < _axes.size(); ++axis)
  {
    _axes[axis].SetLow(iMins[axis]);
    _axes[axis].SetHigh(iMaxs[axis]);
  }
}

double KORMathIntervalND::Width() const
{
  double width = 0.0;
  for (const KORMathInterval& axis : _axes)
    width = std::max(width, axis.Width());
  return width;
}

void KORMathIntervalND::GetMiddle(double* oMiddle) const
{
  for (size_t axis = 0; axis < _axes.size(); ++axis)
    oMiddle[axis] = _axes[axis].Middle();
}

bool KORMathIntervalND::ContainsPoint(const double* iPoint, double iTolerance) const
{
  for (size_t axis = 0; axis < _axes.size(); ++axis)
    if (!_axes[axis].IsContaining(iPoint[axis], iTolerance))
      return false;
  return true;
}

void KORMathIntervalND::GetNearestPoint(const double* iPoint, double* oNearest) const
{
  for (size_t axis = 0; axis < _axes.size(); ++axis)
    oNearest[axis] = std::max(_axes[axis].GetLow(), std::min(iPoint[axis], _axes[axis].GetHigh()));
}

void KORMathIntervalND::ExtendToPoint(const double* iPoint)
{
  for (size_t axis = 0; axis < _axes.size(); ++axis)
    _axes[axis].ExtendToPoint(iPoint[axis]);
}

bool KORMathIntervalND::Intersection(const double* iPrevious, const double* iNext, double& oFraction,
                                     long& oBound) const
{
  oFraction = 1.0;
  oBound = -1;
  for (size_t axis = 0; axis < _axes.size(); ++axis)
  {
    const KORMathInterval& range = _axes[axis];
    const bool belowMin = iNext[axis] < range.GetLow();
    if (!belowMin && iNext[axis] <= range.GetHigh())
      continue;
    const double limit = belowMin ? range.GetLow() : range.GetHigh();
    const double fraction = CrossingFraction(iPrevious[axis], iNext[axis], limit);
    if (oBound < 0 || fraction < oFraction)
    {
      oFraction = fraction;
      oBound = 2 * static_cast<long>(axis) + (belowMin ? 0 : 1);
    }
  }
  return oBound >= 0;
}
