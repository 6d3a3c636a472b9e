#include "KORVariableFillet.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "KORContextExtrapol.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORSurface.h"
#include "KORVariableFilletEquation.h"
#include "KORVariableFilletTool.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kVariableFilletGroupSizes[3] = {2, 2, 1};

// The marching options of one run, holding the attributes they list.
struct KORVariableFilletOptions
{
  KORMathAttrString singularity{AttrSingularity, 1};
  KORMathAttrString withVectors{AttrWithVectors, 1};
  KORMathAttrString constraint{AttrConstraintOption, 1};
  KORMathAttrDecomposition decomposition{3, kVariableFilletGroupSizes};
  std::unique_ptr<KORMathAttrMultipleDomain> multipleDomain;
  KORMathAttrList list;

  explicit KORVariableFilletOptions(const KORMathIntervalND* iExtended)
  {
    list.AddAttribute(singularity);
    list.AddAttribute(withVectors);
    list.AddAttribute(constraint);
    list.AddAttribute(decomposition);
    if (iExtended)
    {
      multipleDomain = std::make_unique<KORMathAttrMultipleDomain>(3, kVariableFilletGroupSizes, 2, *iExtended);
      list.AddAttribute(*multipleDomain);
    }
  }
};
} // namespace

KORVariableFillet::KORVariableFillet(const KORSurSurComputerArgs& iArgs) : _domain(5)
{
  _factory = iArgs.factory;
  _resolution = _factory->GetResolution();
  for (int i = 0; i < 2; ++i)
  {
    _surfaces[i] = iArgs.surface[i];
    _limits[i] = iArgs.limits[i];
    _orientations[i] = iArgs.orientation[i] < 0 ? -1 : 1;
    _extrapolation[i] = iArgs.extrapolation[i];
  }
  _tool = static_cast<const KORVariableFilletTool*>(iArgs.tool);
  _givenStarts = iArgs.startPoints;
  _wantedDirection = iArgs.startValue;
  _commonCurve = iArgs.commonCurve;
  _commonParam = iArgs.commonParam;
  _sides[0] = iArgs.commonFlag1;
  _sides[1] = iArgs.commonFlag2;
  BuildEquation();
}

KORVariableFillet::~KORVariableFillet()
{
  _tracks.clear();
  _equation.reset();
}

void KORVariableFillet::BuildEquation()
{
  _equation.reset();
  _equation = std::make_unique<KORVariableFilletEquation>(_surfaces[0], &_orientations[0], _surfaces[1],
                                                          &_orientations[1], _tool->GetSpine(),
                                                          _tool->GetRadiusFunction());
}

void KORVariableFillet::SetSpineLimit(const KORCrvParam* iParam, long iWhich)
{
  if (iWhich == 1)
    _spineStart = iParam;
  else
    _spineEnd = iParam;
}

KORMathImplicitSystem* KORVariableFillet::GetSystem() const { return _equation.get(); }

KORMathSetOfPointsNDWithVectors* KORVariableFillet::GetResult() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  return new KORMathSetOfPointsNDWithVectors(*_tracks[static_cast<std::size_t>(_index)].points);
}

long KORVariableFillet::GetConfiguration() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetConfiguration");
  return _tracks[static_cast<std::size_t>(_index)].configuration;
}

bool KORVariableFillet::HasSingleStart() const
{
  return (_commonCurve && _commonParam) || (_givenStarts && _givenStarts->GetNumberOfPoints() == 1);
}

long KORVariableFillet::GetInitIndex() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetInitIndex");
  if (GetNumberOfResults() == 1 && HasSingleStart())
    return _initIndex;
  return _tracks[static_cast<std::size_t>(_index)].points->GetNumberOfPoints() / 2;
}

void KORVariableFillet::BuildDomain()
{
  for (int i = 0; i < 2; ++i)
    KORSetIntervalFromLimits(_limits[i], 2 * i, _domain);
  KORCrvLimits spine;
  _tool->GetSpine()->GetMaxLimits(spine);
  double low = 0.0;
  double high = 0.0;
  spine.GetExtremities(low, high);
  if (_spineStart)
    low = _spineStart->GetParam();
  if (_spineEnd)
    high = _spineEnd->GetParam();
  _domain.SetMin(4, std::min(low, high));
  _domain.SetMax(4, std::max(low, high));
}

KORMathIntervalND KORVariableFillet::BuildExtendedBox() const
{
  KORMathIntervalND extended = KORDomainWithMaxLimits(_domain, 2, _surfaces, _extrapolation);
  KORCrvLimits spine;
  _tool->GetSpine()->GetMaxLimits(spine);
  double low = 0.0;
  double high = 0.0;
  spine.GetExtremities(low, high);
  extended.SetMin(4, std::min(low, high));
  extended.SetMax(4, std::max(low, high));
  return extended;
}

void KORVariableFillet::SetTracks(std::vector<KORMathSetOfPointsNDWithVectors>&& iTracks)
{
  _tracks.clear();
  for (KORMathSetOfPointsNDWithVectors& points : iTracks)
  {
    Track track;
    track.points = std::make_unique<KORMathSetOfPointsNDWithVectors>(std::move(points));
    _tracks.push_back(std::move(track));
  }
  _index = -1;
}

