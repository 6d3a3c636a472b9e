#include "QuadricPairs/KORCrossingCylinderTracks.h"

#include "KORCrossingCylinderPair.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The marching's own limits: marches in one CleverSolve, two points within 1e-9 (1 + |x|).
constexpr long kCylinderCleverMarches = 32;
constexpr double kBranchEqualPoints = 1e-9;
// A start read from the border points is on an ellipse to rounding; a direction runs along it to this cosine.
constexpr double kOnEllipse = 1e-9;
constexpr double kAlongEllipse = 1e-6;
// A start this near a singular point (in angle) is at it; farther, up to kUnsureNearSingular, the marching's choice is
// not sure.
constexpr double kAtSingular = 1e-9;
constexpr double kUnsureNearSingular = 1e-6;

double BranchDot(const double* iA, const double* iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2] + iA[3] * iB[3];
}

double BranchPointTolerance(const double* iX) { return kBranchEqualPoints * (1.0 + std::sqrt(BranchDot(iX, iX))); }

// Where a march starts: the ellipse, the way along it, the angle, and the singular point it stands on (-1 none).
struct EllipseStart
{
  int ellipse = -1;
  double sense = 0.0;
  double theta = 0.0;
  int singular = -1;
};

// The angle nearest iTheta of the singular point iPoint.
double SingularNear(const KORCrossingCylinderPair& iPair, int iPoint, double iTheta)
{
  const double theta = iPair.SingularTheta(iPoint);
  return theta + 2.0 * KORPI * std::round((iTheta - theta) / (2.0 * KORPI));
}

// Reads the start: false when x is not on an ellipse, d not along it, or x so near a singular point that the
// marching's choice there is not sure.
bool ReadEllipseStart(const KORCrossingCylinderPair& iPair, const double* iX, const double* iDirection,
                      EllipseStart& oStart)
{
  oStart.theta = iPair.ThetaOf(iX[0]);
  const double tolerance = kOnEllipse * (1.0 + std::sqrt(BranchDot(iX, iX)));
  const double length = std::sqrt(BranchDot(iDirection, iDirection));
  double best = 0.0;
  for (int e = 0; e < 2; ++e)
  {
    double x[4];
    double derivative[4];
    iPair.Eval(e, oStart.theta, iX[2], x, derivative);
    if (!(std::fabs(x[1] - iX[1]) <= tolerance && std::fabs(x[2] - iX[2]) <= tolerance &&
          std::fabs(x[3] - iX[3]) <= tolerance))
      continue;
    const double cosine = BranchDot(derivative, iDirection) / (std::sqrt(BranchDot(derivative, derivative)) * length);
    if (std::fabs(cosine) > best)
    {
      best = std::fabs(cosine);
      oStart.ellipse = e;
      oStart.sense = cosine > 0.0 ? 1.0 : -1.0;
    }
  }
  if (oStart.ellipse < 0 || !(best >= 1.0 - kAlongEllipse))
    return false;
  for (int k = 0; k < 2; ++k)
  {
    const double gap = std::fabs(oStart.theta - SingularNear(iPair, k, oStart.theta));
    if (gap <= kAtSingular)
      oStart.singular = k;
    else if (gap <= kUnsureNearSingular)
      return false;
  }
  return true;
}

// The angle of the first singular point strictly ahead of the start.
double NextSingular(const KORCrossingCylinderPair& iPair, const EllipseStart& iStart)
{
  double next = HUGE_VAL;
  for (int k = 0; k < 2; ++k)
  {
    double theta = SingularNear(iPair, k, iStart.theta);
    if (k == iStart.singular || iStart.sense * (theta - iStart.theta) <= 0.0)
      theta += iStart.sense * 2.0 * KORPI;
    next = std::min(next, iStart.sense * theta);
  }
  return iStart.sense * next;
}

