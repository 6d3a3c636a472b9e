#include "KORInterproxSurOne.h"

#include "KORCreateDistance.h"
#include "KORCreateProjection.h"
#include "KORDistanceMinPtSur.h"
#include "KORError.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFParamUtilities.h"
#include "KORFrFSolveur.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsBasisMatrices.h"
#include "KORNurbsSurface.h"
#include "KORProjectionInDirectionPtSur.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
constexpr const char* kIpxSurName = "KORInterproxSur";

size_t IpxSurAt(long iIndex) { return static_cast<size_t>(iIndex); }

// Arc (from 0) of a knot vector holding a parameter.
long IpxSurArc(const KORKnotVector& iKnots, double iParameter)
{
  return std::clamp(iKnots.SearchArcFromParameter(iParameter) + iKnots.GetIndexOffset(), 1L,
                    static_cast<long>(iKnots.GetNumberOfArcs())) -
         1;
}

// Inner knots of a rebuilt vector keep C2 at degree 3; below that, a simple knot.
long IpxSurInnerMultiplicity(long iDegree) { return std::max(1L, iDegree - 2); }

// Values of every basis function of a knot vector at parameters in any order, one row per parameter:
// the collocation wants them increasing.
KORMathMxNFullMatrix IpxSurBasis(const KORKnotVector& iKnots, const std::vector<double>& iParameters)
{
  const long count = static_cast<long>(iParameters.size());
  std::vector<long> order(IpxSurAt(count));
  std::iota(order.begin(), order.end(), 0L);
  std::stable_sort(order.begin(), order.end(),
                   [&](long a, long b) { return iParameters[IpxSurAt(a)] < iParameters[IpxSurAt(b)]; });
  std::vector<double> sorted(IpxSurAt(count));
  for (long k = 0; k < count; ++k)
    sorted[IpxSurAt(k)] = iParameters[IpxSurAt(order[IpxSurAt(k)])];
  const long poles = iKnots.GetNumberOfControlPoints();
  KORMathMxNFullMatrix sortedValues(count, poles);
  BasisValuesForAllArcs(&iKnots, sorted.data(), &sortedValues, nullptr, nullptr, nullptr);
  KORMathMxNFullMatrix values(count, poles);
  for (long k = 0; k < count; ++k)
    for (long p = 0; p < poles; ++p)
      values.SetCoef(order[IpxSurAt(k)], p, sortedValues.GetCoef(k, p));
  return values;
}
} // namespace

KORInterproxSurOne::KORInterproxSurOne(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                       const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors*,
                                       double iTension, double iCurvature, double iTolerance,
                                       const long* iContinuities, const KORMathDirection* iDirection)
    : _factory(iFactory), _surface(iSurface), _tension(iTension), _curvature(iCurvature),
      _tolerance(std::max(iTolerance, iFactory->GetResolution()))
{
  if (!_surface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kIpxSurName, "KORNurbsSurface");
  // A rational surface's shape is not linear in its control points: the distance term would not hold.
  if (_surface->IsRational())
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  if (iContinuities)
    std::copy_n(iContinuities, 4, _continuity);
  if (std::any_of(_continuity, _continuity + 4, [](long c) { return c < 0; }))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Continuity");
  if (iDirection)
  {
    if (!std::isfinite(iDirection->GetX()) || !std::isfinite(iDirection->GetY()) ||
        !std::isfinite(iDirection->GetZ()) || iDirection->Norm() == 0.0)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMathDirection");
    _direction = *iDirection;
  }
  CopyPoints(*iPoints);
  _form = std::make_unique<KORFrFNurbsBipar>(_surface, nullptr);
  if (_direction)
    CalculProjPara();
  else
    CalculDistPara();
  _initialDegreeU = _form->GetDegreeU();
  _initialDegreeV = _form->GetDegreeV();
  if (_u.empty())
    return; // Run refuses: nothing to fit.
  const long product = (_initialDegreeU + 1) * (_initialDegreeV + 1);
  const long poles = _form->GetNumberOfCPsU() * _form->GetNumberOfCPsV();
  const long arcsU = _form->GetKnotVectorU()->GetNumberOfArcs();
  const long arcsV = _form->GetKnotVectorV()->GetNumberOfArcs();
  const bool lower = AllContinuitiesZero() && GetNumberOfKeptPoints() < poles;
  MergeArcs(1, product * arcsV, lower);
  MergeArcs(2, product * arcsU, lower);
  if (AllContinuitiesZero())
  {
    long count = GetNumberOfKeptPoints();
    ReframeParams(_form->GetKnotVectorU(), count, _u.data());
    ReframeParams(_form->GetKnotVectorV(), count, _v.data());
  }
  BuildNormalSystem();
  BuildSolver();
}

