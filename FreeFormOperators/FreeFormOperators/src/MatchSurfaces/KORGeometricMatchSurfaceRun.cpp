#include "KORGeometricMatchSurfaceMk2.h"

#include "KORBorderTransitionChecker.h"
#include "KORCloneManager.h"
#include "KORCreateDistance.h"
#include "KORCreateFitting.h"
#include "KORDistanceMinPtSur.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFNormalCurvature.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathIntervalND.h"
#include "KORPlanarMatchFunctionMk2.h"
#include "KORFitting.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFGeneralBlextShape.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFShapeConstraint.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMarchingOperator.h"
#include "KORMatchDeviationReport.h"
#include "KORMatchFormWriter.h"
#include "KORMatchRows.h"
#include "KORMathConstants.h"
#include "KORMathGridOfVectors.h"
#include "KORMathInterval.h"
#include "KORMathNurbsBipar.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurVertexG2Modification.h"
#include "KORTransitionDeviationResult.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The marching result's multiforms, deleted with it.
struct GeoMatchSections
{
  KORFrFNurbsMultiForm** forms = nullptr;
  long count = 0;
  ~GeoMatchSections()
  {
    for (long i = 0; i < count; ++i)
      delete forms[i];
    delete[] forms;
  }
};

struct GeoMatchFitting
{
  KORFitting* fitting = nullptr;
  ~GeoMatchFitting() { Remove(fitting); }
};
} // namespace

