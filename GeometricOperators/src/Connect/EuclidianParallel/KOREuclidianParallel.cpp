#include "KOREuclidianParallel.h"

#include "Connect/Geometry/KORConnectCurveJet.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Pieces/KORConnectLimitSides.h"
#include "Connect/Marching/KORConnectMarchedTracks.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCreateDistance.h"
#include "KORDistanceMinPtSur.h"
#include "KOREdgeCurve.h"
#include "KOREuclidianParallelBoundaryInit.h"
#include "KOREuclidianParallelSectionInit.h"
#include "KOREuclidianParallelTool.h"
#include "KOREuclidianRadiusCheck.h"
#include "KORLaw.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
KORMathVector KORParallelSurfaceAt(const KORMathFunctionXY* const* iSurface, double iU, double iV)
{
  return KORMathVector(iSurface[0]->Eval(iU, iV), iSurface[1]->Eval(iU, iV), iSurface[2]->Eval(iU, iV));
}

void KORParallelSetAxes(const KORCrvLimits& iGuide, const KORSurLimits& iSurface, KORMathIntervalND& oDomain)
{
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  iSurface.GetExtremities(u0, v0, u1, v1);
  oDomain.SetInterval(0, KORMathInterval(iGuide.GetLowParam(), iGuide.GetHighParam()));
  oDomain.SetInterval(1, KORMathInterval(u0, u1));
  oDomain.SetInterval(2, KORMathInterval(v0, v1));
}
} // namespace

KOREuclidianParallel::KOREuclidianParallel(const KORCrvSurComputerArgs& iArgs)
  : _guide(iArgs.curve), _guideLimits(iArgs.curveLimits), _surface(iArgs.surface),
    _surfaceLimits(iArgs.surfaceLimits), _guideOrientation(iArgs.curveOrientation),
    _surfaceOrientation(iArgs.surfaceOrientation), _guideExtension(iArgs.curveExtrapolation),
    _surfaceExtension(iArgs.surfaceExtrapolation), _tool(static_cast<const KOREuclidianParallelTool*>(iArgs.tool)),
    _startPoints(iArgs.startPoints), _domain(3)
{
  _factory = iArgs.factory;
  // The side is the tool's: a negative radius names no side, it is refused with the others.
  double low = 0.0;
  double high = 0.0;
  _tool->GetRadius()->GetExtremums(low, high);
  KORCheckEuclidianRadius(low);
  KORCheckEuclidianRadius(high);
  _side = _tool->GetSide();
  _system = std::make_unique<KOREuclidianParallelSystem>(_guide, _surface, _tool->GetRadiusFunction());
}

KOREuclidianParallel::~KOREuclidianParallel() = default;

KORBoolean KOREuclidianParallel::Next() { return ++_index < GetNumberOfResults() ? 1 : 0; }

KORMathSetOfPointsNDWithVectors* KOREuclidianParallel::GetResult() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  const KORMathSetOfPointsNDWithVectors& track = *_tracks[static_cast<std::size_t>(_index)];
  if (_tool->GetCheckTwist() == 1 && TooLargeOffset(track))
    KORGeoOpThrowInError("GeoOpInConnectTooLargeOffset_ERR_3050");
  return new KORMathSetOfPointsNDWithVectors(track);
}

long KOREuclidianParallel::GetInitIndex() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetInitIndex");
  return _tracks[static_cast<std::size_t>(_index)]->GetNumberOfPoints() / 2;
}

bool KOREuclidianParallel::TooLargeOffset(const KORMathSetOfPointsNDWithVectors& iTrack) const
{
  const KORMathFunctionX* const* guide = _system->GetGuideEquations();
  const KORMathFunctionXY* const* surface = _system->GetSurfaceEquations();
  for (long i = 0; i < iTrack.GetNumberOfPoints(); ++i)
  {
    const double* x = iTrack.GetPoint(i);
    KORMathVector c;
    KORMathVector d1;
    KORMathVector d2;
    KORConnectCurveJet(guide, x[0], c, d1, d2);
    const KORMathVector d = KORParallelSurfaceAt(surface, x[1], x[2]) - c;
    const double k = Curvature(d1, d2);
    if (!(k > KOREpsg))
      continue;
    const double rho = 1.0 / k;
    if (rho * rho <= (rho * MainNormal(d1, d2)) * d)
      return true;
  }
  return false;
}

