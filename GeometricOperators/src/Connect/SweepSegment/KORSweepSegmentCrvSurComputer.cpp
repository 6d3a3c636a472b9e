#include "KORSweepSegmentCrvSurComputer.h"

#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Pieces/KORConnectLimitSides.h"
#include "Connect/Marching/KORConnectMarchedTracks.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurface.h"
#include "KORSweepSegmentCrvSurInit.h"

namespace
{
void KORSweepSetAxes(const KORSurLimits& iSurface, const KORCrvLimits& iGuide, const KORCrvLimits& iSpine,
                     KORMathIntervalND& oDomain)
{
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  iSurface.GetExtremities(u0, v0, u1, v1);
  oDomain.SetInterval(0, KORMathInterval(u0, u1));
  oDomain.SetInterval(1, KORMathInterval(v0, v1));
  oDomain.SetInterval(2, KORMathInterval(iGuide.GetLowParam(), iGuide.GetHighParam()));
  oDomain.SetInterval(3, KORMathInterval(iSpine.GetLowParam(), iSpine.GetHighParam()));
}

KORMathVector KORSweepUnit(const KORMathVector& iV)
{
  KORMathVector unit = iV;
  unit.Normalize();
  return unit;
}
} // namespace

KORSweepSegmentCrvSurComputer::KORSweepSegmentCrvSurComputer(const KORCrvCrvSurComputerArgs& iArgs)
  : _surface(iArgs.surface), _surfaceLimits(iArgs.surfaceLimits), _surfaceOrientation(iArgs.surfaceOrientation),
    _guide(iArgs.curve[0]), _guideLimits(iArgs.curveLimits[0]), _spine(iArgs.curve[1]),
    _spineLimits(iArgs.curveLimits[1]), _surfaceExtension(iArgs.surfaceExtrapolation),
    _guideExtension(iArgs.curveExtrapolation[0]), _spineExtension(iArgs.curveExtrapolation[1]), _tool(iArgs.tool),
    _startPoints(iArgs.startPoints), _domain(4)
{
  _factory = iArgs.factory;
  _equation = std::make_unique<KORSweepSegmentCrvSurEquation>(_surface, _surfaceOrientation, _guide, _spine);
}

KORSweepSegmentCrvSurComputer::~KORSweepSegmentCrvSurComputer() = default;

KORBoolean KORSweepSegmentCrvSurComputer::Next() { return ++_index < GetNumberOfResults() ? 1 : 0; }

KORMathSetOfPointsNDWithVectors* KORSweepSegmentCrvSurComputer::GetResult() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  return new KORMathSetOfPointsNDWithVectors(*_tracks[static_cast<std::size_t>(_index)]);
}

long KORSweepSegmentCrvSurComputer::GetInitIndex() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetInitIndex");
  return _tracks[static_cast<std::size_t>(_index)]->GetNumberOfPoints() / 2;
}

long KORSweepSegmentCrvSurComputer::GetSideSign(double iU, double iV, double iT) const
{
  const double x[4] = {iU, iV, iT, _spineLimits.GetLowParam()};
  KORSweepSegmentJet jet;
  KORSweepSegmentEval(_equation->GetEquations(), _equation->GetNormal(), x, false, jet);
  const double side = (KORSweepUnit(jet.G1) ^ KORSweepUnit(jet.G - jet.S)) * jet.N;
  if (side < -KOREpsg)
    return 1;
  return side > KOREpsg ? -1 : 0;
}

double KORSweepSegmentCrvSurComputer::GetSegmentLength(double iU, double iV, double iT) const
{
  const double x[4] = {iU, iV, iT, _spineLimits.GetLowParam()};
  KORSweepSegmentJet jet;
  KORSweepSegmentEval(_equation->GetEquations(), _equation->GetNormal(), x, false, jet);
  return (jet.G - jet.S).Norm();
}

long KORSweepSegmentCrvSurComputer::ComputeTrackOrientation(const KORMathSetOfPointsNDWithVectors& iTrack,
                                                            bool iAtEnd) const
{
  const long i = iAtEnd ? iTrack.GetNumberOfPoints() - 1 : 0;
  const double* x = iTrack.GetPoint(i);
  const double* d = iTrack.GetVector(i);
  KORSweepSegmentJet jet;
  KORSweepSegmentEval(_equation->GetEquations(), _equation->GetNormal(), x, false, jet);
  const KORMathVector move = d[0] * jet.Su + d[1] * jet.Sv;
  return ((jet.S - jet.G) ^ jet.N) * move >= 0.0 ? 1 : -1;
}

