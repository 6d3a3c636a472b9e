#include "KORExpectNear.h"
#include "KORMathAxis.h"
#include "KORMathAxis2D.h"
#include "KORMathLine.h"
#include "KORMathLine2D.h"
#include "KORMathPlane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kPlaneLineTight = 1e-13;
} // namespace

TEST(MathPlane, FrameIsOrthonormalisedByGramSchmidt)
{
  const KORMathPlane plane(KORMathPoint(1., 2., 3.), KORMathVector(2., 0., 0.), KORMathVector(5., 3., 0.));
  EXPECT_NEAR(plane.GetFirstDirection().GetX(), 1., kPlaneLineTight);
  EXPECT_NEAR(plane.GetSecondDirection().GetY(), 1., kPlaneLineTight);
  EXPECT_NEAR(plane.GetSecondDirection().GetX(), 0., kPlaneLineTight);
  EXPECT_NEAR(plane.GetNormal().GetZ(), 1., kPlaneLineTight);

  // A skew frame keeps the first direction and the half-plane of the second.
  const KORMathVector d1(1., 1., 1.), d2(0., 1., 3.);
  const KORMathPlane skew(KORMathO, d1, d2);
  EXPECT_TRUE(skew.GetFirstDirection().IsParallel(d1));
  EXPECT_NEAR(skew.GetFirstDirection() * skew.GetSecondDirection(), 0., kPlaneLineTight);
  EXPECT_GT(skew.GetSecondDirection() * d2, 0.);
  EXPECT_TRUE(skew.GetNormal().IsParallel(d1 ^ d2));
  EXPECT_GT(skew.GetNormal() * (d1 ^ d2), 0.);

  // Degenerate input still gives a full frame.
  const KORMathPlane flat(KORMathO, KORMathVector(0., 0., 2.), KORMathVector(0., 0., -1.));
  EXPECT_NEAR(flat.GetNormal().Norm(), 1., kPlaneLineTight);
  EXPECT_NEAR(flat.GetSecondDirection() * KORMathK, 0., kPlaneLineTight);

  const KORMathPlane byNormal(KORMathPoint(0., 0., 4.), KORMathVector(0., 0., -3.));
  EXPECT_NEAR(byNormal.GetNormal().GetZ(), -1., kPlaneLineTight);
  EXPECT_DOUBLE_EQ(KORMathOJK.GetNormal().GetX(), 1.);
  EXPECT_DOUBLE_EQ(KORMathOKI.GetNormal().GetY(), 1.);
}

TEST(MathPlane, ProjectionAndSignedDistanceAgreeWithTheFrame)
{
  const KORMathPlane plane(KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 0.), KORMathPoint(1., 0., 1.));
  // The plane x = 1 with D1 = J, D2 = K, N = I.
  struct Case
  {
    KORMathPoint point;
    double u, v, distance;
  };
  const Case cases[] = {{{4., 2., 3.}, 2., 3., 3.}, {{-1., -5., 0.5}, -5., 0.5, -2.}, {{1., 0., 0.}, 0., 0., 0.}};
  for (const Case& c : cases)
  {
    double u = 0., v = 0.;
    Projection(c.point, plane, u, v);
    EXPECT_NEAR(u, c.u, kPlaneLineTight);
    EXPECT_NEAR(v, c.v, kPlaneLineTight);
    EXPECT_NEAR(Distance(c.point, plane), c.distance, kPlaneLineTight);
    KORExpectNearPoint(plane.Project(c.point), plane.EvalPoint(u, v), kPlaneLineTight);
    KORExpectNearPoint(plane.EvalPoint(u, v) + c.distance * plane.GetNormal(), c.point, kPlaneLineTight);
  }
}

