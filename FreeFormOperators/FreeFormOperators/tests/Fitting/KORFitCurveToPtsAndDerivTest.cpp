#include "KORFitCurveToPtsAndDeriv.h"

#include "Fitting/KORFitCurveToPtsAndDerivMk2.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathInputError.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORRaisedId.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
double CurveFitGap(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return std::hypot(iA.GetX() - iB.GetX(), iA.GetY() - iB.GetY(), iA.GetZ() - iB.GetZ());
}

// A NURBS curve on a knot vector with its poles, the data sampled on it (points, derivatives, unit
// directions) and a second curve receiving the fits.
struct CurveFitCase
{
  CurveFitCase(std::unique_ptr<KORKnotVector> iKnots, std::vector<KORMathPoint> iPoles, std::vector<double> iParams)
    : knots(std::move(iKnots)), poles(std::move(iPoles)), params(std::move(iParams))
  {
    const long g = static_cast<long>(poles.size());
    curve = container.Factory()->CreateNurbsCurve(*knots, 0, KORMathSetOfPoints(g, poles.data()), nullptr,
                                                  KORParameterizationAsGiven);
    result = container.Factory()->CreateNurbsCurve(*knots, 0, KORMathSetOfPoints(g), nullptr,
                                                   KORParameterizationAsGiven);
    for (double t : params)
    {
      KORCrvParam param;
      curve->CreateParam(t, param);
      KORMathPoint point;
      KORMathVector first;
      curve->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &first, nullptr, nullptr);
      points.push_back(point);
      derivs.push_back(first);
      tangents.emplace_back(first.GetX(), first.GetY(), first.GetZ());
    }
  }
  long Count() const { return static_cast<long>(params.size()); }
  void ExpectPoles(const std::vector<KORMathPoint>& iPoles, double iTol) const
  {
    for (long i = 0; i < static_cast<long>(iPoles.size()); ++i)
    {
      KORMathPoint pole;
      result->GetOneControlPoint(i + 1, pole);
      EXPECT_LT(CurveFitGap(pole, iPoles[static_cast<size_t>(i)]), iTol) << "pole " << i;
    }
  }

  KORFrFTestContainer container;
  std::unique_ptr<KORKnotVector> knots;
  std::vector<KORMathPoint> poles;
  std::vector<double> params;
  std::vector<KORMathPoint> points;
  std::vector<KORMathVector> derivs;
  std::vector<KORMathDirection> tangents;
  KORNurbsCurve* curve = nullptr;
  KORNurbsCurve* result = nullptr;
};

std::unique_ptr<CurveFitCase> CurveFitThreeArcs()
{
  const double knots[4] = {0.0, 0.5, 1.2, 2.0};
  const long mults[4] = {4, 1, 1, 4};
  return std::make_unique<CurveFitCase>(
    std::make_unique<KORKnotVector>(3, 0, 4, knots, mults, 0),
    std::vector<KORMathPoint>{{0, 0, 0}, {1, 2, 0.5}, {2, -1, 1}, {3, 1, -1}, {4, 3, 0}, {5, 0, 2}},
    std::vector<double>{0.0, 0.2, 0.45, 0.5, 0.9, 1.3, 1.7, 2.0});
}
} // namespace

