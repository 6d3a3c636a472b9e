#include "Support/KORBSplineTruth.h"
#include "Support/KORQuadricTestSupport.h"

#include "KORCloneManager.h"
#include "KORDenominatorPolynomXY.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathTransformation.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORNurbsSurfaceTOV.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
// A NURBS surface definition and its independent truth (tensor-product de Boor on homogeneous poles).
struct NurbsSurfaceDefinition
{
  int degreeU = 1;
  int degreeV = 1;
  std::vector<double> knotsU;
  std::vector<int> multiplicitiesU;
  std::vector<double> knotsV;
  std::vector<int> multiplicitiesV;
  long periodicU = 0;
  long periodicV = 0;
  // poles[i][j], i along U.
  std::vector<std::vector<KORMathPoint>> poles;
  // Empty: polynomial.
  std::vector<std::vector<double>> weights;

  long NbU() const { return static_cast<long>(poles.size()); }
  long NbV() const { return static_cast<long>(poles.front().size()); }
  static KORKnotVector Knots(int iDegree, long iPeriodic, const std::vector<double>& iKnots,
                             const std::vector<int>& iMultiplicities, long iOffset = 0)
  {
    const std::vector<long> mults(iMultiplicities.begin(), iMultiplicities.end());
    return KORKnotVector(iDegree, iPeriodic, static_cast<long>(iKnots.size()), iKnots.data(), mults.data(), iOffset);
  }
  KORKnotVector KnotsU() const { return Knots(degreeU, periodicU, knotsU, multiplicitiesU); }
  KORKnotVector KnotsV() const { return Knots(degreeV, periodicV, knotsV, multiplicitiesV); }
  KORMathGridOfPoints Grid() const
  {
    KORMathGridOfPoints grid(NbU(), NbV());
    for (long i = 0; i < NbU(); ++i)
      for (long j = 0; j < NbV(); ++j)
        grid.SetPoint(poles[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], i, j);
    return grid;
  }
  std::vector<double> FlatWeights() const
  {
    std::vector<double> flat;
    for (const std::vector<double>& row : weights)
      flat.insert(flat.end(), row.begin(), row.end());
    return flat;
  }
  double WeightAt(std::size_t iI, std::size_t iJ) const { return weights.empty() ? 1.0 : weights[iI][iJ]; }
};

// Point and derivatives up to the second order of the truth.
struct NurbsSurfaceTruthSample
{
  KORMathPoint point;
  KORMathVector du, dv, duu, duv, dvv;
};

// Value of the derivative of order iOrder of a 4-D B-spline at t (zero beyond its degree).
std::vector<double> NurbsSurfaceTruthDerivative(const KORBSplineTruth& iTruth, int iDegree, int iOrder, double iT)
{
  if (iOrder > iDegree)
    return std::vector<double>(4, 0.0);
  KORBSplineTruth derived = iTruth;
  for (int k = 0; k < iOrder; ++k)
    derived = derived.Derivative();
  return derived.Value(iT);
}

// Homogeneous partial derivative of order (a, b) at (u, v).
std::vector<double> NurbsSurfaceHomogeneous(const NurbsSurfaceDefinition& iDef, int iA, int iB, double iU, double iV)
{
  std::vector<std::vector<double>> columns;
  for (std::size_t i = 0; i < iDef.poles.size(); ++i)
  {
    std::vector<std::vector<double>> row;
    for (std::size_t j = 0; j < iDef.poles[i].size(); ++j)
    {
      const double w = iDef.WeightAt(i, j);
      const KORMathPoint& p = iDef.poles[i][j];
      row.push_back({w * p.GetX(), w * p.GetY(), w * p.GetZ(), w});
    }
    const KORBSplineTruth rowTruth(iDef.degreeV, iDef.knotsV, iDef.multiplicitiesV, row);
    columns.push_back(NurbsSurfaceTruthDerivative(rowTruth, iDef.degreeV, iB, iV));
  }
  const KORBSplineTruth columnTruth(iDef.degreeU, iDef.knotsU, iDef.multiplicitiesU, columns);
  return NurbsSurfaceTruthDerivative(columnTruth, iDef.degreeU, iA, iU);
}

NurbsSurfaceTruthSample NurbsSurfaceTruth(const NurbsSurfaceDefinition& iDef, double iU, double iV)
{
  const auto h = [&](int a, int b) { return NurbsSurfaceHomogeneous(iDef, a, b, iU, iV); };
  const auto xyz = [](const std::vector<double>& iH) { return KORMathVector(iH[0], iH[1], iH[2]); };
  const std::vector<double> h00 = h(0, 0), h10 = h(1, 0), h01 = h(0, 1), h20 = h(2, 0), h11 = h(1, 1), h02 = h(0, 2);
  const double w = h00[3];
  const KORMathVector s = xyz(h00) / w;
  NurbsSurfaceTruthSample sample;
  sample.point = KORMathPoint(s.GetX(), s.GetY(), s.GetZ());
  sample.du = (xyz(h10) - h10[3] * s) / w;
  sample.dv = (xyz(h01) - h01[3] * s) / w;
  sample.duu = (xyz(h20) - 2.0 * h10[3] * sample.du - h20[3] * s) / w;
  sample.duv = (xyz(h11) - h10[3] * sample.dv - h01[3] * sample.du - h11[3] * s) / w;
  sample.dvv = (xyz(h02) - 2.0 * h01[3] * sample.dv - h02[3] * s) / w;
  return sample;
}

// A cubic (2 arcs) x quadratic (3 arcs) clamped surface with non-uniform knots over a wavy net;
// rational with varied weights on request.
NurbsSurfaceDefinition NurbsSurfaceWavy(bool iRational)
{
  NurbsSurfaceDefinition d;
  d.degreeU = 3;
  d.knotsU = {0.0, 1.0, 2.5};
  d.multiplicitiesU = {4, 1, 4};
  d.degreeV = 2;
  d.knotsV = {0.0, 0.5, 1.5, 2.0};
  d.multiplicitiesV = {3, 1, 1, 3};
  for (int i = 0; i < 5; ++i)
  {
    d.poles.emplace_back();
    for (int j = 0; j < 5; ++j)
      d.poles.back().emplace_back(i + 0.2 * j, j - 0.1 * i * i, std::sin(1.0 + i) * std::cos(0.7 * j) + 0.3 * i * j);
  }
  if (iRational)
    for (int i = 0; i < 5; ++i)
    {
      d.weights.emplace_back();
      for (int j = 0; j < 5; ++j)
        d.weights.back().push_back(1.0 + 0.4 * ((i + 2 * j) % 3));
    }
  return d;
}

