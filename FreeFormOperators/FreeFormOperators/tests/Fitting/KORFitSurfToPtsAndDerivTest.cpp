#include "KORFitSurfToPtsAndDeriv.h"

#include "KORChildProcess.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathInputError.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

namespace
{
double SurfFitGap(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return std::hypot(iA.GetX() - iB.GetX(), iA.GetY() - iB.GetY(), iA.GetZ() - iB.GetZ());
}

// A NURBS surface built on poles given by a formula, and its data sampled on a grid: points, first
// derivatives and twists.
struct SurfFitData
{
  SurfFitData(KORGeoFactory* iFactory, const KORKnotVector& iU, const KORKnotVector& iV,
              const std::function<KORMathPoint(long, long)>& iPole, std::vector<double> iParamsU,
              std::vector<double> iParamsV)
    : poles(iU.GetNumberOfControlPoints(), iV.GetNumberOfControlPoints()), pu(std::move(iParamsU)),
      pv(std::move(iParamsV))
  {
    for (long a = 0; a < poles.GetNumberOfRows(); ++a)
      for (long b = 0; b < poles.GetNumberOfColumns(); ++b)
        poles.SetPoint(iPole(a, b), a, b);
    surface = iFactory->CreateNurbsSurface(iU, iV, 0, poles, nullptr, KORParameterizationAsGiven);
    for (double u : pu)
      for (double v : pv)
      {
        KORSurParam param;
        surface->CreateParam(u, v, param);
        KORMathPoint point;
        KORMathVector su, sv, suu, suv, svv;
        surface->EvalPoint(param, point);
        surface->EvalFirstDeriv(param, su, sv);
        surface->EvalSecondDeriv(param, suu, suv, svv);
        points.push_back(point);
        du.push_back(su);
        dv.push_back(sv);
        twists.push_back(suv);
      }
  }
  long CountU() const { return static_cast<long>(pu.size()); }
  long CountV() const { return static_cast<long>(pv.size()); }
  void ExpectPolesOf(const KORNurbsSurface& iResult, double iTol) const
  {
    for (long a = 0; a < poles.GetNumberOfRows(); ++a)
      for (long b = 0; b < poles.GetNumberOfColumns(); ++b)
      {
        KORMathPoint got;
        iResult.GetOneControlPoint(a + 1, b + 1, got);
        EXPECT_LT(SurfFitGap(got, poles.GetPoint(a, b)), iTol) << a << ", " << b;
      }
  }

  KORMathGridOfPoints poles;
  std::vector<double> pu, pv;
  KORNurbsSurface* surface = nullptr;
  std::vector<KORMathPoint> points;
  std::vector<KORMathVector> du, dv, twists;
};

KORMathPoint SurfFitWavy(long iA, long iB) { return KORMathPoint(iA, iB, std::sin(1.0 + 3.0 * iA + iB)); }
KORMathPoint SurfFitOther(long iA, long iB) { return KORMathPoint(iA + 0.1 * iB, iB, std::cos(iA - 2.0 * iB)); }
} // namespace

