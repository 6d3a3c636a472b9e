// Starting tangents, point entropy and marching of the components of the generic surface/surface intersection.
#include "KORIntersectionSurSurGen.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KORTemporaryObject.h"
#include "KORGeoFactory.h"
#include "KORInclusionPtSurImp.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORSphere.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultPoint.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"
#include "SurfaceIntersections/KORStartEntropies.h"
#include "SurfaceIntersections/KORSurSurMarchingSteps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
KORMathVector PartialU(const KORMathFunctionXY* const (&iEquation)[3], double iU, double iV)
{
  return KORMathVector(iEquation[0]->EvalFirstDerivX(iU, iV), iEquation[1]->EvalFirstDerivX(iU, iV),
                       iEquation[2]->EvalFirstDerivX(iU, iV));
}

KORMathVector PartialV(const KORMathFunctionXY* const (&iEquation)[3], double iU, double iV)
{
  return KORMathVector(iEquation[0]->EvalFirstDerivY(iU, iV), iEquation[1]->EvalFirstDerivY(iU, iV),
                       iEquation[2]->EvalFirstDerivY(iU, iV));
}

KORMathPoint PointOf(const KORMathFunctionXY* const (&iEquation)[3], double iU, double iV)
{
  return KORMathPoint(iEquation[0]->Eval(iU, iV), iEquation[1]->Eval(iU, iV), iEquation[2]->Eval(iU, iV));
}

// The tangents of a system at x: the regular one, else the branches through a singular point.
void TangentsOf(const KORFunctionIntersectionSurSur& iSystem, const double* iX, long& oCount, double* oTangents)
{
  oCount = 1;
  if (!iSystem.IsSingularPoint(iX) && iSystem.EvalTangent(iX, oTangents) == 0)
    return;
  if (iSystem.EvalSingularTangents(iX, oCount, oTangents) != 0)
    oCount = 0;
}

// The parameters of the solutions of a point's inclusion in a surface.
template <class Visit>
void ForEachInclusion(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface, double iResolution,
                      const KORSurLimits* iLimits, Visit&& iVisit)
{
  KORInclusionPtSurImp inclusion(iFactory, iPoint, iSurface, iResolution);
  inclusion.SetSearchOnBoundary(1);
  inclusion.SetFastInclusion(1);
  if (iLimits)
    inclusion.SetLimits(*iLimits);
  inclusion.Run();
  inclusion.BeginningPoint();
  while (inclusion.NextPoint())
  {
    KORSurParam param;
    inclusion.GetSurParam(param);
    double u = 0.0;
    double v = 0.0;
    param.GetParams(u, v);
    iVisit(u, v);
  }
}

// Whether a stored point lies on a bound of the domain with its tangent across that bound: the
// intersection crosses the border of the domains there.
bool IsBorderCrossing(const KORMathIntervalND& iDomain, const double* iX, const double* iTangent)
{
  const double tolerance = KOREpsg * (1.0 + iDomain.Width());
  const double length = std::sqrt(iTangent[0] * iTangent[0] + iTangent[1] * iTangent[1] + iTangent[2] * iTangent[2] +
                                  iTangent[3] * iTangent[3]);
  for (long i = 0; i < 4; ++i)
  {
    const bool onBound =
      std::fabs(iX[i] - iDomain.GetMin(i)) <= tolerance || std::fabs(iX[i] - iDomain.GetMax(i)) <= tolerance;
    if (onBound && std::fabs(iTangent[i]) > KORSqrtEpsilon * length)
      return true;
  }
  return false;
}

