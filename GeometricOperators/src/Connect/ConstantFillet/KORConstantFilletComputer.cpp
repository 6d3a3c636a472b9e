#include "KORConstantFilletComputer.h"

#include "Connect/Starts/KORConnectEdgeStart.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Marching/KORConnectMarchingOptions.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Connect/Marching/KORConnectSeams.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KORTemporaryObject.h"
#include "KORConnectStartHomotopy.h"
#include "KORConstantFilletEquation.h"
#include "KORConstantFilletInit.h"
#include "KORConstantFilletPlnPlnEquation.h"
#include "KORConstantFilletPlnPlnInit.h"
#include "KORConstantFilletTool.h"
#include "KORContextExtrapol.h"
#include "Distances/KORDistanceMinPtSurImp.h"
#include "Connect/Starts/KORFilletDegenerateStart.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystem.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "ReflectLines/KORLockScope.h"
#include "KORPLine.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kFilletGroupSizes[2] = {2, 2};

bool IsPlaneSupport(const KORSurface* iSurface)
{
  return KORRepresentationOf(iSurface)->IsATypeOf(KORSurfaceTypeCode::Plane);
}
} // namespace

KORConstantFilletComputer::KORConstantFilletComputer(const KORSurSurComputerArgs& iArgs) : _domain(4)
{
  _factory = iArgs.factory;
  _resolution = _factory->GetResolution();
  for (int i = 0; i < 2; ++i)
  {
    _surfaces[i] = iArgs.surface[i];
    _limits[i] = iArgs.limits[i];
    _orientations[i] = iArgs.orientation[i];
    _extrapolation[i] = iArgs.extrapolation[i];
  }
  _tool = static_cast<const KORConstantFilletTool*>(iArgs.tool);
  _radius = _tool->GetRadius();
  _givenStarts = iArgs.startPoints;
  _startValue = iArgs.startValue;
  _commonCurve = iArgs.commonCurve;
  _commonParam = iArgs.commonParam;
  _flags[0] = iArgs.commonFlag1;
  _flags[1] = iArgs.commonFlag2;
  _planes = IsPlaneSupport(_surfaces[0]) && IsPlaneSupport(_surfaces[1]);
  BuildSystem();
}

KORConstantFilletComputer::~KORConstantFilletComputer()
{
  ClearResults();
  _system.reset();
}

void KORConstantFilletComputer::BuildSystem()
{
  _system.reset();
  if (_planes)
    _system = std::make_unique<KORConstantFilletPlnPlnEquation>(_surfaces[0], &_orientations[0], _surfaces[1],
                                                                &_orientations[1], &_radius);
  else
    _system = std::make_unique<KORConstantFilletEquation>(_surfaces[0], &_orientations[0], _surfaces[1],
                                                          &_orientations[1], &_radius);
}

void KORConstantFilletComputer::ClearResults()
{
  _tracks.clear();
  _index = -1;
  _startIndex = 0;
}

KORMathImplicitSystem* KORConstantFilletComputer::GetSystem() const { return _system.get(); }

KORMathSetOfPointsNDWithVectors* KORConstantFilletComputer::GetResult() const
{
  return new KORMathSetOfPointsNDWithVectors(*KORCurrentTrack(_tracks, _index, "GetResult").points);
}

long KORConstantFilletComputer::GetConfiguration() const { return KORCurrentTrack(_tracks, _index, "GetConfiguration").configuration; }

long KORConstantFilletComputer::GetInitIndex() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetInitIndex");
  if (GetNumberOfResults() == 1)
    return _startIndex;
  const KORMathSetOfPointsNDWithVectors& track = *_tracks[static_cast<std::size_t>(_index)].points;
  const long count = track.GetNumberOfPoints();
  if (count > 2)
    return count / 2;
  return count > 0 && _system->IsSingularPoint(track.GetPoint(0)) ? 1 : 0;
}

const double* KORConstantFilletComputer::GetInitPoint() const { return _homotopyStart ? _homotopyPoint : nullptr; }