// Whether the march from x leaves the box at once: x on a face and the way along the ellipse out of it. False,
// with iUnsure set, when the way runs nearly along that face.
bool LeavesBoxAtOnce(const KORCrossingCylinderPair& iPair, const KORMathIntervalND& iBox, const double* iX,
                     const EllipseStart& iStart, bool& oUnsure)
{
  double x[4];
  double derivative[4];
  iPair.Eval(iStart.ellipse, iStart.theta, iX[2], x, derivative);
  const double tolerance = BranchPointTolerance(iX);
  const double length = std::sqrt(BranchDot(derivative, derivative));
  bool out = false;
  for (long j = 0; j < 4; ++j)
  {
    const double way = iStart.sense * derivative[j];
    const bool low = std::fabs(iX[j] - iBox.GetMin(j)) <= tolerance;
    const bool high = std::fabs(iX[j] - iBox.GetMax(j)) <= tolerance;
    if (!low && !high)
      continue;
    if (std::fabs(way) <= kAlongEllipse * length)
      oUnsure = true;
    out = out || (low && way < 0.0) || (high && way > 0.0);
  }
  return out;
}

// A march done, for the turned marches that would retrace it.
struct DoneMarch
{
  double x[4];
  double vector[4];
  long solution = -1;
  bool singularEnd = false;
};

class EllipseCleverWalk
{
public:
  EllipseCleverWalk(const KORCrossingCylinderPair& iPair, const KORMathImplicitSystem& iSystem,
                    const KORMathIntervalND& iBox, const KOREllipseTrackSteps& iSteps,
                    std::vector<KORMathSetOfPointsNDWithVectors>& oTracks)
      : _pair(iPair), _system(iSystem), _box(iBox), _steps(iSteps), _tracks(oTracks)
  {
    // Each march pushes at most the four branches of the singular point it ends at: one block each.
    _pending.reserve(2 + 4 * kCylinderCleverMarches);
    _done.reserve(kCylinderCleverMarches);
    _branches.reserve(kCylinderCleverMarches);
    _tracks.reserve(kCylinderCleverMarches);
  }

  bool Run(const double* iX0, const double* iT0)
  {
    Push(iX0, iT0, 1.0);
    Push(iX0, iT0, -1.0);
    for (long marches = 0; _next < _pending.size() && marches < kCylinderCleverMarches; ++marches)
    {
      const Branch branch = _pending[_next++];
      bool covered = false;
      for (const KORMathSetOfPointsNDWithVectors& track : _tracks)
        covered = covered || _system.TrackLeavesAlong(track, branch.x, branch.direction);
      if (!covered && !March(branch))
        return false;
    }
    return _next == _pending.size();
  }

private:
  struct Branch
  {
    double x[4];
    double direction[4];
  };

  void Push(const double* iX, const double* iDirection, double iSign)
  {
    Branch& branch = _pending.emplace_back();
    for (int j = 0; j < 4; ++j)
    {
      branch.x[j] = iX[j];
      branch.direction[j] = iSign * iDirection[j];
    }
  }