// A curve of the fit's space comes back from its points with derivatives, and from its points with
// directions (the end tangent lengths found by the fit), for 2 to 6 poles.
TEST(KORFitCurveToPtsAndDeriv, CurveOfTheSpaceIsReproducedInBothModes)
{
  std::vector<std::unique_ptr<CurveFitCase>> cases;
  cases.push_back(std::make_unique<CurveFitCase>(std::make_unique<KORKnotVector>(1, 0, 1, 0.0, 2.0),
                                                 std::vector<KORMathPoint>{{0, 0, 0}, {2, 1, -1}},
                                                 std::vector<double>{0.0, 0.5, 2.0}));
  cases.push_back(std::make_unique<CurveFitCase>(std::make_unique<KORKnotVector>(2, 0, 1, 0.0, 1.0),
                                                 std::vector<KORMathPoint>{{0, 0, 0}, {1, 2, 0}, {3, 1, 1}},
                                                 std::vector<double>{0.0, 0.4, 1.0}));
  cases.push_back(std::make_unique<CurveFitCase>(
    std::make_unique<KORKnotVector>(3, 0, 1, 0.0, 1.0),
    std::vector<KORMathPoint>{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, -1, 2}}, std::vector<double>{0.0, 0.3, 0.7, 1.0}));
  cases.push_back(CurveFitThreeArcs());
  for (const auto& c : cases)
  {
    SCOPED_TRACE(::testing::Message() << c->poles.size() << " poles");
    KORFitCurveToPtsAndDeriv* fit = CreateKORFitCurveToPtsAndDeriv(c->points.data(), c->derivs.data(), 1.0,
                                                                   c->knots.get(), c->Count(), c->params.data(),
                                                                   c->result);
    fit->Run();
    c->ExpectPoles(c->poles, 1e-10);
    double error = -1.0;
    long index = -2;
    fit->GetPointErrors(error, &index);
    EXPECT_LT(error, 1e-10);
    fit->GetTangencyErrors(error, &index);
    EXPECT_LT(error, 1e-10);
    if (c->poles.size() == 3) // three poles in tangent mode place the middle one by a rule of their own
    {
      Remove(fit);
      continue;
    }
    fit->SetOtherArrays(c->points.data(), c->tangents.data());
    c->result->SetOneControlPoint(2, KORMathPoint(9, 9, 9));
    fit->Run();
    c->ExpectPoles(c->poles, 1e-9);
    EXPECT_EQ(fit->TangencyToleranceIsExceeded(1e-9), 0);
    EXPECT_EQ(fit->PointToleranceIsExceeded(1e-9), 0);
    Remove(fit);
    EXPECT_EQ(fit, nullptr);
  }
}

// Three poles from directions: the middle pole is the mean of the two tangent-line points as far from
// both ends, or at the chord's length along a tangent leaving the chord by more than 60 degrees.
TEST(KORFitCurveToPtsAndDeriv, ThreePolesFromDirections)
{
  KORFrFTestContainer container;
  const KORKnotVector quadratic(2, 0, 1, 0.0, 1.0);
  KORNurbsCurve* out =
    container.Factory()->CreateNurbsCurve(quadratic, 0, KORMathSetOfPoints(3), nullptr, KORParameterizationAsGiven);
  const KORMathPoint points[2] = {{0, 0, 0}, {2, 0, 0}};
  const double params[2] = {0.0, 1.0};
  const double r = std::sqrt(0.5);
  const struct
  {
    KORMathDirection start, end;
    KORMathPoint middle;
  } cases[] = {
    {{0, 1, 0}, {1, 0, 0}, {0.5, 1.0, 0.0}},       // perpendicular start: |c| = 2 along it; end: 1 back
    {{r, r, 0}, {r, -r, 0}, {1.0, 1.0, 0.0}},      // both at 45 degrees meet at (1, 1)
    {{r, 0, r}, {0, 0, -1}, {1.5, 0.0, 1.5}},      // 45 degrees, then perpendicular (2 back along -z)
  };
  for (const auto& c : cases)
  {
    const KORMathDirection tangents[2] = {c.start, c.end};
    KORFitCurveToPtsAndDeriv* fit = CreateKORFitCurveToPtsAndDeriv(points, tangents, 1.0, &quadratic, 2, params, out);
    fit->Run();
    KORMathPoint middle;
    out->GetOneControlPoint(2, middle);
    EXPECT_LT(CurveFitGap(middle, c.middle), 1e-14) << c.middle.GetX() << ", " << c.middle.GetZ();
    Remove(fit);
  }
  // Ends on one point: no chord, the middle pole stays there (no 0 / 0).
  const KORMathPoint closed[2] = {{1, 1, 1}, {1, 1, 1}};
  const KORMathDirection tangents[2] = {{1, 0, 0}, {0, 1, 0}};
  KORFitCurveToPtsAndDeriv* fit = CreateKORFitCurveToPtsAndDeriv(closed, tangents, 1.0, &quadratic, 2, params, out);
  fit->Run();
  KORMathPoint middle;
  out->GetOneControlPoint(2, middle);
  EXPECT_LT(CurveFitGap(middle, closed[0]), 1e-15);
  Remove(fit);
}

// The frames are orthonormal with the direction, along the axes too.
TEST(KORFitCurveToPtsAndDeriv, FramesAreOrthonormal)
{
  const KORMathVector directions[] = {{1, 0, 0},    {0, 1, 0}, {0, 0, 1}, {0, 0, -3},
                                      {0.6, 0.8, 0}, {1, 1, 1}, {-2, 5, 1}};
  for (const KORMathVector& v : directions)
  {
    KORMathVector n1, n2;
    KORFitCurveToPtsAndDerivMk2::TwoONVectors(v, n1, n2);
    EXPECT_NEAR(n1 * n1, 1.0, 1e-15);
    EXPECT_NEAR(n2 * n2, 1.0, 1e-15);
    EXPECT_NEAR(n1 * v, 0.0, 1e-15);
    EXPECT_NEAR(n2 * v, 0.0, 1e-15);
    EXPECT_NEAR(n1 * n2, 0.0, 1e-15);
  }
}