// The bilinear patch over four corners.
NurbsSurfaceDefinition NurbsSurfaceBilinear(const KORMathPoint& iP00, const KORMathPoint& iP01,
                                            const KORMathPoint& iP10, const KORMathPoint& iP11)
{
  NurbsSurfaceDefinition d;
  d.knotsU = d.knotsV = {0.0, 1.0};
  d.multiplicitiesU = d.multiplicitiesV = {2, 2};
  d.poles = {{iP00, iP01}, {iP10, iP11}};
  return d;
}

class KORNurbsSurfaceTOVTest : public KORQuadricTest
{
protected:
  KORNurbsSurface* Create(const NurbsSurfaceDefinition& iDef,
                          KORParameterizationOption iOption = KORParameterizationAsGiven,
                          KORGeoFactory* iFactory = nullptr)
  {
    const std::vector<double> weights = iDef.FlatWeights();
    return (iFactory ? iFactory : Factory())
      ->CreateNurbsSurface(iDef.KnotsU(), iDef.KnotsV(), iDef.weights.empty() ? 0 : 1, iDef.Grid(),
                           weights.empty() ? nullptr : weights.data(), iOption);
  }
  static KORNurbsSurfaceTOV* Impl(const KORSurface* iSurface) { return KORImplOf<KORNurbsSurfaceTOV>(iSurface); }

  // Samples across every patch of the wavy surface, knots and ends included.
  const std::vector<std::pair<double, double>> _wavyParams = {
    {0.0, 0.0}, {0.3, 0.2}, {1.0, 0.6}, {1.7, 1.1}, {2.2, 1.9}, {2.5, 2.0}, {0.9, 1.5}, {1.4, 0.01}};
};

void NurbsSurfaceExpectTruth(const KORSurface* iSurface, const NurbsSurfaceDefinition& iDef,
                             const std::vector<std::pair<double, double>>& iParams, double iTolerance)
{
  for (const auto& [u, v] : iParams)
  {
    SCOPED_TRACE(testing::Message() << "u = " << u << ", v = " << v);
    const KORSurfaceSample at = KORSurfaceEvalAt(iSurface, u, v);
    const NurbsSurfaceTruthSample truth = NurbsSurfaceTruth(iDef, u, v);
    KORExpectNearPoint(at.point, truth.point, iTolerance);
    KORExpectNearVector(at.du, truth.du, iTolerance);
    KORExpectNearVector(at.dv, truth.dv, iTolerance);
    KORExpectNearVector(at.duu, truth.duu, 10.0 * iTolerance);
    KORExpectNearVector(at.duv, truth.duv, 10.0 * iTolerance);
    KORExpectNearVector(at.dvv, truth.dvv, 10.0 * iTolerance);
  }
}
} // namespace

TEST_F(KORNurbsSurfaceTOVTest, PointsAndDerivativesFollowTheTensorProductTruth)
{
  for (bool rational : {false, true})
  {
    SCOPED_TRACE(rational ? "rational" : "polynomial");
    const NurbsSurfaceDefinition def = NurbsSurfaceWavy(rational);
    KORNurbsSurface* surface = Create(def);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->IsRational(), rational ? 1 : 0);
    NurbsSurfaceExpectTruth(surface, def, _wavyParams, 1e-11);
    // Third derivatives against central differences of the second.
    KORQuadricExpectDerivatives(surface, 1.7, 1.1, 1e-5, 1e-5, 1e-5);
  }
}

// The evaluators read a coefficient block per patch; the patch equations handed out are built from
// the same block. Both must agree, also after a pole moves (both refreshed).
TEST_F(KORNurbsSurfaceTOVTest, EvaluationsAgreeWithThePatchEquationsAlsoAfterAPoleMoves)
{
  for (bool rational : {false, true})
  {
    SCOPED_TRACE(rational ? "rational" : "polynomial");
    const NurbsSurfaceDefinition def = NurbsSurfaceWavy(rational);
    KORNurbsSurface* surface = Create(def);
    const auto expectAgreement = [&]
    {
      for (const auto& [u, v] : _wavyParams)
      {
        SCOPED_TRACE(testing::Message() << "u = " << u << ", v = " << v);
        KORSurParam param;
        surface->CreateParam(u, v, param);
        const KORSurfaceSample at = KORSurfaceEvalAt(surface, param);
        const KORMathFunctionXY* f[3] = {nullptr, nullptr, nullptr};
        surface->Lock();
        surface->GetEquation(param.GetPatchNumberU(), param.GetPatchNumberV(), f[0], f[1], f[2]);
        double values[6][3];
        for (int c = 0; c < 3; ++c)
          f[c]->Eval(param.GetLocalParamU(), param.GetLocalParamV(), 0x7, &values[0][c], &values[1][c],
                     &values[2][c], &values[3][c], &values[4][c], &values[5][c]);
        surface->Unlock();
        const KORMathVector got[6] = {at.point - KORMathPoint(), at.du, at.dv, at.duu, at.duv, at.dvv};
        for (int k = 0; k < 6; ++k)
        {
          const KORMathVector expected(values[k][0], values[k][1], values[k][2]);
          EXPECT_LE((got[k] - expected).Norm(), 1e-13 * (expected.Norm() + 1.0)) << "order " << k;
        }
      }
    };
    expectAgreement();
    const KORMathPoint before = KORQuadricPointAt(surface, 1.7, 1.1);
    surface->SetOneControlPoint(3, 3, KORMathPoint(2.0, 2.0, 5.0));
    EXPECT_GT(KORQuadricPointAt(surface, 1.7, 1.1).DistanceTo(before), 0.1);
    expectAgreement();
  }
}

TEST_F(KORNurbsSurfaceTOVTest, EqualWeightsGiveThePolynomialSurface)
{
  NurbsSurfaceDefinition def = NurbsSurfaceWavy(false);
  KORNurbsSurface* polynomial = Create(def);
  def.weights.assign(5, std::vector<double>(5, 2.0));
  KORNurbsSurface* rational = Create(def);
  for (const auto& [u, v] : _wavyParams)
  {
    const KORSurfaceSample a = KORSurfaceEvalAt(polynomial, u, v);
    const KORSurfaceSample b = KORSurfaceEvalAt(rational, u, v);
    KORExpectNearPoint(b.point, a.point, 1e-12);
    KORExpectNearVector(b.du, a.du, 1e-11);
    KORExpectNearVector(b.dvv, a.dvv, 1e-10);
    KORExpectNearVector(b.duuv, a.duuv, 1e-9);
  }
}

