// Confusions of the curve/surface intersection: stretches of the curve lying on the surface, stored as
// curve results in (w, u, v).
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurface.h"

#include <cmath>

bool KORIntersectionCrvSurMk2::StoreConfusion(const KORMathSetOfPointsNDWithVectors& iSet, unsigned char iLinear)
{
  const long count = iSet.GetNumberOfPoints();
  if (count < 1)
    return false;
  const double* first = iSet.GetPoint(0);
  const double* last = iSet.GetPoint(count - 1);
  KORVirtualCrvParam firstParam;
  KORVirtualCrvParam lastParam;
  _curve.CreateParamFromGlobal(first[0], firstParam);
  _curve.CreateParamFromGlobal(last[0], lastParam);
  KORSurParam firstSurParam;
  _surface->CreateParam(first[1], first[2], firstSurParam);
  bool degenerate = count == 1 || _curve.AreConfused(firstParam, lastParam, _tolerance);
  if (!degenerate && count == 2)
  {
    KORSurParam lastSurParam;
    _surface->CreateParam(last[1], last[2], lastSurParam);
    KORConfusionPtOnSurPtOnSurMk2 confusion(firstSurParam, lastSurParam, _surface, _tolerance);
    confusion.Run();
    degenerate = confusion.GetConfusion() != 0;
  }
  else if (!degenerate)
  {
    // The length of the stretch on the surface, summed until it reaches the tolerance.
    double length = 0.;
    KORMathPoint previous = KORSurfacePointAt(*_surface, firstSurParam);
    for (long k = 1; k < count && length < _tolerance; ++k)
    {
      const double* point = iSet.GetPoint(k);
      const KORMathPoint current = KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, point[1], point[2]));
      length += (current - previous).Norm();
      previous = current;
    }
    degenerate = length < _tolerance;
  }
  if (degenerate)
  {
    StoreNearestPoint(iSet);
    return false;
  }
  _curves.push_back(std::make_unique<KORIntersectionCrvSurMk2ConfResult>(iSet, iLinear));
  return true;
}

// A stretch too short to be a confusion stands for a crossing or a contact: its point where the curve
// is nearest the surface, not an end, where a crossing's band lies a tolerance off it.
void KORIntersectionCrvSurMk2::StoreNearestPoint(const KORMathSetOfPointsNDWithVectors& iSet)
{
  const double* nearest = iSet.GetPoint(0);
  double nearestGap = HUGE_VAL;
  for (long k = 0; k < iSet.GetNumberOfPoints(); ++k)
  {
    const double* point = iSet.GetPoint(k);
    KORVirtualCrvParam param;
    _curve.CreateParamFromGlobal(point[0], param);
    KORMathPoint onCurve;
    _curve.EvalPoint(param, onCurve);
    const double gap = onCurve.DistanceTo(KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, point[1], point[2])));
    if (gap < nearestGap)
    {
      nearestGap = gap;
      nearest = point;
    }
  }
  StorePoint(nearest[0], KORSurParamAt(*_surface, nearest[1], nearest[2]));
}

bool KORIntersectionCrvSurMk2::StoreLinearConfusion(double iStartW, const KORSurParam& iStartParam, double iEndW,
                                                    const KORSurParam& iEndParam)
{
  const double start[3] = {iStartW, iStartParam.GetParamU(), iStartParam.GetParamV()};
  const double end[3] = {iEndW, iEndParam.GetParamU(), iEndParam.GetParamV()};
  double tangent[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
  const double norm = std::sqrt(tangent[0] * tangent[0] + tangent[1] * tangent[1] + tangent[2] * tangent[2]);
  if (norm > 0.)
    for (double& component : tangent)
      component /= norm;
  KORMathSetOfPointsNDWithVectors set(3, 2);
  set.AddPointWithVector(start, tangent);
  set.AddPointWithVector(end, tangent);
  return StoreConfusion(set, 1);
}