KORMathIntervalND KORConstantFilletComputer::ExtendedDomain() const
{
  return KORDomainWithMaxLimits(_domain, 2, _surfaces, _extrapolation);
}

int KORConstantFilletComputer::Run()
{
  ClearResults();
  for (int i = 0; i < 2; ++i)
    KORSetIntervalFromLimits(_limits[i], 2 * i, _domain);
  KORMathIntervalND extended = ExtendedDomain();
  const bool extrapolable = _extrapolation[0] || _extrapolation[1];
  KORConnectMarchingOptions options(2, kFilletGroupSizes, _domain, extrapolable ? &extended : nullptr, _resolution,
                                    true);

  KORMathSetOfPointsND starts = FindStartPoints(true, true);
  if (starts.GetNumberOfPoints() == 0)
    return 0;
  double first[4] = {};
  bool hasFirst = false;
  if (!_planes && !HandleDegenerateStarts(starts, first, hasFirst))
  {
    _domain = ExtendedDomain();
    ComputeStartIndex(first, hasFirst);
    return 0;
  }
  if (!hasFirst && starts.GetNumberOfPoints() > 0)
  {
    starts.GetPoint(0, first);
    hasFirst = true;
  }
  if (starts.GetNumberOfPoints() == 1)
  {
    double f[3];
    double norm = 0.0;
    _system->Eval(starts.GetPoint(0), f);
    if (!_system->IsNull(starts.GetPoint(0), f, norm))
    {
      _homotopyStart = false;
      starts = FindStartPoints(false, false);
    }
  }
  if (starts.GetNumberOfPoints() > 0)
  {
    if (_planes)
      BoundPlaneStrides(options.repartition.GetMaxStep());
    ExtendDomainAtTangentBorders(starts, extended);
    March(starts, options.list);
    KORJoinTracksAcrossSeams(_tracks, KORSurfaceSeams(_surfaces, 2, _domain, _resolution), _domain);
  }
  if (!_planes)
    ContinueAcrossBorders(options.list, extended);
  if (extrapolable)
  {
    for (long axis = 0; axis < 4; ++axis)
    {
      extended.SetMin(axis, std::min(extended.GetMin(axis), _domain.GetMin(axis)));
      extended.SetMax(axis, std::max(extended.GetMax(axis), _domain.GetMax(axis)));
    }
    _domain = extended;
  }
  for (Track& track : _tracks)
    if (GetTrackSense(*track.points) == -1)
      track.points->AutoInvert();
  ComputeStartIndex(first, hasFirst);
  return 0;
}

void KORConstantFilletComputer::BoundPlaneStrides(double iMaxStep)
{
  // A straight track between planes goes in long strides, each support's (u, v) within its share of
  // the largest step: the share of the widest of its axes in the widest axis of the domain.
  const double width = _domain.Width();
  double chords[2] = {0.0, 0.0};
  for (long g = 0; g < 2 && width > 0.0; ++g)
    chords[g] = iMaxStep * std::max(_domain.GetMax(2 * g) - _domain.GetMin(2 * g),
                                    _domain.GetMax(2 * g + 1) - _domain.GetMin(2 * g + 1)) / width;
  auto* planes = static_cast<KORConstantFilletPlnPlnEquation*>(_system.get());
  planes->SetMaximalStep(iMaxStep);
  planes->SetLargestChords(chords[0], chords[1]);
}

KORMathSetOfPointsND KORConstantFilletComputer::FindStartPoints(bool iGiven, bool iHomotopy)
{
  KORMathSetOfPointsND starts(4);
  if (iGiven && _givenStarts && _givenStarts->GetNumberOfPoints() > 0 && _givenStarts->GetDimension() == 4)
  {
    starts = *_givenStarts;
    for (long k = 0; k < starts.GetNumberOfPoints(); ++k)
      if (!_domain.ContainsPoint(starts.GetPoint(k), KORSqrtEpsg))
        KORExtendIntervalToPoint(_domain, starts.GetPoint(k));
    return starts;
  }
  if (_planes)
  {
    KORConstantFilletPlnPlnInit(_surfaces[0], _surfaces[1], _limits[0], _limits[1], &_orientations[0],
                                &_orientations[1], _tool)
      .Run(starts);
    return starts;
  }
  if (iHomotopy && _commonCurve && StartFromHomotopy(starts))
    return starts;
  SearchBorders(starts);
  return starts;
}