void KORSweepSegmentCrvSurComputer::SearchStarts(std::vector<double>& ioPoints) const
{
  using Kind = KORSweepSegmentCrvSurStartSystem::Kind;
  const KORSweepSegmentEquations& equations = _equation->GetEquations();
  auto collect = [&](KORSweepSegmentCrvSurInit& ioFinder, auto&& iToPoint) {
    ioFinder.Run();
    ioFinder.Beginning();
    while (ioFinder.Next())
    {
      double root[3] = {};
      ioFinder.GetInitPoint(root);
      double x[4];
      iToPoint(root, x);
      ioPoints.insert(ioPoints.end(), x, x + 4);
    }
  };
  for (double t : {_guideLimits.GetLowParam(), _guideLimits.GetHighParam()})
  {
    KORSweepSegmentCrvSurInit finder(Kind::GuideEnd, equations, _surfaceLimits, t, _spineLimits);
    collect(finder, [&](const double* iRoot, double* oX) { finder.GetSystem().ToSweepPoint(iRoot, oX); });
  }
  for (double s : {_spineLimits.GetLowParam(), _spineLimits.GetHighParam()})
  {
    KORSweepSegmentCrvSurInit finder(Kind::SpineEnd, equations, _surfaceLimits, s, _guideLimits);
    collect(finder, [&](const double* iRoot, double* oX) { finder.GetSystem().ToSweepPoint(iRoot, oX); });
  }
  // One finder per side: it lets go of the line before the line moves or goes.
  KORVisitLimitSides(_factory, _surface, _surfaceLimits, [&](KORPLine* iLine, const KORCrvLimits& iLineLimits) {
    KORSweepSegmentCrvSurInit border(equations, _surfaceLimits, _guideLimits, _spineLimits);
    border.SetPCurve(iLine, iLineLimits);
    collect(border, [&](const double* iRoot, double* oX) { border.GetSystem().ToSweepPoint(iRoot, oX); });
  });
}

std::unique_ptr<KORMathSetOfPointsNDWithVectors> KORSweepSegmentCrvSurComputer::ComputeInitPoints() const
{
  auto starts = std::make_unique<KORMathSetOfPointsNDWithVectors>(4);
  double tangent[4] = {};
  if (_guide != _spine && _startPoints && _startPoints->GetDimension() == 4)
  {
    for (long i = 0; i < _startPoints->GetNumberOfPoints(); ++i)
    {
      _equation->EvalTangent(_startPoints->GetPoint(i), tangent);
      starts->AddPointWithVector(_startPoints->GetPoint(i), tangent);
    }
    return starts;
  }
  std::vector<double> points;
  SearchStarts(points);
  for (std::size_t i = 0; i < points.size(); i += 4)
  {
    _equation->EvalTangent(points.data() + i, tangent);
    starts->AddPointWithVector(points.data() + i, tangent);
  }
  return starts;
}

int KORSweepSegmentCrvSurComputer::Run()
{
  _tracks.clear();
  _index = -1;
  KORSweepSetAxes(_surfaceLimits, _guideLimits, _spineLimits, _domain);
  const double resolution = _factory->GetResolution();
  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrRepartition repartition(30.0 * resolution, 0.1 * resolution, 0.1 * (_domain.Width() + 1.0));
  const KORMathAttrString withVectors(AttrWithVectors, 1);
  const long groups[3] = {2, 1, 1};
  const KORMathAttrDecomposition decomposition(3, groups);
  KORSurLimits surfaceLimits = _surfaceLimits;
  if (_surfaceExtension)
    _surface->GetMaxLimits(surfaceLimits);
  KORCrvLimits guideLimits = _guideLimits;
  if (_guideExtension)
    _guide->GetMaxLimits(guideLimits);
  KORCrvLimits spineLimits = _spineLimits;
  if (_spineExtension)
    _spine->GetMaxLimits(spineLimits);
  KORMathIntervalND marching(4);
  KORSweepSetAxes(surfaceLimits, guideLimits, spineLimits, marching);
  const KORMathAttrMultipleDomain multipleDomain(3, groups, 3, marching);
  KORMathAttrList options(singularity);
  options.AddAttribute(repartition);
  options.AddAttribute(withVectors);
  options.AddAttribute(decomposition);
  if (_surfaceExtension || _guideExtension)
    options.AddAttribute(multipleDomain);

  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> starts = ComputeInitPoints();
  const long count = starts->GetNumberOfPoints();
  if (count == 0)
    return 0;
  KORConnectMarchedTracks marched(count);
  long marchedCount = 0;
  _equation->SolveMultipleSolutions(_domain, marchedCount, count, *starts, marched.tracks.data(), &options);
  _domain = marching;
  for (KORMathSetOfPointsNDWithVectors*& slot : marched.tracks)
  {
    if (!slot)
      continue;
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(slot);
    slot = nullptr;
    if (track->GetNumberOfPoints() > 0 && ComputeTrackOrientation(*track, false) == -1)
      track->AutoInvert();
    _tracks.push_back(std::move(track));
  }
  return 0;
}
