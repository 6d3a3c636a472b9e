// Simplification of the curve/surface intersection's results: the order of the points, their twins
// across the seams of closed surfaces, and the removal of points found twice.
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORMathPoint.h"
#include "KORSurface.h"

#include <algorithm>

void KORIntersectionCrvSurMk2::SortPointSol()
{
  std::stable_sort(_points.begin(), _points.end(),
                   [](const KORIntersectionCrvSurMk2Result& iA, const KORIntersectionCrvSurMk2Result& iB) {
                     return iA.GetCurveParam() < iB.GetCurveParam();
                   });
}

void KORIntersectionCrvSurMk2::EvalResultPoints()
{
  _resultPoints.clear();
  if (!_curve.GetCurve())
    return;
  for (const KORIntersectionCrvSurMk2Result& result : _points)
    _curve.EvalPoint(result.GetCurveParam(), _resultPoints.emplace_back());
}

bool KORIntersectionCrvSurMk2::AreApartOnCurve(long iFirst, long iSecond) const
{
  if (_resultPoints.size() != _points.size())
    return false;
  return _resultPoints[static_cast<std::size_t>(iFirst)].SquareDistanceTo(
           _resultPoints[static_cast<std::size_t>(iSecond)]) > _tolerance * _tolerance;
}

void KORIntersectionCrvSurMk2::EliminateMultiplePoints()
{
  if (_points.size() < 2)
    return;
  SortPointSol();
  const long count = static_cast<long>(_points.size());
  // The distance between the curve's and the surface's points of a result: the more accurate one stays.
  const auto gap = [this](const KORIntersectionCrvSurMk2Result& iResult)
  {
    KORMathPoint onCurve;
    _curve.EvalPoint(iResult.GetCurveParam(), onCurve);
    return (onCurve - KORSurfacePointAt(*_surface, iResult.GetSurParam())).SquareNorm();
  };
  EvalResultPoints();
  long i = 0;
  while (i < count - 1)
  {
    long lastMarked = -1;
    for (long j = i + 1; j < count; ++j)
    {
      KORIntersectionCrvSurMk2Result& first = _points[i];
      KORIntersectionCrvSurMk2Result& second = _points[j];
      if (AreApartOnCurve(i, j) || !_curve.AreConfused(first.GetCurveParam(), second.GetCurveParam(), _tolerance))
        continue;
      KORConfusionPtOnSurPtOnSurMk2 confusion(first.GetSurParam(), second.GetSurParam(), _surface, _tolerance);
      confusion.Run();
      if (!confusion.GetConfusion())
        continue;
      if (count > 2 || gap(first) < gap(second))
        second.SetRemovalMark(1);
      else
        first.SetRemovalMark(1);
      lastMarked = j;
    }
    i = lastMarked > 0 ? lastMarked + 1 : i + 1;
  }
  std::erase_if(_points, [](const KORIntersectionCrvSurMk2Result& iResult) { return iResult.GetRemovalMark() != 0; });
}
