#include "KORChamferGeneralComputer.h"

#include "KORChamferDistAngleEquation.h"
#include "KORChamferDistDistEquation.h"
#include "KORChamferGeometry.h"
#include "KORChamferInit.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Marching/KORConnectMarchedTracks.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORChamferTool.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurface.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The track points' (u, v) on support iSupport, as a 3D point.
KORMathPoint KORChamferContactAt(KORSurface* iSurface, const double* iPoint, int iSupport)
{
  return KORPointAt(*iSurface, KORSurParamAt(*iSurface, iPoint[2 * iSupport], iPoint[2 * iSupport + 1]));
}

// The length of the polyline of a track's contacts on one support.
double KORChamferContactLength(KORSurface* iSurface, const KORMathSetOfPointsNDWithVectors& iTrack, int iSupport)
{
  double length = 0.0;
  KORMathPoint previous = KORChamferContactAt(iSurface, iTrack.GetPoint(0), iSupport);
  for (long i = 1; i < iTrack.GetNumberOfPoints(); ++i)
  {
    const KORMathPoint next = KORChamferContactAt(iSurface, iTrack.GetPoint(i), iSupport);
    length += previous.DistanceTo(next);
    previous = next;
  }
  return length;
}
} // namespace

KORChamferGeneralComputer::KORChamferGeneralComputer(const KORSurSurComputerArgs& iArgs)
  : _surfaces{iArgs.surface[0], iArgs.surface[1]}, _limits{iArgs.limits[0], iArgs.limits[1]},
    _orientations{iArgs.orientation[0], iArgs.orientation[1]}, _extrapolations{iArgs.extrapolation[0],
                                                                               iArgs.extrapolation[1]},
    _tool(iArgs.tool), _startPoints(iArgs.startPoints),
    _startValue(iArgs.startValue), _sides{iArgs.commonFlag1, iArgs.commonFlag2}, _domain(4)
{
  _factory = iArgs.factory;
  _commonCurve = iArgs.commonCurve;
  _commonParam = iArgs.commonParam;
  CheckValues();
  const auto* chamfer = static_cast<const KORChamferTool*>(_tool);
  if (_tool->GetType() == KORConnectToolType::ChamferDistances)
    _system =
      std::make_unique<KORChamferDistDistEquation>(_surfaces[0], _orientations[0], _surfaces[1], _orientations[1],
                                                   chamfer->GetFirstValue(), chamfer->GetSecondValue());
  else if (_tool->GetType() == KORConnectToolType::ChamferDistanceAngle)
    _system =
      std::make_unique<KORChamferDistAngleEquation>(_surfaces[0], _orientations[0], _surfaces[1], _orientations[1],
                                                    chamfer->GetFirstValue(), chamfer->GetSecondValue());
}

KORChamferGeneralComputer::~KORChamferGeneralComputer() = default;

void KORChamferGeneralComputer::CheckValues() const
{
  const auto* chamfer = static_cast<const KORChamferTool*>(_tool);
  const double first = chamfer->GetFirstValue();
  const double second = chamfer->GetSecondValue();
  const bool angle = _tool->GetType() == KORConnectToolType::ChamferDistanceAngle;
  // The sides are the supports' orientations: a negative distance names none, it would be taken for
  // its size. An angle leaves the first support strictly between 0 and pi.
  if (!(first > 0.0) || (!angle && !(second > 0.0)))
    KORGeoOpeThrowInputError(0x2000a, "Chamfer size");
  if (angle && !(second > 0.0 && second < KORPI))
    KORGeoOpeThrowInputError(0x2000a, "Chamfer size");
  double width = first + second;
  if (angle)
    width = first * (1.0 + std::fabs(std::tan(second)));
  // A NaN or an infinite value, or a section shorter than the resolution, makes no chamfer.
  if (!std::isfinite(width) || !(width > _factory->GetResolution()))
    KORGeoOpeThrowInputError(0x2000a, "Chamfer size");
}

KORMathIntervalND KORChamferGeneralComputer::LimitsBox(bool iMaximal) const
{
  KORMathIntervalND box(4);
  for (int s = 0; s < 2; ++s)
  {
    KORSurLimits limits = _limits[s];
    if (iMaximal && _extrapolations[s])
      _surfaces[s]->GetMaxLimits(limits);
    KORChamferSetLimitAxes(limits, 2 * s, box);
  }
  return box;
}