bool KORConstantFilletComputer::StartFromHomotopy(KORMathSetOfPointsND& ioStarts)
{
  if (!_commonParam)
    return false;
  KORPCurve* pcurves[2] = {};
  KORCrvParam params[2];
  double offset[4] = {};
  if (!KORConnectEdgeStart(_commonCurve, *_commonParam, _surfaces, _flags, _resolution, pcurves, params, offset))
    return false;
  KORConnectStartHomotopy homotopy(_factory, pcurves[0], params[0], _orientations[0], _limits[0], pcurves[1],
                                   params[1], _orientations[1], _limits[1], _tool, ADVANCED, offset);
  homotopy.Run();
  if (homotopy.GetDiagnostic() != 1)
    return false;
  homotopy.GetStartPoint(_homotopyPoint);
  ioStarts.AddPoint(_homotopyPoint);
  KORExtendIntervalToPoint(_domain, _homotopyPoint);
  _homotopyStart = true;
  return true;
}

void KORConstantFilletComputer::SearchBorders(KORMathSetOfPointsND& ioStarts)
{
  KORGeoFactory* implicitFactory = _factory->GetImplicitGeoFactory();
  if (!implicitFactory)
    implicitFactory = _factory;
  static constexpr double kBorders[4][4] = {{0, 0, 0, 1}, {0, 1, 1, 1}, {0, 0, 1, 0}, {1, 0, 1, 1}};
  // The finder's surface is the other support: first support 1 against the borders of support 2.
  for (int carrier = 1; carrier >= 0; --carrier)
  {
    const int other = 1 - carrier;
    KORSurface* surface = _surfaces[carrier];
    const KORSurLimits& limits = _limits[carrier];
    KORPLine* line = implicitFactory->CreatePLine(KORSurParam(0, 0, limits), KORSurParam(0, 1, limits), surface);
    const KORTemporaryObject lineGuard{implicitFactory, line};
    std::unique_ptr<KORConstantFilletInit> finder;
    for (const auto& border : kBorders)
    {
      line->Set(KORSurParam(border[0], border[1], limits), KORSurParam(border[2], border[3], limits), surface);
      KORCrvLimits lineLimits;
      line->GetLimits(lineLimits);
      if (!finder)
        finder = std::make_unique<KORConstantFilletInit>(_surfaces[other], _limits[other], &_orientations[other],
                                                         line, lineLimits, &_orientations[carrier], _tool);
      else
        finder->SetCurve(line, lineLimits, &_orientations[carrier]);
      finder->Run();
      finder->Beginning();
      while (finder->Next())
      {
        double found[3];
        finder->GetInitPoint(found);
        double point[4];
        KORSurSurPointFromLineStart(*line, found, carrier, point);
        bool regular = true;
        for (int i = 0; i < 2; ++i)
        {
          KORMathVector su;
          KORMathVector sv;
          _surfaces[i]->EvalFirstDeriv(KORSurParamAt(*_surfaces[i], point[2 * i], point[2 * i + 1]), su, sv);
          regular = regular && (su ^ sv).Norm() >= KOREpsg;
        }
        if (regular)
          ioStarts.AddPoint(point);
      }
    }
  }
}

