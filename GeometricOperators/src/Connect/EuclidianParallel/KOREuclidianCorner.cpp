#include "KOREuclidianCorner.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Pieces/KORConnectLimitSides.h"
#include "Connect/Marching/KORConnectMarchedTracks.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCreateDistance.h"
#include "KORDistanceMinPtSur.h"
#include "KOREuclidianCornerInit.h"
#include "KOREuclidianRadiusCheck.h"
#include "KOREuclidianCornerTool.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORPoint.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
// A tangent component pointing out of the domain at a bound is dropped when it is at most this.
constexpr double kCornerOutwardComponent = 0.00000001;

KORMathPoint KORCornerPointOf(const KORPoint* iPoint)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return point;
}

void KORCornerDomainOf(const KORSurLimits& iLimits, KORMathIntervalND& oDomain)
{
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  iLimits.GetExtremities(u0, v0, u1, v1);
  oDomain.SetInterval(0, KORMathInterval(u0, u1));
  oDomain.SetInterval(1, KORMathInterval(v0, v1));
}

} // namespace

KOREuclidianCorner::KOREuclidianCorner(const KORPtSurComputerArgs& iArgs)
  : _point(iArgs.point), _surface(iArgs.surface), _limits(iArgs.surfaceLimits), _orientation(iArgs.surfaceOrientation),
    _extension(iArgs.surfaceExtrapolation), _tool(static_cast<const KOREuclidianCornerTool*>(iArgs.tool)),
    _startPoints(iArgs.startPoints), _domain(2)
{
  _factory = iArgs.factory;
  KORCheckEuclidianRadius(_tool->GetRadius());
  _side = _tool->GetSide();
  const KORMathPoint p = KORCornerPointOf(_point);
  _system = std::make_unique<KOREuclidianCornerSystem>(p, _surface, _tool->GetRadius());
  KORDistanceMinPtSur* distance = CreateDistanceMin(_factory, p, _surface, 1, BASIC);
  const KORSurParam foot = distance->GetSurParam();
  Remove(distance);
  foot.GetParams(_foot[0], _foot[1]);
}

KOREuclidianCorner::~KOREuclidianCorner() = default;

KORBoolean KOREuclidianCorner::Next() { return ++_index < GetNumberOfResults() ? 1 : 0; }

KORMathSetOfPointsNDWithVectors* KOREuclidianCorner::GetResult() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  return new KORMathSetOfPointsNDWithVectors(*_tracks[static_cast<std::size_t>(_index)]);
}

long KOREuclidianCorner::GetInitIndex() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetInitIndex");
  return _tracks[static_cast<std::size_t>(_index)]->GetNumberOfPoints() / 2;
}

bool KOREuclidianCorner::SideTest(const double* iPoint, const double* iTangent) const
{
  const KORSurParam param = KORSurParamAt(*_surface, iPoint[0], iPoint[1]);
  const KORMathPoint s = KORPointAt(*_surface, param);
  KORMathVector su;
  KORMathVector sv;
  _surface->EvalFirstDeriv(param, su, sv);
  const KORMathVector t3 = iTangent[0] * su + iTangent[1] * sv;
  const KORMathVector n = static_cast<double>(_orientation) * KORMathVector(KORSurfaceNormalAt(*_surface, param));
  const KORMathVector d = s - _system->GetPoint();
  return ((n ^ d) * t3) * static_cast<double>(_side) >= 0.0;
}

void KOREuclidianCorner::AddOrientedStart(KORMathSetOfPointsNDWithVectors& ioStarts, const double* iPoint) const
{
  double tangent[2] = {};
  _system->EvalTangent(iPoint, tangent);
  if (!SideTest(iPoint, tangent))
  {
    tangent[0] = -tangent[0];
    tangent[1] = -tangent[1];
  }
  for (long k = 0; k < 2; ++k)
  {
    const bool outward = (iPoint[k] == _domain.GetMin(k) && tangent[k] < 0.0) ||
                         (iPoint[k] == _domain.GetMax(k) && tangent[k] > 0.0);
    if (outward && std::fabs(tangent[k]) <= kCornerOutwardComponent)
      tangent[k] = 0.0;
  }
  ioStarts.AddPointWithVector(iPoint, tangent);
}