TEST_F(KORNurbsSurfaceTOVTest, ABilinearPatchIsTheBilinearInterpolationOfItsCorners)
{
  const KORMathPoint p00(0, 0, 0), p01(0, 2, 1), p10(3, 0, -1), p11(4, 3, 2);
  KORNurbsSurface* surface = Create(NurbsSurfaceBilinear(p00, p01, p10, p11));
  for (const auto& [u, v] : std::vector<std::pair<double, double>>{{0.0, 0.0}, {0.25, 0.5}, {1.0, 0.3}, {0.6, 1.0}})
  {
    const KORSurfaceSample at = KORSurfaceEvalAt(surface, u, v);
    const KORMathVector expected = (1 - u) * (1 - v) * (p00 - KORMathO) + (1 - u) * v * (p01 - KORMathO) +
                                   u * (1 - v) * (p10 - KORMathO) + u * v * (p11 - KORMathO);
    KORExpectNearPoint(at.point, KORMathO + expected, 1e-14);
    KORExpectNearVector(at.du, (1 - v) * (p10 - p00) + v * (p11 - p01), 1e-14);
    KORExpectNearVector(at.duv, (p11 - p01) - (p10 - p00), 1e-14);
    EXPECT_EQ(at.duu.Norm(), 0.0);
    EXPECT_EQ(at.dvv.Norm(), 0.0);
  }
}

TEST_F(KORNurbsSurfaceTOVTest, ARationalQuarterCylinderLiesAtItsRadius)
{
  // Quadratic arc of radius 2 about the z axis in U, a segment of height 3 in V.
  NurbsSurfaceDefinition def;
  def.degreeU = 2;
  def.knotsU = {0.0, 1.0};
  def.multiplicitiesU = {3, 3};
  def.knotsV = {0.0, 1.0};
  def.multiplicitiesV = {2, 2};
  const double r = std::sqrt(0.5);
  for (const KORMathPoint& p : {KORMathPoint(2, 0, 0), KORMathPoint(2, 2, 0), KORMathPoint(0, 2, 0)})
    def.poles.push_back({p, p + KORMathVector(0, 0, 3)});
  def.weights = {{1.0, 1.0}, {r, r}, {1.0, 1.0}};
  KORNurbsSurface* surface = Create(def);
  KORSurEvalCommand command;
  command.OrderEvalPoint();
  command.OrderEvalNormal();
  for (double u = 0.0; u <= 1.0; u += 0.125)
    for (double v : {0.0, 0.4, 1.0})
    {
      KORSurParam param;
      surface->CreateParam(u, v, param);
      KORSurEvalLocal local;
      surface->EvalLocal(param, command, local);
      KORMathPoint point;
      KORMathVector normal;
      local.GetPoint(point);
      local.GetNormal(normal);
      EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), 2.0, 1e-14);
      EXPECT_NEAR(point.GetZ(), 3.0 * v, 1e-14);
      // Su ^ Sv points out of the axis.
      KORExpectNearVector(normal, KORMathVector(point.GetX() / 2.0, point.GetY() / 2.0, 0.0), 1e-13);
      // Only what was asked is stored: the first derivatives the normal needed are not.
      KORMathVector du;
      EXPECT_EQ(KORRaisedBy([&] { local.GetFirstDerivU(du); }).id, 0x2000du);
    }
}

TEST_F(KORNurbsSurfaceTOVTest, EvalLocalGivesTheSeparateEvaluationsAndFallsBackAtADegenerateEdge)
{
  const NurbsSurfaceDefinition def = NurbsSurfaceWavy(true);
  KORNurbsSurface* surface = Create(def);
  KORSurEvalCommand all;
  all.OrderEvalPoint();
  all.OrderEvalFirstDeriv();
  all.OrderEvalNormal();
  all.OrderEvalSecondDeriv();
  all.OrderEvalThirdDeriv();
  KORSurParam param;
  surface->CreateParam(1.7, 1.1, param);
  KORSurEvalLocal local;
  surface->EvalLocal(param, all, local);
  const KORSurfaceSample at = KORSurfaceEvalAt(surface, param);
  KORMathPoint point;
  KORMathVector vectors[10];
  local.GetPoint(point);
  local.GetFirstDerivU(vectors[0]);
  local.GetFirstDerivV(vectors[1]);
  local.GetNormal(vectors[2]);
  local.GetSecondDerivU2(vectors[3]);
  local.GetSecondDerivUV(vectors[4]);
  local.GetSecondDerivV2(vectors[5]);
  local.GetThirdDerivU3(vectors[6]);
  local.GetThirdDerivUV2(vectors[7]);
  EXPECT_EQ(point, at.point);
  const KORMathVector expected[8] = {at.du, at.dv, at.normal, at.duu, at.duv, at.dvv, at.duuu, at.duvv};
  for (int k = 0; k < 8; ++k)
    KORExpectNearVector(vectors[k], expected[k], 1e-12);

  // A triangle: the edge u = 0 collapses to one point, where Su vanishes.
  KORNurbsSurface* triangle =
    Create(NurbsSurfaceBilinear(KORMathPoint(0, 0, 0), KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0),
                                KORMathPoint(1, 1, 0)));
  KORSurEvalCommand normalOnly;
  normalOnly.OrderEvalNormal();
  KORSurParam apex;
  triangle->CreateParam(0.0, 0.5, apex);
  KORSurEvalLocal atApex;
  triangle->EvalLocal(apex, normalOnly, atApex);
  KORMathVector normal;
  atApex.GetNormal(normal);
  KORExpectNearVector(normal, KORMathVector(0, 0, 1), 1e-9);
}