// A track grazing a border of the domains can step over the stretch where the intersection leaves them
// and comes back, through border crossings found on its way: it keeps the piece about its start
// between the crossings nearest it, ending at them; the rest belongs to other components.
void KeepPieceBetweenCrossings(const KORFunctionIntersectionSurSur& iSystem, const KORMathIntervalND& iDomain,
                               const std::vector<std::array<double, 4>>& iCrossings, const double* iStart,
                               KORMathSetOfPointsNDWithVectors& ioTrack)
{
  const long count = ioTrack.GetNumberOfPoints();
  if (count < 4 || iCrossings.empty())
    return;
  long start = 0;
  double nearest = HUGE_VAL;
  for (long k = 0; k < count; ++k)
  {
    const double* p = ioTrack.GetPoint(k);
    double square = 0.0;
    for (int i = 0; i < 4; ++i)
      square += (p[i] - iStart[i]) * (p[i] - iStart[i]);
    if (square < nearest)
    {
      nearest = square;
      start = k;
    }
  }
  long low = 0;
  long high = count - 1;
  const double* lowCrossing = nullptr;
  const double* highCrossing = nullptr;
  for (const std::array<double, 4>& crossing : iCrossings)
  {
    long segment = -1;
    // Crossings on the first or last segment are where the track ends.
    if (!iSystem.IsContaining(iDomain, ioTrack, crossing.data(), &segment) || segment < 1 || segment > count - 3)
      continue;
    if (segment >= start && segment < high)
    {
      high = segment;
      highCrossing = crossing.data();
    }
    else if (segment < start && segment + 1 > low)
    {
      low = segment + 1;
      lowCrossing = crossing.data();
    }
  }
  if (!lowCrossing && !highCrossing)
    return;
  KORMathSetOfPointsNDWithVectors piece(4, high - low + 3);
  if (lowCrossing)
    piece.AddPointWithVector(lowCrossing, ioTrack.GetVector(low));
  for (long k = low; k <= high; ++k)
    piece.AddPointWithVector(ioTrack.GetPoint(k), ioTrack.GetVector(k));
  if (highCrossing)
    piece.AddPointWithVector(highCrossing, ioTrack.GetVector(high));
  ioTrack = std::move(piece);
}

// Whether two tracks are the same, bit for bit, vectors included.
bool IsSameTrack(const KORMathSetOfPointsNDWithVectors& iFirst, const KORMathSetOfPointsNDWithVectors& iSecond)
{
  const long count = iSecond.GetNumberOfPoints();
  const long dimension = iSecond.GetDimension();
  if (iFirst.GetNumberOfPoints() != count || iFirst.GetDimension() != dimension)
    return false;
  const std::size_t bytes = static_cast<std::size_t>(dimension) * sizeof(double);
  for (long k = 0; k < count; ++k)
    if (std::memcmp(iFirst.GetPoint(k), iSecond.GetPoint(k), bytes) != 0 ||
        std::memcmp(iFirst.GetVector(k), iSecond.GetVector(k), bytes) != 0)
      return false;
  return true;
}
} // namespace

void KORIntersectionSurSurGen::MultiMarching()
{
  ComputeTangents();
  KORStartEntropies known;
  for (long p = 0; p < _points.GetCount(); ++p)
    if (_points.Get(p)->GetTreatedType() != 2)
      ComputePointEntropy(_points.Get(p), known);
  for (long c = 0; c < _curves.GetCount(); ++c)
    for (long p = 0; p < _points.GetCount(); ++p)
      if (_points.Get(p)->GetTreatedType() != 1)
        _curves.Get(c)->EliminateInit(_points.Get(p), _resolution, 1);
  for (;;)
  {
    KORSurSurResultPoint* chosen = nullptr;
    for (long p = 0; p < _points.GetCount(); ++p)
    {
      KORSurSurResultPoint* point = _points.Get(p);
      if (point->GetTreatedType() == 0 && (!chosen || point->GetEntropy() < chosen->GetEntropy()))
        chosen = point;
    }
    if (!chosen)
      return;
    const long before = _curves.GetCount();
    SingleComponentMarching(chosen);
    // A step that leaves its start untreated would be chosen again forever.
    if (chosen->GetTreatedType() == 0)
      chosen->SetTreatedType(2);
    for (long c = before; c < _curves.GetCount(); ++c)
      for (long p = 0; p < _points.GetCount(); ++p)
      {
        KORSurSurResultPoint* point = _points.Get(p);
        if (point != chosen && point->GetTreatedType() == 0)
          _curves.Get(c)->EliminateInit(point, _resolution, 1);
      }
  }
}