void KOREuclidianCorner::StartsOnSides(std::vector<double>& ioPoints) const
{
  const double radius = _tool->GetRadius();
  const KORMathPoint p = _system->GetPoint();
  KORVisitLimitSides(_factory, _surface, _limits, [&](KORPLine* iLine, const KORCrvLimits& iLineLimits) {
    KOREuclidianCornerInit finder(p, iLine, iLineLimits, radius);
    finder.Run();
    finder.Beginning();
    while (finder.Next())
    {
      double w = 0.0;
      finder.GetInitPoint(&w);
      double point[2] = {};
      KORPCurveUVAt(*iLine, w, point);
      double tangent[2];
      if (_system->EvalTangent(point, tangent) != 3)
        ioPoints.insert(ioPoints.end(), point, point + 2);
    }
  });
}

void KOREuclidianCorner::StartOnFootIsoLine(std::vector<double>& ioPoints) const
{
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  _limits.GetExtremities(u0, v0, u1, v1);
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Plane))
  {
    // A plane's limits may be huge: the curve lies within the radius of the foot.
    const double reach = (std::fabs(_tool->GetRadius()) + 10.0) * 10.0;
    v0 = std::max(v0, _foot[1] - reach);
    v1 = std::min(v1, _foot[1] + reach);
  }
  KORGeoFactory* implicit = _factory->GetImplicitGeoFactory();
  const KORSurParamReference* reference = _surface->GetParamReference();
  KORPLine* line = implicit->CreatePLine(KORSurParam(_foot[0], v0, reference), KORSurParam(_foot[0], v1, reference),
                                         _surface);
  const KORTemporaryObject lineGoes{implicit, line};
  KORCrvLimits lineLimits;
  line->GetLimits(lineLimits);
  KOREuclidianCornerInit finder(_system->GetPoint(), line, lineLimits, _tool->GetRadius());
  finder.Run();
  finder.Beginning();
  while (finder.Next())
  {
    double w = 0.0;
    finder.GetInitPoint(&w);
    double point[2] = {};
    KORPCurveUVAt(*line, w, point);
    double tangent[2];
    if (_system->EvalTangent(point, tangent) == 3)
      continue;
    ioPoints.insert(ioPoints.end(), point, point + 2);
    return;
  }
}

std::unique_ptr<KORMathSetOfPointsNDWithVectors> KOREuclidianCorner::ComputeStartPoints() const
{
  auto starts = std::make_unique<KORMathSetOfPointsNDWithVectors>(2);
  if (_startPoints)
  {
    if (_startPoints->GetDimension() != 2)
      return starts;
    for (long i = 0; i < _startPoints->GetNumberOfPoints(); ++i)
    {
      double x[2] = {_startPoints->GetPoint(i)[0], _startPoints->GetPoint(i)[1]};
      // Onto the curve along the line through the foot and the point.
      const double normal[2] = {x[1] - _foot[1], _foot[0] - x[0]};
      const double constant = x[0] * _foot[1] - x[1] * _foot[0];
      if (_system->SolveOnHyperPlane(_domain, normal, constant, x) == 0)
        AddOrientedStart(*starts, x);
    }
    return starts;
  }
  std::vector<double> points;
  StartsOnSides(points);
  if (points.empty())
    StartOnFootIsoLine(points);
  for (std::size_t i = 0; i < points.size(); i += 2)
    AddOrientedStart(*starts, points.data() + i);
  return starts;
}

