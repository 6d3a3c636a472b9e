#include "KORTriTangentFillet.h"

#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Marching/KORConnectMarchingOptions.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Connect/Starts/KORTriTangentDegenerateStart.h"
#include "KORContextExtrapol.h"
#include "KORGeoFactory.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTriTangentFilletEquation.h"

#include <algorithm>

namespace
{
constexpr long kTriTangentGroupSizes[3] = {2, 2, 2};
} // namespace

KORTriTangentFillet::KORTriTangentFillet(const KORTriSurComputerArgs& iArgs) : _domain(7)
{
  _factory = iArgs.factory;
  for (int i = 0; i < 3; ++i)
  {
    _surfaces[i] = iArgs.surface[i];
    _limits[i] = iArgs.limits[i];
    _orientations[i] = iArgs.orientation[i];
    _extrapolation[i] = iArgs.extrapolation[i];
  }
  _givenStarts = iArgs.startPoints;
  _orientationMode = iArgs.startValue;
  _curves1 = iArgs.curves1;
  _curves2 = iArgs.curves2;
  _params1 = iArgs.params1;
  BuildEquation();
}

// The equation holds the supports' locks: they go with it.
KORTriTangentFillet::~KORTriTangentFillet() = default;

void KORTriTangentFillet::BuildEquation()
{
  _equation.reset();
  _equation = std::make_unique<KORTriTangentFilletEquation>(_surfaces[0], &_orientations[0], _surfaces[1],
                                                            &_orientations[1], _surfaces[2], &_orientations[2]);
}

void KORTriTangentFillet::ClearResults()
{
  _tracks.clear();
  _index = -1;
}

KORMathImplicitSystem* KORTriTangentFillet::GetSystem() const { return _equation.get(); }

KORMathSetOfPointsNDWithVectors* KORTriTangentFillet::GetResult() const
{
  return new KORMathSetOfPointsNDWithVectors(*KORCurrentTrack(_tracks, _index, "GetResult").points);
}

long KORTriTangentFillet::GetConfiguration() const { return KORCurrentTrack(_tracks, _index, "GetConfiguration").configuration; }

KORMathIntervalND KORTriTangentFillet::SecondDomain() const
{
  return KORDomainWithMaxLimits(_domain, 3, _surfaces, _extrapolation);
}

int KORTriTangentFillet::Run()
{
  ClearResults();
  _resolution = _factory->GetResolution();
  for (int i = 0; i < 3; ++i)
    KORSetIntervalFromLimits(_limits[i], 2 * i, _domain);
  _domain.SetMin(6, 0.0);
  _domain.SetMax(6, _factory->GetModelSize());
  KORMathIntervalND second = SecondDomain();
  const bool extensible = _extrapolation[0] || _extrapolation[1] || _extrapolation[2];
  KORConnectMarchingOptions options(3, kTriTangentGroupSizes, _domain, extensible ? &second : nullptr, _resolution,
                                    true);

  KORMathSetOfPointsNDWithVectors starts = FindStartPoints();
  if (starts.GetNumberOfPoints() == 0)
    return 0;
  HandleDegenerateStarts(starts);
  if (starts.GetNumberOfPoints() > 0)
    March(starts, options.list);
  for (Track& track : _tracks)
  {
    if (track.configuration != 1)
      continue;
    for (bool atStart : {true, false})
      if (Extend(track, atStart, options.list, second))
        Extend(track, atStart, options.list, second);
  }
  _domain = second;
  for (Track& track : _tracks)
  {
    const KORMathSetOfPointsNDWithVectors& points = *track.points;
    const long last = points.GetNumberOfPoints() - 1;
    if (_equation->GetTangentOrientation(_orientationMode, points.GetPoint(last), points.GetVector(last)) == -1)
      track.points->AutoInvert();
  }
  KORTOVOutput::_std_out << "Number of solution of the implicit system : " << GetNumberOfResults()
                         << KORTOVOutput::endl;
  return 0;
}