TEST_F(KORNurbsSurfaceTOVTest, CreationChoosesTheParameterisation)
{
  double coefficients[4] = {0, 0, 0, 0};
  const auto knotRange = [](const KORKnotVector* iKnots) {
    const double* knots = nullptr;
    iKnots->GetKnots(knots);
    return std::make_pair(knots[0], knots[iKnots->GetNumberOfKnots() - 1]);
  };

  // Option 1: the mean chord lengths of the net (3 and 2 on this rectangle).
  NurbsSurfaceDefinition rectangle =
    NurbsSurfaceBilinear(KORMathPoint(0, 0, 0), KORMathPoint(0, 2, 0), KORMathPoint(3, 0, 0), KORMathPoint(3, 2, 0));
  rectangle.knotsU = {5.0, 7.0};
  KORNurbsSurface* chords = Create(rectangle, KORParameterizationPolygonLength);
  EXPECT_EQ(knotRange(chords->GetKnotVectorU()), std::make_pair(0.0, 3.0));
  EXPECT_EQ(knotRange(chords->GetKnotVectorV()), std::make_pair(0.0, 2.0));
  chords->GetOriginalParametrisationDATA(coefficients[0], coefficients[1], coefficients[2], coefficients[3]);
  EXPECT_DOUBLE_EQ(coefficients[0], 1.5);
  EXPECT_DOUBLE_EQ(coefficients[1], -7.5);
  EXPECT_DOUBLE_EQ(coefficients[2], 2.0);
  KORExpectNearPoint(KORQuadricPointAt(chords, 1.5, 1.0), KORMathPoint(1.5, 1.0, 0.0), 1e-14);

  // Option 0: the knots as given.
  KORNurbsSurface* given = Create(rectangle, KORParameterizationAsGiven);
  EXPECT_EQ(knotRange(given->GetKnotVectorU()), std::make_pair(5.0, 7.0));
  given->GetOriginalParametrisationDATA(coefficients[0], coefficients[1], coefficients[2], coefficients[3]);
  EXPECT_EQ(std::vector<double>(coefficients, coefficients + 4), std::vector<double>({1.0, 0.0, 1.0, 0.0}));

  // Rows collapsed to points: the resolution; a periodic direction closes each polygon.
  const double resolution = Impl(given)->GetResolution(KORResolutionC0);
  KORNurbsSurface* collapsed = Create(
    NurbsSurfaceBilinear(KORMathPoint(0, 0, 0), KORMathPoint(0, 0, 0), KORMathPoint(1, 1, 1), KORMathPoint(1, 1, 1)),
    KORParameterizationPolygonLength);
  EXPECT_DOUBLE_EQ(knotRange(collapsed->GetKnotVectorV()).second, resolution);
  NurbsSurfaceDefinition ring;
  ring.knotsU = {0.0, 1.0, 2.0, 3.0, 4.0};
  ring.multiplicitiesU = {1, 1, 1, 1, 1};
  ring.periodicU = 1;
  ring.knotsV = {0.0, 1.0};
  ring.multiplicitiesV = {2, 2};
  for (const KORMathPoint& p : {KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0),
                                KORMathPoint(0, 1, 0)})
    ring.poles.push_back({p, p + KORMathVector(0, 0, 1)});
  KORNurbsSurface* closed = Create(ring, KORParameterizationPolygonLength);
  EXPECT_DOUBLE_EQ(knotRange(closed->GetKnotVectorU()).second, 4.0);

  // A change keeps the surface's parameter ranges whatever the new knots.
  NurbsSurfaceDefinition unit = NurbsSurfaceBilinear(KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0),
                                                     KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0));
  KORNurbsSurface* changed = Create(unit);
  unit.knotsU = unit.knotsV = {0.0, 10.0};
  changed->Set(unit.KnotsU(), unit.KnotsV(), 0, unit.Grid(), nullptr);
  EXPECT_EQ(knotRange(changed->GetKnotVectorU()), std::make_pair(0.0, 1.0));
  EXPECT_EQ(knotRange(changed->GetKnotVectorV()), std::make_pair(0.0, 1.0));
  changed->GetOriginalParametrisationDATA(coefficients[0], coefficients[1], coefficients[2], coefficients[3]);
  EXPECT_EQ(std::vector<double>(coefficients, coefficients + 4), std::vector<double>({0.1, 0.0, 0.1, 0.0}));
}

TEST_F(KORNurbsSurfaceTOVTest, RefusedCreationsLeaveNothingBehind)
{
  const NurbsSurfaceDefinition def = NurbsSurfaceWavy(false);
  const long before = ObjectCount();
  const KORMathGridOfPoints small(4, 5);
  EXPECT_EQ(KORRaisedBy([&] {
              Factory()->CreateNurbsSurface(def.KnotsU(), def.KnotsV(), 0, small, nullptr, KORParameterizationAsGiven);
            }).id,
            0x20005u);
  EXPECT_EQ(KORRaisedBy([&] {
              Factory()->CreateNurbsSurface(def.KnotsU(), def.KnotsV(), 1, def.Grid(), nullptr,
                                            KORParameterizationAsGiven);
            }).id,
            0x20001u);
  EXPECT_EQ(KORRaisedBy([&] {
              Factory()->CreateNurbsSurface(def.KnotsU(), def.KnotsV(), 0, def.Grid(), nullptr,
                                            static_cast<KORParameterizationOption>(5));
            }).id,
            0x20006u);
  EXPECT_EQ(ObjectCount(), before);
}

// A change that the factory would refuse at creation is refused the same way, the surface unchanged:
// a pole, knot or weight that no record of the surface could carry.
TEST_F(KORNurbsSurfaceTOVTest, ChangesTheFactoryRefusesLeaveTheSurfaceAsItWas)
{
  const double nan = std::nan(""), inf = HUGE_VAL;
  const NurbsSurfaceDefinition def = NurbsSurfaceWavy(true);
  KORNurbsSurface* surface = Create(def);
  const KORMathPoint at = KORSurfaceEvalAt(surface, 1.7, 1.1).point;
  const long before = ObjectCount();
  struct Case
  {
    const char* what;
    std::function<void(NurbsSurfaceDefinition&)> spoil;
  };
  const Case cases[] = {
    {"pole NaN", [&](NurbsSurfaceDefinition& ioD) { ioD.poles[2][3] = KORMathPoint(nan, 0.0, 0.0); }},
    {"pole infinite", [&](NurbsSurfaceDefinition& ioD) { ioD.poles[4][4] = KORMathPoint(0.0, 0.0, inf); }},
    {"pole beyond the model", [](NurbsSurfaceDefinition& ioD) { ioD.poles[0][1] = KORMathPoint(0.0, -1e60, 0.0); }},
    {"last knot in v infinite", [&](NurbsSurfaceDefinition& ioD) { ioD.knotsV.back() = inf; }},
    {"weight NaN", [&](NurbsSurfaceDefinition& ioD) { ioD.weights[1][2] = nan; }},
    {"weight zero", [](NurbsSurfaceDefinition& ioD) { ioD.weights[3][0] = 0.0; }},
  };
  for (const Case& test : cases)
  {
    NurbsSurfaceDefinition bad = def;
    test.spoil(bad);
    const std::vector<double> weights = bad.FlatWeights();
    EXPECT_EQ(KORRaisedBy([&] { Create(bad); }).key, "GeoObIntInvalidParameterValue") << test.what;
    EXPECT_EQ(KORRaisedBy([&] { surface->Set(bad.KnotsU(), bad.KnotsV(), 1, bad.Grid(), weights.data()); }).key,
              "GeoObIntInvalidParameterValue")
      << test.what;
    EXPECT_EQ(KORSurfaceEvalAt(surface, 1.7, 1.1).point, at) << test.what;
    EXPECT_EQ(ObjectCount(), before) << test.what;
  }
}