void KORIntersectionSurSurGen::ComputeTangents()
{
  ReadGlobalEquations();
  ComputeImplicitSystem();
  ComputeDomain();
  const long count = _points.GetCount();
  for (long p = 0; p < count; ++p)
  {
    KORSurSurResultPoint* point = _points.Get(p);
    double x[4];
    point->GetPoint(x);
    long tangentCount = 0;
    double tangents[8];
    ComputeMarchingTangent(x, tangentCount, tangents);
    if (tangentCount == 0)
    {
      point->SetTreatedType(2);
      continue;
    }
    ReverseTangent(point, x, tangents);
    if (tangentCount == 2)
    {
      auto* twin = new KORSurSurResultPoint(GetFactory(), _surfaces[0], _surfaces[1], x, 1);
      StorePointSolution(twin);
      ReverseTangent(twin, x, tangents + 4);
    }
  }
}

bool KORIntersectionSurSurGen::IsAtPole(long iSurface, const double* iX) const
{
  if (!_representations[iSurface]->IsATypeOf(KORSurfaceTypeCode::Sphere))
    return false;
  const double u = iX[2 * iSurface];
  const double v = iX[2 * iSurface + 1];
  return PartialU(_equations[iSurface], u, v).SquareNorm() <
         (PartialV(_equations[iSurface], u, v).SquareNorm() + 1.0) * KOREpsg;
}

void KORIntersectionSurSurGen::ComputeMarchingTangent(const double* iX, long& oCount, double* oTangents)
{
  ComputeDomain();
  ComputeImplicitSystem();
  const bool poles[2] = {IsAtPole(0, iX), IsAtPole(1, iX)};
  if (!poles[0] && !poles[1])
  {
    TangentsOf(*_system, iX, oCount, oTangents);
    return;
  }
  oCount = 0;
  if (poles[0] && poles[1])
    return;
  MarchAwayFromPole(poles[0] ? 0 : 1, iX);
}

void KORIntersectionSurSurGen::MarchAwayFromPole(long iPole, const double* iX)
{
  const auto& sphere = dynamic_cast<const KORSphere&>(*_representations[iPole]);
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector axis;
  sphere.GetAxis(origin, first, second, axis);
  // The pole lies on the equator of a sphere turned a quarter round.
  KORSphere* turned = _implicitFactory->CreateSphere(KORMathAxis(origin, axis, first, second), sphere.GetRadius());
  const KORTemporaryObject removeTurned{_implicitFactory, turned};
  const KOREquationUse<KORSphere> useTurned(turned);
  const KORMathFunctionXY* turnedEquation[3] = {nullptr, nullptr, nullptr};
  turned->GetGlobalEquation(turnedEquation[0], turnedEquation[1], turnedEquation[2]);

  const KORMathPoint point = PointOf(_equations[iPole], iX[2 * iPole], iX[2 * iPole + 1]);
  double onTurned[4] = {iX[0], iX[1], iX[2], iX[3]};
  bool located = false;
  ForEachInclusion(_implicitFactory, point, turned, _resolution, nullptr,
                   [&](double iU, double iV)
                   {
                     if (located)
                       return;
                     onTurned[2 * iPole] = iU;
                     onTurned[2 * iPole + 1] = iV;
                     located = true;
                   });
  if (!located)
    return;
  const KORMathFunctionXY* const* equations[2] = {_equations[0], _equations[1]};
  equations[iPole] = turnedEquation;
  const KORFunctionIntersectionSurSur turnedSystem(equations[0], equations[1], _resolution, _resolution);
  long count = 0;
  double tangents[8];
  TangentsOf(turnedSystem, onTurned, count, tangents);
  const double u = onTurned[2 * iPole];
  const double v = onTurned[2 * iPole + 1];
  for (long k = 0; k < count; ++k)
  {
    const double* t = tangents + 4 * k;
    const KORMathVector direction =
        t[2 * iPole] * PartialU(turnedEquation, u, v) + t[2 * iPole + 1] * PartialV(turnedEquation, u, v);
    const double length = direction.Norm();
    if (length == 0.0)
      continue;
    for (const double sense : {-1.0, 1.0})
    {
      const KORMathVector step = (sense / length) * direction;
      ForEachInclusion(_implicitFactory, point + (2.0 * _resolution) * step,
                       const_cast<KORSurface*>(_representations[iPole]), _resolution, &_domains[iPole],
                       [&](double iU, double iV)
                       {
                         double x[4] = {iX[0], iX[1], iX[2], iX[3]};
                         x[2 * iPole] = iU;
                         x[2 * iPole + 1] = iV;
                         const KORMathVector sv = PartialV(_equations[iPole], iU, iV);
                         double tangent[4];
                         for (int i = 0; i < 4; ++i)
                           tangent[i] = sense * t[i];
                         tangent[2 * iPole] = 0.0;
                         tangent[2 * iPole + 1] = sv.SquareNorm() > 0.0 ? (sv * (sense * direction)) / sv.SquareNorm()
                                                                        : 0.0;
                         // Only the pole's surface moved by 2r: the start goes back onto the intersection
                         // across its tangent, else it would begin the curve 2r away from the other surface.
                         if (!OntoIntersectionAcross(tangent, x))
                           return;
                         auto* beside = new KORSurSurResultPoint(GetFactory(), _surfaces[0], _surfaces[1], x, 0);
                         StorePointSolution(beside);
                         beside->SetTangent(tangent);
                         // At the pole any first parameter gives the pole: the one beside it keeps the
                         // curve's way into the pole along its meridian.
                         std::array<double, 4> pole = {iX[0], iX[1], iX[2], iX[3]};
                         pole[2 * iPole] = iU;
                         _polesBeside.emplace_back(beside, pole);
                       });
    }
  }
}

