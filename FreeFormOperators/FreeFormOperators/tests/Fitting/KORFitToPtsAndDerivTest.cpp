#include "KORFitToPtsAndDeriv.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathInputError.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsBasisMatrices.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
double FitGap(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return std::hypot(iA.GetX() - iB.GetX(), iA.GetY() - iB.GetY(), iA.GetZ() - iB.GetZ());
}

// Samples points and first derivatives of a curve at its parameters.
struct FitCurveData
{
  std::vector<double> params;
  std::vector<KORMathPoint> points;
  std::vector<KORMathVector> derivs;
};

FitCurveData FitSampleCurve(const KORCurve& iCurve, std::vector<double> iParams)
{
  FitCurveData data{std::move(iParams), {}, {}};
  for (double t : data.params)
  {
    KORCrvParam param;
    iCurve.CreateParam(t, param);
    KORMathPoint point;
    KORMathVector first;
    iCurve.Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &first, nullptr, nullptr);
    data.points.push_back(point);
    data.derivs.push_back(first);
  }
  return data;
}

// A non-uniform cubic knot vector of three arcs on [0, 2] with poles off any plane.
struct FitSplineFixture
{
  FitSplineFixture()
  {
    const double knots[4] = {0.0, 0.5, 1.2, 2.0};
    const long mults[4] = {4, 1, 1, 4};
    vector = std::make_unique<KORKnotVector>(3, 0, 4, knots, mults, 0);
    poles = {{0, 0, 0}, {1, 2, 0.5}, {2, -1, 1}, {3, 1, -1}, {4, 3, 0}, {5, 0, 2}};
    curve = container.Factory()->CreateNurbsCurve(*vector, 0, KORMathSetOfPoints(6, poles.data()), nullptr,
                                                  KORParameterizationAsGiven);
    result = container.Factory()->CreateNurbsCurve(*vector, 0, KORMathSetOfPoints(6, poles.data()), nullptr,
                                                   KORParameterizationAsGiven);
    for (long i = 1; i <= 6; ++i)
      result->SetOneControlPoint(i, KORMathPoint(0, 0, 0));
  }
  KORFrFTestContainer container;
  std::unique_ptr<KORKnotVector> vector;
  std::vector<KORMathPoint> poles;
  KORNurbsCurve* curve = nullptr;
  KORNurbsCurve* result = nullptr;
};

void FitExpectPoles(const KORNurbsCurve& iCurve, const std::vector<KORMathPoint>& iPoles, double iTol)
{
  SCOPED_TRACE(::testing::Message() << "poles of " << iPoles.size());
  for (long i = 0; i < static_cast<long>(iPoles.size()); ++i)
    EXPECT_LT(FitGap(iCurve.GetOneControlPoint(i + 1), iPoles[static_cast<size_t>(i)]), iTol) << "pole " << i;
}
} // namespace

// Any curve of the fit's own space comes back exactly, whatever the weight: Hermite end poles and
// least-squares inner poles, on one arc (no inner pole) and on three arcs.
TEST(KORFitToPtsAndDeriv, CurveOfTheSpaceIsReproduced)
{
  KORFrFTestContainer container;
  const std::vector<KORMathPoint> bezier = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, -1, 2}};
  const KORKnotVector single(3, 0, 1, 0.0, 1.0);
  KORCurve* cubic = container.Nurbs(3, bezier);
  const FitCurveData data = FitSampleCurve(*cubic, {0.0, 0.3, 0.5, 1.0});
  KORNurbsCurve* out = container.Factory()->CreateNurbsCurve(single, 0, KORMathSetOfPoints(4), nullptr,
                                                             KORParameterizationAsGiven);
  KORFitToPtsAndDeriv* fit =
    CreateKORFitToPtsAndDeriv(data.points.data(), data.derivs.data(), 1.0, &single, 4, data.params.data(), out);
  fit->Run();
  FitExpectPoles(*out, bezier, 1e-12);
  double error = -1.0;
  long i = -2, j = -2;
  fit->GetPointErrors(error, &i, &j);
  EXPECT_LT(error, 1e-12);
  fit->GetTangencyErrors(error, &i, nullptr, nullptr, nullptr);
  EXPECT_LT(error, 1e-12);
  EXPECT_EQ(fit->PointToleranceIsExceeded(1e-9), 0);
  EXPECT_EQ(fit->TangencyToleranceIsExceeded(1e-9), 0);
  Remove(fit);
  EXPECT_EQ(fit, nullptr);

  FitSplineFixture spline;
  const FitCurveData many = FitSampleCurve(*spline.curve, {0.0, 0.2, 0.45, 0.5, 0.9, 1.3, 1.7, 2.0});
  for (double weight : {1.0, 0.1, 0.0})
  {
    KORFitToPtsAndDeriv* op = CreateKORFitToPtsAndDeriv(many.points.data(), many.derivs.data(), weight,
                                                        spline.vector.get(), 8, many.params.data(), spline.result);
    op->Run();
    FitExpectPoles(*spline.result, spline.poles, 1e-10);
    Remove(op);
  }
}