void KORTriTangentFillet::HandleDegenerateStarts(KORMathSetOfPointsNDWithVectors& ioStarts)
{
  KORTriTangentDegenerateStart handler(_factory, _surfaces, _limits, _orientations, _extrapolation, _equation.get(),
                                       ioStarts.GetPoint(0));
  for (long i = 0; i < ioStarts.GetNumberOfPoints();)
  {
    handler.SetStartPoint(ioStarts.GetPoint(i));
    if (!handler.Run())
    {
      ++i;
      continue;
    }
    // A handled start is not marched; a ball that only pivots there (diagnostic 8) makes no track.
    ioStarts.RemovePoint(i);
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(handler.GetTrack());
    if (!track)
      continue;
    for (long j = i; j < ioStarts.GetNumberOfPoints();)
    {
      if (track->IsContaining(ioStarts.GetPoint(j), _resolution))
        ioStarts.RemovePoint(j);
      else
        ++j;
    }
    Track result;
    result.points = std::move(track);
    result.configuration = handler.GetDiagnostic();
    _tracks.push_back(std::move(result));
  }
}

void KORTriTangentFillet::March(const KORMathSetOfPointsNDWithVectors& iStarts, const KORMathAttrList& iOptions)
{
  long count = iStarts.GetNumberOfPoints();
  long capacity = 0;
  std::unique_ptr<KORMathSetOfPointsNDWithVectors*[]> results;
  _equation->SolveMultipleSolutions(_domain, count, capacity, iStarts, results, &iOptions);
  _tracks.reserve(_tracks.size() + static_cast<std::size_t>(std::max(count, 0L)));
  for (long i = 0; i < count; ++i)
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(results[static_cast<std::size_t>(i)]);
    if (!track || track->GetNumberOfPoints() < 2)
      continue;
    Track result;
    result.points = std::move(track);
    _tracks.push_back(std::move(result));
  }
}

bool KORTriTangentFillet::Extend(Track& ioTrack, bool iAtStart, const KORMathAttrList& iOptions,
                                 KORMathIntervalND& ioSecond)
{
  KORMathSetOfPointsNDWithVectors& points = *ioTrack.points;
  double x[7];
  double direction[7];
  KORTrackEndAndOutward(points, iAtStart, x, direction);
  // The supports may be extrapolated: their equations are given back meanwhile.
  _equation.reset();
  const KORSurLimits maximal[3] = {KORSurfaceMaxLimits(_surfaces[0]), KORSurfaceMaxLimits(_surfaces[1]),
                                   KORSurfaceMaxLimits(_surfaces[2])};
  const KORContextExtrapolDiagnostic answer =
    KORContextExtrapol(_factory, _surfaces[0], _limits[0], maximal[0], _surfaces[1], _limits[1], maximal[1],
                       _surfaces[2], _limits[2], maximal[2], x, direction);
  BuildEquation();
  bool leaves[3] = {};
  switch (answer)
  {
  case KORContextExtrapolSurface1: leaves[0] = true; break;
  case KORContextExtrapolSurface2: leaves[1] = true; break;
  case KORContextExtrapolSurface3: leaves[2] = true; break;
  case KORContextExtrapolSurfaces12: leaves[0] = leaves[1] = true; break;
  case KORContextExtrapolSurfaces13: leaves[0] = leaves[2] = true; break;
  case KORContextExtrapolSurfaces23: leaves[1] = leaves[2] = true; break;
  default: return false;
  }
  long selected = 0;
  for (int i = 0; i < 3; ++i)
  {
    if (!leaves[i])
      continue;
    if (!_extrapolation[i])
      return false;
    ++selected;
  }
  for (int i = 0; i < 3; ++i)
    if (leaves[i])
      KORSetIntervalFromLimits(maximal[i], 2 * i, ioSecond);
  if (!KORMarchTrackOn(*_equation, _domain, 3, kTriTangentGroupSizes, ioSecond, iOptions, x, direction, iAtStart, points,
                       [](const KORMathSetOfPointsNDWithVectors& iMore) { return iMore.GetNumberOfPoints() >= 2; }))
    return false;
  for (long k = 0; k < points.GetNumberOfPoints(); ++k)
    KORExtendIntervalToPoint(ioSecond, points.GetPoint(k));
  return selected == 1;
}