bool KORIntersectionSurSurGen::OntoIntersectionAcross(const double* iTangent, double* ioX)
{
  double constant = 0.0;
  for (int i = 0; i < 4; ++i)
    constant -= iTangent[i] * ioX[i];
  return _system->SolveOnHyperPlane(*_systemDomain, iTangent, constant, ioX) == 0 && IsPointValid(ioX);
}

void KORIntersectionSurSurGen::ReverseTangent(KORSurSurResultPoint* ioPoint, const double* iX, double* ioTangent)
{
  const int sense = KORTangentSenseAtBorder(*_systemDomain, iX, ioTangent, _resolution);
  if (sense < 0)
    for (int i = 0; i < 4; ++i)
      ioTangent[i] = -ioTangent[i];
  ioPoint->SetTangent(ioTangent);
  if (sense != 0)
    return;
  // Inside the domain: the component is marched both ways, one from each point.
  double reversed[4];
  for (int i = 0; i < 4; ++i)
    reversed[i] = -ioTangent[i];
  auto* twin = new KORSurSurResultPoint(GetFactory(), _surfaces[0], _surfaces[1], iX, 1);
  StorePointSolution(twin);
  twin->SetTangent(reversed);
}

void KORIntersectionSurSurGen::ComputePointEntropy(KORSurSurResultPoint* ioPoint, KORStartEntropies& ioKnown)
{
  double x[4];
  double t[4];
  ioPoint->GetImplicitSystemStartPoint(x, t);
  const KORStartEntropies::Entry* known = ioKnown.Find(x);
  double entropy = known ? known->entropy : 0.0;
  const bool survives = known ? known->survives : EntropyAt(x, entropy);
  if (!known)
    ioKnown.Add(x, entropy, survives);
  if (!survives)
  {
    ioPoint->SetTreatedType(2);
    return;
  }
  KORFavourTangentAlongBorder(*_systemDomain, x, t, _resolution, entropy);
  ioPoint->SetEntropy(entropy);
}

