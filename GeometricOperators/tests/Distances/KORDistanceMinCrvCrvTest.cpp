#include "Frame/KORCurveEvaluation.h"
#include "KORCircle.h"
#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORPointOnCurve.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct DistanceMinCrvCrvDeleter
{
  void operator()(KORDistanceMinCrvCrv* iOperator) const { Remove(iOperator); }
};
using CrvCrvOperator = std::unique_ptr<KORDistanceMinCrvCrv, DistanceMinCrvCrvDeleter>;

// The points of the result on both curves; their distance must be the one reported.
void ExpectFeet(KORDistanceMinCrvCrv& iOp, KORCurve* iCurve1, KORCurve* iCurve2, double iDistance,
                const KORMathPoint& iFoot1, const KORMathPoint& iFoot2, double iTolerance)
{
  KORCrvParam p1;
  KORCrvParam p2;
  iOp.GetCurveParam(iCurve1, p1);
  iOp.GetCurveParam(iCurve2, p2);
  const KORMathPoint c1 = KORPointAt(iCurve1, p1);
  const KORMathPoint c2 = KORPointAt(iCurve2, p2);
  EXPECT_NEAR(iOp.GetDistance(), iDistance, iTolerance);
  EXPECT_NEAR(c1.DistanceTo(c2), iOp.GetDistance(), iTolerance) << "the feet are the distance apart";
  EXPECT_LT(c1.DistanceTo(iFoot1), 10 * iTolerance);
  EXPECT_LT(c2.DistanceTo(iFoot2), 10 * iTolerance);
}

// A clamped uniform cubic B-spline over [0, arcs] through poles from iPole.
template <class Pole>
KORCurve* CubicSpline(KORGeoFactory* iFactory, long iArcs, Pole iPole)
{
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < iArcs + 3; ++i)
    poles.push_back(iPole(static_cast<double>(i)));
  const KORKnotVector knots(3, 0, iArcs, 0.0, 1.0);
  return iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                    nullptr, KORParameterizationAsGiven);
}

void Jet(const KORCurve* iCurve, double iT, KORMathPoint& oP, KORMathVector& oD1, KORMathVector& oD2)
{
  KORCrvParam param;
  iCurve->CreateParam(iT, param);
  iCurve->Eval(param, KORCrvEvalCommand::EvalUpToSecondDerivative, &oP, &oD1, &oD2, nullptr);
}

// The smallest distance found without the operator: a dense grid of pairs, each of the best few
// refined by Newton on the gradient of |C1(s) - C2(t)|^2, kept in the ranges.
double DenseNewtonDistance(const KORCurve* iCurve1, double iLow1, double iHigh1, const KORCurve* iCurve2,
                           double iLow2, double iHigh2)
{
  constexpr long samples = 300;
  std::vector<std::pair<double, std::pair<double, double>>> pairs;
  for (long i = 0; i <= samples; ++i)
    for (long j = 0; j <= samples; ++j)
    {
      const double s = iLow1 + (iHigh1 - iLow1) * i / samples;
      const double t = iLow2 + (iHigh2 - iLow2) * j / samples;
      KORCrvParam p1;
      KORCrvParam p2;
      iCurve1->CreateParam(s, p1);
      iCurve2->CreateParam(t, p2);
      pairs.push_back({(KORPointAt(iCurve1, p1) - KORPointAt(iCurve2, p2)).SquareNorm(), {s, t}});
    }
  std::partial_sort(pairs.begin(), pairs.begin() + 20, pairs.end());
  double best = pairs.front().first;
  for (int k = 0; k < 20; ++k)
  {
    auto [s, t] = pairs[static_cast<std::size_t>(k)].second;
    for (int step = 0; step < 40; ++step)
    {
      KORMathPoint c1;
      KORMathPoint c2;
      KORMathVector a1, a2, b1, b2;
      Jet(iCurve1, s, c1, a1, a2);
      Jet(iCurve2, t, c2, b1, b2);
      const KORMathVector r = c1 - c2;
      const double g1 = r * a1;
      const double g2 = -(r * b1);
      const double h11 = a1 * a1 + r * a2;
      const double h12 = -(a1 * b1);
      const double h22 = b1 * b1 - r * b2;
      const double det = h11 * h22 - h12 * h12;
      if (det <= 0.0)
        break;
      s = std::clamp(s - (h22 * g1 - h12 * g2) / det, iLow1, iHigh1);
      t = std::clamp(t - (h11 * g2 - h12 * g1) / det, iLow2, iHigh2);
    }
    KORCrvParam p1;
    KORCrvParam p2;
    iCurve1->CreateParam(s, p1);
    iCurve2->CreateParam(t, p2);
    best = std::min(best, (KORPointAt(iCurve1, p1) - KORPointAt(iCurve2, p2)).SquareNorm());
  }
  return std::sqrt(best);
}
} // namespace

