#include "KORImplicitMarching.h"
#include "KORMarchingTools.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "Systems/KORSystemSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace KORMarchingTools;

namespace
{
// At most this many marches in one CleverSolve (branches met at singular points included).
constexpr long kCleverMarches = 32;


// Watches the marches of one CleverSolve for retraced tracks, and keeps the singular points' branches
// met in it, for this CleverSolve only.
class RetraceWatch
{
public:
  RetraceWatch(KORImplicitMarching& ioMarching, const std::vector<KORImplicitMarching::LoopStart>& iStarts,
               bool iOn)
    : _marching(ioMarching)
  {
    _marching.WatchRetrace(iOn ? &iStarts : nullptr);
    _marching.KeepSingularTangents(iOn);
  }
  ~RetraceWatch()
  {
    _marching.WatchRetrace(nullptr);
    _marching.KeepSingularTangents(false);
  }
  RetraceWatch(const RetraceWatch&) = delete;
  RetraceWatch& operator=(const RetraceWatch&) = delete;

private:
  KORImplicitMarching& _marching;
};
} // namespace

bool KORMathImplicitSystem::TrackLeavesAlong(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iPoint,
                                             const double* iDirection) const
{
  const long n = GetDimension();
  const long count = iTrack.GetNumberOfPoints();
  if (count < 2)
    return false;
  for (int end = 0; end < 2; ++end)
  {
    const double* tip = iTrack.GetPoint(end == 0 ? 0 : count - 1);
    const double* next = iTrack.GetPoint(end == 0 ? 1 : count - 2);
    if (!EqualPoints(tip, iPoint))
      continue;
    double along = 0.0;
    double length = 0.0;
    for (long j = 0; j < n; ++j)
    {
      along += (next[j] - tip[j]) * iDirection[j];
      length += (next[j] - tip[j]) * (next[j] - tip[j]);
    }
    if (along > std::cos(kMaxTurn) * std::sqrt(length))
      return true;
  }
  return false;
}

KORMathDiagnostic KORMathImplicitSystem::Run(const KORMathIntervalND& iBox, const double* iStart,
                                             const double* iTangent, KORMathSetOfPointsNDWithVectors& oTrack)
{
  const long n = _dimension;
  const KORMathAttrList* options = _runOptions;
  const KORMathDiagnostic end = Solve(iBox, iStart, iTangent, oTrack, options);
  KORMathDiagnostic start = end;
  // A closed track, or one that turned back at once from the boundary, is whole already.
  const bool turned = DotND(n, oTrack.GetVector(0), iTangent) < 0.0;
  if (end != 2 && !turned)
  {
    std::vector<double> backwards(oTrack.GetVector(0), oTrack.GetVector(0) + n);
    for (double& component : backwards)
      component = -component;
    KORMathSetOfPointsNDWithVectors other(n);
    start = Solve(iBox, iStart, backwards.data(), other, options);
    // A backward march that left the box at once and turned round ran the forward track again.
    if (other.GetNumberOfPoints() > 1 && DotND(n, other.GetVector(0), backwards.data()) < 0.0)
      start = 1;
    else if (other.GetNumberOfPoints() > 1)
    {
      other.AutoInvert();
      other.AddSet(oTrack, 1);
      oTrack = other;
    }
  }
  else if (turned)
    start = 1;
  _runStartCode = start;
  _diagnostic = end;
  return end;
}

KORMathDiagnostic KORMathImplicitSystem::SolveMultipleSolutions(const KORMathIntervalND& iBox, long& oTrackCount,
                                                                long iStartCount, const KORMathSetOfPointsND& iStarts,
                                                                KORMathSetOfPointsNDWithVectors** ioTracks,
                                                                const KORMathAttrList* iOptions)
{
  const long n = _dimension;
  KORRequireSystemDimension(iBox.GetDimension() == n && iStarts.GetDimension() == n,
                            "KORMathImplicitSystem::SolveMultipleSolutions");
  oTrackCount = 0;
  _trackCodes.clear();
  const long count = std::min(iStartCount, iStarts.GetNumberOfPoints());
  for (long i = 0; i < iStartCount; ++i)
    ioTracks[i] = nullptr;
  const auto* withVectors = iStarts.IsAKindOf("KORMathSetOfPointsNDWithVectors")
                              ? static_cast<const KORMathSetOfPointsNDWithVectors*>(&iStarts)
                              : nullptr;
  std::vector<double> tangent(static_cast<std::size_t>(n));
  _runOptions = iOptions;
  for (long i = 0; i < count; ++i)
  {
    const double* start = iStarts.GetPoint(i);
    bool covered = false;
    for (long k = 0; k < oTrackCount && !covered; ++k)
      covered = IsContaining(iBox, *ioTracks[k], start);
    if (covered)
      continue;
    auto* track = new KORMathSetOfPointsNDWithVectors(n);
    ioTracks[oTrackCount++] = track;
    const double* direction = withVectors ? withVectors->GetVector(i) : nullptr;
    int answer = direction ? FindTangent(start, direction, tangent.data()) : EvalTangent(start, tangent.data());
    if (answer == 3 && !direction)
    {
      long branches = 0;
      std::vector<double> both(static_cast<std::size_t>(2 * n));
      answer = EvalSingularTangents(start, branches, both.data()) == 0 && branches > 0 ? 0 : 3;
      std::copy(both.begin(), both.begin() + n, tangent.begin());
    }
    if (answer != 0)
    {
      track->AddPointWithVector(start, tangent.data());
      _trackCodes.insert(_trackCodes.end(), {128, 128});
      continue;
    }
    _runStartCode = 0;
    const KORMathDiagnostic end = Run(iBox, start, tangent.data(), *track);
    _trackCodes.insert(_trackCodes.end(), {_runStartCode, end});
  }
  _runOptions = nullptr;
  return 0;
}