bool KORIntersectionSurSurGen::EntropyAt(const double iX[4], double& oEntropy)
{
  const KORSurSurMarchingSupport support = MarchingSupport();
  const double* x = iX;
  const double entropy = KORSurSurNormalsSquareSine(support, x);
  oEntropy = entropy;
  double f[3];
  _system->Eval(x, f);
  const double residual = f[0] * f[0] + f[1] * f[1] + f[2] * f[2];
  const KORMathPoint onFirst = PointOf(_equations[0], x[0], x[1]);
  const double sinOneDegree = std::sin(KORPI / 180.0);
  if (!(residual > ((onFirst - KORMathPoint()).SquareNorm() + 1.0) * KORSquareEpsg ||
        entropy < sinOneDegree * sinOneDegree))
    return true;
  const KORMathIntervalND& domain = *_systemDomain;
  long face = -1;
  double bound = 0.0;
  for (long i = 0; i < 4; ++i)
  {
    if (x[i] == domain.GetMin(i))
    {
      face = i;
      bound = domain.GetMin(i);
    }
    else if (x[i] == domain.GetMax(i))
    {
      face = i;
      bound = domain.GetMax(i);
    }
  }
  double projected[4] = {x[0], x[1], x[2], x[3]};
  bool solved = true;
  if (face >= 0)
  {
    double normal[4] = {0.0, 0.0, 0.0, 0.0};
    normal[face] = 1.0;
    solved = _system->SolveOnHyperPlane(domain, normal, -bound, projected) == 0;
  }
  if (!solved)
    return 0.1 * _squareResolution * entropy > residual;
  KORMathPoint p;
  KORMathPoint q;
  KOREvalSurSurPoint(support, x, p);
  KOREvalSurSurPoint(support, projected, q);
  return KORIsIdenticalSurSurPoint(support, x, p, projected, q, -1);
}

void KORIntersectionSurSurGen::SingleComponentMarching(KORSurSurResultPoint* ioPoint)
{
  const KORSurSurMarchingSupport support = MarchingSupport();
  const KORMathIntervalND& domain = *_systemDomain;
  double x0[4];
  double t0[4];
  ioPoint->GetImplicitSystemStartPoint(x0, t0);
  const double width = domain.Width();
  for (long i = 0; i < 4; ++i)
  {
    if (std::fabs(x0[i] - domain.GetMin(i)) < width * KOREpsg && -KORSqrtEpsilon < t0[i] && t0[i] < 0.0)
      t0[i] = 0.0;
    if (std::fabs(x0[i] - domain.GetMax(i)) < width * KOREpsg && 0.0 < t0[i] && t0[i] < KORSqrtEpsilon)
      t0[i] = 0.0;
  }

  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrString withVectors(AttrWithVectors, 1);
  static constexpr long kBlocks[2] = {2, 2};
  const KORMathAttrDecomposition decomposition(2, kBlocks);
  const double ratio = KORSurSurRatioLength(support, x0);
  const KORMathAttrRepartition repartition(30.0 * _resolution, (ratio > 10.0 ? 0.01 : 0.1) * _resolution,
                                           0.1 * width);
  KORMathAttrList options(singularity);
  options.AddAttribute(withVectors);
  options.AddAttribute(decomposition);
  options.AddAttribute(repartition);
  std::unique_ptr<KORMathAttrMultipleDomain> multipleDomain;
  if (_reachBoundary[0] || _reachBoundary[1])
  {
    multipleDomain = std::make_unique<KORMathAttrMultipleDomain>(2, kBlocks, 4, ExtendedDomain());
    options.AddAttribute(multipleDomain.get());
  }

  _marching = 1;
  try
  {
    std::vector<KORMathSetOfPointsNDWithVectors> solutions;
    unsigned char curveType = 1;
    KORMathSetOfPointsNDWithVectors segment(4);
    if (KORTangentSolve(support, x0, t0, _startingPointsMode, false, segment))
    {
      curveType = 0;
      if (!KORSameNormalCurvature(support, segment.GetPoint(0), segment.GetVector(0)) &&
          !KORSameNormalCurvature(support, segment.GetPoint(1), segment.GetVector(1)))
      {
        _marching = 0;
        solutions.push_back(std::move(segment));
      }
    }
    else if (!MarchInClosedForm(x0, t0, solutions))
    {
      if (_system->CleverSolve(domain, solutions, x0, t0, &options) != 0)
        solutions.clear();
      else
        KORJoinTracksThroughStart(*_system, x0, solutions);
    }
    std::vector<std::array<double, 4>> crossings;
    for (long p = 0; p < _points.GetCount(); ++p)
    {
      std::array<double, 4> x;
      double t[4];
      _points.Get(p)->GetPoint(x.data());
      _points.Get(p)->GetTangent(t);
      if (_points.Get(p) != ioPoint && IsBorderCrossing(domain, x.data(), t))
        crossings.push_back(x);
    }
    for (KORMathSetOfPointsNDWithVectors& set : solutions)
    {
      StartAtPole(*ioPoint, set);
      KeepPieceBetweenCrossings(*_system, domain, crossings, x0, set);
    }
    if (solutions.empty())
    {
      ioPoint->SetTreatedType(2);
      return;
    }
    const bool several = solutions.size() > 1;
    const long firstStored = _curves.GetCount();
    for (KORMathSetOfPointsNDWithVectors& set : solutions)
    {
      if (set.GetNumberOfPoints() < 2)
        continue;
      if (!KORIsSurSurCurveValid(support, set, several, _marching != 0))
      {
        if (ioPoint->GetTreatedType() == 0)
          ioPoint->SetTreatedType(2);
        continue;
      }
      // Both senses from a start on a border may walk one track: its copy would only be interpolated
      // and tested by the cleaning before going as the later of two equal curves.
      // The curves stored by this loop hold its tracks, with their vectors.
      bool copy = false;
      for (long c = firstStored; c < _curves.GetCount() && !copy; ++c)
        copy = IsSameTrack(static_cast<const KORMathSetOfPointsNDWithVectors&>(*_curves.Get(c)->GetDefinitionPoints()),
                           set);
      if (copy)
        continue;
      auto* points = new KORMathSetOfPointsNDWithVectors(std::move(set));
      StoreCurveSolution(new KORSurSurResultCurve(GetFactory(), _surfaces[0], _surfaces[1], points, curveType,
                                                  _system.get(), _systemDomain.get()));
      ioPoint->SetTreatedType(1);
    }
  }
  catch (const KORMathInputError&)
  {
    ioPoint->SetTreatedType(1);
  }
}