TEST(MathPlane, IntersectionOfTwoPlanes)
{
  const KORMathPlane xy(KORMathPoint(0., 0., 2.), KORMathI, KORMathJ);
  const KORMathPlane tilted(KORMathPoint(5., 0., 0.), KORMathVector(1., 0., 1.), KORMathJ);
  KORMathLine line;
  ASSERT_EQ(Intersect(xy, tilted, line), 1);
  for (double t : {-3., 0., 7.})
  {
    EXPECT_NEAR(xy.Distance(line.EvalPoint(t)), 0., 1e-12);
    EXPECT_NEAR(tilted.Distance(line.EvalPoint(t)), 0., 1e-12);
  }
  EXPECT_TRUE(line.GetDirection().IsParallel(KORMathJ));
  // The line's origin is the point of the line nearest the first plane's origin.
  KORExpectNearPoint(line.GetOrigin(), KORMathPoint(7., 0., 2.), 1e-12);

  const KORMathPlane same(KORMathPoint(3., -4., 2.), KORMathVector(1., 1., 0.), KORMathVector(0., 1., 0.));
  EXPECT_EQ(Intersect(xy, same, line), 2);
  const KORMathPlane above(KORMathPoint(0., 0., 2.5), KORMathJ, KORMathI);
  EXPECT_EQ(Intersect(xy, above, line), 0);
}

TEST(MathPlane, IntersectionWithALine)
{
  const KORMathPlane plane(KORMathPoint(0., 0., 1.), KORMathI, KORMathJ);
  double t = 0., u = 0., v = 0.;
  const KORMathLine crossing(KORMathPoint(1., 2., -3.), KORMathVector(0.5, 0., 2.));
  ASSERT_EQ(Intersect(plane, crossing, t, u, v), 1);
  EXPECT_NEAR(t, 2., kPlaneLineTight);
  EXPECT_NEAR(u, 2., kPlaneLineTight);
  EXPECT_NEAR(v, 2., kPlaneLineTight);
  const KORMathLine alongside(KORMathPoint(0., 0., 5.), KORMathVector(1., 1., 0.));
  EXPECT_EQ(Intersect(plane, alongside, t, u, v), 0);
}

TEST(MathLine, ParameterisationIsOriginPlusParameterTimesVector)
{
  const KORMathLine line(KORMathPoint(1., 1., 0.), KORMathPoint(3., 1., 0.));
  EXPECT_DOUBLE_EQ(line.GetScale(), 2.);
  KORExpectNearPoint(line.EvalPoint(1.), KORMathPoint(3., 1., 0.), kPlaneLineTight);
  EXPECT_NEAR(line.GetParam(KORMathPoint(2., 5., 7.)), 0.5, kPlaneLineTight);
  EXPECT_NEAR(line.DistanceTo(KORMathPoint(2., 4., 4.)), 5., kPlaneLineTight);
  double foot = 0.;
  KORExpectNearPoint(Projection(KORMathPoint(0., 3., 0.), line, foot), KORMathPoint(0., 1., 0.), kPlaneLineTight);
  EXPECT_NEAR(foot, -0.5, kPlaneLineTight);
  EXPECT_TRUE(line.IsAKindOf("KORMathCurve"));
  EXPECT_STREQ(line.IsA(), "KORMathLine");

  KORMathLine scaled = line;
  scaled.SetLength(4.);
  KORExpectNearPoint(scaled.EvalPoint(1.), KORMathPoint(5., 1., 0.), kPlaneLineTight);
}

TEST(MathLine, GetParamHonoursToleranceAndRange)
{
  const KORMathLine line(KORMathO, KORMathVector(2., 0., 0.));
  struct Case
  {
    KORMathPoint point;
    double tolerance, low, high;
    int count;
    double param;
  };
  const Case cases[] = {
    {{1., 0., 0.}, 1e-6, 0., 1., 1, 0.5},
    {{1., 1e-3, 0.}, 1e-6, 0., 1., 0, 0.},    // too far from the line
    {{2.00001, 0., 0.}, 1e-4, 0., 1., 1, 1.}, // just past the end, brought back
    {{2.1, 0., 0.}, 1e-4, 0., 1., 0, 0.},     // past the end
    {{-8., 0., 0.}, 1e-6, -KORMathInfinite, KORMathInfinite, 1, -4.},
  };
  for (const Case& c : cases)
  {
    double params[2] = {0., 0.};
    ASSERT_EQ(line.GetParam(c.point, params, c.tolerance, c.low, c.high), c.count);
    if (c.count == 1)
    {
      EXPECT_NEAR(params[0], c.param, 1e-12);
    }
  }
}