// A surface of the fit's space comes back from its data with its twists given or estimated, on a
// bicubic patch and on knot vectors of two and three arcs.
TEST(KORFitSurfToPtsAndDeriv, SurfaceOfTheSpaceIsReproduced)
{
  KORFrFTestContainer container;
  const KORKnotVector single(3, 0, 1, 0.0, 1.0), twoArcs(3, 0, 2, 0.0, 0.5);
  const double knotsV[4] = {0.0, 0.4, 1.0, 2.0};
  const long multsV[4] = {4, 1, 1, 4};
  const KORKnotVector threeArcs(3, 0, 4, knotsV, multsV, 0);
  const struct
  {
    const KORKnotVector* u;
    const KORKnotVector* v;
    bool given;
    double weight;
  } cases[] = {{&single, &single, true, 1.0},    {&single, &single, false, 1.0}, {&twoArcs, &threeArcs, true, 0.5},
               {&twoArcs, &threeArcs, false, 1.0}, {&twoArcs, &threeArcs, false, 0.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(::testing::Message() << c.u->GetNumberOfControlPoints() << " x " << c.v->GetNumberOfControlPoints()
                                      << (c.given ? " given" : " estimated") << " weight " << c.weight);
    const SurfFitData data(container.Factory(), *c.u, *c.v, SurfFitWavy, {0.0, 0.1, 0.3, 0.5, 0.6, 0.8, 1.0},
                           c.v == &single ? std::vector<double>{0.0, 0.2, 0.5, 0.9, 1.0}
                                          : std::vector<double>{0.0, 0.2, 0.4, 0.7, 0.9, 1.2, 1.5, 1.8, 2.0});
    KORNurbsSurface* out = container.Factory()->CreateNurbsSurface(data.surface);
    for (long a = 1; a <= c.u->GetNumberOfControlPoints(); ++a)
      out->SetOneControlPoint(a, 1, KORMathPoint(7, 7, 7));
    KORFitSurfToPtsAndDeriv* fit =
      c.given ? CreateKORFitSurfToPtsAndDeriv(data.points.data(), data.du.data(), data.dv.data(), data.twists.data(),
                                              c.weight, c.weight, c.u, c.v, data.CountU(), data.CountV(),
                                              data.pu.data(), data.pv.data(), out)
              : CreateKORFitSurfToPtsAndDeriv(data.points.data(), data.du.data(), data.dv.data(), c.weight, c.weight,
                                              c.u, c.v, data.CountU(), data.CountV(), data.pu.data(), data.pv.data(),
                                              out);
    fit->Run();
    data.ExpectPolesOf(*out, c.given ? 1e-12 : 1e-9);
    double error = -1.0, cu = -1.0, cv = -1.0;
    long i = -2, j = -2;
    fit->GetPointErrors(error, &i, &j);
    EXPECT_LT(error, 1e-9);
    fit->GetTangencyErrors(error, &i, &j, &cu, &cv);
    EXPECT_LT(error, 1e-9);
    EXPECT_EQ(fit->PointToleranceIsExceeded(1e-8), 0);
    EXPECT_EQ(fit->TangencyToleranceIsExceeded(1e-8), 0);
    Remove(fit);
    EXPECT_EQ(fit, nullptr);
  }
}

// The twist source follows each SetOtherArrays: wrong twists given spoil the corners, dropping them
// estimates the twists from the data then held, and a second data set is followed.
TEST(KORFitSurfToPtsAndDeriv, TwistSourceFollowsTheData)
{
  KORFrFTestContainer container;
  const KORKnotVector single(3, 0, 1, 0.0, 1.0);
  const std::vector<double> params = {0.0, 0.25, 0.5, 0.6, 1.0};
  const SurfFitData first(container.Factory(), single, single, SurfFitWavy, params, params);
  const SurfFitData second(container.Factory(), single, single, SurfFitOther, params, params);
  KORNurbsSurface* out = container.Factory()->CreateNurbsSurface(first.surface);
  const std::vector<KORMathVector> flat(first.twists.size(), KORMathVector(0, 0, 0));
  KORFitSurfToPtsAndDeriv* fit = CreateKORFitSurfToPtsAndDeriv(first.points.data(), first.du.data(), first.dv.data(),
                                                               flat.data(), 1.0, 1.0, &single, &single, 5, 5,
                                                               params.data(), params.data(), out);
  fit->Run();
  KORMathPoint corner;
  out->GetOneControlPoint(2, 2, corner);
  EXPECT_GT(SurfFitGap(corner, first.poles.GetPoint(1, 1)), 1e-3);
  fit->SetOtherArrays(first.points.data(), first.du.data(), first.dv.data(), nullptr);
  fit->Run();
  first.ExpectPolesOf(*out, 1e-9);
  fit->SetOtherArrays(second.points.data(), second.du.data(), second.dv.data(), nullptr);
  fit->Run();
  second.ExpectPolesOf(*out, 1e-9);
  fit->SetOtherArrays(second.points.data(), second.du.data(), second.dv.data(), second.twists.data());
  fit->SetOtherWeights(0.3, 2.0); // Hermite data alone: no weight changes the poles
  fit->Run();
  second.ExpectPolesOf(*out, 1e-12);
  Remove(fit);
}

// After a knot vector change a surface of the new space comes back; the tangency error of a tilted
// data normal on a plane has the closed-form components; no data point is refused.
TEST(KORFitSurfToPtsAndDeriv, KnotChangeErrorsAndBadInput)
{
  KORFrFTestContainer container;
  const KORKnotVector single(3, 0, 1, 0.0, 1.0), twoArcs(3, 0, 2, 0.0, 0.5);
  const std::vector<double> params = {0.0, 0.2, 0.45, 0.7, 0.85, 1.0};
  const SurfFitData plane(container.Factory(), single, single,
                          [](long a, long b) { return KORMathPoint(a / 3.0, b / 3.0, 0.0); }, params, params);
  const SurfFitData wavy(container.Factory(), twoArcs, twoArcs, SurfFitWavy, params, params);
  KORNurbsSurface* out = container.Factory()->CreateNurbsSurface(wavy.surface);
  KORFitSurfToPtsAndDeriv* fit =
    CreateKORFitSurfToPtsAndDeriv(wavy.points.data(), wavy.du.data(), wavy.dv.data(), wavy.twists.data(), 1.0, 1.0,
                                  &single, &single, 6, 6, params.data(), params.data(), out);
  fit->Run();
  KORMathPoint pole;
  out->GetOneControlPoint(1, 1, pole);
  EXPECT_LT(SurfFitGap(pole, wavy.poles.GetPoint(0, 0)), 1e-12);
  fit->SetOtherKnotVectors(&twoArcs, &twoArcs); // the matrices follow the new vectors
  fit->Run();
  wavy.ExpectPolesOf(*out, 1e-9);
  Remove(fit);

  std::vector<KORMathVector> du = plane.du;
  const double a = 0.75;
  du[2 * 6 + 3] = KORMathVector(1.0, 0.0, a); // inner point: the patch stays the plane z = 0
  fit = CreateKORFitSurfToPtsAndDeriv(plane.points.data(), du.data(), plane.dv.data(), 1.0, 1.0, &single, &single,
                                      6, 6, params.data(), params.data(), out);
  fit->Run();
  plane.ExpectPolesOf(*out, 1e-12);
  double error = 0.0, cu = 0.0, cv = 0.0;
  long i = -1, j = -1;
  fit->GetTangencyErrors(error, &i, &j, &cu, &cv);
  // Unit normals (-a, 0, 1) / sqrt(1 + a^2) and (0, 0, 1); S_u = S_v = 1/1 along x and y.
  const double r = std::sqrt(1.0 + a * a);
  EXPECT_NEAR(error, std::hypot(a / r, 1.0 / r - 1.0), 1e-12);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 3);
  EXPECT_NEAR(cu, -a / r, 1e-12);
  EXPECT_NEAR(cv, 0.0, 1e-12);
  EXPECT_EQ(fit->TangencyToleranceIsExceeded(0.5), 1);
  EXPECT_EQ(fit->PointToleranceIsExceeded(-1.0), 1);
  Remove(fit);

  EXPECT_EQ(KORRaisedId<KORMathInputError>([&] {
              CreateKORFitSurfToPtsAndDeriv(plane.points.data(), plane.du.data(), plane.dv.data(), 1.0, 1.0, &single,
                                            &single, 0, 6, params.data(), params.data(), out);
            }),
            0x2000cu);
  KORFitSurfToPtsAndDeriv* none = nullptr;
  Remove(none);
}

