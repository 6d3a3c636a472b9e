// Marching of the components whose curves are known in closed form: the circles of coaxial spheres, tori, cylinders and
// cones, straight tracks in the parameters, and the ellipses of crossing cylinders of one radius. The tracks' points are
// placed by the marching's step rule on the exact curves, from the same starts, so the run's choices (starts, order,
// cleaning) stay the marching's.
#include "KORIntersectionSurSurGen.h"

#include "KORCoaxialRevolutionPair.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "QuadricPairs/KORCrossingCylinderTracks.h"
#include "QuadricPairs/KORStraightTrack.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"
#include "SurfaceIntersections/KORSurSurMarchingSteps.h"

#include <cmath>

namespace
{
// A start or tangent read from the border points is on a circle to rounding; farther off, it is not.
constexpr double kOnCircle = 1e-10;

bool Near(double iA, double iB) { return std::fabs(iA - iB) <= kOnCircle * (1.0 + std::fabs(iB)); }

// The squared 3D gap between the middles of the two surfaces' points at x and y.
double SquareMiddleGap(const KORSurSurMarchingSupport& iSupport, const double* iX, const double* iY)
{
  KORMathPoint p;
  KORMathPoint q;
  KOREvalSurSurPoint(iSupport, iX, p);
  KOREvalSurSurPoint(iSupport, iY, q);
  return (p - q).SquareNorm();
}
} // namespace

bool KORIntersectionSurSurGen::MarchInClosedForm(const double* iX0, const double* iT0,
                                                 std::vector<KORMathSetOfPointsNDWithVectors>& oTracks)
{
  if (!_closedForm || _startingPointsMode != 0 || _reachBoundary[0] || _reachBoundary[1])
    return false;
  if (_coaxialState == CoaxialState::Unread)
  {
    const bool proven =
      _coaxial.Read(*_representations[0], _domains[0], *_representations[1], _domains[1], _resolution) &&
      _coaxial.GetURate(0) > 0.0 && _coaxial.GetURate(1) > 0.0;
    _coaxialState = proven ? CoaxialState::Proven : CoaxialState::Declined;
  }
  if (_coaxialState != CoaxialState::Proven)
    return MarchCrossingCylinders(iX0, iT0, oTracks);

  // The circle through x0, and t0 along it.
  const KORCoaxialRevolutionPair::Circle* circle = nullptr;
  for (int c = 0; c < _coaxial.GetNumberOfCircles() && !circle; ++c)
    if (Near(iX0[1], _coaxial.GetCircle(c).v[0]) && Near(iX0[3], _coaxial.GetCircle(c).v[1]))
      circle = &_coaxial.GetCircle(c);
  const double length = std::hypot(_coaxial.GetURate(0), _coaxial.GetURate(1));
  const double along[2] = {_coaxial.GetURate(0) / length, _coaxial.GetURate(1) / length};
  const double tangent = std::sqrt(iT0[0] * iT0[0] + iT0[1] * iT0[1] + iT0[2] * iT0[2] + iT0[3] * iT0[3]);
  const double cosine = (iT0[0] * along[0] + iT0[2] * along[1]) / tangent;
  if (!circle || !(tangent > 0.0) || !Near(std::fabs(cosine), 1.0))
    return false;
  const double sense = cosine > 0.0 ? 1.0 : -1.0;

  // From the corner where both seams begin for this sense, to the corner where both end.
  const KORSurSurDomainValues domains[2] = {KORSurSurDomainValues(_domains[0]), KORSurSurDomainValues(_domains[1])};
  const double from[2] = {sense > 0.0 ? domains[0].uMin : domains[0].uMax,
                          sense > 0.0 ? domains[1].uMin : domains[1].uMax};
  const double to[2] = {sense > 0.0 ? domains[0].uMax : domains[0].uMin,
                        sense > 0.0 ? domains[1].uMax : domains[1].uMin};
  if (!Near(iX0[0], from[0]) || !Near(iX0[2], from[1]))
    return false;

  const KORSurSurMarchingSupport support = MarchingSupport();
  const KORMathIntervalND& box = *_systemDomain;
  const double direction[4] = {sense * along[0], 0.0, sense * along[1], 0.0};
  const double ratio = KORSurSurRatioLength(support, iX0);
  const double minStep = (ratio > 10.0 ? 0.01 : 0.1) * _resolution;
  KORMathSetOfPointsNDWithVectors track(4);
  track.AddPointWithVector(iX0, direction);
  const double start[4] = {iX0[0], circle->v[0], iX0[2], circle->v[1]};
  if (!KORPlaceStraightTrack(box, start, direction, minStep, 0.1 * box.Width(), track))
    return false;
  // The march ends where it leaves the box, unless that is its last point.
  const double end[4] = {to[0], circle->v[0], to[1], circle->v[1]};
  const double* last = track.GetPoint(track.GetNumberOfPoints() - 1);
  if (std::fabs(SquareMiddleGap(support, end, last) - _squareResolution) <= 1e-6 * _squareResolution)
    return false;
  if (!_system->EqualPoints(end, last))
    track.AddPointWithVector(end, direction);
  oTracks.push_back(std::move(track));
  return true;
}

bool KORIntersectionSurSurGen::CrossingCylindersProven()
{
  if (!_closedForm || _startingPointsMode != 0 || _reachBoundary[0] || _reachBoundary[1])
    return false;
  if (_crossingState == CoaxialState::Unread)
    _crossingState = _crossing.Read(*_representations[0], _domains[0], *_representations[1], _domains[1], _resolution)
                       ? CoaxialState::Proven
                       : CoaxialState::Declined;
  return _crossingState == CoaxialState::Proven;
}

bool KORIntersectionSurSurGen::MarchCrossingCylinders(const double* iX0, const double* iT0,
                                                      std::vector<KORMathSetOfPointsNDWithVectors>& oTracks)
{
  if (!CrossingCylindersProven())
    return false;
  const KORSurSurMarchingSupport support = MarchingSupport();
  const KORMathIntervalND& box = *_systemDomain;
  const double ratio = KORSurSurRatioLength(support, iX0);
  const KOREllipseTrackSteps steps{(ratio > 10.0 ? 0.01 : 0.1) * _resolution, 0.1 * box.Width(), 30.0 * _resolution};
  if (!KORCrossingCylinderTracks(_crossing, *_system, box, steps, iX0, iT0, oTracks))
    return false;
  // The run's containment tests (the pieces between border crossings, the cleaning) reach as far as the march left.
  _system->SetMarchedDeflection(steps.deflection);
  KORJoinTracksThroughStart(*_system, iX0, oTracks);
  return true;
}
