// Returning points of closed loops, and contacts with a plane inside the domains.
#include "KORIntersectionSurSurGen.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORMathBox.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurface.h"
#include "SurfaceIntersections/KORPlaneContacts.h"
#include "SurfaceIntersections/KORReturningPointSearch.h"

namespace
{
// A surface touching a plane inside the domains, or passing it at a gap under the resolution, meets it
// at one point that neither a border nor a loop leads to.
void SurSurGenContactPoints(KORIntersectionSurSurGen& ioOperator)
{
  const bool planes[2] = {ioOperator.GetRepresentation(0)->IsATypeOf(KORSurfaceTypeCode::Plane) != 0,
                          ioOperator.GetRepresentation(1)->IsATypeOf(KORSurfaceTypeCode::Plane) != 0};
  if (planes[0] == planes[1])
    return;
  const long plane = planes[0] ? 0 : 1;
  const long other = 1 - plane;
  const KORSurface& planeRep = *ioOperator.GetRepresentation(plane);
  const KORSurface& otherRep = *ioOperator.GetRepresentation(other);
  const KORMathBox& searchBox = ioOperator.GetSearchBox();
  const double resolution = ioOperator.GetResolution();
  KORMathSetOfPointsND contacts(2);
  KORSearchPlaneContacts(planeRep, otherRep, ioOperator.GetWorkingDomain(other), resolution, contacts);
  for (long k = 0; k < contacts.GetNumberOfPoints(); ++k)
  {
    const double* uv = contacts.GetPoint(k);
    const KORMathPoint place = KORSurfacePointAt(otherRep, KORSurParamAt(otherRep, uv[0], uv[1]));
    if (!searchBox.IsEmpty() && !searchBox.IsContaining(place, resolution))
      continue;
    KORSurParam onPlane;
    planeRep.GetStartLimit(onPlane);
    if (planeRep.GetParam(place, onPlane, ioOperator.GetWorkingDomain(plane)) == KORSurface::KORNoSolution)
      continue;
    double x[4];
    x[2 * other] = uv[0];
    x[2 * other + 1] = uv[1];
    onPlane.GetParams(x[2 * plane], x[2 * plane + 1]);
    ioOperator.StorePointSolution(x, 1);
  }
}
} // namespace

void KORIntersectionSurSurGen::ComputeReturningPoints()
{
  if (!IsReturningPoint())
    return;
  KORMathSetOfPointsND points(4);
  KORSearchReturningPoints(*_representations[0], _domains[0], *_representations[1], _domains[1], &_searchBox,
                           _resolution, points);
  for (long k = 0; k < points.GetNumberOfPoints(); ++k)
    StorePointSolution(points.GetPoint(k), 1);
  SurSurGenContactPoints(*this);
}

long KORIntersectionSurSurGen::IsReturningPoint() const
{
  // Three curves or a confused face already give the marching starts on every component worth it.
  if (_curves.GetCount() >= 3 || _loops.GetCount() > 0)
    return 0;
  return KORReturningPointsMayExist(*_representations[0], *_representations[1], _resolution);
}