TEST(KORDistanceMinCrvCrv, TwoSegmentsInClosedForm)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  struct Case
  {
    const char* name;
    KORMathPoint b0;
    KORMathPoint b1;
    double distance;
    KORMathPoint foot1;
    KORMathPoint foot2;
  };
  const Case cases[] = {
    {"skew, perpendicular inside both", {3, -5, 2}, {3, 5, 2}, 2.0, {3, 0, 0}, {3, 0, 2}},
    {"skew, perpendicular outside: A1 nearest", {12, -5, 2}, {12, 5, 2}, std::sqrt(8.0), {10, 0, 0}, {12, 0, 2}},
    {"skew, B0 strictly nearest", {4, 1, 3}, {4, 9, 7}, std::sqrt(10.0), {4, 0, 0}, {4, 1, 3}},
    {"parallel side by side, B0 over A", {2, 3, 0}, {20, 3, 0}, 3.0, {2, 0, 0}, {2, 3, 0}},
    {"parallel, B1 over A", {20, 0, 4}, {6, 0, 4}, 4.0, {6, 0, 0}, {6, 0, 4}},
    {"parallel one after the other", {13, 0, 4}, {20, 0, 4}, 5.0, {10, 0, 0}, {13, 0, 4}},
    {"parallel before A0", {-8, 0, 4}, {-3, 0, 4}, 5.0, {0, 0, 0}, {-3, 0, 4}},
    {"parallel, B covers A", {-5, 1, 0}, {15, 1, 0}, 1.0, {0, 0, 0}, {0, 1, 0}},
    {"parallel opposite, B covers A", {15, 1, 0}, {-5, 1, 0}, 1.0, {0, 0, 0}, {0, 1, 0}},
  };
  KORCurve* a = f->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCurve* b = f->CreateLine(c.b0, c.b1);
    const CrvCrvOperator op(CreateDistanceMin(f, a, b));
    ExpectFeet(*op, a, b, c.distance, c.foot1, c.foot2, 1e-12);
  }
}

TEST(KORDistanceMinCrvCrv, CirclesAndLines)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  const KORMathPlane xy(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  const KORMathPlane xz(KORMathPoint(4, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 0, 1));
  KORCurve* circle = f->CreateCircle(2.0, xy, 0.0, 2 * M_PI);
  KORCurve* tangentOff = f->CreateLine(KORMathPoint(-5, 5, 0), KORMathPoint(5, 5, 0));
  KORCurve* stranger = f->CreateLine(KORMathPoint(-1, -6, 3), KORMathPoint(-1, 6, 3));
  KORCurve* ring = f->CreateCircle(1.0, xz, 0.0, 2 * M_PI);
  KORCurve* beside = f->CreateCircle(1.0, KORMathPlane(KORMathPoint(5, 1, 0), KORMathVector(1, 0, 0),
                                                       KORMathVector(0, 1, 0)), 0.0, 2 * M_PI);
  struct Case
  {
    const char* name;
    KORCurve* curve1;
    KORCurve* curve2;
    double distance;
    KORMathPoint foot1;
    KORMathPoint foot2;
  };
  const double r = std::sqrt(26.0);
  const Case cases[] = {
    {"line beside a circle", tangentOff, circle, 3.0, {0, 5, 0}, {0, 2, 0}},
    {"circles in perpendicular planes", circle, ring, 1.0, {2, 0, 0}, {3, 0, 0}},
    {"coplanar circles", circle, beside, r - 3.0, {10 / r, 2 / r, 0}, {5 - 5 / r, 1 - 1 / r, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CrvCrvOperator op(CreateDistanceMin(f, c.curve1, c.curve2));
    ExpectFeet(*op, c.curve1, c.curve2, c.distance, c.foot1, c.foot2, 1e-7);
    EXPECT_EQ(op->GetPointOnCurve(stranger), nullptr) << "not an operand";
    KORPointOnCurve* onCurve = op->GetPointOnCurve(c.curve2);
    ASSERT_NE(onCurve, nullptr);
    KORMathPoint foot;
    onCurve->GetMathPoint(foot);
    EXPECT_LT(foot.DistanceTo(c.foot2), 1e-6);
  }
}

TEST(KORDistanceMinCrvCrv, SplinesAgainstDenseSamplesRefinedByNewton)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORCurve* wave = CubicSpline(f, 6, [](double i) { return KORMathPoint(1.5 * i, 2.0 * std::sin(0.9 * i), 0.3 * i); });
  KORCurve* coil = CubicSpline(f, 5, [](double i) {
    return KORMathPoint(4.0 + 2.0 * std::cos(1.1 * i), 1.0 + 0.5 * i, 2.5 + std::sin(1.7 * i));
  });
  KORCurve* crossing = f->CreateLine(KORMathPoint(2, -4, 3), KORMathPoint(6, 5, -1));
  struct Case
  {
    KORCurve* curve1;
    double end1;
    KORCurve* curve2;
    double end2;
  };
  const Case cases[] = {{wave, 6.0, coil, 5.0}, {coil, 5.0, wave, 6.0}};
  for (const Case& c : cases)
  {
    const CrvCrvOperator op(CreateDistanceMin(f, c.curve1, c.curve2));
    const double truth = DenseNewtonDistance(c.curve1, 0.0, c.end1, c.curve2, 0.0, c.end2);
    EXPECT_NEAR(op->GetDistance(), truth, 1e-7);
    KORCrvParam p1;
    KORCrvParam p2;
    op->GetCurveParam(c.curve1, p1);
    op->GetCurveParam(c.curve2, p2);
    EXPECT_NEAR(KORPointAt(c.curve1, p1).DistanceTo(KORPointAt(c.curve2, p2)), op->GetDistance(), 1e-12);
  }
  for (KORCurve* spline : {wave, coil})
  {
    const CrvCrvOperator op(CreateDistanceMin(f, crossing, spline));
    KORCrvLimits limits;
    crossing->GetLimits(limits);
    KORCrvParam p1;
    KORCrvParam p2;
    op->GetCurveParam(crossing, p1);
    op->GetCurveParam(spline, p2);
    EXPECT_NEAR(KORPointAt(crossing, p1).DistanceTo(KORPointAt(spline, p2)), op->GetDistance(), 1e-12);
    const double truth = DenseNewtonDistance(crossing, limits.GetLowParam(), limits.GetHighParam(), spline, 0.0,
                                             spline == wave ? 6.0 : 5.0);
    EXPECT_NEAR(op->GetDistance(), truth, 1e-7);
  }
}
