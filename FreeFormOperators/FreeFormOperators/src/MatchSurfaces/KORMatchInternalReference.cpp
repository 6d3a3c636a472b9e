#include "KORMatchInternalReference.h"

#include "KORCloneManager.h"
#include "KORCreateFitting.h"
#include "KORFitting.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNormalCurvature.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORIsoParameter.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Utilities/KORFrFFactoryTools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// Cross curves of one surface, each starting on the border, with the parameters along the border
// they were taken at and the inner knots of the border direction among those parameters.
struct KORMatchInternalReference::CrossCurves
{
  const KORNurbsSurface* surface = nullptr;
  long side = 0;
  std::vector<std::vector<KORMathPoint>> poles;
  std::vector<KORSurParam> at;
  std::vector<double> params;
  std::vector<long> innerIndices;
  std::vector<long> innerMultiplicities;
  // Degree and first distinct knots of the first cross curve, as it starts on the border.
  long degree = 3;
  double knots[3] = {0.0, 1.0, 1.0};
  long secondMultiplicity = 1;
  long knotCount = 2;
};

namespace
{
KORMathVector MatchRefUnit(const KORMathVector& iV)
{
  const double norm = iV.Norm();
  return norm > 0.0 ? iV / norm : iV;
}

// The parameter direction into a surface across its side.
void MatchRefInward(long iSide, double& oDu, double& oDv)
{
  static const double table[4][2] = {{0.0, 1.0}, {1.0, 0.0}, {0.0, -1.0}, {-1.0, 0.0}};
  oDu = table[std::clamp(iSide, 0L, 3L)][0];
  oDv = table[std::clamp(iSide, 0L, 3L)][1];
}

// Normal curvature of a surface across its side at a point, signed towards iNormal.
double MatchRefSurfaceCurvature(const KORNurbsSurface* iSurface, long iSide, const KORSurParam& iAt,
                                const KORMathVector& iNormal)
{
  double du = 0.0, dv = 0.0;
  MatchRefInward(iSide, du, dv);
  KORMathVector su, sv;
  iSurface->EvalFirstDeriv(iAt, su, sv);
  const KORMathVector across = du * su + dv * sv;
  if (across.SquareNorm() <= KORSquareEpsg)
    return 0.0;
  KORMathDirection direction(across);
  const double k = EvalNormalCurvature(const_cast<KORNurbsSurface*>(iSurface), iAt, &direction);
  KORMathDirection n;
  iSurface->EvalNormal(iAt, n);
  return n * iNormal < 0.0 ? -k : k;
}
} // namespace