KORInterproxSurOne::~KORInterproxSurOne() = default;

bool KORInterproxSurOne::AllContinuitiesZero() const
{
  return std::all_of(_continuity, _continuity + 4, [](long c) { return c == 0; });
}

long KORInterproxSurOne::FreeU() const { return _form->GetNumberOfCPsU() - _continuity[1] - _continuity[3]; }

long KORInterproxSurOne::FreeV() const { return _form->GetNumberOfCPsV() - _continuity[0] - _continuity[2]; }

void KORInterproxSurOne::CopyPoints(const KORMathSetOfPointsND& iPoints)
{
  const long dimension = iPoints.GetDimension();
  if (dimension < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORPoints");
  const long count = iPoints.GetNumberOfPoints();
  _xyz.reserve(IpxSurAt(3 * count));
  for (long i = 0; i < count; ++i)
  {
    const double* p = iPoints.GetPoint(i);
    const double xyz[3] = {p[0], p[1], dimension > 2 ? p[2] : 0.0};
    if (!std::all_of(xyz, xyz + 3, [](double c) { return std::isfinite(c); }))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORPoints");
    _xyz.insert(_xyz.end(), xyz, xyz + 3);
  }
}

void KORInterproxSurOne::KeepPoint(long iIndex, double iDistance, double iU, double iV)
{
  _indices.push_back(iIndex);
  _distances.push_back(iDistance);
  _u.push_back(iU);
  _v.push_back(iV);
}

void KORInterproxSurOne::CalculDistPara()
{
  const long count = static_cast<long>(_xyz.size() / 3);
  if (count == 0)
    return;
  KORGeoFactory* implicit = _factory->GetImplicitGeoFactory();
  const auto at = [&](long i) {
    const double* p = _xyz.data() + 3 * i;
    return KORMathPoint(p[0], p[1], p[2]);
  };
  KORDistanceMinPtSur* distance = CreateDistanceMin(implicit, at(0), _surface, 0, ADVANCED);
  try
  {
    for (long i = 0; i < count; ++i)
    {
      distance->SetPoint(at(i));
      distance->Run();
      if (!distance->IsASolution())
        continue;
      const KORSurParam param = distance->GetSurParam();
      KeepPoint(i, distance->GetDistance(), param.GetParamU(), param.GetParamV());
    }
  }
  catch (...)
  {
    Remove(distance);
    throw;
  }
  Remove(distance);
}

void KORInterproxSurOne::CalculProjPara()
{
  const long count = static_cast<long>(_xyz.size() / 3);
  if (count == 0)
    return;
  KORMathSetOfPoints points;
  for (long i = 0; i < count; ++i)
    points.AddPoint(KORMathPoint(_xyz[IpxSurAt(3 * i)], _xyz[IpxSurAt(3 * i + 1)], _xyz[IpxSurAt(3 * i + 2)]));
  KORMathVector direction(*_direction);
  KORProjectionInDirectionPtSur* projection =
      CreateProjectionInDirectionPtSur(_factory->GetImplicitGeoFactory(), &direction, &points, _surface, BASIC);
  try
  {
    for (long i = 0; i < count; ++i)
    {
      if (projection->GetNumberOfPoints(i) <= 0)
        continue;
      double uvw[3] = {0.0, 0.0, 0.0};
      projection->GetPointOnLocalAxis(uvw, i, 0);
      KeepPoint(i, std::fabs(uvw[2]), uvw[0], uvw[1]);
    }
  }
  catch (...)
  {
    Remove(projection);
    throw;
  }
  Remove(projection);
}

void KORInterproxSurOne::MergeArcs(long iDirection, long iRequired, bool iLowerDegree)
{
  KORFrFNurbsMultiForm lines(_form.get(), iDirection);
  const KORKnotVector& knots = *lines.GetKnotVector();
  const long degree = knots.GetDegree();
  const double* values = nullptr;
  knots.GetKnots(values);
  std::vector<double> kept(values, values + knots.GetNumberOfKnots());
  std::vector<long> counts(IpxSurAt(knots.GetNumberOfArcs()), 0);
  for (const double t : iDirection == 1 ? _u : _v)
    ++counts[IpxSurAt(IpxSurArc(knots, t))];
  std::vector<double>& removed = iDirection == 1 ? _removedU : _removedV;
  const size_t before = removed.size();
  // A merged arc is tested again, so that no arc is left short of points unless it is the only one.
  size_t a = 0;
  while (a < counts.size() && counts.size() > 1)
  {
    if (counts[a] >= iRequired)
    {
      ++a;
      continue;
    }
    const size_t last = counts.size() - 1;
    if (a == 0)
    {
      removed.push_back(kept[1]);
      kept.erase(kept.begin() + 1);
      counts[0] += counts[1];
      counts.erase(counts.begin() + 1);
    }
    else if (a < last)
    {
      removed.push_back(kept[a]);
      removed.push_back(kept[a + 1]);
      kept.erase(kept.begin() + static_cast<long>(a), kept.begin() + static_cast<long>(a) + 2);
      counts[a - 1] += counts[a] + counts[a + 1];
      counts.erase(counts.begin() + static_cast<long>(a), counts.begin() + static_cast<long>(a) + 2);
      --a;
    }
    else
    {
      removed.push_back(kept[a]);
      kept.erase(kept.begin() + static_cast<long>(a));
      counts[a - 1] += counts[a];
      counts.pop_back();
      --a;
    }
  }
  const bool merged = removed.size() > before;
  if (merged)
  {
    std::vector<long> multiplicities(kept.size(), IpxSurInnerMultiplicity(degree));
    multiplicities.front() = multiplicities.back() = degree + 1;
    const KORKnotVector target(degree, 0, static_cast<long>(kept.size()), kept.data(), multiplicities.data());
    lines.ChangeKnotVector(&target, 1, 1);
  }
  const bool lower = iLowerDegree && degree > 3;
  if (lower)
    lines.DecreaseDegree(degree - 3, 0, 0);
  if (merged || lower)
    _form->SetGlobal(&lines, iDirection);
}

void KORInterproxSurOne::BuildNormalSystem()
{
  const KORKnotVector& knotsU = *_form->GetKnotVectorU();
  const KORKnotVector& knotsV = *_form->GetKnotVectorV();
  const long nu = knotsU.GetNumberOfControlPoints();
  const long nv = knotsV.GetNumberOfControlPoints();
  const long n = nu * nv;
  const KORMathMxNFullMatrix basisU = IpxSurBasis(knotsU, _u);
  const KORMathMxNFullMatrix basisV = IpxSurBasis(knotsV, _v);
  _gram = KORMathNxNFullSymMatrix(n);
  _rightHandSides.assign(IpxSurAt(3 * n), 0.0);
  // Control point (i, j) is entry j x nu + i of the solver's system: A^T A and A^T P, every point of
  // weight 1, summed over the (degree + 1)^2 basis products that do not vanish at the point.
  std::vector<std::pair<long, double>> row;
  for (long k = 0; k < GetNumberOfKeptPoints(); ++k)
  {
    row.clear();
    for (long j = 0; j < nv; ++j)
    {
      const double bv = basisV.GetCoef(k, j);
      if (bv == 0.0)
        continue;
      for (long i = 0; i < nu; ++i)
      {
        const double bu = basisU.GetCoef(k, i);
        if (bu != 0.0)
          row.emplace_back(j * nu + i, bu * bv);
      }
    }
    const double* xyz = _xyz.data() + 3 * _indices[IpxSurAt(k)];
    for (size_t a = 0; a < row.size(); ++a)
    {
      const auto [ia, va] = row[a];
      for (size_t b = a; b < row.size(); ++b)
      {
        const long ib = row[b].first;
        const long lo = std::min(ia, ib), hi = std::max(ia, ib);
        _gram.SetCoef(lo, hi, _gram.GetCoef(lo, hi) + va * row[b].second);
      }
      for (long c = 0; c < 3; ++c)
        _rightHandSides[IpxSurAt(c * n + ia)] += va * xyz[c];
    }
  }
}

void KORInterproxSurOne::BuildSolver()
{
  _solver.reset();
  if (_u.empty() || FreeU() < 1 || FreeV() < 1)
    return;
  _solver = std::make_unique<KORFrFSolveur>(*_form, _continuity, ADVANCED);
  _solver->UnSetL2Term();
  GiveDistanceTerm();
}

void KORInterproxSurOne::SetTensionParameter(double iTension) { _tension = iTension; }

void KORInterproxSurOne::SetCurvatureParameter(double iCurvature) { _curvature = iCurvature; }

void KORInterproxSurOne::SetApproachTolerance(double iTolerance)
{
  _tolerance = std::max(iTolerance, _factory->GetResolution());
  if (!_solver)
    return;
  // No kept point leaves the weight at 1: Run refuses such a fit anyway.
  const double sum = std::accumulate(_distances.begin(), _distances.end(), 0.0);
  const double mean = _distances.empty() ? 0.0 : sum / static_cast<double>(_distances.size());
  _weight = mean * mean != 0.0 ? 1.0 + _tolerance / (mean * mean) : 1.0;
  GiveDistanceTerm();
}

void KORInterproxSurOne::GiveDistanceTerm()
{
  // The weight scales the whole distance term, matrix and right-hand sides together: the fit must not
  // depend on where the origin is.
  KORMathNxNFullSymMatrix scaled = _weight * _gram;
  std::vector<double> rightHandSides(_rightHandSides);
  for (double& value : rightHandSides)
    value *= _weight;
  _solver->SetOtherMatrix(scaled, rightHandSides.data());
}

void KORInterproxSurOne::SetContinuity(const int* iContinuities)
{
  if (!iContinuities)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kIpxSurName, "int");
  if (std::any_of(iContinuities, iContinuities + 4, [](int c) { return c < 0; }))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Continuity");
  std::copy_n(iContinuities, 4, _continuity);
  BuildSolver();
}