int KORChamferGeneralComputer::Run()
{
  _tracks.clear();
  _configurations.clear();
  _index = -1;
  if (!_system)
    return 0;
  const double resolution = _factory->GetResolution();
  _domain = LimitsBox(false);
  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> starts = ComputeStartPoints();
  const long count = starts->GetNumberOfPoints();
  if (count == 0)
    return 0;

  // The march goes through the domain the start points widened, and beyond it on an extended support.
  KORMathIntervalND extended = LimitsBox(true);
  for (long axis = 0; axis < 4; ++axis)
    extended.SetInterval(axis, extended.GetInterval(axis).Hull(_domain.GetInterval(axis)));
  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrString withVectors(AttrWithVectors, 1);
  const long groups[2] = {2, 2};
  const KORMathAttrDecomposition decomposition(2, groups);
  const KORMathAttrMultipleDomain multipleDomain(2, groups, 2, extended);
  // The largest step follows the box the march may cross: a tenth of the limits' box would take
  // millions of steps through the maximal limits of an extended plane.
  const bool extends = _extrapolations[0] || _extrapolations[1];
  const double width = (extends ? extended : _domain).Width();
  const KORMathAttrRepartition repartition(30.0 * resolution, 0.1 * resolution, 0.1 * (width + 1.0));
  KORMathAttrList options(singularity);
  options.AddAttribute(withVectors);
  options.AddAttribute(decomposition);
  if (extends)
    options.AddAttribute(multipleDomain);
  options.AddAttribute(repartition);

  KORConnectMarchedTracks marched(count);
  long marchedCount = 0;
  _system->SolveMultipleSolutions(_domain, marchedCount, count, *starts, marched.tracks.data(), &options);
  if (extends)
    _domain = extended;

  for (KORMathSetOfPointsNDWithVectors*& slot : marched.tracks)
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(slot);
    slot = nullptr;
    long configuration = 1;
    if (!track || !CheckTrack(*track, configuration))
      continue;
    if (TrackSense(*track) == -1)
      track->AutoInvert();
    _tracks.push_back(std::move(track));
    _configurations.push_back(configuration);
  }
  return 0;
}

bool KORChamferGeneralComputer::CheckTrack(const KORMathSetOfPointsNDWithVectors& iTrack, long& oConfiguration) const
{
  oConfiguration = 1;
  const long n = iTrack.GetNumberOfPoints();
  if (n < 2)
    return false;
  const double resolution = _factory->GetResolution();
  const double* first = iTrack.GetPoint(0);
  const double* last = iTrack.GetPoint(n - 1);
  const double moved1 =
    KORChamferContactAt(_surfaces[0], first, 0).DistanceTo(KORChamferContactAt(_surfaces[0], last, 0));
  const double moved2 =
    KORChamferContactAt(_surfaces[1], first, 1).DistanceTo(KORChamferContactAt(_surfaces[1], last, 1));
  if (moved1 > resolution && moved2 > resolution)
    return true;
  // Ends that meet: a closed track, or one that stays on a point of a support.
  const double length1 = KORChamferContactLength(_surfaces[0], iTrack, 0);
  const double length2 = KORChamferContactLength(_surfaces[1], iTrack, 1);
  if (length1 < resolution)
    oConfiguration = 2;
  if (length2 < resolution)
    oConfiguration = 4;
  return length1 > resolution || length2 > resolution;
}

long KORChamferGeneralComputer::TrackSense(const KORMathSetOfPointsNDWithVectors& iTrack) const
{
  const long last = iTrack.GetNumberOfPoints() - 1;
  return _system->GetMarchingSense(_startValue, iTrack.GetPoint(last), iTrack.GetVector(last));
}

KORBoolean KORChamferGeneralComputer::Next() { return ++_index < GetNumberOfResults() ? 1 : 0; }

KORMathSetOfPointsNDWithVectors* KORChamferGeneralComputer::GetResult() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  return new KORMathSetOfPointsNDWithVectors(*_tracks[static_cast<std::size_t>(_index)]);
}

long KORChamferGeneralComputer::GetConfiguration() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetConfiguration");
  return _configurations[static_cast<std::size_t>(_index)];
}

KORMathImplicitSystem* KORChamferGeneralComputer::GetSystem() const { return _system.get(); }