TEST_F(KORNurbsSurfaceTOVTest, PolesAndWeightsAreReadAndChangedByRank)
{
  NurbsSurfaceDefinition def = NurbsSurfaceWavy(true);
  KORNurbsSurface* surface = Create(def);
  KORMathPoint pole;
  surface->GetOneControlPoint(2, 4, pole);
  EXPECT_EQ(pole, def.poles[1][3]);
  EXPECT_EQ(surface->GetOneWeight(3, 2), def.weights[2][1]);
  EXPECT_EQ(KORRaisedBy([&] { surface->GetOneControlPoint(6, 1, pole); }).id, 0x20006u);
  EXPECT_EQ(KORRaisedBy([&] { surface->GetOneWeight(1, 0); }).id, 0x20006u);

  // Evaluate every patch, then change a pole and a weight: the patches they act on follow.
  NurbsSurfaceExpectTruth(surface, def, _wavyParams, 1e-11);
  def.poles[4][1] = KORMathPoint(5.0, -3.0, 2.0);
  def.weights[0][4] = 0.5;
  surface->SetOneControlPoint(5, 2, def.poles[4][1]);
  surface->SetOneWeight(1, 5, 0.5);
  NurbsSurfaceExpectTruth(surface, def, _wavyParams, 1e-11);

  // A polynomial surface has weights 1 and ignores new ones.
  KORNurbsSurface* polynomial = Create(NurbsSurfaceWavy(false));
  polynomial->SetOneWeight(2, 2, 3.0);
  EXPECT_EQ(polynomial->GetOneWeight(2, 2), 1.0);
  NurbsSurfaceExpectTruth(polynomial, NurbsSurfaceWavy(false), {{1.2, 0.7}}, 1e-11);
}

TEST_F(KORNurbsSurfaceTOVTest, APeriodicDirectionWrapsRanksAndArcs)
{
  // Degree 1, periodic in U with four arcs; the pole after the last is the first.
  NurbsSurfaceDefinition ring;
  ring.knotsU = {0.0, 1.0, 2.0, 3.0, 4.0};
  ring.multiplicitiesU = {1, 1, 1, 1, 1};
  ring.periodicU = 1;
  ring.knotsV = {0.0, 1.0};
  ring.multiplicitiesV = {2, 2};
  for (const KORMathPoint& p : {KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0),
                                KORMathPoint(0, 1, 0)})
    ring.poles.push_back({p, p + KORMathVector(0, 0, 1)});
  KORNurbsSurface* surface = Create(ring);
  EXPECT_EQ(surface->IsClosedU(), 1);
  EXPECT_EQ(surface->IsClosedV(), 0);
  KORMathPoint pole;
  surface->GetOneControlPoint(5, 2, pole);
  EXPECT_EQ(pole, KORMathPoint(0, 0, 1));

  KORSurLimits patch;
  surface->GetInternalMaxLimits(5, 1, patch);
  double lowU = 0, lowV = 0, highU = 0, highV = 0;
  patch.GetExtremities(lowU, lowV, highU, highV);
  EXPECT_EQ(std::vector<double>({lowU, lowV, highU, highV}), std::vector<double>({0.0, 0.0, 1.0, 1.0}));
  // The last arc closes the ring.
  KORExpectNearPoint(KORQuadricPointAt(surface, 3.5, 0.5), KORMathPoint(0.0, 0.5, 0.5), 1e-14);
}

TEST_F(KORNurbsSurfaceTOVTest, LimitsCoverTheKnotRangeAndPatchesAreChecked)
{
  NurbsSurfaceDefinition def =
    NurbsSurfaceBilinear(KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0));
  def.knotsU = {0.0, 1.0, 3.0};
  def.multiplicitiesU = {2, 1, 2};
  def.poles.push_back({KORMathPoint(3, 0, 1), KORMathPoint(3, 1, 1)});
  KORNurbsSurface* surface = Create(def);
  KORSurLimits max;
  surface->GetMaxLimits(max);
  double lowU = 0, lowV = 0, highU = 0, highV = 0;
  long arcs[4] = {0, 0, 0, 0};
  max.GetLocalExtremities(lowU, lowV, highU, highV, arcs[0], arcs[1], arcs[2], arcs[3]);
  EXPECT_EQ(std::vector<long>(arcs, arcs + 4), std::vector<long>({1, 1, 2, 1}));
  EXPECT_EQ(std::vector<double>({lowU, lowV, highU, highV}), std::vector<double>({0.0, 0.0, 2.0, 1.0}));
  KORSurLimits current;
  surface->GetLimits(current);
  EXPECT_TRUE(current == max);

  const KORRaised raised = KORRaisedBy([&] { surface->GetInternalMaxLimits(3, 1, max); });
  EXPECT_EQ(raised.id, 0x20006u);
  EXPECT_EQ(raised.text, "RankU");
  EXPECT_EQ(KORRaisedBy([&] { surface->GetInternalMaxLimits(1, 0, max); }).text, "RankV");
  // Evaluation outside the arcs is refused rather than read out of the tables.
  KORSurParam outside(KORParamData{0.5, 3}, KORParamData{0.5, 1}, surface->GetParamReference());
  KORMathPoint point;
  EXPECT_EQ(KORRaisedBy([&] { surface->EvalPoint(outside, point); }).id, 0x20006u);
}

TEST_F(KORNurbsSurfaceTOVTest, BoxesHoldTheSurfaceAndFollowTheLimits)
{
  const NurbsSurfaceDefinition def = NurbsSurfaceWavy(true);
  KORNurbsSurface* surface = Create(def);
  KORMathBox whole;
  surface->GetBoundingBox(whole);
  for (int i = 0; i <= 25; ++i)
    for (int j = 0; j <= 20; ++j)
    {
      const double u = 2.5 * i / 25.0;
      const double v = 2.0 * j / 20.0;
      const KORMathPoint point = NurbsSurfaceTruth(def, u, v).point;
      EXPECT_TRUE(whole.IsContaining(point)) << u << ", " << v;
      KORSurParam param;
      surface->CreateParam(u, v, param);
      KORMathBox patchBox;
      surface->GetInternalMaxBoundingBox(param.GetPatchNumberU(), param.GetPatchNumberV(), patchBox);
      EXPECT_TRUE(patchBox.IsContaining(point)) << u << ", " << v;
    }

  // Limits inside patch (1, 2): the surface box still holds every patch; a smaller rectangle is cut.
  KORSurLimits inner;
  inner.SetExtremities(0.2, 0.6, 0.8, 1.4, surface->GetParamReference());
  surface->SetLimits(inner);
  KORMathBox trimmed;
  surface->GetBox(inner, trimmed);
  for (const auto& [u, v] : _wavyParams)
    EXPECT_TRUE(trimmed.IsContaining(NurbsSurfaceTruth(def, u, v).point));
  KORSurLimits smaller;
  smaller.SetExtremities(0.3, 0.7, 0.4, 0.8, surface->GetParamReference());
  KORMathBox cut;
  surface->GetBox(smaller, cut);
  for (double u : {0.3, 0.35, 0.4})
    for (double v : {0.7, 0.75, 0.8})
      EXPECT_TRUE(cut.IsContaining(NurbsSurfaceTruth(def, u, v).point));
  EXPECT_LT(cut.GetDiagonalLength(), 0.5 * trimmed.GetDiagonalLength());
}

