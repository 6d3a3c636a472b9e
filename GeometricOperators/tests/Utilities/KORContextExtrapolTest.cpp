#include "Utilities/KORContextExtrapolWith.h"

#include "Distances/KORDistanceTestGeometry.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestOperatorMaker.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORMathAxis.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
using Extrapolation = KORTestOperatorMaker::Extrapolation;

class KORContextExtrapolTest : public testing::Test
{
protected:
  KORSurLimits Limits(double iUMin, double iVMin, double iUMax, double iVMax) const
  {
    KORSurLimits limits;
    limits.SetExtremities(iUMin, iVMin, iUMax, iVMax, first->GetParamReference());
    return limits;
  }

  KOROperatorTestContainer container;
  KORTestOperatorMaker maker;
  KORPlane* first = container.PlaneZ0();
  KORPlane* second = container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 1., 0.));
  KORPlane* third = container.Plane(KORMathPoint(0., 0., 2.), KORMathVector(1., 0., 0.));
  const KORSurLimits big = Limits(0., 0., 10., 10.);
  const KORSurLimits narrow = Limits(2., 0., 8., 10.);
};
} // namespace

// Two surfaces: the one whose point reaches its maximal border while the other's is inside its working
// limits grows on that side, by 1.2 times the other's exit length (scaled by the norms of their
// directions), kept between a tenth of its working span and the whole span; a direction pointing into
// the domain there is turned round; a corner counts as its u border, except (high u, low v).
TEST_F(KORContextExtrapolTest, TwoSurfaces)
{
  struct Case
  {
    const char* what;
    std::array<double, 4> point;
    std::array<double, 4> direction;
    KORContextExtrapolDiagnostic result;
    std::array<double, 4> after;
    int side;
    double extensionU;
    double extensionV;
  };
  const Case cases[] = {
    {"both inside", {5., 5., 4., 4.}, {1., 0., 1., 0.}, KORContextExtrapolNothing, {1., 0., 1., 0.}, 0, 0., 0.},
    {"second at low u, inwards", {5., 5., 2., 4.}, {1., 0., 0.5, 0.}, KORContextExtrapolSurface2,
     {-1., 0., -0.5, 0.}, 1, -3., 1.},
    {"second at low u, outwards", {5., 5., 2., 4.}, {1., 0., -0.5, 0.}, KORContextExtrapolSurface2,
     {1., 0., -0.5, 0.}, 1, -3., 1.},
    {"second at high u, long march", {1., 5., 8., 4.}, {1., 0., 1., 0.}, KORContextExtrapolSurface2,
     {1., 0., 1., 0.}, 2, 6., 1.},
    {"second at low u and high v", {5., 5., 2., 10.}, {1., 0., -1., 1.}, KORContextExtrapolSurface2,
     {1., 0., -1., 1.}, 1, -6., -6.},
    {"second at high u and low v", {5., 5., 8., 0.}, {1., 0., 0., -1.}, KORContextExtrapolSurface2,
     {1., 0., 0., -1.}, 3, 0.6, -6.},
    {"first at its border while the second is inside", {10., 5., 5., 5.}, {1., 0., 0., 1.},
     KORContextExtrapolSurface1, {1., 0., 0., 1.}, 2, 6., 1.},
    {"both at borders", {10., 5., 2., 5.}, {1., 0., 0., 1.}, KORContextExtrapolFailed, {1., 0., 0., 1.}, 0, 0., 0.},
  };
  for (const Case& c : cases)
  {
    maker.extrapolations.clear();
    std::array<double, 4> direction = c.direction;
    EXPECT_EQ(KORContextExtrapol(maker, container.Factory(), first, big, big, second, narrow, narrow, c.point.data(),
                                 direction.data()),
              c.result)
      << c.what;
    EXPECT_EQ(direction, c.after) << c.what;
    ASSERT_EQ(maker.extrapolations.size(), c.side ? 1u : 0u) << c.what;
    if (!c.side)
      continue;
    const Extrapolation& asked = maker.extrapolations.front();
    const bool ofFirst = c.result == KORContextExtrapolSurface1;
    EXPECT_EQ(asked.geometry, ofFirst ? static_cast<const void*>(first) : static_cast<const void*>(second)) << c.what;
    EXPECT_EQ(asked.u, c.point[ofFirst ? 0 : 2]) << c.what;
    EXPECT_EQ(asked.v, c.point[ofFirst ? 1 : 3]) << c.what;
    EXPECT_EQ(asked.side, c.side) << c.what;
    EXPECT_NEAR(asked.extensionU, c.extensionU, 1e-12) << c.what;
    EXPECT_NEAR(asked.extensionV, c.extensionV, 1e-12) << c.what;
  }

  maker.extrapolationsFail = true;
  std::array<double, 4> direction{1., 0., -0.5, 0.};
  const std::array<double, 4> point{5., 5., 2., 4.};
  EXPECT_EQ(KORContextExtrapol(maker, container.Factory(), first, big, big, second, narrow, narrow, point.data(),
                               direction.data()),
            KORContextExtrapolFailed)
    << "the extrapolation raised";
  // Through the creation functions the plane is extended for real, which needs no change of it.
  direction = {1., 0., -0.5, 0.};
  EXPECT_EQ(KORContextExtrapol(container.Factory(), first, big, big, second, narrow, narrow, point.data(),
                               direction.data()),
            KORContextExtrapolSurface2);
  EXPECT_EQ(direction, (std::array<double, 4>{1., 0., -0.5, 0.}));
}