// One knot vector and one parameter set for both directions share their matrices; every change of
// the weights, knots or data then Run gives the poles of a fresh operator made with the same input.
TEST(KORFitSurfToPtsAndDeriv, ChangesOnSharedDirectionsMatchAFreshOperator)
{
  KORFrFTestContainer container;
  const KORKnotVector threeArcs(3, 0, 3, 0.0, 1.0 / 3.0), fourArcs(3, 0, 4, 0.0, 0.25);
  std::vector<double> params;
  for (long i = 0; i < 11; ++i)
    params.push_back(0.5 * (i / 10.0) + 0.5 * (i / 10.0) * (i / 10.0));
  const SurfFitData first(container.Factory(), fourArcs, fourArcs, SurfFitWavy, params, params);
  const SurfFitData second(container.Factory(), fourArcs, fourArcs, SurfFitOther, params, params);
  KORNurbsSurface* out = container.Factory()->CreateNurbsSurface(first.surface);
  KORNurbsSurface* fresh = container.Factory()->CreateNurbsSurface(first.surface);
  auto expectFresh = [&](const SurfFitData& iData, bool iTwists, double iWeightV, const KORKnotVector& iU)
  {
    KORFitSurfToPtsAndDeriv* reference =
      iTwists
        ? CreateKORFitSurfToPtsAndDeriv(iData.points.data(), iData.du.data(), iData.dv.data(), iData.twists.data(), 1.0,
                                        iWeightV, &iU, &threeArcs, 11, 11, params.data(), params.data(), fresh)
        : CreateKORFitSurfToPtsAndDeriv(iData.points.data(), iData.du.data(), iData.dv.data(), 1.0, iWeightV, &iU,
                                        &threeArcs, 11, 11, params.data(), params.data(), fresh);
    reference->Run();
    Remove(reference);
    const long gu = iU.GetNumberOfControlPoints(), gv = threeArcs.GetNumberOfControlPoints();
    for (long a = 1; a <= gu; ++a)
      for (long b = 1; b <= gv; ++b)
      {
        KORMathPoint got, expected;
        out->GetOneControlPoint(a, b, got);
        fresh->GetOneControlPoint(a, b, expected);
        EXPECT_LT(SurfFitGap(got, expected), 1e-12) << a << ", " << b;
      }
  };
  KORFitSurfToPtsAndDeriv* fit =
    CreateKORFitSurfToPtsAndDeriv(first.points.data(), first.du.data(), first.dv.data(), 1.0, 1.0, &threeArcs,
                                  &threeArcs, 11, 11, params.data(), params.data(), out);
  fit->Run();
  expectFresh(first, false, 1.0, threeArcs);
  fit->SetOtherWeights(1.0, 0.4); // the scales now differ
  fit->Run();
  expectFresh(first, false, 0.4, threeArcs);
  fit->SetOtherArrays(second.points.data(), second.du.data(), second.dv.data(), nullptr);
  fit->Run();
  expectFresh(second, false, 0.4, threeArcs);
  fit->SetOtherArrays(second.points.data(), second.du.data(), second.dv.data(), second.twists.data());
  fit->SetOtherKnotVectors(&fourArcs, &threeArcs); // u alone changes
  fit->Run();
  expectFresh(second, true, 0.4, fourArcs);
  fit->SetOtherArrays(first.points.data(), first.du.data(), first.dv.data(), nullptr);
  fit->Run(); // cross matrices built anew on the vectors now held
  expectFresh(first, false, 0.4, fourArcs);
  Remove(fit);
}

