// Components whose curves are known in closed form: the circles of coaxial spheres, tori, cylinders and cones, straight
// tracks in the parameters, and the ellipses of crossing cylinders of one radius. A track's points are placed by the
// marching's step rule on the exact curve. Either the marching's run starts them (its choices of start, order and
// cleaning stay its own), or, for a proven coaxial pair, the whole run is built from the circles, with one fixed rule
// for the starts and order the marching leaves to rounding.
#include "KORIntersectionSurSurGen.h"

#include "KORCoaxialRevolutionPair.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "QuadricPairs/KORCrossingCylinderTracks.h"
#include "QuadricPairs/KORStraightTrack.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"
#include "SurfaceIntersections/KORSurSurMarchingSteps.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// A start or tangent read from the border points is on a circle to rounding; farther off, it is not.
constexpr double kOnCircle = 1e-10;

bool Near(double iA, double iB) { return std::fabs(iA - iB) <= kOnCircle * (1.0 + std::fabs(iB)); }

// The largest deflection the marching may hold in a run: its repartition's (30 r), or its default (1e-3 of the box).
double LargestDeflection(double iResolution, double iWidth) { return std::max(30.0 * iResolution, 1e-3 * iWidth); }

// Whether the run's border point at the track's end may be found on its second last step, where the marching cuts a
// track at the border crossings on it: from there to the end within twice the deflection and the point tolerance.
bool EndMayCut(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iEnd, double iDeflection)
{
  const long count = iTrack.GetNumberOfPoints();
  if (count < 3)
    return true;
  const double* before = iTrack.GetPoint(count - 2);
  double square = 0.0;
  double end = 0.0;
  for (int i = 0; i < 4; ++i)
  {
    square += (iEnd[i] - before[i]) * (iEnd[i] - before[i]);
    end += iEnd[i] * iEnd[i];
  }
  return std::sqrt(square) <= 1.01 * (2.0 * iDeflection + 1e-9 * (1.0 + std::sqrt(end)));
}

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

bool KORIntersectionSurSurGen::IsCoaxialProven()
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
  return _coaxialState == CoaxialState::Proven;
}

bool KORIntersectionSurSurGen::PlaceCircle(const double* iX0, const double* iDirection, const double* iEnd,
                                           KORMathSetOfPointsNDWithVectors& oTrack)
{
  const KORSurSurMarchingSupport support = MarchingSupport();
  const KORMathIntervalND& box = *_systemDomain;
  const double ratio = KORSurSurRatioLength(support, iX0);
  const double minStep = (ratio > 10.0 ? 0.01 : 0.1) * _resolution;
  oTrack.AddPointWithVector(iX0, iDirection);
  const double start[4] = {iX0[0], iEnd[1], iX0[2], iEnd[3]};
  if (!KORPlaceStraightTrack(box, start, iDirection, minStep, 0.1 * box.Width(), oTrack))
    return false;
  // The march ends where it leaves the box, unless that is its last point.
  const double* last = oTrack.GetPoint(oTrack.GetNumberOfPoints() - 1);
  if (std::fabs(SquareMiddleGap(support, iEnd, last) - _squareResolution) <= 1e-6 * _squareResolution)
    return false;
  if (!_system->EqualPoints(iEnd, last))
    oTrack.AddPointWithVector(iEnd, iDirection);
  return true;
}

bool KORIntersectionSurSurGen::MarchInClosedForm(const double* iX0, const double* iT0,
                                                 std::vector<KORMathSetOfPointsNDWithVectors>& oTracks)
{
  if (!IsCoaxialProven())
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

  const double direction[4] = {sense * along[0], 0.0, sense * along[1], 0.0};
  const double end[4] = {to[0], circle->v[0], to[1], circle->v[1]};
  KORMathSetOfPointsNDWithVectors track(4);
  if (!PlaceCircle(iX0, direction, end, track))
    return false;
  oTracks.push_back(std::move(track));
  return true;
}

bool KORIntersectionSurSurGen::RunInClosedForm()
{
  // A search box, a second pass over grown domains or a caller's starts shape the marching's answer.
  if (!_coaxialRun || _extrapol != 0 || !_searchBox.IsEmpty() || !IsCoaxialProven())
    return false;
  ComputeDomain();
  ComputeImplicitSystem();
  const KORSurSurDomainValues domains[2] = {KORSurSurDomainValues(_domains[0]), KORSurSurDomainValues(_domains[1])};
  const double length = std::hypot(_coaxial.GetURate(0), _coaxial.GetURate(1));
  const double direction[4] = {_coaxial.GetURate(0) / length, 0.0, _coaxial.GetURate(1) / length, 0.0};

  // The marching starts from the border point of least entropy (the squared sine between the normals). All the seam
  // corners of a circle are one point, and two meridians cross at the same angle at both their crossings, so every
  // choice of start and order is a tie, settled by the rounding of the border points. Here: the lower second
  // parameter on the first surface first, each circle from its seam corner of least parameters, first parameters
  // rising.
  const int count = _coaxial.GetNumberOfCircles();
  const KORCoaxialRevolutionPair::Circle* circles[KORCoaxialRevolutionPair::kMaxCircles];
  for (int c = 0; c < count; ++c)
    circles[c] = &_coaxial.GetCircle(c);
  std::sort(circles, circles + count,
            [](const KORCoaxialRevolutionPair::Circle* iA, const KORCoaxialRevolutionPair::Circle* iB)
            { return iA->v[0] < iB->v[0]; });

  // Each track becomes its record's points; nothing is stored unless every circle is placed.
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> tracks[KORCoaxialRevolutionPair::kMaxCircles];
  for (int c = 0; c < count; ++c)
  {
    const double* v = circles[c]->v;
    const double x0[4] = {domains[0].uMin, v[0], domains[1].uMin, v[1]};
    const double end[4] = {domains[0].uMax, v[0], domains[1].uMax, v[1]};
    tracks[c] = std::make_unique<KORMathSetOfPointsNDWithVectors>(4);
    if (!PlaceCircle(x0, direction, end, *tracks[c]) ||
        EndMayCut(*tracks[c], end, LargestDeflection(_resolution, _systemDomain->Width())))
      return false;
  }
  for (int c = 0; c < count; ++c)
    StoreCurveSolution(new KORSurSurResultCurve(GetFactory(), _surfaces[0], _surfaces[1], tracks[c].release(), 1,
                                                _system.get(), _systemDomain.get()));
  if (_indexSearch || _confusionSearch)
  {
    ComputeIndexes();
    if (_confusionSearch)
      ComputeConfusedFaces();
  }
  _answeredByCircles = true;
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