void KORIntersectionSurSurGen::StartAtPole(const KORSurSurResultPoint& iStart,
                                           KORMathSetOfPointsNDWithVectors& ioTrack) const
{
  if (ioTrack.GetNumberOfPoints() == 0)
    return;
  double start[4];
  iStart.GetPoint(start);
  if (!std::equal(start, start + 4, ioTrack.GetPoint(0)))
    return;
  for (const auto& [beside, pole] : _polesBeside)
    if (beside == &iStart)
    {
      const std::vector<double> tangent(ioTrack.GetVector(0), ioTrack.GetVector(0) + 4);
      ioTrack.InsertPointWithVector(0, pole.data(), tangent.data());
      return;
    }
}

KORMathIntervalND KORIntersectionSurSurGen::ExtendedDomain() const
{
  KORMathIntervalND extended = *_systemDomain;
  for (long s = 0; s < 2; ++s)
  {
    // Reaching the boundary of one surface lets the other's parameters run to its maximal limits.
    if (!_reachBoundary[1 - s])
      continue;
    KORSurLimits maxLimits;
    _surfaces[s]->GetMaxLimits(maxLimits);
    const auto [uMin, vMin, uMax, vMax] = KORSurSurDomainValues(maxLimits);
    extended.SetInterval(2 * s, KORMathInterval(uMin, uMax));
    extended.SetInterval(2 * s + 1, KORMathInterval(vMin, vMax));
  }
  return extended;
}

long KORIntersectionSurSurGen::IsCurveValid(const KORMathSetOfPointsNDWithVectors& iSet, long iSeveral)
{
  return KORIsSurSurCurveValid(MarchingSupport(), iSet, iSeveral != 0, _marching != 0) ? 1 : 0;
}