bool KORConstantFilletComputer::HandleDegenerateStarts(KORMathSetOfPointsND& ioStarts, double* oFirst,
                                                       bool& oHasFirst)
{
  ioStarts.GetPoint(0, oFirst);
  oHasFirst = true;
  bool searchedAgain = false;
  for (;;)
  {
    KORFilletDegenerateStart handler(_factory, _surfaces[0], _limits[0], _orientations[0], _extrapolation[0],
                                     _surfaces[1], _limits[1], _orientations[1], _extrapolation[1], _system.get(),
                                     _tool, ioStarts.GetPoint(0));
    const long initialCount = ioStarts.GetNumberOfPoints();
    bool consumedWithoutTrack = false;
    for (long k = 0; k < ioStarts.GetNumberOfPoints();)
    {
      handler.SetStartPoint(ioStarts.GetPoint(k));
      if (!handler.Run())
      {
        ++k;
        continue;
      }
      if (handler.GetFailureCode() != 0)
      {
        if (!_system->IsSingularPoint(ioStarts.GetPoint(k)))
          break;
        ioStarts.RemovePoint(k);
        consumedWithoutTrack = true;
        continue;
      }
      ioStarts.RemovePoint(k);
      const long diagnostic = handler.GetDiagnostic();
      std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(handler.GetTrack());
      if (diagnostic == 8 || diagnostic == 16 || !track)
      {
        consumedWithoutTrack = true;
        continue;
      }
      for (long j = 0; j < ioStarts.GetNumberOfPoints();)
      {
        if (track->IsContaining(ioStarts.GetPoint(j), _resolution))
          ioStarts.RemovePoint(j);
        else
          ++j;
      }
      Track result;
      result.points = std::move(track);
      result.configuration = diagnostic;
      _tracks.push_back(std::move(result));
    }
    if (initialCount == 1 && consumedWithoutTrack && _tracks.empty() && !searchedAgain)
    {
      searchedAgain = true;
      _homotopyStart = false;
      ioStarts = FindStartPoints(false, false);
      if (ioStarts.GetNumberOfPoints() == 0)
        return false;
      continue;
    }
    return ioStarts.GetNumberOfPoints() > 0 || !_tracks.empty();
  }
}

void KORConstantFilletComputer::March(const KORMathSetOfPointsND& iStarts, const KORMathAttrList& iOptions)
{
  const long count = iStarts.GetNumberOfPoints();
  std::vector<KORMathSetOfPointsNDWithVectors*> tracks(static_cast<std::size_t>(count), nullptr);
  long found = 0;
  _system->SolveMultipleSolutions(_domain, found, count, iStarts, tracks.data(), &iOptions);
  for (long i = 0; i < count; ++i)
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(tracks[static_cast<std::size_t>(i)]);
    if (i >= found || !track || track->GetNumberOfPoints() < 2 || !IsTrackValid(*track))
      continue;
    Track result;
    result.points = std::move(track);
    _system->GetStartEndDiagnosticsOfSol(i, result.startCode, result.endCode);
    _tracks.push_back(std::move(result));
  }
}

void KORConstantFilletComputer::ContinueAcrossBorders(KORMathAttrList& ioOptions, const KORMathIntervalND& iExtended)
{
  KORMathIntervalND extended(iExtended);
  for (Track& track : _tracks)
  {
    if (track.configuration != 1)
      continue;
    if (track.startCode == 2 || track.endCode == 2)
    {
      if (!track.joined)
        RotateClosedTrack(*track.points);
      continue;
    }
    if (!_extrapolation[0] && !_extrapolation[1])
      continue;
    if (track.startCode != 32)
      ContinueTrack(track, true, ioOptions, extended);
    if (track.endCode != 32)
      ContinueTrack(track, false, ioOptions, extended);
  }
}

