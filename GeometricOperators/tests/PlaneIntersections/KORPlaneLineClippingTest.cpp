#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathLine2D.h"
#include "KORMathPlane.h"
#include "PlaneIntersections/KORPlaneLineClipping.h"

#include <gtest/gtest.h>

#include <cmath>

// A line of the unit square's plane clipped to the square: each answer of the clipping, with the
// interval it leaves.
TEST(KORPlaneLineClipping, AnswersOfTheUnitSquare)
{
  struct Case
  {
    const char* name;
    KORMathPoint2D origin;
    KORMathVector2D direction;
    double low;
    double high;
    bool reachSecond;
    long answer;
    double clippedLow;
    double clippedHigh;
  };
  constexpr double inf = KORMathInfinite;
  const double slope = std::sqrt(1.25);
  const Case cases[] = {
    {"misses", {-1., 5.}, {1., 0.}, -inf, inf, false, 0, -inf, inf},
    {"crosses", {-1., 0.5}, {1., 0.}, -inf, inf, false, 1, 1., 2.},
    {"crosses backwards", {2., 0.5}, {-1., 0.}, -inf, inf, false, 1, 1., 2.},
    {"crosses a finite interval", {-1., 0.5}, {1., 0.}, 0., 3., false, 1, 1., 2.},
    {"crosses slanted", {0., 0.25}, {1. / slope, 0.5 / slope}, -inf, inf, false, 1, 0., slope},
    {"runs along a side", {-1., 0.}, {1., 0.}, -inf, inf, false, 2, 1., 2.},
    {"interval inside the square", {-1., 0.5}, {1., 0.}, 1.2, 1.8, false, 3, 1.2, 1.8},
    {"misses with a boundary to reach", {-1., 5.}, {1., 0.}, -inf, inf, true, 4, -inf, inf},
    {"interval beyond the square", {-1., 0.5}, {1., 0.}, 5., 10., false, 5, 5., 10.},
  };
  const KORMathPlane plane;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORPlaneClipContext context;
    context.resolution = 1e-3;
    context.reachSecondBoundary = c.reachSecond;
    double low = c.low;
    double high = c.high;
    const KORMathLine2D line(c.origin, c.direction, 1.);
    EXPECT_EQ(KORClipLineToRectangle(context, line, plane, {0., 0., 1., 1.}, low, high, 0, 0), c.answer);
    EXPECT_NEAR(low, c.clippedLow, 1e-12);
    EXPECT_NEAR(high, c.clippedHigh, 1e-12);
    EXPECT_GE(context.parameterTolerance, 2. * KOREpsg);
  }
}

// In mode 1 the interval is in the parameters of the 3D line; widening lets a line along a side within
// a thousand resolutions still cut the square.
TEST(KORPlaneLineClipping, ParametersOfTheSpaceLineAndWidening)
{
  const KORMathPlane plane(KORMathPoint(0., 0., 2.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
  const KORMathLine line3D(KORMathPoint(-3., 0.5, 2.), KORMathVector(2., 0., 0.));
  KORPlaneClipContext context;
  context.resolution = 1e-3;
  context.line = &line3D;
  double low = -KORMathInfinite;
  double high = KORMathInfinite;
  const KORMathLine2D line(KORMathPoint2D(-3., 0.5), KORMathVector2D(1., 0.), 1.);
  EXPECT_EQ(KORClipLineToRectangle(context, line, plane, {0., 0., 1., 1.}, low, high, 1, 0), 1);
  EXPECT_NEAR(low, 1.5, 1e-12);
  EXPECT_NEAR(high, 2., 1e-12);

  const KORMathLine2D outside(KORMathPoint2D(-3., 2.5), KORMathVector2D(1., 0.), 1.);
  low = -KORMathInfinite;
  high = KORMathInfinite;
  EXPECT_EQ(KORClipLineToRectangle(context, outside, plane, {0., 0., 1., 1.}, low, high, 0, 1), 0);
  const KORMathLine2D near(KORMathPoint2D(-3., 1.5e-1), KORMathVector2D(1., 0.), 1.);
  low = -KORMathInfinite;
  high = KORMathInfinite;
  EXPECT_EQ(KORClipLineToRectangle(context, near, plane, {0., 0.2, 1., 1.}, low, high, 0, 1), 1);
  EXPECT_NEAR(low, 3., 1e-12);
  EXPECT_NEAR(high, 4., 1e-12);
}

TEST(KORPlaneLineClipping, LinesOfThePlane)
{
  double t1 = 0.;
  double t2 = 0.;
  const KORMathLine2D first(KORMathPoint2D(0., 0.), KORMathPoint2D(2., 2.));
  EXPECT_EQ(KORIntersectLines2D(first, KORMathLine2D(KORMathPoint2D(0., 2.), KORMathPoint2D(2., 0.)), 1e-3, t1, t2), 1);
  EXPECT_NEAR(t1, 0.5, 1e-15);
  EXPECT_NEAR(t2, 0.5, 1e-15);
  EXPECT_EQ(
    KORIntersectLines2D(first, KORMathLine2D(KORMathPoint2D(1., 1.0005), KORMathPoint2D(5., 5.0005)), 1e-3, t1, t2), 2);
  EXPECT_EQ(KORIntersectLines2D(first, KORMathLine2D(KORMathPoint2D(1., 1.1), KORMathPoint2D(5., 5.1)), 1e-3, t1, t2),
            0);
}