void KOREuclidianParallel::FootOnSurface(double iT, double* oUV) const
{
  KORCrvParam param;
  _guide->CreateParam(iT, param);
  const KORPCurve* onSurface = nullptr;
  KORCrvParam onParam = param;
  if (const auto* edge = dynamic_cast<const KOREdgeCurve*>(_guide))
  {
    onSurface = edge->NextOnSupport(nullptr, _surface);
    if (onSurface)
      edge->GetEquivalentPoint(param, _guide, onSurface, onParam, 1);
  }
  else if (_guide->IsATypeOf(KORCurveTypeCode::PCurve))
  {
    const auto* pcurve = static_cast<const KORPCurve*>(_guide);
    if (pcurve->GetSurface() == _surface)
      onSurface = pcurve;
  }
  if (onSurface)
  {
    KORSurParam uv;
    onSurface->EvalUV(onParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    uv.GetParams(oUV[0], oUV[1]);
    return;
  }
  KORDistanceMinPtSur* distance = CreateDistanceMin(_factory, KORPointAt(*_guide, param), _surface, 1, BASIC);
  const KORSurParam foot = distance->GetSurParam();
  Remove(distance);
  foot.GetParams(oUV[0], oUV[1]);
}

bool KOREuclidianParallel::SideTest(const double* iPoint) const
{
  if (_side == 0)
    return true;
  KORMathVector c;
  KORMathVector d1;
  KORMathVector d2;
  KORConnectCurveJet(_system->GetGuideEquations(), iPoint[0], c, d1, d2);
  const KORMathVector t = static_cast<double>(_guideOrientation) * d1;
  if (t.Norm() < 0.01 * _factory->GetResolution())
    return false;
  double foot[2] = {};
  FootOnSurface(iPoint[0], foot);
  const KORMathVector n = static_cast<double>(_surfaceOrientation) *
                          KORMathVector(KORSurfaceNormalAt(*_surface, KORSurParamAt(*_surface, foot[0], foot[1])));
  const KORMathVector d = KORParallelSurfaceAt(_system->GetSurfaceEquations(), iPoint[1], iPoint[2]) - c;
  return ((n ^ t) * d) * static_cast<double>(_side) >= 0.0;
}

bool KOREuclidianParallel::AcceptedStart(const double* iPoint) const
{
  double tangent[3];
  return _system->EvalTangent(iPoint, tangent) != 3 && SideTest(iPoint);
}

void KOREuclidianParallel::BoundaryStage(std::vector<double>& ioPoints) const
{
  KORVisitLimitSides(_factory, _surface, _surfaceLimits, [&](KORPLine* iLine, const KORCrvLimits& iLineLimits) {
    // One finder per side: it lets go of the line before the line moves or goes.
    KOREuclidianParallelBoundaryInit finder(_guide, _guideLimits, iLine, iLineLimits, _tool);
    finder.Run();
    finder.Beginning();
    while (finder.Next())
    {
      double tw[2] = {};
      finder.GetInitPoint(tw);
      double point[3] = {tw[0]};
      KORPCurveUVAt(*iLine, tw[1], point + 1);
      if (AcceptedStart(point))
        ioPoints.insert(ioPoints.end(), point, point + 3);
    }
  });
}

void KOREuclidianParallel::ClipToGuide(double& ioU0, double& ioV0, double& ioU1, double& ioV1) const
{
  const auto* plane = dynamic_cast<const KORPlane*>(_surface);
  if (!plane)
    return;
  KORMathBox box;
  _guide->GetBox(_guideLimits, box);
  box.Inflate(2.0 * KOREuclidianParallelLargestRadius(*_tool));
  KORMathPlane frame;
  plane->GetAxis(frame);
  KORMathPoint corners[8];
  box.GetCorners(corners);
  const double resolution = _factory->GetResolution();
  double uLow = HUGE_VAL;
  double uHigh = -HUGE_VAL;
  double vLow = HUGE_VAL;
  double vHigh = -HUGE_VAL;
  for (const KORMathPoint& corner : corners)
  {
    const KORMathVector d = corner - frame.GetOrigin();
    const double u = KORMathVector(frame.GetFirstDirection()) * d - resolution;
    const double v = KORMathVector(frame.GetSecondDirection()) * d + resolution;
    uLow = std::min(uLow, u);
    uHigh = std::max(uHigh, u);
    vLow = std::min(vLow, v);
    vHigh = std::max(vHigh, v);
  }
  ioU0 = std::max(ioU0, uLow);
  ioU1 = std::min(ioU1, uHigh);
  ioV0 = std::max(ioV0, vLow);
  ioV1 = std::min(ioV1, vHigh);
}

void KOREuclidianParallel::SectionStage(std::vector<double>& ioPoints) const
{
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  _surfaceLimits.GetExtremities(u0, v0, u1, v1);
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Plane))
    ClipToGuide(u0, v0, u1, v1);
  KORSurLimits limits;
  limits.SetExtremities(u0, v0, u1, v1, _surface->GetParamReference());
  const double t0 = _guideLimits.GetLowParam();
  const double t1 = _guideLimits.GetHighParam();
  const double parameters[3] = {t0, t1, 0.5 * (t0 + t1)};
  long kept = 0;
  for (int stage = 0; stage < 3; ++stage)
  {
    KOREuclidianParallelSectionInit finder(_guide, parameters[stage], _surface, limits, _tool);
    finder.Run();
    finder.Beginning();
    bool finished = false;
    while (finder.Next())
    {
      double uv[2] = {};
      finder.GetInitPoint(uv);
      const double point[3] = {parameters[stage], uv[0], uv[1]};
      double tangent[3];
      if (_system->EvalTangent(point, tangent) == 3)
        continue;
      if (SideTest(point))
      {
        ioPoints.insert(ioPoints.end(), point, point + 3);
        ++kept;
      }
      // Sections found at both ends: the middle is not needed.
      if (stage == 1 && kept != 0)
        finished = true;
    }
    if (finished)
      return;
  }
}