// With one arc the inner data are not used: the point error is the shift of an inner point, found at
// its index; a tolerance <= 0 is exceeded at once.
TEST(KORFitToPtsAndDeriv, ErrorMeasuresFindTheMovedPoint)
{
  KORFrFTestContainer container;
  const std::vector<KORMathPoint> bezier = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
  const KORKnotVector single(3, 0, 1, 0.0, 1.0);
  FitCurveData data = FitSampleCurve(*container.Nurbs(3, bezier), {0.0, 0.25, 0.5, 0.75, 1.0});
  data.points[2] = KORMathPoint(data.points[2].GetX(), data.points[2].GetY(), 0.003);
  data.derivs[3] = KORMathVector(0.0, 0.0, 1.0); // perpendicular to the curve: unit gap sqrt(2)
  KORNurbsCurve* out = container.Factory()->CreateNurbsCurve(single, 0, KORMathSetOfPoints(4), nullptr,
                                                             KORParameterizationAsGiven);
  KORFitToPtsAndDeriv* fit =
    CreateKORFitToPtsAndDeriv(data.points.data(), data.derivs.data(), 1.0, &single, 5, data.params.data(), out);
  fit->Run();
  double error = 0.0;
  long i = -2, j = -2;
  fit->GetPointErrors(error, &i, &j);
  EXPECT_NEAR(error, 0.003, 1e-12);
  EXPECT_EQ(i, 2);
  fit->GetTangencyErrors(error, &i, nullptr, nullptr, nullptr);
  EXPECT_NEAR(error, std::sqrt(2.0), 1e-12);
  EXPECT_EQ(i, 3);
  const struct
  {
    double tol;
    long points, tangents;
  } cases[] = {{0.002, 1, 1}, {0.004, 0, 1}, {1.5, 0, 0}, {0.0, 1, 1}, {-1.0, 1, 1}};
  for (const auto& c : cases)
  {
    EXPECT_EQ(fit->PointToleranceIsExceeded(c.tol), c.points) << c.tol;
    EXPECT_EQ(fit->TangencyToleranceIsExceeded(c.tol), c.tangents) << c.tol;
  }
  Remove(fit);
}

// New arrays, weights or knot vectors give what a fresh operator gives; with the cache announced, Run
// reuses the stored data until the arrays are declared changed.
TEST(KORFitToPtsAndDeriv, ChangesMatchAFreshOperatorAndTheCacheHolds)
{
  FitSplineFixture spline;
  FitCurveData noisy = FitSampleCurve(*spline.curve, {0.0, 0.3, 0.6, 0.8, 1.1, 1.5, 1.8, 2.0});
  for (size_t k = 1; k + 1 < noisy.points.size(); ++k)
    noisy.points[k] = KORMathPoint(noisy.points[k].GetX(), noisy.points[k].GetY() + 0.01 * (k % 2 ? 1 : -1),
                                   noisy.points[k].GetZ());
  const KORKnotVector other(3, 0, 4, 0.0, 0.5);
  KORNurbsCurve* fresh = spline.container.Factory()->CreateNurbsCurve(spline.curve);

  auto poles = [](const KORNurbsCurve& iCurve, long iCount)
  {
    std::vector<KORMathPoint> out;
    for (long i = 1; i <= iCount; ++i)
      out.push_back(iCurve.GetOneControlPoint(i));
    return out;
  };
  auto freshPoles = [&](const FitCurveData& iData, double iWeight, const KORKnotVector& iKnots)
  {
    KORFitToPtsAndDeriv* op = CreateKORFitToPtsAndDeriv(iData.points.data(), iData.derivs.data(), iWeight, &iKnots,
                                                        8, iData.params.data(), fresh);
    op->Run();
    Remove(op);
    return poles(*fresh, iKnots.GetNumberOfControlPoints());
  };

  FitCurveData exact = FitSampleCurve(*spline.curve, noisy.params);
  KORFitToPtsAndDeriv* fit = CreateKORFitToPtsAndDeriv(exact.points.data(), exact.derivs.data(), 1.0,
                                                       spline.vector.get(), 8, exact.params.data(), spline.result);
  fit->SetOtherArrays(noisy.points.data(), noisy.derivs.data(), nullptr);
  fit->Run();
  FitExpectPoles(*spline.result, freshPoles(noisy, 1.0, *spline.vector), 1e-12);
  fit->SetOtherWeights(0.3, 0.0);
  fit->Run();
  const std::vector<KORMathPoint> weighted = freshPoles(noisy, 0.3, *spline.vector);
  FitExpectPoles(*spline.result, weighted, 1e-12);
  EXPECT_GT(FitGap(weighted[2], freshPoles(noisy, 1.0, *spline.vector)[2]), 1e-6);
  fit->SetOtherKnotVectors(&other, nullptr); // keeps the scale 0.3 x 2 / 3 of the first vector
  fit->Run();
  FitExpectPoles(*spline.result, freshPoles(noisy, 0.4, other), 1e-12);

  fit->SetOtherKnotVectors(spline.vector.get(), nullptr);
  fit->SetOptimizingWillBeDone(1);
  fit->Run();
  const FitCurveData kept = noisy;
  noisy.points[3] = KORMathPoint(9, 9, 9); // changed behind the operator's back: the cache answers
  fit->Run();
  FitExpectPoles(*spline.result, freshPoles(kept, 0.3, *spline.vector), 1e-12);
  fit->SetOtherArrays(noisy.points.data(), noisy.derivs.data(), nullptr);
  fit->Run();
  FitExpectPoles(*spline.result, freshPoles(noisy, 0.3, *spline.vector), 1e-12);
  fit->SetOptimizingWillBeDone(0);
  noisy.points[3] = kept.points[3];
  fit->Run();
  FitExpectPoles(*spline.result, freshPoles(kept, 0.3, *spline.vector), 1e-12);
  Remove(fit);
}

