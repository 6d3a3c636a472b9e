// Returning points of closed loops.
#include "KORIntersectionSurSurGen.h"

#include "KORMathSetOfPointsND.h"
#include "SurfaceIntersections/KORReturningPointSearch.h"

void KORIntersectionSurSurGen::ComputeReturningPoints()
{
  if (!IsReturningPoint())
    return;
  KORMathSetOfPointsND points(4);
  KORSearchReturningPoints(*_representations[0], _domains[0], *_representations[1], _domains[1], &_searchBox,
                           _resolution, points);
  for (long k = 0; k < points.GetNumberOfPoints(); ++k)
    StorePointSolution(points.GetPoint(k), 1);
}

long KORIntersectionSurSurGen::IsReturningPoint() const
{
  // Three curves or a confused face already give the marching starts on every component worth it.
  if (_curves.GetCount() >= 3 || _loops.GetCount() > 0)
    return 0;
  return KORReturningPointsMayExist(*_representations[0], *_representations[1], _resolution);
}