KORMatchInternalReference::KORMatchInternalReference(KORGeoFactory* iFactory, const KORPLine* iFirst,
                                                     long iFirstSide, const KORNurbsSurface* iFirstSurface,
                                                     const KORPLine* iSecond, long iSecondSide,
                                                     const KORNurbsSurface* iSecondSurface, long iRows,
                                                     const double* iFactors, long iTangentMode,
                                                     long iCurvatureMode, const long* iFlags)
  : _factory(iFactory)
{
  if (!iFactory || !iFirst || !iSecond || !iFirstSurface || !iSecondSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMatchInternalReference");
  KORCloneManager manager(iFactory, KORCloneManager::KORCloneShareInvariant);
  manager.Add(const_cast<KORNurbsSurface*>(iFirstSurface), nullptr);
  manager.Add(const_cast<KORNurbsSurface*>(iSecondSurface), nullptr);
  manager.Run();
  const KORNurbsSurface* sources[2] = {iFirstSurface, iSecondSurface};
  const KORPLine* lines[2] = {iFirst, iSecond};
  for (int k = 0; k < 2; ++k)
  {
    _clones[k] = dynamic_cast<KORNurbsSurface*>(manager.ReadImage(const_cast<KORNurbsSurface*>(sources[k])));
    if (!_clones[k])
    {
      KORFrFRemoveFromFactory(_factory, _lines[0]);
      KORFrFRemoveFromFactory(_factory, _clones[0]);
      KORFrFRaise(0x20002, __FILE__, __LINE__, "KORMatchInternalReference");
    }
    _lines[k] = iFactory->CreatePLine(lines[k]->GetStart(), lines[k]->GetEnd(), _clones[k]);
  }
  _sides[0] = iFirstSide;
  _sides[1] = iSecondSide;
  SetParameter(iRows, iFactors, iTangentMode, iCurvatureMode, iFlags);
}

KORMatchInternalReference::~KORMatchInternalReference()
{
  for (int k = 0; k < 2; ++k)
  {
    KORFrFRemoveFromFactory(_factory, _lines[k]);
    KORFrFRemoveFromFactory(_factory, _clones[k]);
  }
}

long KORMatchInternalReference::SetParameter(long iRows, const double* iFactors, long iTangentMode,
                                             long iCurvatureMode, const long* iFlags)
{
  long changed = iRows != _rows || iTangentMode != _tangentMode || iCurvatureMode != _curvatureMode;
  _rows = iRows;
  _tangentMode = iTangentMode;
  _curvatureMode = iCurvatureMode;
  for (int k = 0; k < 2; ++k)
  {
    const long flag = iFlags ? iFlags[k] : 0;
    changed |= flag != _useModified[k];
    _useModified[k] = flag;
  }
  // The factors are kept by value: a caller changing its array in place is seen here.
  const long count = std::min(3L, RowCount());
  for (long k = 0; k < count && iFactors; ++k)
  {
    changed |= iFactors[k] != _factors[k];
    _factors[k] = iFactors[k];
  }
  return changed ? 1 : 0;
}

void KORMatchInternalReference::GetResult(KORNurbsSurface*& oSurface, KORPLine*& oLine, KORCrvLimits& oLimits) const
{
  oSurface = _surface;
  oLine = _line;
  if (_line)
    _line->GetLimits(oLimits);
}

// ---- Cross curves ----

void KORMatchInternalReference::ExtractCrossSetOfIsoCurves(const KORNurbsSurface* iSurface, const KORPLine* iLine,
                                                           long iSide, CrossCurves& ioCurves,
                                                           bool iBuildParameters) const
{
  ioCurves.surface = iSurface;
  ioCurves.side = iSide;
  const bool alongU = iSide == 0 || iSide == 2;
  if (iBuildParameters)
  {
    const KORKnotVector* k = alongU ? iSurface->GetKnotVectorU() : iSurface->GetKnotVectorV();
    const double* knots = nullptr;
    k->GetKnots(knots);
    const long distinct = k->GetNumberOfKnots();
    const long m = k->GetNumberOfControlPoints();
    long next = 1;
    const auto append = [&](double iX)
    {
      for (; next <= distinct - 2 && knots[next] < iX - KOREpsg; ++next)
      {
        if (!ioCurves.params.empty() && std::fabs(knots[next] - ioCurves.params.back()) <= KOREpsg)
          ioCurves.params.back() = knots[next];
        else
          ioCurves.params.push_back(knots[next]);
        ioCurves.innerIndices.push_back(static_cast<long>(ioCurves.params.size()) - 1);
        ioCurves.innerMultiplicities.push_back(k->GetKnotMultiplicity(next + 1));
      }
      ioCurves.params.push_back(iX);
    };
    double previous = 0.0;
    for (long r = 1; r <= m; ++r)
    {
      const double g = k->ParameterAssociatedToVertexRank(r);
      if (r > 1)
        append(0.5 * (previous + g));
      append(g);
      previous = g;
    }
  }
  double u = 0.0, v = 0.0;
  iLine->GetStart().GetParams(u, v);
  const KORIsoParameter iso = alongU ? KORIsoParameterU : KORIsoParameterV;
  for (std::size_t i = 0; i < ioCurves.params.size(); ++i)
  {
    KORSurParam at;
    iSurface->CreateParam(alongU ? ioCurves.params[i] : u, alongU ? v : ioCurves.params[i], at);
    KORCurve* iso3D = iSurface->ExtractIsoParametricCurve(iso, at, _factory);
    if (!iso3D)
      KORFrFRaise(0x20002, __FILE__, __LINE__, "KORMatchInternalReference");
    KORCrvLimits limits;
    iso3D->GetLimits(limits);
    KORFrFNurbsMultiForm form(iso3D, &limits);
    KORFrFRemoveFromFactory(_factory, iso3D);
    if (iSide >= 2)
      form.Invert();
    std::vector<KORMathPoint> poles;
    for (long p = 1; p <= form.GetNumberOfCPsByForm(); ++p)
      poles.push_back(form.GetOneControlPoint(p, 1));
    ioCurves.poles.push_back(std::move(poles));
    ioCurves.at.push_back(at);
    if (i == 0)
    {
      const KORKnotVector* knots = form.GetKnotVector();
      const double* values = nullptr;
      knots->GetKnots(values);
      ioCurves.degree = knots->GetDegree();
      ioCurves.knotCount = knots->GetNumberOfKnots();
      for (long j = 0; j < std::min(3L, ioCurves.knotCount); ++j)
        ioCurves.knots[j] = values[j];
      ioCurves.secondMultiplicity = ioCurves.knotCount > 2 ? knots->GetKnotMultiplicity(2) : ioCurves.degree;
    }
  }
}

// ---- Orientation ----

bool KORMatchInternalReference::GetBoundaryOrientation() const
{
  // Head to tail when the first border's ends lie nearer the second's ends crossed over than in order.
  KORMathPoint ends[2][2];
  for (int k = 0; k < 2; ++k)
  {
    KORCrvLimits limits;
    _lines[k]->GetLimits(limits);
    ends[k][0] = _lines[k]->EvalPoint(limits.GetStartParam());
    ends[k][1] = _lines[k]->EvalPoint(limits.GetEndParam());
  }
  const double straight = ends[0][0].DistanceTo(ends[1][0]) + ends[0][1].DistanceTo(ends[1][1]);
  const double crossed = ends[0][0].DistanceTo(ends[1][1]) + ends[0][1].DistanceTo(ends[1][0]);
  return crossed < straight;
}

// ---- Combination ----

void KORMatchInternalReference::CombineRefMatch(const CrossCurves& iFirst, const CrossCurves& iSecond,
                                                double* oPoles) const
{
  const long r = RowCount();
  const double t0 = _factors[0], t1 = _factors[1], t2 = _factors[2];
  for (std::size_t i = 0; i < iFirst.poles.size(); ++i)
  {
    const std::vector<KORMathPoint>& q1 = iFirst.poles[i];
    const std::vector<KORMathPoint>& q2 = iSecond.poles[i];
    if (static_cast<long>(q1.size()) < r || static_cast<long>(q2.size()) < r)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMatchInternalReference");
    std::vector<KORMathPoint> p(static_cast<std::size_t>(r));
    const KORMathPoint b = (1.0 - t0) * q1[0] + t0 * q2[0];
    p[0] = b;
    for (long k = 1; k < r; ++k)
      p[static_cast<std::size_t>(k)] = q2[static_cast<std::size_t>(k)] + (b - q2[0]);

    // The blended tangent plane, of normal n.
    KORMathDirection na, nb;
    iFirst.surface->EvalNormal(iFirst.at[i], na);
    iSecond.surface->EvalNormal(iSecond.at[i], nb);
    KORMathVector nA = na, nB = nb;
    const KORMathVector t = nA ^ (q1[1] - q1[0]);
    if (_useModified[0])
      nA = MatchRefUnit((q1[1] - p[0]) ^ t);
    const KORMathVector tb = nB ^ (q2[1] - q2[0]);
    if (_useModified[1])
      nB = MatchRefUnit((q2[1] - p[0]) ^ tb);
    const KORMathVector c = (1.0 - t1) * (t ^ nA) - t1 * (tb ^ nB);
    const KORMathVector n = MatchRefUnit(t ^ c);
    if (_tangentMode)
    {
      p[0] = (1.0 - t1) * q1[1] + t1 * q2[1];
      p[1] = q2[1];
    }
    else
      p[1] = p[0] + (n ^ ((p[1] - p[0]) ^ n));

    if (r > 2)
    {
      bool split = _curvatureMode != 0;
      if (split)
      {
        const KORMathVector e = q2[1] - q1[1];
        const KORMathVector ue = MatchRefUnit(e);
        const auto off = [&](const KORMathPoint& iP) { return ((iP - q1[1]) ^ ue).Norm(); };
        const double d = static_cast<double>(iFirst.degree);
        const double kk = d > 0.0 ? (d - 1.0) / d : 0.0;
        const double ii = static_cast<double>(r - 2) / static_cast<double>(r - 1);
        const double denominator = off(q1[2]) * kk - off(q2[2]) * ii;
        const double a = std::fabs(denominator) > KOREpsg ? off(q1[2]) * kk / denominator : 0.5;
        // An a in (0, 1) has no real split point: that pair is blended as without the split mode.
        if (a * (a - 1.0) < 0.0 || e.SquareNorm() <= KORSquareEpsg)
          split = false;
        else
        {
          double root = a + std::sqrt(a * (a - 1.0));
          if (!(root > 0.0 && root < 1.0))
            root = a - std::sqrt(a * (a - 1.0));
          p[0] = q1[1] + root * e;
          p[1] = q2[1];
          p[2] = q2[2];
        }
      }
      if (!split)
      {
        const auto modified = [&](const std::vector<KORMathPoint>& iQ, const CrossCurves& iCurves)
        {
          const KORMathPoint first = p[0];
          const KORMathVector leg = iQ[1] - first;
          const KORMathPoint second = first + (leg - (leg * n) * n);
          const KORMathPoint& third = iQ[2];
          const double d = static_cast<double>(iCurves.degree);
          const double span = iCurves.knots[1] - iCurves.knots[0];
          const double span2 = iCurves.secondMultiplicity >= 2 || iCurves.knotCount < 3
                                 ? span
                                 : iCurves.knots[2] - iCurves.knots[0];
          if (span <= 0.0 || span2 <= 0.0 || d < 2.0)
            return 0.0;
          const KORMathVector d1 = (d / span) * (second - first);
          const KORMathVector d2 = ((d - 1.0) / span) * ((d / span2) * (third - second) - (d / span) * (second - first));
          if (d1.SquareNorm() <= KORSquareEpsg)
            return 0.0;
          const KORMathVector binormal = MatchRefUnit((third - second) ^ (second - first));
          const KORMathVector tangent = MatchRefUnit((second - first) ^ n);
          const double k = Curvature(d1, d2) * std::fabs(binormal * tangent);
          return MainNormal(d1, d2) * n < 0.0 ? -k : k;
        };
        const double k1 = _useModified[0] ? modified(q1, iFirst)
                                          : MatchRefSurfaceCurvature(iFirst.surface, iFirst.side, iFirst.at[i], n);
        const double k2 = _useModified[1] ? modified(q2, iSecond)
                                          : MatchRefSurfaceCurvature(iSecond.surface, iSecond.side, iSecond.at[i], n);
        const double kappa = (1.0 - t2) * k1 + t2 * k2;
        const KORMathVector dir = p[1] - p[0];
        const double h = kappa * dir.SquareNorm() * static_cast<double>(r - 1) / static_cast<double>(r - 2);
        const KORMathVector u = MatchRefUnit(dir);
        p[2] = p[0] + ((p[2] - p[0]) * u) * u + h * n;
      }
    }
    for (long k = 0; k < r; ++k)
    {
      const KORMathPoint& pole = p[static_cast<std::size_t>(k)];
      double* at = oPoles + 3 * (static_cast<long>(i) * r + k);
      at[0] = pole.GetX();
      at[1] = pole.GetY();
      at[2] = pole.GetZ();
    }
  }
}

// ---- Run ----

namespace
{
struct MatchRefTemporaries
{
  KORGeoFactory* factory = nullptr;
  KORCurve* borders[2] = {nullptr, nullptr};
  KORFrFCompositeCurve* composites[2] = {nullptr, nullptr};
  KORFrFCoupling* coupling = nullptr;
  KORFitting* fitting = nullptr;
  ~MatchRefTemporaries()
  {
    if (fitting)
      Remove(fitting);
    if (coupling)
      Remove(coupling);
    for (int k = 0; k < 2; ++k)
    {
      if (composites[k])
        Remove(composites[k]);
      KORFrFRemoveFromFactory(factory, borders[k]);
    }
  }
};
} // namespace

void KORMatchInternalReference::Run()
{
  CrossCurves first, second;
  ExtractCrossSetOfIsoCurves(_clones[0], _lines[0], _sides[0], first, true);
  const long count = static_cast<long>(first.params.size());
  if (count < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMatchInternalReference");

  MatchRefTemporaries temporaries;
  temporaries.factory = _factory;
  for (int k = 0; k < 2; ++k)
  {
    const KORIsoParameter iso = _lines[k]->IsIsoParametric();
    temporaries.borders[k] = _clones[k]->ExtractIsoParametricCurve(iso, _lines[k]->GetStart(), _factory);
    if (!temporaries.borders[k])
      KORFrFRaise(0x20002, __FILE__, __LINE__, "KORMatchInternalReference");
    temporaries.composites[k] = CreateCompositeCurve(temporaries.borders[k]);
  }
  temporaries.coupling = CreateCurvilinearCoupling(2, temporaries.composites);
  if (GetBoundaryOrientation())
    temporaries.coupling->SetCurveOrientation(1, -temporaries.coupling->GetCurveOrientation(1));
  second.params.resize(first.params.size());
  for (std::size_t i = 0; i < first.params.size(); ++i)
  {
    KORCrvParam onFirst = temporaries.borders[0]->CreateParam(first.params[i]);
    KORFrFCCvParam coupled(0, onFirst, 0.0);
    temporaries.coupling->InvEvalCouplingParameters(0, coupled);
    // The arc-length coupling answers only the every-curve evaluations.
    long arcs[2] = {0, 0};
    KORCrvParam onBoth[2];
    temporaries.coupling->EvalCouplingParameters(coupled.GetParameter(), arcs, onBoth);
    second.params[i] = onBoth[1].GetParam();
  }
  ExtractCrossSetOfIsoCurves(_clones[1], _lines[1], _sides[1], second, false);

  const long r = RowCount();
  std::vector<double> combined(static_cast<std::size_t>(3 * count * r));
  CombineRefMatch(first, second, combined.data());

  std::vector<std::unique_ptr<KORMathSetOfPointsND>> sets;
  temporaries.fitting = CreateFitting(nullptr, _factory->GetResolution(), ADVANCED);
  const KORKnotVector* along = temporaries.borders[0]->GetKnotVector();
  temporaries.fitting->SetDegree(along ? along->GetDegree() : 3);
  temporaries.fitting->SetNumberOfFormsAndPoints(r, count, 0);
  for (long k = 0; k < r; ++k)
  {
    sets.push_back(std::make_unique<KORMathSetOfPointsND>(3));
    for (long i = 0; i < count; ++i)
      sets.back()->AddPoint(&combined[static_cast<std::size_t>(3 * (i * r + k))]);
    temporaries.fitting->SetFormPoints(k + 1, sets.back().get(), 0);
  }
  temporaries.fitting->SetParameters(first.params.data());
  if (!first.innerIndices.empty())
  {
    const long degree = along ? along->GetDegree() : 3;
    std::vector<long> indices, continuities;
    for (std::size_t j = 0; j < first.innerIndices.size(); ++j)
    {
      indices.push_back(first.innerIndices[j] + 1);
      continuities.push_back(std::max(0L, degree - first.innerMultiplicities[j]));
    }
    temporaries.fitting->SetImposedKnots(static_cast<long>(indices.size()), indices.data(), continuities.data());
  }
  temporaries.fitting->SetSinglePass();
  temporaries.fitting->Run();
  std::unique_ptr<KORFrFNurbsMultiForm> rows(temporaries.fitting->GetResult());
  if (!rows || rows->GetNumberOfForms() != r)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMatchInternalReference");

  const KORKnotVector across(r - 1);
  const KORFrFNurbsBipar patch(*rows, across, 1);
  _surface = patch.ConvertToNurbsSurface(_factory);
  KORSurLimits limits;
  _surface->GetLimits(limits);
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  KORSurParam start, end;
  _surface->CreateParam(u0, v0, start);
  _surface->CreateParam(u1, v0, end);
  _line = _factory->CreatePLine(start, end, _surface);
}