// Three surfaces by pairs: only the pair (S1, S3) asking for S3 gives 4; S1 and S2 both asked give 5;
// a turned pair turns all seven components.
TEST_F(KORContextExtrapolTest, ThreeSurfaces)
{
  struct Case
  {
    const char* what;
    std::array<double, 6> point;
    std::array<double, 7> direction;
    KORContextExtrapolDiagnostic result;
    bool turned;
  };
  const Case cases[] = {
    {"only the third at a border", {5., 5., 4., 4., 8., 4.}, {1., 0., 1., 0., -1., 0., 7.}, KORContextExtrapolSurface3,
     true},
    {"nothing at a border", {5., 5., 4., 4., 4., 4.}, {1., 0., 1., 0., 1., 0., 7.}, KORContextExtrapolFailed, false},
    {"the second at a border", {5., 5., 8., 4., 4., 4.}, {1., 0., 1., 0., 1., 0., 7.}, KORContextExtrapolSurface2,
     false},
  };
  for (const Case& c : cases)
  {
    std::array<double, 7> direction = c.direction;
    EXPECT_EQ(KORContextExtrapol(maker, container.Factory(), first, big, big, second, narrow, narrow, third, narrow,
                                 narrow, c.point.data(), direction.data()),
              c.result)
      << c.what;
    EXPECT_EQ(direction[6], c.turned ? -7. : 7.) << c.what;
  }
}