TEST(MathLine, ClosestPointsOfTwoLines)
{
  // Skew lines: the x axis and the line through (0, 5, 3) along (0, 1, 0), scaled by 2.
  const KORMathLine first(KORMathPoint(-1., 0., 0.), KORMathVector(1., 0., 0.));
  const KORMathLine second(KORMathPoint(0., 5., 3.), KORMathVector(0., 2., 0.));
  double t1 = 0., t2 = 0., distance = 0.;
  ASSERT_EQ(first.DistanceTo(second, t1, t2, &distance), 1);
  EXPECT_NEAR(t1, 1., kPlaneLineTight);
  EXPECT_NEAR(t2, -2.5, kPlaneLineTight);
  EXPECT_NEAR(distance, 3., kPlaneLineTight);

  const KORMathLine parallel(KORMathPoint(4., 1., 0.), KORMathVector(-3., 0., 0.));
  ASSERT_EQ(first.DistanceTo(parallel, t1, t2, &distance), 2);
  EXPECT_EQ(t1, 0.);
  EXPECT_NEAR(t2, 5. / 3., kPlaneLineTight);
  EXPECT_NEAR(distance, 1., kPlaneLineTight);
  EXPECT_EQ(first.DistanceTo(KORMathLine(KORMathO, KORMathVector()), t1, t2), 0);
}

TEST(MathLine, IntersectWithinRanges)
{
  const KORMathLine first(KORMathO, KORMathVector(1., 1., 0.));
  const KORMathLine second(KORMathPoint(0., 2., 0.), KORMathVector(1., -1., 0.));
  double t1 = 0., t2 = 0.;
  ASSERT_EQ(Intersect(first, second, 0., 2., 0., 2., 1e-9, t1, t2), 1);
  EXPECT_NEAR(t1, 1., kPlaneLineTight);
  EXPECT_NEAR(t2, 1., kPlaneLineTight);
  EXPECT_EQ(Intersect(first, second, 0., 0.5, 0., 2., 1e-9, t1, t2), 0);
  EXPECT_EQ(Intersect(first, second, -KORMathInfinite, KORMathInfinite, -KORMathInfinite, KORMathInfinite, 1e-9, t1, t2),
            1);
  const KORMathLine lifted(KORMathPoint(0., 2., 1e-3), KORMathVector(1., -1., 0.));
  EXPECT_EQ(Intersect(first, lifted, 0., 2., 0., 2., 1e-6, t1, t2), 0);
  EXPECT_EQ(Intersect(first, lifted, 0., 2., 0., 2., 1e-2, t1, t2), 1);
  EXPECT_EQ(Intersect(first, first, 0., 2., 0., 2., 1e-2, t1, t2), 0);
}

TEST(MathAxis, FramesAndTwoDimensionalLines)
{
  const KORMathAxis axis(KORMathPoint(1., 2., 3.), KORMathVector(2., 0., 0.), KORMathJ, KORMathVector(0., 0., -5.));
  KORExpectNearPoint(axis.EvalPoint(1., 1., 1.), KORMathPoint(2., 3., 2.), kPlaneLineTight);
  EXPECT_EQ(KORMathOIJK.GetThirdDirection(), KORMathK);

  const KORMathLine2D line(KORMathPoint2D(1., 1.), KORMathPoint2D(4., 5.));
  EXPECT_DOUBLE_EQ(line.GetLength(), 5.);
  EXPECT_NEAR(line.EvalPoint(1.).DistanceTo(KORMathPoint2D(4., 5.)), 0., kPlaneLineTight);
  EXPECT_NEAR(line.GetParam(KORMathPoint2D(1. + 4., 1. - 3.)), 0., kPlaneLineTight);
  EXPECT_NEAR(line.GetParam(KORMathPoint2D(7., 9.)), 2., kPlaneLineTight);

  const KORMathAxis2D frame(KORMathPoint2D(1., 0.), KORMathVector2D(0., 2.), KORMathVector2D(-1., 0.));
  EXPECT_NEAR(frame.EvalPoint(2., 3.).DistanceTo(KORMathPoint2D(-2., 2.)), 0., kPlaneLineTight);
}