// No data point, or no knot vector, is refused by the mathematics layer's error; a null operator is
// left alone by Remove.
TEST(KORFitToPtsAndDeriv, EmptyInputIsRefused)
{
  FitSplineFixture spline;
  const double params[1] = {0.0};
  const KORMathPoint points[1] = {KORMathPoint(0, 0, 0)};
  const KORMathVector derivs[1] = {KORMathVector(1, 0, 0)};
  EXPECT_EQ(KORRaisedId<KORMathInputError>(
              [&] { CreateKORFitToPtsAndDeriv(points, derivs, 1.0, spline.vector.get(), 0, params, spline.result); }),
            0x2000cu);
  EXPECT_EQ(KORRaisedId<KORMathInputError>(
              [&] { CreateKORFitToPtsAndDeriv(points, derivs, 1.0, nullptr, 1, params, spline.result); }),
            0x2000cu);
  // One point under a three-arc vector: no inner data, the inner poles take the minimum norm (0).
  KORFitToPtsAndDeriv* fit =
    CreateKORFitToPtsAndDeriv(points, derivs, 1.0, spline.vector.get(), 1, params, spline.result);
  fit->Run();
  EXPECT_LT(FitGap(spline.result->GetOneControlPoint(3), KORMathPoint(0, 0, 0)), 1e-15);
  Remove(fit);
  KORFitToPtsAndDeriv* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// The arc-by-arc basis agrees with the knot vector's own evaluation, a double inner knot and
// parameters on knots included; it sums to 1 with derivatives summing to 0.
TEST(KORFitToPtsAndDeriv, BasisMatchesTheKnotVector)
{
  const double knots[5] = {-1.0, 0.0, 0.7, 1.5, 3.0};
  const long mults[5] = {4, 2, 1, 1, 4};
  const KORKnotVector vector(3, 0, 5, knots, mults, 0);
  const std::vector<double> params = {-1.0, -0.5, 0.0, 0.2, 0.7, 1.0, 1.5, 2.9, 3.0};
  const long n = static_cast<long>(params.size()), g = vector.GetNumberOfControlPoints();
  KORMathMxNMatrix values, derivs;
  BasisValuesForAllArcsDJ(&vector, n, params.data(), &values, &derivs);
  KORMathMxNFullMatrix b(n, g), bd(n, g);
  BasisValuesForAllArcs(&vector, params.data(), &b, &bd, nullptr, nullptr);
  for (long r = 0; r < n; ++r)
  {
    double sum = 0.0, slope = 0.0;
    for (long c = 0; c < g; ++c)
    {
      EXPECT_NEAR(values.GetCoef(r, c), b.GetCoef(r, c), 1e-13) << r << ", " << c;
      EXPECT_NEAR(derivs.GetCoef(r, c), bd.GetCoef(r, c), 1e-12) << r << ", " << c;
      sum += values.GetCoef(r, c);
      slope += derivs.GetCoef(r, c);
    }
    EXPECT_NEAR(sum, 1.0, 1e-13);
    EXPECT_NEAR(slope, 0.0, 1e-12);
  }
  // A parameter outside the knots leaves a zero row.
  const double outside[2] = {-2.0, 4.0};
  BasisValuesForAllArcsDJ(&vector, 2, outside, &values, &derivs);
  EXPECT_EQ(values.SchurNorm(), 0.0);
}

// A tensor-product spline of the fit's space, sampled with its u and v derivatives, comes back with
// its poles: the twists are estimated exactly from the data (one arc, and two by three arcs).
TEST(KORFitToPtsAndDeriv, SurfaceOfTheSpaceIsReproduced)
{
  KORFrFTestContainer container;
  const KORKnotVector single(3, 0, 1, 0.0, 1.0);
  const double knotsV[4] = {0.0, 0.4, 1.0, 2.0};
  const long multsV[4] = {4, 1, 1, 4};
  const KORKnotVector twoArcs(3, 0, 2, 0.0, 0.5), threeArcs(3, 0, 4, knotsV, multsV, 0);
  const struct
  {
    const KORKnotVector* u;
    const KORKnotVector* v;
    double weightU, weightV;
    std::vector<double> pu, pv;
  } cases[] = {{&single, &single, 1.0, 0.5, {0.0, 0.2, 0.5, 0.6, 0.9, 1.0}, {0.0, 0.1, 0.4, 0.5, 0.8, 1.0}},
               {&twoArcs, &threeArcs, 1.0, 0.5,
                {0.0, 0.1, 0.3, 0.5, 0.6, 0.8, 1.0},
                {0.0, 0.2, 0.4, 0.7, 0.9, 1.2, 1.5, 1.8, 2.0}},
               {&single, &threeArcs, 0.0, 0.0, // zero weights keep the end derivatives and twists
                {0.0, 0.2, 0.5, 0.6, 0.9, 1.0},
                {0.0, 0.2, 0.4, 0.7, 0.9, 1.2, 1.5, 1.8, 2.0}}};
  for (const auto& c : cases)
  {
    const long gu = c.u->GetNumberOfControlPoints(), gv = c.v->GetNumberOfControlPoints();
    KORMathGridOfPoints poles(gu, gv), zero(gu, gv);
    for (long a = 0; a < gu; ++a)
      for (long b = 0; b < gv; ++b)
        poles.SetPoint(KORMathPoint(a, b, std::sin(1.0 + a * gv + b)), a, b);
    KORNurbsSurface* truth =
      container.Factory()->CreateNurbsSurface(*c.u, *c.v, 0, poles, nullptr, KORParameterizationAsGiven);
    KORNurbsSurface* out =
      container.Factory()->CreateNurbsSurface(*c.u, *c.v, 0, zero, nullptr, KORParameterizationAsGiven);
    const long nu = static_cast<long>(c.pu.size()), nv = static_cast<long>(c.pv.size());
    std::vector<KORMathPoint> points;
    std::vector<KORMathVector> du, dv;
    for (double u : c.pu)
      for (double v : c.pv)
      {
        const KORSurParam param = truth->CreateParam(u, v);
        KORMathPoint point;
        KORMathVector su, sv;
        truth->EvalPoint(param, point);
        truth->EvalFirstDeriv(param, su, sv);
        points.push_back(point);
        du.push_back(su);
        dv.push_back(sv);
      }
    KORFitToPtsAndDeriv* fit = CreateKORFitToPtsAndDeriv(points.data(), du.data(), dv.data(), c.weightU, c.weightV,
                                                         c.u, c.v,
                                                         nu, nv, c.pu.data(), c.pv.data(), out);
    fit->Run();
    for (long a = 0; a < gu; ++a)
      for (long b = 0; b < gv; ++b)
      {
        KORMathPoint got;
        out->GetOneControlPoint(a + 1, b + 1, got);
        EXPECT_LT(FitGap(got, poles.GetPoint(a, b)), 1e-9) << a << ", " << b;
      }
    double error = -1.0, cu = -1.0, cv = -1.0;
    long i = -2, j = -2;
    fit->GetPointErrors(error, &i, &j);
    EXPECT_LT(error, 1e-9);
    fit->GetTangencyErrors(error, &i, &j, &cu, &cv);
    EXPECT_LT(error, 1e-9);
    EXPECT_LT(std::abs(cu) + std::abs(cv), 1e-6);
    Remove(fit);
  }
}