// A surface and a curve: at the curve's maximal end with a march going back, the direction turns and the
// curve grows at that end; the result is 9 when its maximal limits then leave the given ones (a line's
// reach far), 1 when they still fit (a NURBS curve that the test extrapolation leaves as it is). A
// surface point at its border with the curve inside grows the surface (10).
TEST_F(KORContextExtrapolTest, SurfaceAndCurve)
{
  KORLine* line = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(4., 0., 0.));
  KORMathSetOfPoints ends;
  ends.AddPoint(KORMathPoint(0., 0., 0.));
  ends.AddPoint(KORMathPoint(4., 0., 0.));
  KORCurve* nurbs = container.Factory()->CreateNurbsCurve(KORKnotVector(1), 0, ends, nullptr, KORParameterizationAsGiven);
  for (const auto& [curve, result] :
       {std::pair{static_cast<KORCurve*>(line), KORContextExtrapolCurve}, std::pair{nurbs, KORContextExtrapolFailed}})
  {
    KORCrvLimits working;
    curve->GetLimits(working);
    maker.extrapolations.clear();
    const std::array<double, 3> point{working.GetHighParam(), 5., 5.};
    std::array<double, 3> direction{-0.5 * working.GetHighParam(), 1., 0.};
    EXPECT_EQ(KORContextExtrapol(maker, container.Factory(), first, big, big, curve, working, working, point.data(),
                                 direction.data()),
              result);
    EXPECT_EQ(direction, (std::array<double, 3>{0.5 * working.GetHighParam(), -1., 0.}));
    ASSERT_EQ(maker.extrapolations.size(), 1u);
    EXPECT_EQ(maker.extrapolations.front().geometry, static_cast<const void*>(curve));
    EXPECT_EQ(maker.extrapolations.front().u, working.GetHighParam());
    // 1.2 x 5 (exit of the surface point) x |dt| / 1, within [0.1, 1] x the span.
    const double span = working.GetHighParam() - working.GetLowParam();
    EXPECT_NEAR(maker.extrapolations.front().extensionU, std::min(span, 6. * 0.5 * working.GetHighParam()), 1e-12);
  }
  KORCrvLimits working;
  line->GetLimits(working);
  maker.extrapolations.clear();
  const std::array<double, 3> point{working.GetLowParam() + 1., 10., 5.};
  std::array<double, 3> direction{1., 1., 0.};
  EXPECT_EQ(KORContextExtrapol(maker, container.Factory(), first, big, big, line, working, working, point.data(),
                               direction.data()),
            KORContextExtrapolCurveSurface);
  ASSERT_EQ(maker.extrapolations.size(), 1u);
  EXPECT_EQ(maker.extrapolations.front().side, 2);
  // 1.2 x (tMax - t = 3) x 1 / 1 in u, the least tenth of the span in v.
  EXPECT_NEAR(maker.extrapolations.front().extensionU, 3.6, 1e-12);
  EXPECT_NEAR(maker.extrapolations.front().extensionV, 1., 1e-12);
}

// The growth ratio: 1 when the line through the curve's ends meets the tangent plane inside the
// domain, 2.4 one span below it, 0 for a line in the tangent plane or too short.
TEST_F(KORContextExtrapolTest, HeuristicRatio)
{
  KORMathPlane axes;
  first->GetAxis(axes);
  auto at = [&](double iU, double iV, double iZ) {
    return axes.EvalPoint(iU, iV) + iZ * KORMathVector(axes.GetNormal());
  };
  struct Case
  {
    const char* what;
    KORMathPoint start;
    KORMathPoint end;
    double ratio;
  };
  const Case cases[] = {
    {"meets inside", at(3., 4., 1.), at(5., 6., -1.), 1.},
    {"one span below u", at(-10., 5., 1.), at(-10., 5., -3.), 2.4},
    {"in the tangent plane", at(1., 1., 0.), at(5., 2., 0.), 0.},
  };
  KORSurLimits domain = big;
  KORSurParam param;
  first->CreateParam(5., 5., param);
  for (const Case& c : cases)
  {
    KORLine* line = container.Factory()->CreateLine(c.start, c.end);
    KORSurParam newParam;
    EXPECT_NEAR(GetExtrapolSurfaceHeuristicRatio(first, domain, line, nullptr, param, newParam), c.ratio, 1e-12)
      << c.what;
  }
  KORLine* line = container.Factory()->CreateLine(at(1., 1., 1.), at(1., 1., -1.));
  KORCrvLimits tiny;
  line->GetLimits(tiny);
  tiny.SetExtremities(tiny.GetLowParam(), tiny.GetLowParam() + 1e-7, line->GetParamReference());
  KORSurParam newParam;
  EXPECT_EQ(GetExtrapolSurfaceHeuristicRatio(first, domain, line, &tiny, param, newParam), 0.) << "too short";
}