int KORVariableFillet::Run()
{
  _tracks.clear();
  _index = -1;
  _initIndex = 0;
  BuildDomain();
  KORMathIntervalND extended = BuildExtendedBox();
  const bool extrapolable = _extrapolation[0] || _extrapolation[1];
  KORVariableFilletOptions options(extrapolable ? &extended : nullptr);
  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> starts = FindStartPoints();
  if (starts && starts->GetNumberOfPoints() > 0)
  {
    for (long k = 0; k < starts->GetNumberOfPoints(); ++k)
      KORExtendIntervalToPoint(_domain, starts->GetPoint(k));
    March(*starts, options.list);
    ContinueAcrossSeams(options.list);
    for (Track& track : _tracks)
    {
      if (!extrapolable)
        break;
      ExtendTrack(track, true, options.list, extended);
      ExtendTrack(track, false, options.list, extended);
    }
    SplitDegenerateZones(extended);
    ResetSpineAtTangentEnds();
  }
  for (long axis = 0; axis < 5; ++axis)
  {
    extended.SetMin(axis, std::min(extended.GetMin(axis), _domain.GetMin(axis)));
    extended.SetMax(axis, std::max(extended.GetMax(axis), _domain.GetMax(axis)));
  }
  _domain = extended;
  OrientTracks();
  // Found once the tracks are turned, so that it stays on the start.
  if (_tracks.size() == 1 && HasSingleStart() && starts && starts->GetNumberOfPoints() > 0)
    _initIndex = _tracks.front().points->DistanceMin(starts->GetPoint(0));
  return 0;
}

void KORVariableFillet::March(const KORMathSetOfPointsNDWithVectors& iStarts, const KORMathAttrList& iOptions)
{
  const long count = iStarts.GetNumberOfPoints();
  std::vector<KORMathSetOfPointsNDWithVectors*> tracks(static_cast<std::size_t>(count), nullptr);
  long found = 0;
  _equation->SolveMultipleSolutions(_domain, found, count, iStarts, tracks.data(), &iOptions);
  // Every track is ours, kept or not.
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> owned;
  for (KORMathSetOfPointsNDWithVectors* track : tracks)
    owned.emplace_back(track);
  for (long i = 0; i < count && i < found; ++i)
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors>& track = owned[static_cast<std::size_t>(i)];
    if (!track || track->GetNumberOfPoints() < 2)
      continue;
    Track result;
    result.points = std::move(track);
    _equation->GetStartEndDiagnosticsOfSol(i, result.startCode, result.endCode);
    _tracks.push_back(std::move(result));
  }
}

void KORVariableFillet::ExtendTrack(Track& ioTrack, bool iAtStart, KORMathAttrList& ioOptions,
                                    KORMathIntervalND& ioExtended)
{
  const KORMathDiagnostic code = iAtStart ? ioTrack.startCode : ioTrack.endCode;
  if (code == 8 || code == 32)
    return;
  KORMathSetOfPointsNDWithVectors& points = *ioTrack.points;
  double x[5];
  double direction[5];
  KORTrackEndAndOutward(points, iAtStart, x, direction);
  KORSurLimits maximal[2] = {KORSurfaceMaxLimits(_surfaces[0]), KORSurfaceMaxLimits(_surfaces[1])};
  // The supports may change under the extrapolation: their equations are given back meanwhile.
  _equation.reset();
  KORContextExtrapolDiagnostic answer = KORContextExtrapolFailed;
  try
  {
    answer = KORContextExtrapol(_factory, _surfaces[0], _limits[0], maximal[0], _surfaces[1], _limits[1], maximal[1],
                                x, direction);
  }
  catch (...)
  {
    BuildEquation();
    throw;
  }
  BuildEquation();
  int support = -1;
  if (answer == KORContextExtrapolSurface1 && _extrapolation[0])
    support = 0;
  else if (answer == KORContextExtrapolSurface2 && _extrapolation[1])
    support = 1;
  if (support < 0)
    return;
  KORSetIntervalFromLimits(KORSurfaceMaxLimits(_surfaces[support]), 2 * support, ioExtended);
  KORMathAttrMultipleDomain widened(3, kVariableFilletGroupSizes, 2, ioExtended);
  KORMathAttrList options(ioOptions);
  options.AddAttribute(widened);
  KORExtendIntervalToPoint(_domain, x);
  KORMathSetOfPointsNDWithVectors more(5);
  if (_equation->Solve(_domain, x, direction, more, &options) == 128 || more.GetNumberOfPoints() < 2)
    return;
  KORAddMarchedPart(points, more, iAtStart);
}

void KORVariableFillet::OrientTracks()
{
  if (_wantedDirection == 0)
    return;
  for (Track& track : _tracks)
  {
    KORMathSetOfPointsNDWithVectors& points = *track.points;
    const long last = points.GetNumberOfPoints() - 1;
    if (last < 0)
      continue;
    const double* x = points.GetPoint(last);
    const double* t = points.GetVector(last);
    KORMathVector normals[2];
    KORMathVector motion;
    for (int i = 0; i < 2; ++i)
    {
      const KORSurParam param = KORSurParamAt(*_surfaces[i], x[2 * i], x[2 * i + 1]);
      normals[i] = KORMathVector(KORSurfaceNormalAt(*_surfaces[i], param));
      KORMathVector su;
      KORMathVector sv;
      _surfaces[i]->EvalFirstDeriv(param, su, sv);
      motion = motion + t[2 * i] * su + t[2 * i + 1] * sv;
    }
    const double s = (normals[0] ^ normals[1]) * motion;
    if ((s > 0.0 && _wantedDirection == 1) || (s < 0.0 && _wantedDirection == -1))
      points.AutoInvert();
  }
}