bool KORConstantFilletComputer::ContinueTrack(Track& ioTrack, bool iAtStart, KORMathAttrList& ioOptions,
                                              KORMathIntervalND& ioExtended)
{
  KORMathSetOfPointsNDWithVectors& points = *ioTrack.points;
  double x[4];
  double direction[4];
  KORTrackEndAndOutward(points, iAtStart, x, direction);
  // The supports may change under the extrapolation: their equations are given back meanwhile.
  _system.reset();
  KORSurLimits maximal[2] = {KORSurfaceMaxLimits(_surfaces[0]), KORSurfaceMaxLimits(_surfaces[1])};
  const KORContextExtrapolDiagnostic answer = KORContextExtrapol(
    _factory, _surfaces[0], _limits[0], maximal[0], _surfaces[1], _limits[1], maximal[1], x, direction);
  BuildSystem();
  int support = -1;
  if (answer == KORContextExtrapolSurface1 && _extrapolation[0])
    support = 0;
  else if (answer == KORContextExtrapolSurface2 && _extrapolation[1])
    support = 1;
  if (support < 0)
    return false;
  WidenDomainToSupport(support, ioExtended);
  return KORMarchTrackOn(*_system, _domain, 2, kFilletGroupSizes, ioExtended, ioOptions, x, direction, iAtStart, points,
                         [this](const KORMathSetOfPointsNDWithVectors& iMore) { return IsTrackValid(iMore); });
}

void KORConstantFilletComputer::ExtendDomainAtTangentBorders(const KORMathSetOfPointsND& iStarts,
                                                             KORMathIntervalND& ioExtended) const
{
  const double sinHalfDegree = std::sin(0.5 * KORDegreeToRadian);
  for (int i = 0; i < 2; ++i)
  {
    if (!KORRepresentationOf(_surfaces[i])->IsATypeOf(KORSurfaceTypeCode::GenericFillet))
      continue;
    for (long k = 0; k < iStarts.GetNumberOfPoints(); ++k)
    {
      const double* x = iStarts.GetPoint(k);
      double tangent[4];
      if (_system->IsSingularPoint(x) || _system->EvalTangent(x, tangent) != 0)
        continue;
      const KORSurParam param = KORSurParamAt(*_surfaces[i], x[2 * i], x[2 * i + 1]);
      KORMathVector su;
      KORMathVector sv;
      _surfaces[i]->EvalFirstDeriv(param, su, sv);
      const KORMathVector velocity = tangent[2 * i] * su + tangent[2 * i + 1] * sv;
      for (int c = 0; c < 2; ++c)
      {
        const long axis = 2 * i + c;
        const KORMathVector& border = c == 0 ? sv : su;
        const double tolerance = KOREpsg * (1.0 + std::abs(x[axis]));
        const bool atLow = std::abs(x[axis] - ioExtended.GetMin(axis)) <= tolerance;
        const bool atHigh = std::abs(x[axis] - ioExtended.GetMax(axis)) <= tolerance;
        if (!atLow && !atHigh)
          continue;
        if ((velocity ^ border).SquareNorm() >=
            sinHalfDegree * sinHalfDegree * velocity.SquareNorm() * border.SquareNorm())
          continue;
        if (atLow)
          ioExtended.SetMin(axis, ioExtended.GetMin(axis) - _resolution);
        if (atHigh)
          ioExtended.SetMax(axis, ioExtended.GetMax(axis) + _resolution);
      }
    }
  }
}

void KORConstantFilletComputer::WidenDomainToSupport(int iSupport, KORMathIntervalND& ioDomain) const
{
  KORMathIntervalND maximal(4);
  KORSetIntervalFromLimits(KORSurfaceMaxLimits(_surfaces[iSupport]), 2 * iSupport, maximal);
  for (long axis = 2 * iSupport; axis < 2 * iSupport + 2; ++axis)
  {
    ioDomain.SetMin(axis, std::min(ioDomain.GetMin(axis), maximal.GetMin(axis)));
    ioDomain.SetMax(axis, std::max(ioDomain.GetMax(axis), maximal.GetMax(axis)));
  }
}

void KORConstantFilletComputer::RotateClosedTrack(KORMathSetOfPointsNDWithVectors& ioTrack) const
{
  const long last = ioTrack.GetNumberOfPoints() - 1;
  long i = 0;
  while (i < last && _domain.ContainsPoint(ioTrack.GetPoint(i)))
    ++i;
  if (i <= 0 || i >= last)
    return;
  KORMathSetOfPointsNDWithVectors rotated(ioTrack.GetDimension(), last + 1);
  for (long k = i; k <= last; ++k)
    rotated.AddPointWithVector(ioTrack.GetPoint(k), ioTrack.GetVector(k));
  for (long k = 1; k <= i; ++k)
    rotated.AddPointWithVector(ioTrack.GetPoint(k), ioTrack.GetVector(k));
  ioTrack = rotated;
}