std::unique_ptr<KORMathSetOfPointsNDWithVectors> KOREuclidianParallel::ComputeStartPoints()
{
  auto starts = std::make_unique<KORMathSetOfPointsNDWithVectors>(3);
  double tangent[3] = {};
  if (_startPoints)
  {
    if (_startPoints->GetDimension() != 3)
      return starts;
    for (long i = 0; i < _startPoints->GetNumberOfPoints(); ++i)
    {
      _system->EvalTangent(_startPoints->GetPoint(i), tangent);
      starts->AddPointWithVector(_startPoints->GetPoint(i), tangent);
    }
    return starts;
  }
  std::vector<double> points;
  BoundaryStage(points);
  SectionStage(points);
  for (std::size_t i = 0; i < points.size(); i += 3)
  {
    _system->EvalTangent(points.data() + i, tangent);
    starts->AddPointWithVector(points.data() + i, tangent);
  }
  return starts;
}

int KOREuclidianParallel::Run()
{
  _tracks.clear();
  _index = -1;
  _startIndex = 0;
  KORParallelSetAxes(_guideLimits, _surfaceLimits, _domain);
  const double resolution = _factory->GetResolution();
  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrRepartition repartition(30.0 * resolution, 0.1 * resolution, 0.1 * _domain.Width());
  const KORMathAttrString withVectors(AttrWithVectors, 1);
  KORCrvLimits guideLimits = _guideLimits;
  if (_guideExtension)
    _guide->GetMaxLimits(guideLimits);
  KORSurLimits surfaceLimits = _surfaceLimits;
  if (_surfaceExtension)
    _surface->GetMaxLimits(surfaceLimits);
  KORMathIntervalND extended(3);
  KORParallelSetAxes(guideLimits, surfaceLimits, extended);
  const long groups[2] = {1, 2};
  const KORMathAttrMultipleDomain multipleDomain(2, groups, 3, extended);
  KORMathAttrList options(singularity);
  options.AddAttribute(repartition);
  options.AddAttribute(withVectors);
  if (_guideExtension || _surfaceExtension)
    options.AddAttribute(multipleDomain);

  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> starts = ComputeStartPoints();
  const long count = starts->GetNumberOfPoints();
  if (count == 0)
    return 0;
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Plane))
  {
    double u0 = _domain.GetMin(1);
    double v0 = _domain.GetMin(2);
    double u1 = _domain.GetMax(1);
    double v1 = _domain.GetMax(2);
    ClipToGuide(u0, v0, u1, v1);
    _domain.SetInterval(1, KORMathInterval(u0, u1));
    _domain.SetInterval(2, KORMathInterval(v0, v1));
  }
  KORConnectMarchedTracks marched(count);
  long marchedCount = 0;
  _system->SolveMultipleSolutions(_domain, marchedCount, count, *starts, marched.tracks.data(), &options);
  for (KORMathSetOfPointsNDWithVectors*& slot : marched.tracks)
  {
    if (!slot)
      continue;
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(slot);
    slot = nullptr;
    const long n = track->GetNumberOfPoints();
    if (n >= 2 && track->GetPoint(n - 2)[0] > track->GetPoint(n - 1)[0])
      track->AutoInvert();
    _tracks.push_back(std::move(track));
  }
  if (_tracks.size() == 1)
    _startIndex = _tracks.front()->DistanceMin(starts->GetPoint(0));
  return 0;
}

