// The closed-surface treatment of the curve/surface intersection's results: the twins of points and
// of a confusion lying on the seam of a surface closed over the searched limits.
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

void KORIntersectionCrvSurMk2::ClosedSurfacesTreatment()
{
  TreatSeam(true);
  TreatSeam(false);
}

void KORIntersectionCrvSurMk2::TreatSeam(bool iAlongU)
{
  if (!(iAlongU ? _representation->IsClosedU() : _representation->IsClosedV()))
    return;
  double limits[4], period[4];
  _surLimits.GetExtremities(limits[0], limits[1], limits[2], limits[3]);
  KORSurLimits maxLimits;
  _representation->GetMaxLimits(maxLimits);
  maxLimits.GetExtremities(period[0], period[1], period[2], period[3]);
  const int axis = iAlongU ? 0 : 1;
  const double width = limits[axis + 2] - limits[axis];
  const double low = period[axis];
  const double high = period[axis + 2];
  if (std::fabs(width - (high - low)) >= (width + 1.0) * KOREpsg)
    return;
  const auto onSeam = [](double iValue, double iSeam) { return std::fabs(iValue - iSeam) < KOREpsg; };
  const std::size_t count = _points.size();
  for (std::size_t k = 0; k < count; ++k)
  {
    double uv[2];
    _points[k].GetSurParam().GetParams(uv[0], uv[1]);
    if (!onSeam(uv[axis], low) && !onSeam(uv[axis], high))
      continue;
    uv[axis] = low + high - uv[axis];
    const KORVirtualCrvParam curveParam = _points[k].GetCurveParam();
    // A search that already gave both sides needs no twin.
    const auto isTwin = [&](const KORIntersectionCrvSurMk2Result& iOther)
    {
      double other[2];
      iOther.GetSurParam().GetParams(other[0], other[1]);
      return iOther.GetCurveParam().arc == curveParam.arc &&
             std::fabs(iOther.GetCurveParam().value - curveParam.value) < KOREpsg &&
             std::fabs(other[0] - uv[0]) < KOREpsg && std::fabs(other[1] - uv[1]) < KOREpsg;
    };
    if (std::none_of(_points.begin(), _points.end(), isTwin))
      StorePoint(curveParam, KORSurParamAt(*_surface, uv[0], uv[1]));
  }
  // A single straight confusion along the seam has its twin on the other side.
  if (_curves.size() != 1 || _curves[0]->GetNumberOfPoints() != 2)
    return;
  const KORIntersectionCrvSurMk2ConfResult& confusion = *_curves[0];
  const int index = axis + 1;
  if (std::fabs(confusion.GetVector(0)[index]) >= KOREpsg || std::fabs(confusion.GetVector(1)[index]) >= KOREpsg)
    return;
  const double first = confusion.GetPoint(0)[index];
  const double last = confusion.GetPoint(1)[index];
  double other = 0.0;
  if (onSeam(first, low) && onSeam(last, low))
    other = high;
  else if (onSeam(first, high) && onSeam(last, high))
    other = low;
  else
    return;
  KORMathSetOfPointsNDWithVectors twin(confusion);
  for (long k = 0; k < 2; ++k)
  {
    double point[3] = {confusion.GetPoint(k)[0], confusion.GetPoint(k)[1], confusion.GetPoint(k)[2]};
    point[index] = other;
    twin.SetPoint(k, point);
  }
  StoreConfusion(twin, 0);
}