KORMathDiagnostic KORMathImplicitSystem::SolveMultipleSolutions(
  const KORMathIntervalND& iBox, long& ioCount, long& ioCapacity, const KORMathSetOfPointsND& iStarts,
  std::unique_ptr<KORMathSetOfPointsNDWithVectors*[]>& ioTracks, const KORMathAttrList* iOptions)
{
  const long count = std::max(0L, std::min(ioCount, iStarts.GetNumberOfPoints()));
  if (!ioTracks || ioCapacity < count)
  {
    ioTracks = std::make_unique<KORMathSetOfPointsNDWithVectors*[]>(static_cast<std::size_t>(std::max(count, 1L)));
    ioCapacity = std::max(count, 1L);
  }
  return SolveMultipleSolutions(iBox, ioCount, count, iStarts, ioTracks.get(), iOptions);
}

void KORMathImplicitSystem::GetStartEndDiagnosticsOfSol(long iTrack, KORMathDiagnostic& oStart,
                                                        KORMathDiagnostic& oEnd) const
{
  const std::size_t index = static_cast<std::size_t>(2 * iTrack);
  if (iTrack < 0 || index + 1 >= _trackCodes.size())
  {
    oStart = oEnd = 0;
    return;
  }
  oStart = _trackCodes[index];
  oEnd = _trackCodes[index + 1];
}

KORMathDiagnostic KORMathImplicitSystem::CleverSolve(const KORMathIntervalND& iBox,
                                                     std::vector<KORMathSetOfPointsNDWithVectors>& ioSolutions,
                                                     const double* iStart, const double* iTangent,
                                                     const KORMathAttrList* iOptions)
{
  const long n = _dimension;
  KORMathAttrList options;
  for (long k = 0; iOptions && k < iOptions->GetNumberOfAttributes(); ++k)
    options.AddAttribute(iOptions->GetAttribute(k));
  options.AddAttribute(KORMathSingularity);
  const std::size_t first = ioSolutions.size();
  // Branches to march: a point and a direction each.
  std::vector<double> pending(iStart, iStart + n);
  pending.insert(pending.end(), iTangent, iTangent + n);
  pending.insert(pending.end(), iStart, iStart + n);
  for (long j = 0; j < n; ++j)
    pending.push_back(-iTangent[j]);
  std::vector<double> tangents(static_cast<std::size_t>(2 * n));
  // Each march's loop start and outcome: a march that turns round at its start into the start of an
  // earlier one would walk that one's track again, which is copied instead.
  struct Outcome
  {
    long solution = -1;
    KORMathDiagnostic code = 0;
    long endPointIndex = -1;
    double step = 0.0;
  };
  std::vector<KORImplicitMarching::LoopStart> starts;
  std::vector<Outcome> outcomes;
  KORImplicitMarching& marching = Marching();
  const RetraceWatch watch(marching, starts, RetracesAlike());
  bool found = false;
  for (long marches = 0; !pending.empty() && marches < kCleverMarches; ++marches)
  {
    const std::vector<double> branch(pending.begin(), pending.begin() + 2 * n);
    pending.erase(pending.begin(), pending.begin() + 2 * n);
    bool covered = false;
    for (std::size_t k = first; k < ioSolutions.size() && !covered; ++k)
      covered = TrackLeavesAlong(ioSolutions[k], branch.data(), branch.data() + n);
    if (covered)
      continue;
    KORMathSetOfPointsNDWithVectors track(n);
    KORMathDiagnostic code = Solve(iBox, branch.data(), branch.data() + n, track, &options);
    const long retraced = marching.RetracedStart();
    if (retraced >= 0)
    {
      const Outcome& earlier = outcomes[static_cast<std::size_t>(retraced)];
      code = _diagnostic = earlier.code;
      _endPointIndex = earlier.endPointIndex;
      _step = earlier.step;
      if (earlier.solution >= 0)
        track = ioSolutions[static_cast<std::size_t>(earlier.solution)];
    }
    starts.push_back(marching.LastStart());
    outcomes.push_back({-1, code, _endPointIndex, _step});
    if (track.GetNumberOfPoints() < 2)
      continue;
    found = true;
    outcomes.back().solution = static_cast<long>(ioSolutions.size());
    ioSolutions.push_back(track);
    long count = 0;
    const double* last = track.GetPoint(track.GetNumberOfPoints() - 1);
    if (code != 32 || EvalSingularTangents(last, count, tangents.data()) != 0)
      continue;
    for (long b = 0; b < count; ++b)
      for (double sign : {1.0, -1.0})
      {
        pending.insert(pending.end(), last, last + n);
        for (long j = 0; j < n; ++j)
          pending.push_back(sign * tangents[static_cast<std::size_t>(b * n + j)]);
      }
  }
  return found ? 0 : 1;
}