TEST_F(KORNurbsSurfaceTOVTest, TheDenominatorAnswersThePatchWithTheWeightRange)
{
  // 1 + u + 2 v over [0, 1] x [0, 2]: values in [1, 6]; the stored range says [1, 7].
  const double coefficients[4] = {1.0, 2.0, 1.0, 0.0};
  const KORDenominatorPolynomXY denominator(1, 1, coefficients, KORMathInterval(0.0, 1.0), KORMathInterval(0.0, 2.0),
                                            KORMathInterval(1.0, 7.0));
  const KORMathInterval whole = denominator.Eval(KORMathInterval(0.0, 1.0), KORMathInterval(0.0, 2.0));
  EXPECT_EQ(whole.GetLow(), 1.0);
  EXPECT_EQ(whole.GetHigh(), 7.0);
  const KORMathInterval wider = denominator.Eval(KORMathInterval(-1.0, 1.0), KORMathInterval(0.0, 2.0));
  EXPECT_NEAR(wider.GetLow(), 0.0, 1e-12);
  EXPECT_NEAR(wider.GetHigh(), 6.0, 1e-12);
  EXPECT_EQ(denominator.Eval(0.5, 1.0), 3.5);
}

TEST_F(KORNurbsSurfaceTOVTest, ExtrapolationAddsArcsAndKeepsThePatchesThere)
{
  NurbsSurfaceDefinition def =
    NurbsSurfaceBilinear(KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 1));
  KORNurbsSurface* surface = Create(def);
  const KORMathPoint inside = KORQuadricPointAt(surface, 0.5, 0.5);
  const KORMathFunctionXY* before[3] = {nullptr, nullptr, nullptr};
  surface->Lock();
  surface->GetEquation(1, 1, before[0], before[1], before[2]);
  surface->Unlock();
  KORSurLimits limits;
  surface->GetLimits(limits);

  // One arc in front in U: knots -1, 0, 1 with offset 1, and a row of poles in front.
  NurbsSurfaceDefinition extended = def;
  extended.knotsU = {-1.0, 0.0, 1.0};
  extended.multiplicitiesU = {2, 1, 2};
  extended.poles.insert(extended.poles.begin(), {KORMathPoint(-1, 0, 2), KORMathPoint(-1, 1, 2)});
  surface->Extrapol(NurbsSurfaceDefinition::Knots(1, 0, extended.knotsU, extended.multiplicitiesU, 1),
                    extended.KnotsV(), 0, extended.Grid(), nullptr);
  long nbU = 0, nbV = 0;
  surface->GetNumberOfComponent(nbU, nbV);
  EXPECT_EQ(nbU, 2);
  EXPECT_EQ(nbV, 1);
  const KORMathFunctionXY* after[3] = {nullptr, nullptr, nullptr};
  surface->Lock();
  surface->GetEquation(1, 1, after[0], after[1], after[2]);
  surface->Unlock();
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(KORQuadricPointAt(surface, 0.5, 0.5), inside);
  KORSurParam added(KORParamData{0.5, 0}, KORParamData{0.5, 1}, surface->GetParamReference());
  KORMathPoint point;
  surface->EvalPoint(added, point);
  KORExpectNearPoint(point, KORMathPoint(-0.5, 0.5, 1.0), 1e-14);
  KORSurLimits now;
  surface->GetLimits(now);
  EXPECT_TRUE(now == limits);
  KORMathBox box;
  surface->GetInternalMaxBoundingBox(0, 1, box);
  EXPECT_TRUE(box.IsContaining(point));

  // Knots that lose arcs of the surface are refused.
  EXPECT_EQ(KORRaisedBy([&] { surface->Extrapol(def.KnotsU(), def.KnotsV(), 0, def.Grid(), nullptr); }).id,
            0x20008u);
}

TEST_F(KORNurbsSurfaceTOVTest, IsoParametricCurvesRunOnTheSurface)
{
  for (bool rational : {false, true})
  {
    SCOPED_TRACE(rational ? "rational" : "polynomial");
    const NurbsSurfaceDefinition def = NurbsSurfaceWavy(rational);
    KORNurbsSurface* surface = Create(def);
    KORSurLimits limits;
    limits.SetExtremities(0.4, 0.3, 2.2, 1.8, surface->GetParamReference());
    surface->SetLimits(limits);
    for (KORIsoParameter iso : {KORIsoParameterU, KORIsoParameterV})
    {
      KORSurParam param;
      surface->CreateParam(1.3, 0.9, param);
      KORCurve* curve = surface->ExtractIsoParametricCurve(iso, param, Factory());
      ASSERT_NE(curve, nullptr);
      KORCrvLimits curveLimits;
      curve->GetLimits(curveLimits);
      const double low = iso == KORIsoParameterU ? 0.3 : 0.4;
      const double high = iso == KORIsoParameterU ? 1.8 : 2.2;
      EXPECT_NEAR(curveLimits.GetLowParam(), low, 1e-14);
      EXPECT_NEAR(curveLimits.GetHighParam(), high, 1e-14);
      for (double t : {0.0, 0.45, 1.0, 1.6, 2.0})
      {
        const double u = iso == KORIsoParameterU ? 1.3 : 1.25 * t;
        const double v = iso == KORIsoParameterU ? t : 0.9;
        KORExpectNearPoint(KOREvalAt(curve, iso == KORIsoParameterU ? t : 1.25 * t).point,
                           NurbsSurfaceTruth(def, u, v).point, 1e-12);
      }
    }
  }

  // At the start of the first arc of a clamped surface the curve's poles are the first row.
  const NurbsSurfaceDefinition def = NurbsSurfaceWavy(false);
  KORNurbsSurface* surface = Create(def);
  KORSurParam start;
  surface->GetStartLimit(start);
  auto* curve = static_cast<KORNurbsCurve*>(surface->ExtractIsoParametricCurve(KORIsoParameterU, start, Factory()));
  for (long j = 0; j < 5; ++j)
  {
    KORMathPoint pole;
    curve->GetOneControlPoint(j + 1, pole);
    KORExpectNearPoint(pole, def.poles[0][static_cast<std::size_t>(j)], 1e-15);
  }
  EXPECT_EQ(KORRaisedBy([&] { surface->ExtractIsoParametricCurve(static_cast<KORIsoParameter>(3), start, Factory()); })
              .id,
            0x20006u);
}