void KORGeometricMatchSurfaceMk2::RunFitting()
{
  KORFrFNurbsBipar working(*_elevated);
  const KORFrFNurbsBipar kept(*_elevated);
  GeoMatchSections sections;
  sections.forms = _marching->GetResult(sections.count);
  KORMathSetOfPointsND* marched = _marching->GetParams();
  if (sections.count < 1 || !sections.forms[0] || !marched)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeometricMatchSurface");
  const KORFrFNurbsMultiForm& result = *sections.forms[0];
  const long d = result.GetNumberOfForms();
  const long rows = _connection + 1;
  if (d < 2 || d != marched->GetNumberOfPoints() || result.GetNumberOfCPsByForm() < rows + 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeometricMatchSurface");

  // Marching parameters are lengths along the domain: back to the coupling's parameter, then to the
  // border row curve's.
  const KORMathInterval* domain = _shape->GetOneDomain(0);
  const double length = _shape->GetTotalLength();
  const double scale = std::isfinite(length) && length > 0.0 ? length : 1.0;
  std::vector<double> coupled(static_cast<std::size_t>(d));
  std::vector<double> params(static_cast<std::size_t>(d));
  for (long s = 0; s < d; ++s)
  {
    coupled[static_cast<std::size_t>(s)] = domain->GetLow() + marched->GetPoint(s)[0] / scale;
    params[static_cast<std::size_t>(s)] = LongitudinalOfCoupling(coupled[static_cast<std::size_t>(s)]);
  }
  std::vector<long> knotSections;
  for (long s = 0, k = 0; s < d && k < static_cast<long>(_knotParams.size()); ++s)
    if (std::fabs(coupled[static_cast<std::size_t>(s)] - _knotParams[static_cast<std::size_t>(k)]) <= KOREpsg)
    {
      knotSections.push_back(s + 1);
      ++k;
    }

  const bool acrossV = _side == 0 || _side == 2;
  const long rowDirection = KORMatchRowDirection(_side);
  GeoMatchFitting fit;
  fit.fitting = CreateFitting(nullptr, _factory->GetResolution(), ADVANCED);
  fit.fitting->SetDegree(acrossV ? working.GetDegreeU() : working.GetDegreeV());
  fit.fitting->SetNumberOfFormsAndPoints(rows, d, 0);
  std::vector<std::unique_ptr<KORMathSetOfPointsND>> sets;
  for (long r = 0; r < rows; ++r)
  {
    sets.push_back(std::make_unique<KORMathSetOfPointsND>(3));
    for (long s = 1; s <= d; ++s)
    {
      const KORMathPoint p = result.GetOneControlPoint(r + 1, s);
      const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
      sets.back()->AddPoint(xyz);
    }
    fit.fitting->SetFormPoints(r + 1, sets.back().get(), 0);
  }
  fit.fitting->SetParameters(params.data());
  if (knotSections.size() == _knotDeficits.size() && !knotSections.empty())
  {
    std::vector<long> deficits(_knotDeficits);
    fit.fitting->SetImposedKnots(static_cast<long>(knotSections.size()), knotSections.data(), deficits.data());
  }
  if (!_homogenization)
    fit.fitting->SetSinglePass();
  fit.fitting->Run();
  std::unique_ptr<KORFrFNurbsMultiForm> fitted(fit.fitting->GetResult());
  if (!fitted || fitted->GetNumberOfForms() < rows)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeometricMatchSurface");

  // The fitted rows must share the surface's longitudinal knots: made so when they do not already.
  const long along = acrossV ? working.GetNumberOfCPsU() : working.GetNumberOfCPsV();
  if (_homogenization || fitted->GetNumberOfCPsByForm() != along)
  {
    const long directions[2] = {rowDirection, rowDirection};
    KORFrFHomogenization homogenization(fitted.get(), 1, &working, 1, directions, BASIC);
  }
  const long countU = working.GetNumberOfCPsU();
  const long countV = working.GetNumberOfCPsV();
  const long n = acrossV ? countU : countV;
  if (fitted->GetNumberOfCPsByForm() != n)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeometricMatchSurface");
  for (long r = 0; r < rows; ++r)
    for (long i = 1; i <= n; ++i)
    {
      const KORMatchPoleIndex at = KORMatchPole(_side, i, r, countU, countV);
      const KORMathPoint pole = fitted->GetOneControlPoint(i, r + 1);
      working.SetOneControlPoint(at.u, at.v, &pole);
    }

  // Diffusion of the last constrained row's move towards the opposite side.
  const long transversal = acrossV ? countV : countU;
  const long j = _transversalCount - _connection - 2;
  const long e = j - _opposite;
  const bool sameGrid = kept.GetNumberOfCPsU() == countU && kept.GetNumberOfCPsV() == countV;
  if (_diffusion && j > 0 && sameGrid && transversal == _transversalCount)
  {
    KORMathGridOfVectors field(countU, countV);
    for (long i = 1; i <= n; ++i)
    {
      const KORMatchPoleIndex last = KORMatchPole(_side, i, _connection, countU, countV);
      const KORMathVector delta = *working.GetOneControlPoint(last.u, last.v) - *kept.GetOneControlPoint(last.u, last.v);
      for (long w = 0; w < e; ++w)
      {
        const KORMatchPoleIndex at = KORMatchPole(_side, i, _connection + 1 + w, countU, countV);
        const KORMathPoint moved = *working.GetOneControlPoint(at.u, at.v) +
                                   (static_cast<double>(j - w) / static_cast<double>(j + 1)) * delta;
        working.SetOneControlPoint(at.u, at.v, &moved);
      }
      if (_opposite > 0)
      {
        const KORMatchPoleIndex a = KORMatchPole(_side, i, transversal - 2, countU, countV);
        field.SetVector(delta / static_cast<double>(j + 1), a.u - 1, a.v - 1);
        if (_opposite == 2 && transversal >= 3)
        {
          const KORMatchPoleIndex b = KORMatchPole(_side, i, transversal - 3, countU, countV);
          field.SetVector((2.0 / static_cast<double>(j + 1)) * delta, b.u - 1, b.v - 1);
        }
      }
    }
    if (_opposite > 0)
    {
      KORNurbsSurface* temporary = working.ConvertToNurbsSurface(_implicit);
      // Codes in the order V-start, V-end, U-start, U-end; the opposite border keeps its continuity.
      long codes[4] = {-1, -1, -1, -1};
      const long opposite[4] = {1, 3, 0, 2}; // slot of the border opposite side 0, 1, 2, 3
      codes[opposite[_side]] = 2;
      KORSurVertexG2Modification* modification =
          CreateSurVertexG2Modification(_implicit, temporary, codes[0], codes[1], codes[2], codes[3], &field, BASIC);
      Remove(modification);
      const KORMathNurbsBipar modified(temporary, nullptr);
      for (long i = 1; i <= n; ++i)
        for (long r = transversal - 3; r <= transversal - 2; ++r)
        {
          if (r < 0 || (r == transversal - 3 && _opposite < 2))
            continue;
          const KORMatchPoleIndex at = KORMatchPole(_side, i, r, countU, countV);
          working.SetOneControlPoint(at.u, at.v, modified.GetOneControlPoint(at.u, at.v));
        }
      _implicit->Remove(temporary, KORITOVContainer::KORRemoveObjectOnly);
    }
  }

  // Back to the requested degrees (the surface's own when none was asked).
  const long targetLongitudinal = _requestedLongitudinal > 0 ? _requestedLongitudinal : _longitudinalDegree;
  const long targetTransversal = _requestedTransversal > 0 ? _requestedTransversal : _transversalDegree;
  const long lowerAlong = (acrossV ? working.GetDegreeU() : working.GetDegreeV()) - targetLongitudinal;
  const long lowerAcross = (acrossV ? working.GetDegreeV() : working.GetDegreeU()) - targetTransversal;
  // Across, the matched border keeps its continuity and the opposite one its own.
  const long startOrder = _side < 2 ? _connection : _opposite;
  const long endOrder = _side < 2 ? _opposite : _connection;
  if (lowerAcross > 0)
    acrossV ? working.DecreaseDegreeV(lowerAcross, startOrder, endOrder)
            : working.DecreaseDegreeU(lowerAcross, startOrder, endOrder);
  if (lowerAlong > 0)
    acrossV ? working.DecreaseDegreeU(lowerAlong, 0, 0) : working.DecreaseDegreeV(lowerAlong, 0, 0);
  _resultLongitudinal = acrossV ? working.GetDegreeU() : working.GetDegreeV();
  _resultTransversal = acrossV ? working.GetDegreeV() : working.GetDegreeU();
  KORMatchWriteForm(working, rowDirection, _range, _matched);
}

void KORGeometricMatchSurfaceMk2::GetExtremitiesDirections(KORMathDirection* oStart, KORMathDirection* oEnd,
                                                           double* oAngles)
{
  RequireReady();
  if (oAngles)
  {
    oAngles[0] = _defaultAngles[0];
    oAngles[1] = _defaultAngles[1];
  }
  _constraint->SetContinuity(ContinuityTangency);
  _shape->SetShapeConstraints(1, _constraints);
  const long count = _shape->GetNumberOfPoints();
  std::vector<double> values(static_cast<std::size_t>(3 * std::max(2L, count)));
  KORMathDirection* outputs[2] = {oStart, oEnd};
  for (int end = 0; end < 2; ++end)
  {
    if (!outputs[end])
      continue;
    _shape->Eval(end == 0 ? 0.0 : 1.0, values.data());
    *outputs[end] = KORMathDirection(KORMathPoint(values[3], values[4], values[5]) -
                                     KORMathPoint(values[0], values[1], values[2]));
  }
  _constraint->SetContinuity(static_cast<ContinuityMode>(ContinuityCode()));
  _shape->SetShapeConstraints(1, _constraints);
}

void KORGeometricMatchSurfaceMk2::GetMaxDeviation(long iOrder, KORTransitionDeviationResult& oResult)
{
  RequireReady();
  KORPLine* line = KORMatchCreateBorderLine(_factory, _matched, _side);
  KORFrFCompositeCurve* border = nullptr;
  // The border line and its composite curve go on every exit.
  const auto removeBorder = [&] {
    Remove(border);
    _factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
  };
  try
  {
    border = CreateCompositeCurve(line);
    KORBorderTransitionChecker checker(_factory, border, const_cast<KORFrFCompositeCurve*>(_reference));
    checker.SetTransitionCheckingOrder(iOrder);
    checker.SetCouplingMode(1);
    checker.Run();
    checker.GetMaxDeviation(iOrder, oResult);
  }
  catch (...)
  {
    removeBorder();
    throw;
  }
  KORMatchPrintDeviation(_connection, oResult);
  removeBorder();
}

namespace
{
// Where the line through iPoint along iMove meets the plane through iOrigin normal to iNormal; the
// point itself when the line runs along the plane.
KORMathPoint GeoMatchOntoPlane(const KORMathPoint& iPoint, const KORMathVector& iMove, const KORMathPoint& iOrigin,
                               const KORMathVector& iNormal)
{
  const double along = iMove * iNormal;
  if (std::fabs(along) <= KOREpsg * std::max(1.0, iMove.Norm() * iNormal.Norm()))
    return iPoint;
  return iPoint + (((iOrigin - iPoint) * iNormal) / along) * iMove;
}

// The support normal, the tangent, the normal curvature across and the point of the reference nearest
// a point.
struct GeoMatchFoot
{
  KORMathPoint point;
  KORMathDirection normal;
  KORMathDirection tangent;
  KORMathDirection across;
  double curvature = 0.0;
};

GeoMatchFoot GeoMatchFootOn(KORGeoFactory* iFactory, const KORFrFCompositeCurve* iReference, KORMathPoint iPoint,
                            bool iWithCurvature)
{
  long index = 0;
  KORCrvParam param;
  ComputeDistanceMinPtCcv(iFactory, const_cast<KORFrFCompositeCurve*>(iReference), iPoint, index, param);
  const KORFrFCCvParam at(index, param, 0.0);
  GeoMatchFoot foot;
  iReference->EvalPoint(at, &foot.point);
  iReference->EvalNormalOnSupport(at, foot.normal);
  KORMathVector first;
  iReference->EvalFirstDeriv(at, &first);
  foot.tangent = KORMathDirection(first);
  if (iWithCurvature)
  {
    foot.across = KORMathDirection(foot.normal ^ foot.tangent);
    KORSurface* support = nullptr;
    KORSurParam uv;
    KORMathDirection normal;
    iReference->EvalNormalOnSupport(at, support, uv, normal);
    if (support)
      foot.curvature = EvalNormalCurvature(support, uv, &foot.across);
  }
  return foot;
}
} // namespace

void KORGeometricMatchSurfaceMk2::RunPlanar()
{
  if (_connection == 0)
    return;
  KORMathNurbsBipar working(*_elevated);
  const long rowDirection = KORMatchRowDirection(_side);
  const bool acrossV = _side == 0 || _side == 2;
  const long countU = working.GetNumberOfCPsU();
  const long countV = working.GetNumberOfCPsV();
  const long n = acrossV ? countU : countV;
  KORNurbsSurface* source = _clone ? _clone : _matched;
  KORCloneManager manager(_factory, KORCloneManager::KORCloneShareInvariant);
  manager.Add(source, nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORNurbsSurface*>(manager.ReadImage(source));
  KORNurbsSurface* copy = image && image != source ? image : working.ConvertToNurbsSurface(_factory);
  const auto removeCopy = [&] { _factory->Remove(copy, KORITOVContainer::KORRemoveObjectOnly); };
  try
  {
    KORMatchWriteForm(working, rowDirection, _range, copy);
    // Reference samples, at least n, spread over every curve of the reference.
    const long curves = _reference->GetNumberOfCurves();
    const long perCurve = std::max(2L, (2 * n + curves - 1) / std::max(1L, curves));
    std::vector<KORSurParam> params;
    std::vector<KORMathDirection> normals, across;
    std::vector<double> curvatures;
    KORDistanceMinPtSur* nearest = nullptr;
    for (long c = 0; c < curves; ++c)
    {
      const KORCrvLimits limits = _reference->GetOneCrvLimits(c);
      KORCurve* curve = _reference->GetOneCurve(c);
      for (long k = 0; k < perCurve; ++k)
      {
        const double t = limits.GetLowParam() +
                         (limits.GetHighParam() - limits.GetLowParam()) * k / (perCurve - 1.0);
        KORCrvParam param;
        curve->CreateParam(t, param);
        KORMathPoint p = curve->EvalPoint(param);
        const GeoMatchFoot foot = GeoMatchFootOn(_factory, _reference, p, _connection == 2);
        if (!nearest)
          nearest = CreateDistanceMin(_factory, foot.point, copy, 1, ADVANCED);
        nearest->SetPoint(foot.point);
        nearest->Run();
        params.push_back(nearest->GetSurParam());
        normals.push_back(foot.normal);
        across.push_back(foot.across);
        curvatures.push_back(foot.curvature);
      }
    }
    Remove(nearest);
    const long m = static_cast<long>(params.size());

    std::vector<KORMathDirection> moves(static_cast<std::size_t>(n));
    const auto refine = [&](long iMode)
    {
      KORMatchWriteForm(working, rowDirection, _range, copy);
      KORMathNurbsBipar frozen(working);
      KORPlanarMatchFunctionMk2 function(_factory, n, iMode, moves.data(), m, params.data(), normals.data(),
                                         across.data(), curvatures.data(), &frozen, copy, _side, rowDirection,
                                         _range);
      std::vector<double> x(static_cast<std::size_t>(n), 0.0);
      std::vector<double> low(static_cast<std::size_t>(n), -100.0), high(static_cast<std::size_t>(n), 100.0);
      KORMathSetOfPointsND solutions(n);
      solutions.AddPoint(x.data());
      const KORMathAttrString inits(AttrMinimizeWithInits);
      const KORMathAttrString bfgs(AttrBFGS);
      KORMathAttrList options(inits);
      options.AddAttribute(bfgs);
      try
      {
        if (function.Minimize(KORMathIntervalND(n, low.data(), high.data()), solutions, &options) == 0 &&
            solutions.GetNumberOfPoints() > 0)
          std::copy_n(solutions.GetPoint(0), n, x.data());
      }
      catch (...)
      {
        // A failed minimisation leaves the row where the planar step put it.
        std::fill(x.begin(), x.end(), 0.0);
      }
      for (long i = 1; i <= n; ++i)
      {
        const KORMatchPoleIndex at = KORMatchPole(_side, i, iMode, countU, countV);
        const KORMathPoint moved = *working.GetOneControlPoint(at.u, at.v) + x[static_cast<std::size_t>(i - 1)] *
                                                                                 moves[static_cast<std::size_t>(i - 1)];
        working.SetOneControlPoint(at.u, at.v, &moved);
      }
    };

    // Row 1 onto the tangent planes of the reference's support.
    for (long i = 1; i <= n; ++i)
    {
      const KORMatchPoleIndex a0 = KORMatchPole(_side, i, 0, countU, countV);
      const KORMatchPoleIndex a1 = KORMatchPole(_side, i, 1, countU, countV);
      const GeoMatchFoot foot = GeoMatchFootOn(_factory, _reference, *working.GetOneControlPoint(a0.u, a0.v), false);
      moves[static_cast<std::size_t>(i - 1)] = _planarOption == 2 ? _planarDirection : foot.normal;
      const KORMathPoint moved =
          GeoMatchOntoPlane(*working.GetOneControlPoint(a1.u, a1.v), moves[static_cast<std::size_t>(i - 1)],
                            foot.point, foot.normal);
      working.SetOneControlPoint(a1.u, a1.v, &moved);
    }
    refine(1);

    if (_connection == 2)
    {
      KORMatchWriteForm(working, rowDirection, _range, copy);
      const double p = static_cast<double>(std::max(2L, _transversalDegree));
      const double rho = p / (p - 1.0);
      KORDistanceMinPtSur* onCopy = nullptr;
      for (long i = 1; i <= n; ++i)
      {
        const KORMatchPoleIndex a0 = KORMatchPole(_side, i, 0, countU, countV);
        const KORMatchPoleIndex a1 = KORMatchPole(_side, i, 1, countU, countV);
        const KORMatchPoleIndex a2 = KORMatchPole(_side, i, 2, countU, countV);
        const KORMathPoint p0 = *working.GetOneControlPoint(a0.u, a0.v);
        const KORMathPoint p1 = *working.GetOneControlPoint(a1.u, a1.v);
        const KORMathPoint p2 = *working.GetOneControlPoint(a2.u, a2.v);
        const GeoMatchFoot foot = GeoMatchFootOn(_factory, _reference, p0, true);
        if (!onCopy)
          onCopy = CreateDistanceMin(_factory, p0, copy, 1, ADVANCED);
        onCopy->SetPoint(p0);
        onCopy->Run();
        KORMathDirection normal;
        copy->EvalNormal(onCopy->GetSurParam(), normal);
        const double kappa = normal * foot.normal < 0.0 ? -foot.curvature : foot.curvature;
        const double h = p0.DistanceTo(p1) * p0.DistanceTo(p1) * rho * kappa;
        const KORMathPoint moved =
            GeoMatchOntoPlane(p2, moves[static_cast<std::size_t>(i - 1)], p0 + h * normal, normal);
        working.SetOneControlPoint(a2.u, a2.v, &moved);
      }
      Remove(onCopy);
      refine(2);
    }
    KORMatchWriteForm(working, rowDirection, _range, copy);
    KORMatchWriteForm(working, rowDirection, _range, _matched);
  }
  catch (...)
  {
    removeCopy();
    throw;
  }
  removeCopy();
}