  bool March(const Branch& iBranch)
  {
    EllipseStart start;
    if (!ReadEllipseStart(_pair, iBranch.x, iBranch.direction, start))
      return false;
    // The start's vector: the given direction at a singular point, the ellipse's tangent elsewhere.
    double vector[4];
    double x[4];
    double derivative[4];
    _pair.Eval(start.ellipse, start.theta, iBranch.x[2], x, derivative);
    const double* along = start.singular >= 0 ? iBranch.direction : derivative;
    const double scale = (start.singular >= 0 ? 1.0 : start.sense) / std::sqrt(BranchDot(along, along));
    for (int j = 0; j < 4; ++j)
      vector[j] = scale * along[j];
    bool unsure = false;
    const bool turned = LeavesBoxAtOnce(_pair, _box, iBranch.x, start, unsure);
    if (unsure)
      return false;
    if (turned)
    {
      start.sense = -start.sense;
      for (double& component : vector)
        component = -component;
      // Turned into the start of an earlier march, the marching gives that march's track again.
      for (const DoneMarch& done : _done)
        if (std::memcmp(done.x, iBranch.x, sizeof done.x) == 0 &&
            std::memcmp(done.vector, vector, sizeof done.vector) == 0)
        {
          if (done.solution < 0)
            return true;
          // The walk's tracks are reserved: the copy reads its original in place.
          _tracks.push_back(_tracks[static_cast<std::size_t>(done.solution)]);
          if (done.singularEnd)
            PushBranchesAt(_tracks.back());
          return !done.singularEnd || _branchesRead;
        }
    }
    KORMathSetOfPointsNDWithVectors track(4);
    track.AddPointWithVector(iBranch.x, vector);
    const KOREllipseTrackEnd end = KORPlaceEllipseTrack(_pair, _system, start.ellipse, start.theta, start.sense,
                                                        NextSingular(_pair, start), iBranch.x, _box, _steps, track);
    if (end != KOREllipseTrackEnd::Singular && end != KOREllipseTrackEnd::Face)
      return false;
    const bool singularEnd = end == KOREllipseTrackEnd::Singular;
    if (!turned)
    {
      DoneMarch& done = _done.emplace_back();
      std::copy(iBranch.x, iBranch.x + 4, done.x);
      std::copy(vector, vector + 4, done.vector);
      done.singularEnd = singularEnd;
      done.solution = track.GetNumberOfPoints() < 2 ? -1 : static_cast<long>(_tracks.size());
    }
    if (track.GetNumberOfPoints() < 2)
      return true;
    _tracks.push_back(std::move(track));
    if (!singularEnd)
      return true;
    PushBranchesAt(_tracks.back());
    return _branchesRead;
  }

  // The branches through the singular point a track ends at, each both ways, as the system gives them.
  void PushBranchesAt(const KORMathSetOfPointsNDWithVectors& iTrack)
  {
    const double* last = iTrack.GetPoint(iTrack.GetNumberOfPoints() - 1);
    const SingularBranches& branches = BranchesAt(last);
    _branchesRead = branches.read;
    if (!_branchesRead)
      return;
    for (int b = 0; b < 2; ++b)
      for (const double sign : {1.0, -1.0})
        Push(last, branches.tangents + 4 * b, sign);
  }

  // The system's branches at a singular point, asked once a walk for each point (a copied track ends where its
  // original does), as the marching keeps them within one walk.
  struct SingularBranches
  {
    double x[4];
    double tangents[8];
    bool read = false;
  };

  const SingularBranches& BranchesAt(const double* iX)
  {
    for (const SingularBranches& known : _branches)
      if (std::memcmp(known.x, iX, sizeof known.x) == 0)
        return known;
    SingularBranches& branches = _branches.emplace_back();
    std::copy(iX, iX + 4, branches.x);
    long count = 0;
    branches.read = _system.EvalSingularTangents(iX, count, branches.tangents) == 0 && count == 2;
    return branches;
  }

  const KORCrossingCylinderPair& _pair;
  const KORMathImplicitSystem& _system;
  const KORMathIntervalND& _box;
  const KOREllipseTrackSteps& _steps;
  std::vector<KORMathSetOfPointsNDWithVectors>& _tracks;
  std::vector<Branch> _pending;
  std::size_t _next = 0;
  std::vector<DoneMarch> _done;
  std::vector<SingularBranches> _branches;
  bool _branchesRead = true;
};
} // namespace

bool KORCrossingCylinderTracks(const KORCrossingCylinderPair& iPair, const KORMathImplicitSystem& iSystem,
                               const KORMathIntervalND& iBox, const KOREllipseTrackSteps& iSteps, const double* iX0,
                               const double* iT0, std::vector<KORMathSetOfPointsNDWithVectors>& oTracks)
{
  std::vector<KORMathSetOfPointsNDWithVectors> tracks;
  EllipseCleverWalk walk(iPair, iSystem, iBox, iSteps, tracks);
  if (!walk.Run(iX0, iT0) || tracks.empty())
    return false;
  for (KORMathSetOfPointsNDWithVectors& track : tracks)
    oTracks.push_back(std::move(track));
  return true;
}
