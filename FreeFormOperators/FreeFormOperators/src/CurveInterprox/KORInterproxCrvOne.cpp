#include "KORInterproxCrvOne.h"

#include "KORCreateDistance.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDistanceMinPtCrv.h"
#include "KORError.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFParamUtilities.h"
#include "KORFrFSolveur.h"
#include "KORKnotVector.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsBasisMatrices.h"
#include "KORNurbsCurve.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
// Parameters closer than this to the previous one add no information.
constexpr double KORInterproxParamGap = 0.0001;

size_t IpxAt(long iIndex) { return static_cast<size_t>(iIndex); }

KORMathPoint IpxPoint(const KORMathSetOfPointsND& iPoints, long iIndex)
{
  const double* p = iPoints.GetPoint(iIndex);
  return KORMathPoint(p[0], p[1], iPoints.GetDimension() > 2 ? p[2] : 0.0);
}

// Points per arc of the knot vector (from 0).
std::vector<long> IpxCountsPerArc(const KORKnotVector& iKnots, const std::vector<double>& iParameters)
{
  const long arcs = iKnots.GetNumberOfArcs();
  std::vector<long> counts(IpxAt(arcs), 0);
  for (const double t : iParameters)
    ++counts[IpxAt(std::clamp(iKnots.SearchArcFromParameter(t), 1L, arcs) - 1)];
  return counts;
}
} // namespace