TEST_F(KORNurbsSurfaceTOVTest, AnIsoCurveAcrossAPeriodicDirectionTakesTheRightPoles)
{
  // Quadratic and periodic in V (four arcs), cubic clamped in U; weights all 1.
  NurbsSurfaceDefinition def;
  def.degreeU = 2;
  def.knotsU = {0.0, 1.0};
  def.multiplicitiesU = {3, 3};
  def.degreeV = 2;
  def.periodicV = 1;
  def.knotsV = {0.0, 1.0, 2.0, 3.0, 4.0};
  def.multiplicitiesV = {1, 1, 1, 1, 1};
  for (int i = 0; i < 3; ++i)
  {
    def.poles.emplace_back();
    for (int j = 0; j < 4; ++j)
      def.poles.back().emplace_back((2.0 + i) * std::cos(j * KORPIBY2), (2.0 + i) * std::sin(j * KORPIBY2), i * i);
  }
  def.weights.assign(3, std::vector<double>(4, 1.0));
  KORNurbsSurface* surface = Create(def);
  KORSurParam param;
  surface->CreateParam(0.3, 3.6, param);
  auto* curve = static_cast<KORNurbsCurve*>(surface->ExtractIsoParametricCurve(KORIsoParameterV, param, Factory()));
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->IsRational(), 1);
  EXPECT_EQ(curve->GetOneWeight(2), 1.0);
  for (double u : {0.0, 0.3, 0.7, 1.0})
    KORExpectNearPoint(KOREvalAt(curve, u).point, KORQuadricPointAt(surface, u, 3.6), 1e-13);
}

TEST_F(KORNurbsSurfaceTOVTest, TheGridEvaluationWalksTheLimits)
{
  const NurbsSurfaceDefinition def = NurbsSurfaceWavy(false);
  KORNurbsSurface* surface = Create(def);
  KORSurLimits limits;
  surface->GetLimits(limits);
  KORMathGridOfPoints line(1, 5);
  EXPECT_EQ(KORRaisedBy([&] { surface->Eval(limits, 1, &line, nullptr, nullptr); }).id, 0x20005u);

  KORMathGridOfPoints corners(2, 2);
  surface->Eval(limits, 1, &corners, nullptr, nullptr);
  for (long r = 0; r < 2; ++r)
    for (long c = 0; c < 2; ++c)
      KORExpectNearPoint(corners.GetPoint(r, c), def.poles[r ? 4 : 0][c ? 4 : 0], 1e-13);

  const KORMathPoint marker(9, 9, 9);
  KORMathGridOfPoints points(3, 2);
  for (long r = 0; r < 3; ++r)
    for (long c = 0; c < 2; ++c)
      points.SetPoint(marker, r, c);
  KORMathGridOfVectors first(6, 2);
  KORMathGridOfVectors second(9, 2);
  surface->Eval(limits, 6, &points, &first, &second);
  EXPECT_EQ(points.GetPoint(1, 1), marker);
  // Node n = r + 3 c; its vectors run row after row through the vector grids.
  const NurbsSurfaceTruthSample truth = NurbsSurfaceTruth(def, 1.25, 2.0);
  const long n = 1 + 3 * 1;
  KORExpectNearVector(first.GetVector((2 * n) / 2, (2 * n) % 2), truth.du, 1e-11);
  KORExpectNearVector(first.GetVector((2 * n + 1) / 2, (2 * n + 1) % 2), truth.dv, 1e-11);
  KORExpectNearVector(second.GetVector((3 * n + 2) / 2, (3 * n + 2) % 2), truth.dvv, 1e-10);
}

TEST_F(KORNurbsSurfaceTOVTest, MovesAndCopiesCarryThePoles)
{
  const NurbsSurfaceDefinition def = NurbsSurfaceWavy(true);
  KORNurbsSurface* surface = Create(def);
  // Evaluated before, so that every patch must be rebuilt.
  std::vector<KORMathPoint> before;
  for (const auto& [u, v] : _wavyParams)
    before.push_back(KORQuadricPointAt(surface, u, v));
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
  auto* copy = dynamic_cast<KORNurbsSurface*>(Impl(surface)->Clone(cloner));
  ASSERT_NE(copy, nullptr);

  const KORMathTransformation affine(1.0, 0.5, 0.0, 0.0, 2.0, 0.3, 0.1, 0.0, 1.0, 4.0, -1.0, 2.0);
  KORTransfoManager manager(affine, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  Impl(surface)->Move3D(manager);
  for (std::size_t k = 0; k < before.size(); ++k)
  {
    KORExpectNearPoint(KORQuadricPointAt(surface, _wavyParams[k].first, _wavyParams[k].second),
                       affine.Apply(before[k]), 1e-11);
    EXPECT_EQ(KORQuadricPointAt(copy, _wavyParams[k].first, _wavyParams[k].second), before[k]);
  }
  EXPECT_EQ(copy->GetOneWeight(2, 3), def.weights[1][2]);
}

TEST_F(KORNurbsSurfaceTOVTest, ARecordReadsBackAsTheSameSurface)
{
  KORNurbsSurface* surface = Create(NurbsSurfaceWavy(true));
  KORSurLimits limits;
  limits.SetExtremities(0.4, 0.3, 2.2, 1.8, surface->GetParamReference());
  surface->SetLimits(limits);
  double first[4] = {1, 2, 3, 4};
  double second[4] = {-1, -2, -3, -4};
  surface->SetExtrapolationData(first, second, 1, 2);
  KORSurface* read = ReadBack(surface);
  ASSERT_NE(read, nullptr);
  auto* nurbs = dynamic_cast<KORNurbsSurface*>(read);
  ASSERT_NE(nurbs, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(surface));
  for (const auto& [u, v] : _wavyParams)
    EXPECT_EQ(KORQuadricPointAt(read, u, v), KORQuadricPointAt(surface, u, v));
  double readFirst[4] = {};
  double readSecond[4] = {};
  nurbs->GetExtrapolationData(readFirst, readSecond);
  EXPECT_EQ(std::vector<double>(readFirst, readFirst + 4), std::vector<double>(first, first + 4));
  EXPECT_EQ(std::vector<double>(readSecond, readSecond + 4), std::vector<double>(second, second + 4));
  const short* flags = Impl(read)->GetData().extrapolationFlags;
  EXPECT_EQ(std::vector<short>(flags, flags + 3), std::vector<short>({0, 0, 0}));
  KORSurLimits readLimits;
  read->GetLimits(readLimits);
  EXPECT_TRUE(readLimits == limits);
}

TEST_F(KORNurbsSurfaceTOVTest, ACorruptRecordIsRefused)
{
  const NurbsSurfaceDefinition def =
    NurbsSurfaceBilinear(KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0));
  const auto create = [&](KORGeoFactory* iFactory) { Create(def, KORParameterizationAsGiven, iFactory); };
  // Links 4, two knot vectors of 44, the flag 2, 12 pole doubles, 4 arcs, 8 doubles, 3 flags, 8 doubles.
  constexpr std::size_t length = 4 + 2 * 44 + 2 + 96 + 8 + 64 + 6 + 64;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(CorruptedRecordKey(create, length, {{94 + 8, nan}}), "GeoObIntInvalidParameterValue");
  // A zero scale of the knot map.
  EXPECT_EQ(CorruptedRecordKey(create, length, {{198 + 32, 0.0}}), "GeoObIntInvalidParameterValue");
  // Limits on an arc the knot vectors do not have: the four arcs read as shorts (5, 5, 1, 1).
  const std::uint64_t arcs = 5ull | (5ull << 16) | (1ull << 32) | (1ull << 48);
  double arcsBits = 0.0;
  std::memcpy(&arcsBits, &arcs, 8);
  EXPECT_EQ(CorruptedRecordKey(create, length, {{190, arcsBits}}), "GeoObIntInvalidParameterValue");
}