void KOREuclidianCorner::ClipPlaneDomain(const KORMathSetOfPointsNDWithVectors& iStarts)
{
  const double reach = 10.0 * std::fabs(_tool->GetRadius());
  const KORMathPoint p = _system->GetPoint();
  KORMathIntervalND range(2);
  bool any = false;
  for (long i = 0; i < iStarts.GetNumberOfPoints(); ++i)
  {
    const double* x = iStarts.GetPoint(i);
    const KORSurParam param = KORSurParamAt(*_surface, x[0], x[1]);
    const KORMathPoint s = KORPointAt(*_surface, param);
    KORMathVector su;
    KORMathVector sv;
    _surface->EvalFirstDeriv(param, su, sv);
    if (!((su ^ sv).Norm() > KOREpsg))
      continue;
    KORMathNxNFullSymMatrix normal(2);
    normal.SetCoef(0, 0, su * su);
    normal.SetCoef(0, 1, su * sv);
    normal.SetCoef(1, 1, sv * sv);
    for (double sign : {1.0, -1.0})
    {
      const KORMathVector c = (p - s) + sign * reach * KORMathVector(1.0, 1.0, 1.0);
      double b[2] = {su * c, sv * c};
      if (normal.SolveCholesky(b) != 0)
        continue;
      const double at[2] = {x[0] + b[0], x[1] + b[1]};
      if (!any)
        range = KORMathIntervalND(2, at, at);
      else
        range.ExtendToPoint(at);
      any = true;
    }
  }
  // Without a candidate the domain stays as it is.
  if (!any)
    return;
  for (long k = 0; k < 2; ++k)
  {
    _domain.SetMin(k, std::max(_domain.GetMin(k), range.GetMin(k)));
    _domain.SetMax(k, std::min(_domain.GetMax(k), range.GetMax(k)));
  }
}

void KOREuclidianCorner::March(const KORMathSetOfPointsNDWithVectors& iStarts, const KORMathAttrList& iOptions)
{
  const long count = iStarts.GetNumberOfPoints();
  if (_startPoints && count == 1)
  {
    auto track = std::make_unique<KORMathSetOfPointsNDWithVectors>(2);
    const KORMathDiagnostic code =
      _system->Solve(_domain, iStarts.GetPoint(0), iStarts.GetVector(0), *track, &iOptions);
    // Any end but "no curve" makes a track, which begins exactly at the caller's point.
    if (code != 128 && track->GetNumberOfPoints() >= 2)
    {
      track->SetPoint(0, _startPoints->GetPoint(0));
      _tracks.push_back(std::move(track));
    }
  }
  else
  {
    KORConnectMarchedTracks marched(count);
    long marchedCount = 0;
    _system->SolveMultipleSolutions(_domain, marchedCount, count, iStarts, marched.tracks.data(), &iOptions);
    for (KORMathSetOfPointsNDWithVectors*& slot : marched.tracks)
    {
      if (slot)
        _tracks.emplace_back(slot);
      slot = nullptr;
    }
  }
  if (_tracks.size() == 1)
    _startIndex = _tracks.front()->DistanceMin(iStarts.GetPoint(0));
}

int KOREuclidianCorner::Run()
{
  _tracks.clear();
  _index = -1;
  _startIndex = 0;
  KORCornerDomainOf(_limits, _domain);

  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrString withVectors(AttrWithVectors, 1);
  const KORMathAttrString notInverse(AttrNotInverse, 1);
  const long groups[1] = {2};
  const KORMathAttrDecomposition decomposition(1, groups);
  KORMathIntervalND extended = _domain;
  if (_extension)
  {
    KORSurLimits maximal;
    _surface->GetMaxLimits(maximal);
    KORCornerDomainOf(maximal, extended);
  }
  const KORMathAttrMultipleDomain multipleDomain(1, groups, 2, extended);
  KORMathAttrList options(singularity);
  options.AddAttribute(withVectors);
  options.AddAttribute(notInverse);
  options.AddAttribute(decomposition);
  if (_extension)
    options.AddAttribute(multipleDomain);

  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> starts = ComputeStartPoints();
  if (starts->GetNumberOfPoints() == 0)
    return 0;
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Plane))
    ClipPlaneDomain(*starts);
  if (_endPoints)
    _system->SetEndPoints(*_endPoints);
  March(*starts, options);
  return 0;
}

KORBoolean KOREuclidianCorner::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                  KORCrvParam& ioParam)
{
  if (!iPCurve)
    return 0;
  KOREuclidianCornerInit finder(_system->GetPoint(), iPCurve, iLimits, _tool->GetRadius());
  double w = ioParam.GetParam();
  if (!finder.Reconverge(&w))
    return 0;
  iPCurve->CreateParam(w, ioParam);
  return 1;
}