double KORConstantFilletComputer::SupportTravel(const KORMathSetOfPointsNDWithVectors& iTrack, int iSupport) const
{
  const long count = iTrack.GetNumberOfPoints();
  auto contact = [&](long k) {
    const double* x = iTrack.GetPoint(k);
    return KORPointAt(*_surfaces[iSupport], KORSurParamAt(*_surfaces[iSupport], x[2 * iSupport], x[2 * iSupport + 1]));
  };
  KORMathPoint previous = contact(0);
  const double straight = previous.DistanceTo(contact(count - 1));
  if (straight > _resolution)
    return straight;
  double length = 0.0;
  for (long k = 1; k < count; ++k)
  {
    const KORMathPoint next = contact(k);
    length += next.DistanceTo(previous);
    previous = next;
  }
  return length;
}

bool KORConstantFilletComputer::IsTrackValid(const KORMathSetOfPointsNDWithVectors& iTrack) const
{
  if (iTrack.GetNumberOfPoints() < 2)
    return false;
  if (SupportTravel(iTrack, 0) <= _resolution && SupportTravel(iTrack, 1) <= _resolution)
    return false;
  for (long k = 0; k < iTrack.GetNumberOfPoints(); ++k)
    if (!_system->IsSingularPoint(iTrack.GetPoint(k)))
      return true;
  return false;
}

long KORConstantFilletComputer::GetTrackSense(const KORMathSetOfPointsNDWithVectors& iTrack) const
{
  const long last = iTrack.GetNumberOfPoints() - 1;
  return _system->GetMarchingSense(_startValue, iTrack.GetPoint(last), iTrack.GetVector(last));
}

void KORConstantFilletComputer::ComputeStartIndex(const double* iFirst, bool iHasFirst)
{
  _startIndex = 0;
  if (_tracks.size() != 1 || !iHasFirst)
    return;
  const KORMathSetOfPointsNDWithVectors& track = *_tracks.front().points;
  const long count = track.GetNumberOfPoints();
  const long nearest = track.DistanceMin(iFirst);
  const double* x = track.GetPoint(nearest);
  bool same = true;
  for (int j = 0; j < 4; ++j)
    same = same && std::abs(x[j] - iFirst[j]) <= KOREpsg * (1.0 + std::abs(iFirst[j]));
  if (same && !_system->IsSingularPoint(x))
  {
    _startIndex = nearest;
    return;
  }
  if (count < 3)
    _startIndex = _system->IsSingularPoint(track.GetPoint(0)) ? 1 : 0;
  else
    _startIndex = count / 2;
}

KORBoolean KORConstantFilletComputer::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                         KORCrvParam& ioParam)
{
  if (!iPCurve)
    return 0;
  const int carrier = iPCurve->GetSurface() == _surfaces[1] ? 1 : 0;
  const int other = 1 - carrier;
  const KORLockScope<KORPCurve> lock(iPCurve);
  KORConstantFilletInit finder(_surfaces[other], _limits[other], &_orientations[other], iPCurve, iLimits,
                               &_orientations[carrier], _tool);
  // The free support starts at the foot of the p-curve's point.
  KORDistanceMinPtSurImp foot(_factory, KORPointAt(*iPCurve, ioParam), _surfaces[other]);
  foot.SetSearchOnBoundary(0);
  foot.SetLimits(_limits[other]);
  foot.Run();
  KORSurParam start = foot.IsASolution() ? foot.GetSurParam() : KORSurParam(0.5, 0.5, _limits[other]);
  double x[3] = {start.GetParamU(), start.GetParamV(), ioParam.GetParam()};
  if (!finder.Reconverge(x))
    return 0;
  ioParam.SetParam(x[2]);
  return 1;
}