KORBoolean KOREuclidianParallel::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                    KORCrvParam& ioParam)
{
  if (!iPCurve)
    return 0;
  KOREuclidianParallelBoundaryInit finder(_guide, _guideLimits, iPCurve, iLimits, _tool);
  double point[2] = {0.5 * (_guideLimits.GetLowParam() + _guideLimits.GetHighParam()), ioParam.GetParam()};
  if (!finder.Reconverge(point))
    return 0;
  iPCurve->CreateParam(point[1], ioParam);
  return 1;
}

KORBoolean KOREuclidianParallel::ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                                            KORBoolean* oConfused)
{
  if (iSupport != 1)
    KORGeoOpeThrowInternalError(0x20005, "KOREuclidianParallel::ReportInit");
  if (!iPCurve || !iPCurve->IsATypeOf(KORCurveTypeCode::PCurve))
    KORGeoOpeThrowInternalError(0x20005, "KOREuclidianParallel::ReportInit");
  const KORMathVector before = KORParallelSurfaceAt(_system->GetSurfaceEquations(), ioPoint[1], ioPoint[2]);
  KORCrvLimits limits;
  iPCurve->GetLimits(limits);
  KOREuclidianParallelBoundaryInit finder(_guide, _guideLimits, iPCurve, limits, _tool);
  double point[2] = {ioPoint[0], *ioParam};
  if (!finder.Reconverge(point))
    return 0;
  KORCrvParam param;
  iPCurve->CreateParam(point[1], param);
  *ioParam = param.GetParam();
  ioPoint[0] = point[0];
  KORPCurveUVAt(*iPCurve, point[1], ioPoint + 1);
  const KORMathVector after = KORParallelSurfaceAt(_system->GetSurfaceEquations(), ioPoint[1], ioPoint[2]);
  if (oConfused)
    *oConfused = (after - before).Norm() <= _factory->GetResolution() ? 1 : 0;
  return 1;
}