TEST_F(KORNurbsSurfaceTOVTest, TheDumpListsKnotsLimitsAndPoles)
{
  NurbsSurfaceDefinition def =
    NurbsSurfaceBilinear(KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(1, 0, 0), KORMathPoint(1, 1, 0));
  const std::string polynomial = KORSurfaceDumpOf(Create(def));
  def.weights = {{1.0, 2.0}, {1.0, 1.0}};
  const std::string rational = KORSurfaceDumpOf(Create(def));
  for (const char* line :
       {"  Dump NurbsSurface values : \n", " IsRational = 0\n", " =============== \n",
        " Knot Vector U: Knots Number     = 2\n", " Knot Vector U: Degree           = 1\n",
        " Knot Vector U: Vertices number  = 2\n", " Knot Vector U defines 1 Arc(s)  ranked from 1  to  1\n",
        "Knot  ( 2 )= 1 Multiplicity =  2\n", " StartRankU  = 1 StartU   = 0\n", " EndRankU    = 1 EndU     = 1\n",
        " Knot Vector V: Knots number     = 2\n", " Knot Vector V: Vertices Number  = 2\n",
        " EndRankV    = 1 EndV     = 1\n", "===============\nRow number 2\n", " Vertex[2] = 1 , 1 , 0\n"})
    EXPECT_NE(polynomial.find(line), std::string::npos) << line << "\n" << polynomial;
  EXPECT_NE(rational.find(" Vertex[2] = 0 , 1 , 0 weight= 2\n"), std::string::npos) << rational;
}

TEST_F(KORNurbsSurfaceTOVTest, ARecordReadsBackEvaluatingBitForBit)
{
  // Every parameterisation and both kinds, sampled densely with the second derivatives: a read surface
  // evaluates exactly as the one written.
  NurbsSurfaceDefinition periodic = NurbsSurfaceWavy(false);
  periodic.periodicU = 1;
  periodic.knotsU = {0.1, 0.3, 0.7, 1.2, 1.3};
  periodic.multiplicitiesU = {1, 1, 1, 1, 1};
  periodic.poles.resize(4);
  struct Case
  {
    const char* name;
    NurbsSurfaceDefinition def;
    KORParameterizationOption option;
  };
  const Case cases[] = {{"polynomial, as given", NurbsSurfaceWavy(false), KORParameterizationAsGiven},
                        {"rational, as given", NurbsSurfaceWavy(true), KORParameterizationAsGiven},
                        {"polynomial, polygon length", NurbsSurfaceWavy(false), KORParameterizationPolygonLength},
                        {"rational, polygon length", NurbsSurfaceWavy(true), KORParameterizationPolygonLength},
                        {"periodic in u", periodic, KORParameterizationPolygonLength}};
  // Knot vectors that have served an evaluation carry their basis polynomials: a surface made on them
  // under another parameterisation maps the knots, and must evaluate as a surface read with the
  // mapped knots does.
  const NurbsSurfaceDefinition wavy = NurbsSurfaceWavy(true);
  const KORKnotVector usedU = wavy.KnotsU();
  const KORKnotVector usedV = wavy.KnotsV();
  usedU.GetPolynomialBasisForAllArcs();
  usedV.GetPolynomialBasisForAllArcs();
  const std::vector<double> weights = wavy.FlatWeights();
  KORNurbsSurface* onEvaluatedKnots = Factory()->CreateNurbsSurface(usedU, usedV, 1, wavy.Grid(), weights.data(),
                                                                    KORParameterizationPolygonLength);
  std::vector<std::pair<std::string, KORNurbsSurface*>> surfaces;
  for (const Case& c : cases)
    surfaces.emplace_back(c.name, Create(c.def, c.option));
  surfaces.emplace_back("on the knots of an evaluated surface", onEvaluatedKnots);
  for (const auto& [name, surface] : surfaces)
  {
    SCOPED_TRACE(name);
    ASSERT_NE(surface, nullptr);
    KORSurface* read = ReadBack(surface);
    ASSERT_NE(read, nullptr);
    KORSurLimits limits;
    surface->GetLimits(limits);
    KORSurParam low, high;
    limits.GetExtremities(low, high);
    for (int i = 0; i <= 24; ++i)
      for (int j = 0; j <= 24; ++j)
      {
        const double u = low.GetParamU() + (high.GetParamU() - low.GetParamU()) * i / 24.0;
        const double v = low.GetParamV() + (high.GetParamV() - low.GetParamV()) * j / 24.0;
        const KORSurfaceSample expected = KORSurfaceEvalAt(surface, u, v);
        const KORSurfaceSample got = KORSurfaceEvalAt(read, u, v);
        ASSERT_EQ(got.point, expected.point) << u << " " << v;
        ASSERT_EQ(got.du, expected.du) << u << " " << v;
        ASSERT_EQ(got.dv, expected.dv) << u << " " << v;
        ASSERT_EQ(got.duu, expected.duu) << u << " " << v;
        ASSERT_EQ(got.duv, expected.duv) << u << " " << v;
        ASSERT_EQ(got.dvv, expected.dvv) << u << " " << v;
      }
  }
}