// The valid box of a surface of revolution stops at the crossings of its profile with the axis around
// the given parameter: a whole circle crossing the axis twice gives three boxes; a half circle meeting
// it at its ends gives that half (a circle's maximal limits are the whole turn); a plane keeps its
// maximal limits.
TEST_F(KORContextExtrapolTest, ValidBoxOfSurfacesOfRevolution)
{
  const KORMathAxis axis(KORMathO, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.));
  const KORMathPlane profilePlane(KORMathPoint(0.5, 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.));
  KORCircle* crossing = container.Factory()->CreateCircle(1., profilePlane, 0., 2. * std::numbers::pi);
  unsigned char reversed = 0;
  KORRevolutionSurface* revolution =
    container.Factory()->CreateRevolutionSurface(crossing, axis, 0., 2. * std::numbers::pi, reversed);
  ASSERT_NE(revolution, nullptr);
  KORSurLimits maximal;
  revolution->GetMaxLimits(maximal);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  maximal.GetExtremities(uMin, vMin, uMax, vMax);
  // The profile meets the axis at (0, 0, sqrt(3) / 2) and (0, 0, -sqrt(3) / 2), angles 2 pi / 3 and 4 pi / 3.
  KORCrvParam upper;
  KORCrvParam lower;
  crossing->GetParam(KORMathPoint(0., 0., std::sqrt(3.) / 2.), upper);
  crossing->GetParam(KORMathPoint(0., 0., -std::sqrt(3.) / 2.), lower);
  struct Case
  {
    double u;
    double low;
    double high;
  };
  for (const Case& c : {Case{0.5, uMin, upper.GetParam()}, Case{3., upper.GetParam(), lower.GetParam()},
                        Case{5.5, lower.GetParam(), uMax}})
  {
    KORSurParam param;
    revolution->CreateParam(c.u, 0.5, param);
    KORSurLimits box;
    GetSurfaceValidMaxBox(maker, container.Factory(), revolution, param, box);
    double boxUMin = 0.;
    double boxVMin = 0.;
    double boxUMax = 0.;
    double boxVMax = 0.;
    box.GetExtremities(boxUMin, boxVMin, boxUMax, boxVMax);
    EXPECT_NEAR(boxUMin, c.low, 1e-12) << c.u;
    EXPECT_NEAR(boxUMax, c.high, 1e-12) << c.u;
    EXPECT_EQ(boxVMin, vMin);
    EXPECT_EQ(boxVMax, vMax);
  }

  const KORMathPlane meridian(KORMathO, KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.));
  KORCircle* half = container.Factory()->CreateCircle(1., meridian, -std::numbers::pi / 2., std::numbers::pi / 2.);
  KORRevolutionSurface* sphereLike =
    container.Factory()->CreateRevolutionSurface(half, axis, 0., 2. * std::numbers::pi, reversed);
  KORCrvLimits halfLimits;
  half->GetLimits(halfLimits);
  KORSurLimits box;
  KORSurParam param;
  sphereLike->CreateParam(0.5 * (halfLimits.GetLowParam() + halfLimits.GetHighParam()), 0.5, param);
  GetSurfaceValidMaxBox(maker, container.Factory(), sphereLike, param, box);
  double boxUMin = 0.;
  double boxVMin = 0.;
  double boxUMax = 0.;
  double boxVMax = 0.;
  box.GetExtremities(boxUMin, boxVMin, boxUMax, boxVMax);
  EXPECT_NEAR(boxUMin, halfLimits.GetLowParam(), 1e-12);
  EXPECT_NEAR(boxUMax, halfLimits.GetHighParam(), 1e-12);

  KORSurLimits expected;
  first->GetMaxLimits(expected);
  first->CreateParam(0., 0.5, param);
  GetSurfaceValidMaxBox(maker, container.Factory(), first, param, box);
  EXPECT_TRUE(box == expected);
}

// Through the creation functions, a NURBS support whose point reaches its border while the other's is
// inside is extended for real beyond that border, its old points kept.
TEST_F(KORContextExtrapolTest, NurbsSupportGrowsForReal)
{
  KORSurface* wavy = KORWavySurface(container.Factory(), 6);
  KORSurLimits domain;
  wavy->GetMaxLimits(domain);
  const KORMathPoint before = KORSurfacePointAt(*wavy, KORTestSurParamAt(wavy, 5.5, 3.));
  std::array<double, 4> direction{1., 0., 0., 1.};
  const std::array<double, 4> point{6., 3., 5., 5.};
  EXPECT_EQ(KORContextExtrapol(container.Factory(), wavy, domain, domain, second, narrow, narrow, point.data(),
                               direction.data()),
            KORContextExtrapolSurface1);
  KORSurLimits grown;
  wavy->GetMaxLimits(grown);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  grown.GetExtremities(u0, v0, u1, v1);
  EXPECT_GT(u1, 6. + 1e-3);
  EXPECT_LT(KORSurfacePointAt(*wavy, KORTestSurParamAt(wavy, 5.5, 3.)).DistanceTo(before), 1e-9);
}