void KORInterproxSurOne::SetTargetBoundary(long iSide, KORFrFNurbsMultiForm& iTarget, long)
{
  if (iSide < 0 || iSide > 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, kIpxSurName);
  _targets[iSide] = std::make_unique<KORFrFNurbsMultiForm>(iTarget);
  _hasTarget[iSide] = true;
}

void KORInterproxSurOne::Run()
{
  if (FreeU() < 1 || FreeV() < 1)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kIpxSurName,
                "Pas assez de degre de liberte pour les impositions aux bords demandees : augmentez le degre ");
  // No kept point at all leaves nothing to fit whatever the energy; without energy every free control
  // point needs a point.
  const long count = GetNumberOfKeptPoints();
  if (count == 0 || (_tension == 0.0 && _curvature == 0.0 && count < FreeU() * FreeV()))
    KORFrFRaise(0x20003, __FILE__, __LINE__, kIpxSurName, "Pas assez de points par rapport au degre ");
  for (long side = 0; side < 4; ++side)
    if (_hasTarget[side])
      _solver->SetTargetBoundary(side, *_targets[side], 1);
  try
  {
    _solver->ComputeEnergy(_tension, _curvature);
    _solver->Run();
  }
  catch (const KORError&)
  {
    _solver->ComputeEnergy(1.0, 1.0);
    _solver->Run();
  }
  // The solved form stays as the solver sees it; the surface gets its knots and degrees back.
  KORFrFNurbsBipar result(*_form);
  for (const double knot : _removedU)
    result.KnotInsertionU(knot, IpxSurInnerMultiplicity(result.GetDegreeU()));
  for (const double knot : _removedV)
    result.KnotInsertionV(knot, IpxSurInnerMultiplicity(result.GetDegreeV()));
  if (result.GetDegreeU() < _initialDegreeU)
    result.IncreaseDegreeU(_initialDegreeU - result.GetDegreeU());
  if (result.GetDegreeV() < _initialDegreeV)
    result.IncreaseDegreeV(_initialDegreeV - result.GetDegreeV());
  for (long i = 1; i <= result.GetNumberOfCPsU(); ++i)
    for (long j = 1; j <= result.GetNumberOfCPsV(); ++j)
    {
      const KORMathPoint* pole = result.GetOneControlPoint(i, j);
      if (!std::isfinite(pole->GetX()) || !std::isfinite(pole->GetY()) || !std::isfinite(pole->GetZ()))
        KORFrFRaise(0x20008, __FILE__, __LINE__, kIpxSurName);
    }
  result.SetGlobalNurbsSurface(_surface);
}