// Data, parameters, weights or knots that are not finite are refused with the input error before the
// caller's surface changes: its poles stay those of the last good fit, and its container is saved and
// read back with them.
TEST(KORFitSurfToPtsAndDeriv, ValuesThatAreNotFiniteLeaveTheSurfaceAndItsContainerSound)
{
  KORFrFTestContainer container;
  const KORKnotVector twoArcs(3, 0, 2, 0.0, 0.5);
  const std::vector<double> params = {0.0, 0.15, 0.3, 0.45, 0.6, 0.8, 1.0};
  const SurfFitData data(container.Factory(), twoArcs, twoArcs, SurfFitWavy, params, params);
  KORNurbsSurface* out = container.Factory()->CreateNurbsSurface(data.surface);
  const long n = 7;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  KORFitSurfToPtsAndDeriv* fit = CreateKORFitSurfToPtsAndDeriv(data.points.data(), data.du.data(), data.dv.data(),
                                                               1.0, 1.0, &twoArcs, &twoArcs, n, n, params.data(),
                                                               params.data(), out);
  fit->Run();
  data.ExpectPolesOf(*out, 1e-9);

  std::vector<KORMathPoint> points = data.points;
  points[3 * n + 2] = KORMathPoint(nan, 0.0, 0.0);
  std::vector<KORMathVector> du = data.du, twists = data.twists;
  du[n - 1] = KORMathVector(0.0, -inf, 0.0);
  twists[2 * n + 5] = KORMathVector(0.0, 0.0, nan);
  std::vector<double> badParams = params;
  badParams[2] = nan;
  const double knotValues[3] = {0.0, 0.5, inf};
  const long mults[3] = {4, 1, 4};
  const KORKnotVector badKnots(3, 0, 3, knotValues, mults, 0);
  auto create = [&](const double* iParams, double iWeight, const KORKnotVector* iKnots)
  {
    return CreateKORFitSurfToPtsAndDeriv(data.points.data(), data.du.data(), data.dv.data(), 1.0, iWeight, iKnots,
                                         &twoArcs, n, n, params.data(), iParams, out);
  };
  struct Case
  {
    const char* name;
    std::function<void()> call;
  };
  const Case cases[] = {
    {"point, twists estimated",
     [&] {
       fit->SetOtherArrays(points.data(), data.du.data(), data.dv.data(), nullptr);
       fit->Run();
     }},
    {"point, twists given",
     [&] {
       fit->SetOtherArrays(points.data(), data.du.data(), data.dv.data(), data.twists.data());
       fit->Run();
     }},
    {"u derivative",
     [&] {
       fit->SetOtherArrays(data.points.data(), du.data(), data.dv.data(), nullptr);
       fit->Run();
     }},
    {"v derivative",
     [&] {
       fit->SetOtherArrays(data.points.data(), data.du.data(), du.data(), data.twists.data());
       fit->Run();
     }},
    {"twist",
     [&] {
       fit->SetOtherArrays(data.points.data(), data.du.data(), data.dv.data(), twists.data());
       fit->Run();
     }},
    {"weight", [&] { fit->SetOtherWeights(1.0, nan); }},
    {"knots", [&] { fit->SetOtherKnotVectors(&twoArcs, &badKnots); }},
    {"parameter at creation", [&] { create(badParams.data(), 1.0, &twoArcs); }},
    {"weight at creation", [&] { create(params.data(), -inf, &twoArcs); }},
    {"knots at creation", [&] { create(params.data(), 1.0, &badKnots); }},
  };
  for (const Case& test : cases)
  {
    EXPECT_EQ(KORRaisedId<KORMathInputError>(test.call), 0x2000cu) << test.name;
    data.ExpectPolesOf(*out, 1e-9);
  }
  fit->SetOtherArrays(data.points.data(), data.du.data(), data.dv.data(), nullptr);
  out->SetOneControlPoint(2, 3, KORMathPoint(9, 9, 9));
  fit->Run();
  data.ExpectPolesOf(*out, 1e-9);
  Remove(fit);

  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* read = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(out->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  data.ExpectPolesOf(*read, 1e-9);
  KORCloseTOVContainer(reloaded);
}

// The error measures evaluate the result through the current parameter forms: a fresh process that
// fits and measures prints nothing (a deprecated form would warn on its first use).
TEST(KORFitSurfToPtsAndDeriv, ErrorMeasuresPrintNothing)
{
  const KORChildRun run = KORRunInChildProcess([] {
    KORFrFTestContainer container;
    const KORKnotVector twoArcs(3, 0, 2, 0.0, 0.5);
    const std::vector<double> params = {0.0, 0.2, 0.45, 0.7, 0.85, 1.0};
    const SurfFitData data(container.Factory(), twoArcs, twoArcs, SurfFitOther, params, params);
    KORNurbsSurface* out = container.Factory()->CreateNurbsSurface(twoArcs, twoArcs, 0, data.poles, nullptr,
                                                                   KORParameterizationAsGiven);
    KORFitSurfToPtsAndDeriv* fit = CreateKORFitSurfToPtsAndDeriv(data.points.data(), data.du.data(), data.dv.data(),
                                                                 1.0, 1.0, &twoArcs, &twoArcs, 6, 6, params.data(),
                                                                 params.data(), out);
    fit->Run();
    double error = -1.0;
    long i = -2, j = -2;
    fit->GetPointErrors(error, &i, &j);
    EXPECT_LT(error, 1e-9);
    fit->GetTangencyErrors(error, &i, &j, nullptr, nullptr);
    EXPECT_LT(error, 1e-9);
    EXPECT_EQ(fit->PointToleranceIsExceeded(1e-8), 0);
    EXPECT_EQ(fit->TangencyToleranceIsExceeded(1e-8), 0);
    Remove(fit);
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.find("Warning"), std::string::npos) << run.err;
}