// New data, knot vector or weight give what a fresh operator gives; a new knot vector keeps the scale
// of the former one until the weight is set again.
TEST(KORFitCurveToPtsAndDeriv, ChangesMatchAFreshOperator)
{
  auto c = CurveFitThreeArcs();
  std::vector<KORMathPoint> noisy = c->points;
  for (size_t k = 1; k + 1 < noisy.size(); ++k)
    noisy[k] = KORMathPoint(noisy[k].GetX(), noisy[k].GetY() + 0.02 * (k % 2 ? 1.0 : -1.0), noisy[k].GetZ());
  const KORKnotVector other(3, 0, 4, 0.0, 0.6); // range 2.4 against 2
  KORNurbsCurve* fresh = c->container.Factory()->CreateNurbsCurve(other, 0, KORMathSetOfPoints(7), nullptr,
                                                                  KORParameterizationAsGiven);
  auto freshPoles = [&](bool iTangents, double iWeight, const KORKnotVector& iKnots)
  {
    KORFitCurveToPtsAndDeriv* op =
      iTangents ? CreateKORFitCurveToPtsAndDeriv(noisy.data(), c->tangents.data(), iWeight, &iKnots, 8,
                                                 c->params.data(), fresh)
                : CreateKORFitCurveToPtsAndDeriv(noisy.data(), c->derivs.data(), iWeight, &iKnots, 8,
                                                 c->params.data(), fresh);
    op->Run();
    Remove(op);
    std::vector<KORMathPoint> out(static_cast<size_t>(iKnots.GetNumberOfControlPoints()));
    for (long i = 0; i < static_cast<long>(out.size()); ++i)
      fresh->GetOneControlPoint(i + 1, out[static_cast<size_t>(i)]);
    return out;
  };
  KORFitCurveToPtsAndDeriv* fit = CreateKORFitCurveToPtsAndDeriv(c->points.data(), c->derivs.data(), 1.0,
                                                                 c->knots.get(), 8, c->params.data(), c->result);
  for (bool tangents : {true, false})
  {
    SCOPED_TRACE(tangents ? "directions" : "derivatives");
    if (tangents)
      fit->SetOtherArrays(noisy.data(), c->tangents.data());
    else
      fit->SetOtherArrays(noisy.data(), c->derivs.data());
    fit->SetOtherWeights(1.0);
    fit->Run();
    c->ExpectPoles(freshPoles(tangents, 1.0, *c->knots), 1e-12);
    fit->SetOtherWeights(0.25);
    fit->Run();
    c->ExpectPoles(freshPoles(tangents, 0.25, *c->knots), 1e-12);
    fit->SetOtherKnotVectors(&other); // the weight on the former range: 0.25 x 2 / 2.4 on the new one
    fit->Run();
    c->ExpectPoles(freshPoles(tangents, 0.25 * 2.0 / 2.4, other), 1e-12);
    fit->SetOtherWeights(0.25);
    fit->Run();
    c->ExpectPoles(freshPoles(tangents, 0.25, other), 1e-12);
    fit->SetOtherKnotVectors(c->knots.get());
  }
  Remove(fit);
}

// No data point is refused; points perpendicular to their directions show in the tangency error.
TEST(KORFitCurveToPtsAndDeriv, BadDataAndErrors)
{
  auto c = CurveFitThreeArcs();
  EXPECT_EQ(KORRaisedId<KORMathInputError>([&] {
              CreateKORFitCurveToPtsAndDeriv(c->points.data(), c->derivs.data(), 1.0, c->knots.get(), 0,
                                             c->params.data(), c->result);
            }),
            0x2000cu);
  std::vector<KORMathDirection> turned = c->tangents;
  KORFitCurveToPtsAndDeriv* fit = CreateKORFitCurveToPtsAndDeriv(c->points.data(), c->tangents.data(), 1.0,
                                                                 c->knots.get(), 8, c->params.data(), c->result);
  fit->Run();
  const KORMathVector d = c->derivs[4];
  turned[4] = KORMathDirection(-d.GetY(), d.GetX(), 0.0); // perpendicular: unit gap sqrt(2)
  fit->SetOtherArrays(c->points.data(), turned.data());
  double error = 0.0;
  long index = -1;
  fit->GetTangencyErrors(error, &index);
  EXPECT_NEAR(error, std::sqrt(2.0), 1e-9);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(fit->TangencyToleranceIsExceeded(1.0), 1);
  EXPECT_EQ(fit->PointToleranceIsExceeded(0.0), 1);
  EXPECT_EQ(fit->PointToleranceIsExceeded(1e-9), 0);
  Remove(fit);
  KORFitCurveToPtsAndDeriv* none = nullptr;
  Remove(none);
}