KORInterproxCrvOne::KORInterproxCrvOne(KORGeoFactory* iFactory, KORNurbsCurve* iCurve,
                                       const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors*,
                                       double iTension, double iCurvature, double iTolerance, const int* iEnds)
    : _factory(iFactory), _curve(iCurve), _points(iPoints), _tension(iTension), _curvature(iCurvature),
      _tolerance(iTolerance)
{
  // A rational curve's shape is not linear in its poles: the distance term would not hold.
  if (_curve->IsRational())
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  if (iEnds)
  {
    _fixed[0] = iEnds[0];
    _fixed[1] = iEnds[1];
  }
  if (_fixed[0] < 0 || _fixed[1] < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Ends");
  if (_points->GetDimension() < 2 || _points->GetNumberOfPoints() < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORPoints");
  for (long i = 0; i < _points->GetNumberOfPoints(); ++i)
  {
    const double* p = _points->GetPoint(i);
    if (!std::all_of(p, p + _points->GetDimension(), [](double c) { return std::isfinite(c); }))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORPoints");
  }
  _form = std::make_unique<KORFrFNurbsMultiForm>(_curve, nullptr);
  const KORKnotVector* knots = _form->GetKnotVector();
  _poleCount = knots->GetNumberOfControlPoints();
  _degree = knots->GetDegree();
  ProjectPoints();
  _weights.assign(_parameters.size(), 1.0);
  AdaptKnots();
  KORCrvLimits limits;
  _curve->GetLimits(limits);
  _length = limits.GetEndParam().GetParam() - limits.GetStartParam().GetParam();
  BuildNormalSystem();
}

KORInterproxCrvOne::~KORInterproxCrvOne() = default;

void KORInterproxCrvOne::ProjectPoints()
{
  const long count = _points->GetNumberOfPoints();
  std::vector<double> parameters(IpxAt(count)), distances(IpxAt(count));
  for (long i = 0; i < count; ++i)
  {
    KORDistanceMinPtCrv* distance = CreateDistanceMin(_factory, IpxPoint(*_points, i), _curve, BASIC);
    parameters[IpxAt(i)] = distance->GetCrvParam().GetParam();
    distances[IpxAt(i)] = distance->GetDistance();
    Remove(distance);
  }
  // The basis is evaluated at increasing parameters: the points are taken in their order on the curve.
  std::vector<long> order(IpxAt(count));
  std::iota(order.begin(), order.end(), 0L);
  std::stable_sort(order.begin(), order.end(),
                   [&](long a, long b) { return parameters[IpxAt(a)] < parameters[IpxAt(b)]; });
  for (const long i : order)
  {
    if (!_parameters.empty() && parameters[IpxAt(i)] - _parameters.back() < KORInterproxParamGap)
      continue;
    _parameters.push_back(parameters[IpxAt(i)]);
    _distances.push_back(distances[IpxAt(i)]);
    _indices.push_back(i);
  }
}

void KORInterproxCrvOne::AdaptKnots()
{
  const long needed = _degree - 2;
  for (;;)
  {
    const KORKnotVector& knots = *_form->GetKnotVector();
    const long arcs = knots.GetNumberOfArcs();
    if (arcs < 2)
      break;
    const std::vector<long> counts = IpxCountsPerArc(knots, _parameters);
    const auto weak = std::find_if(counts.begin(), counts.end(), [&](long c) { return c < needed; });
    if (weak == counts.end())
      break;
    const long arc = static_cast<long>(weak - counts.begin()) + 1;
    const double* values = nullptr;
    knots.GetKnots(values);
    std::vector<long> ranks;
    if (arc > 1)
      ranks.push_back(arc);
    if (arc < arcs)
      ranks.push_back(arc + 1);
    std::vector<std::pair<double, long>> removals;
    for (const long rank : ranks)
      removals.emplace_back(values[rank - 1], knots.GetKnotMultiplicity(rank));
    for (const auto& [knot, multiplicity] : removals)
    {
      _form->NaturalKnotRemoval(knot, multiplicity);
      _removedKnots.push_back(knot);
    }
  }
  const long count = static_cast<long>(_parameters.size());
  if (_form->GetKnotVector()->GetNumberOfArcs() == 1 && count - 2 < _poleCount && count - 2 >= 1 &&
      count - 2 != _form->GetKnotVector()->GetDegree())
    _form->SetDegree(count - 2, 0, 0);
}

void KORInterproxCrvOne::BuildNormalSystem()
{
  const KORKnotVector* knots = _form->GetKnotVector();
  long count = static_cast<long>(_parameters.size());
  std::vector<double> parameters(_parameters);
  if (_fixed[0] == 0 && _fixed[1] == 0)
    ReframeParams(knots, count, parameters.data());
  const long poles = knots->GetNumberOfControlPoints();
  KORMathMxNFullMatrix basis(count, poles);
  BasisValuesForAllArcs(knots, parameters.data(), &basis, nullptr, nullptr, nullptr);
  _normal = KORMathNxNFullSymMatrix(poles);
  _rightHandSides.assign(IpxAt(3 * poles), 0.0);
  for (long k = 0; k < count; ++k)
  {
    const KORMathPoint point = IpxPoint(*_points, _indices[IpxAt(k)]);
    const double xyz[3] = {point.GetX(), point.GetY(), point.GetZ()};
    const double w = _weights[IpxAt(k)];
    for (long a = 0; a < poles; ++a)
    {
      const double ba = basis.GetCoef(k, a);
      if (ba == 0.0)
        continue;
      for (long b = a; b < poles; ++b)
        _normal.SetCoef(a, b, _normal.GetCoef(a, b) + w * ba * basis.GetCoef(k, b));
      for (int c = 0; c < 3; ++c)
        _rightHandSides[IpxAt(c * poles + a)] += w * xyz[c] * ba;
    }
  }
  if (poles - _fixed[0] - _fixed[1] < 1)
    return;
  _solver = std::make_unique<KORFrFSolveur>(*_form, _fixed, ADVANCED);
  _solver->UnSetL2Term();
  GiveDistanceTerm(1.0);
}

void KORInterproxCrvOne::GiveDistanceTerm(double iFactor)
{
  // The factor weighs the whole distance term: matrix and right-hand sides together, so the fit
  // does not depend on where the origin is.
  KORMathNxNFullSymMatrix scaled = iFactor * _normal;
  std::vector<double> rightHandSides(_rightHandSides);
  for (double& value : rightHandSides)
    value *= iFactor;
  _solver->SetOtherMatrix(scaled, rightHandSides.data());
}

void KORInterproxCrvOne::SetTensionParameter(double iTension) { _tension = iTension; }

void KORInterproxCrvOne::SetCurvatureParameter(double iCurvature) { _curvature = iCurvature; }

void KORInterproxCrvOne::SetApproachTolerance(double iTolerance)
{
  _tolerance = iTolerance;
  if (!_solver)
    return;
  double mean = 0.0;
  for (const double d : _distances)
    mean += d;
  mean = _distances.empty() ? 0.0 : mean / static_cast<double>(_distances.size());
  const double factor = mean > 0.0 ? (iTolerance / mean) * (iTolerance / mean) + 1.0 : 1.0;
  GiveDistanceTerm(factor);
}

void KORInterproxCrvOne::Run()
{
  if (!_solver)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORInterproxCrv",
                "Pas assez de degre de liberte pour les impositions aux bords demandees : augmentez le degre ");
  try
  {
    _solver->ComputeEnergy(_tension, _curvature);
    _solver->Run();
  }
  catch (const KORError&)
  {
    _solver->ComputeEnergy(0.001, 0.001);
    _solver->Run();
  }
  // The solved form stays as the solver sees it; the curve gets its degree and knots back.
  KORFrFNurbsMultiForm result(*_form);
  if (result.GetKnotVector()->GetDegree() != _degree)
    result.SetDegree(_degree, 0, 0);
  const long multiplicity = _degree - 2;
  if (multiplicity >= 1)
    for (const double knot : _removedKnots)
      result.KnotInsertion(knot, multiplicity);
  for (long i = 1; i <= result.GetNumberOfCPsByForm(); ++i)
  {
    const KORMathPoint pole = result.GetOneControlPoint(i, 1);
    if (!std::isfinite(pole.GetX()) || !std::isfinite(pole.GetY()) || !std::isfinite(pole.GetZ()))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORInterproxCrv");
  }
  result.SetGlobalNurbsCurve(_curve);
}