// Data, parameters, weights or knots that are not finite are refused with the input error before the
// caller's curve changes: its poles stay those of the last good fit, and its container is saved and
// read back with them.
TEST(KORFitCurveToPtsAndDeriv, ValuesThatAreNotFiniteLeaveTheCurveAndItsContainerSound)
{
  auto c = CurveFitThreeArcs();
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const long n = c->Count();
  auto derivativeFit = [&](const KORMathPoint* iPoints, const KORMathVector* iDerivs, double iWeight,
                           const KORKnotVector* iKnots, const double* iParams)
  { return CreateKORFitCurveToPtsAndDeriv(iPoints, iDerivs, iWeight, iKnots, n, iParams, c->result); };
  KORFitCurveToPtsAndDeriv* good = derivativeFit(c->points.data(), c->derivs.data(), 1.0, c->knots.get(),
                                                 c->params.data());
  good->Run();
  c->ExpectPoles(c->poles, 1e-10);

  std::vector<KORMathPoint> points = c->points;
  points[3] = KORMathPoint(1.0, nan, 0.0); // an inner point: every pole but the ends depends on it
  std::vector<KORMathVector> derivs = c->derivs;
  derivs[0] = KORMathVector(inf, 0.0, 0.0);
  std::vector<KORMathDirection> tangents = c->tangents;
  tangents[5] = KORMathDirection(nan, 1.0, 0.0);
  std::vector<double> params = c->params;
  params[4] = nan;
  const double knotValues[4] = {0.0, 0.5, 1.2, inf}; // the knot vector refuses NaN, not an infinite end
  const long mults[4] = {4, 1, 1, 4};
  const KORKnotVector badKnots(3, 0, 4, knotValues, mults, 0);
  struct Case
  {
    const char* name;
    std::function<void()> call;
  };
  const Case cases[] = {
    {"point, derivative mode",
     [&] {
       good->SetOtherArrays(points.data(), c->derivs.data());
       good->Run();
     }},
    {"point, tangent mode",
     [&] {
       good->SetOtherArrays(points.data(), c->tangents.data());
       good->Run();
     }},
    {"end derivative",
     [&] {
       good->SetOtherArrays(c->points.data(), derivs.data());
       good->Run();
     }},
    {"direction",
     [&] {
       good->SetOtherArrays(c->points.data(), tangents.data());
       good->Run();
     }},
    {"weight", [&] { good->SetOtherWeights(nan); }},
    {"knots", [&] { good->SetOtherKnotVectors(&badKnots); }},
    {"parameter", [&] { derivativeFit(c->points.data(), c->derivs.data(), 1.0, c->knots.get(), params.data()); }},
    {"weight at creation",
     [&] { derivativeFit(c->points.data(), c->derivs.data(), inf, c->knots.get(), c->params.data()); }},
    {"knots at creation",
     [&] { derivativeFit(c->points.data(), c->derivs.data(), 1.0, &badKnots, c->params.data()); }},
  };
  for (const Case& test : cases)
  {
    EXPECT_EQ(KORRaisedId<KORMathInputError>(test.call), 0x2000cu) << test.name;
    c->ExpectPoles(c->poles, 1e-10);
  }
  // The operator kept its scale and knots: good data fits as before.
  good->SetOtherArrays(c->points.data(), c->derivs.data());
  c->result->SetOneControlPoint(3, KORMathPoint(9, 9, 9));
  good->Run();
  c->ExpectPoles(c->poles, 1e-10);
  Remove(good);

  std::stringstream stream;
  KORSaveTOVContainer(c->container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* read = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(c->result->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  for (long i = 0; i < static_cast<long>(c->poles.size()); ++i)
  {
    KORMathPoint pole;
    read->GetOneControlPoint(i + 1, pole);
    EXPECT_LT(CurveFitGap(pole, c->poles[static_cast<size_t>(i)]), 1e-10) << "pole " << i;
  }
  KORCloseTOVContainer(reloaded);
}
