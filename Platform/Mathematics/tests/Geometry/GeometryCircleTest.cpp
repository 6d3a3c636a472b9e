#include "KORMathCircle.h"
#include "KORMathCircleArc2D.h"
#include "KORMathLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace
{
constexpr double kCircleTight = 1e-12;

// Radius 2 about (1, 1, 0) in the plane z = 0, parameter t at angle 2 t + pi / 2.
KORMathCircle ScaledCircle() { return KORMathCircle(KORMathPoint(1., 1., 0.), KORMathI, KORMathJ, 2., 2., KORPIBY2); }
} // namespace

TEST(MathCircle, PointsAndParametersRoundTrip)
{
  const KORMathCircle circle = ScaledCircle();
  EXPECT_NEAR(circle.EvalPoint(0.).DistanceTo(KORMathPoint(1., 3., 0.)), 0., kCircleTight);
  EXPECT_NEAR(circle.EvalPoint(KORPIBY4).DistanceTo(KORMathPoint(-1., 1., 0.)), 0., kCircleTight);
  // One turn is 2 pi / scale: the projection answers within [0, pi).
  for (double t : {0., 0.3, 1.2, 2.9})
  {
    double param = -1.;
    ASSERT_EQ(circle.Project(circle.EvalPoint(t) + KORMathVector(0., 0., 5.), param), 1);
    EXPECT_NEAR(param, t, kCircleTight);
  }
  // Points on the axis have no nearest point.
  double param = 0.;
  EXPECT_EQ(circle.Project(KORMathPoint(1., 1., -4.), param), 0);
  std::unique_ptr<KORMathCurve> copy(circle.Duplicate());
  EXPECT_TRUE(copy->IsAKindOf("KORMathCircle"));
  EXPECT_FALSE(copy->IsAKindOf("KORMathLine"));
}

TEST(MathCircle, GetParamCountsEveryTurnInRange)
{
  const KORMathCircle circle(KORMathO, KORMathVector(2., 0., 0.), KORMathVector(1., 1., 0.), 1.);
  double params[2] = {0., 0.};
  struct Case
  {
    KORMathPoint point;
    double low, high;
    int count;
    double first, second;
  };
  const Case cases[] = {
    {{1., 0., 0.}, 0., KOR2PI, 2, 0., KOR2PI},       // the start of a closed circle is also its end
    {{0., 1., 0.}, 0., KOR2PI, 1, KORPIBY2, 0.},
    {{0., 1., 0.}, -KOR2PI, KORPI, 2, KORPIBY2 - KOR2PI, KORPIBY2},
    {{0., -1., 0.}, 0., KORPI, 0, 0., 0.},
    {{0., 1.1, 0.}, 0., KOR2PI, 0, 0., 0.}, // off the circle
  };
  for (const Case& c : cases)
  {
    ASSERT_EQ(circle.GetParam(c.point, params, 1e-9, c.low, c.high), c.count);
    if (c.count > 0)
    {
      EXPECT_NEAR(params[0], c.first, kCircleTight);
    }
    if (c.count > 1)
    {
      EXPECT_NEAR(params[1], c.second, kCircleTight);
    }
  }
}

TEST(MathCircle, LineCrossings)
{
  const KORMathCircle circle(KORMathO, KORMathI, KORMathJ, 5.);
  struct Case
  {
    KORMathLine line;
    int count;
    double lineParams[2];
  };
  const Case cases[] = {
    {KORMathLine(KORMathPoint(-10., 3., 0.), KORMathVector(1., 0., 0.)), 2, {6., 14.}},   // secant y = 3
    {KORMathLine(KORMathPoint(-10., 5., 0.), KORMathVector(2., 0., 0.)), 1, {5., 0.}},    // tangent y = 5
    {KORMathLine(KORMathPoint(-10., 6., 0.), KORMathVector(1., 0., 0.)), 0, {0., 0.}},    // misses
    {KORMathLine(KORMathPoint(3., 4., -2.), KORMathVector(0., 0., 1.)), 1, {2., 0.}},     // pierces the plane on it
    {KORMathLine(KORMathPoint(1., 1., -2.), KORMathVector(0., 0., 1.)), 0, {0., 0.}},     // pierces inside
    {KORMathLine(KORMathPoint(-10., 3., 1e-3), KORMathVector(1., 0., 0.)), 0, {0., 0.}}, // above the plane
  };
  for (const Case& c : cases)
  {
    double onLine[2] = {0., 0.}, onCircle[2] = {0., 0.};
    ASSERT_EQ(Intersect(c.line, circle, -100., 100., 0., KOR2PI, 1e-9, onLine, onCircle), c.count);
    for (int k = 0; k < c.count; ++k)
    {
      EXPECT_NEAR(onLine[k], c.lineParams[k], 1e-9);
      EXPECT_NEAR(c.line.EvalPoint(onLine[k]).DistanceTo(circle.EvalPoint(onCircle[k])), 0., 1e-9);
    }
  }
  // The circle's range keeps only the upper crossing.
  double onLine[2], onCircle[2];
  const KORMathLine vertical(KORMathPoint(3., -10., 0.), KORMathVector(0., 1., 0.));
  ASSERT_EQ(Intersect(vertical, circle, -100., 100., 0., KORPI, 1e-9, onLine, onCircle), 1);
  EXPECT_NEAR(onLine[0], 14., 1e-9);
}

TEST(MathCircle, CircleCrossings)
{
  const KORMathCircle unit(KORMathO, KORMathI, KORMathJ, 1.);
  double first[2], second[2];
  struct Case
  {
    KORMathCircle other;
    int count;
  };
  const Case cases[] = {
    {KORMathCircle(KORMathPoint(1., 0., 0.), KORMathI, KORMathJ, 1.), 2},
    {KORMathCircle(KORMathPoint(2., 0., 0.), KORMathJ, -KORMathI, 1.), 1},  // tangent outside
    {KORMathCircle(KORMathPoint(0.5, 0., 0.), KORMathI, KORMathJ, 0.5), 1}, // tangent inside
    {KORMathCircle(KORMathPoint(3., 0., 0.), KORMathI, KORMathJ, 1.), 0},
    {KORMathCircle(KORMathO, KORMathJ, KORMathI, 1.), 0},                   // the same circle
    {KORMathCircle(KORMathO, KORMathI, KORMathK, 1.), 2},                   // across the plane through (+-1, 0, 0)
    {KORMathCircle(KORMathPoint(1., 0., 0.), KORMathI, KORMathK, 2.), 1},   // across it through (-1, 0, 0) and (3, 0, 0)
    {KORMathCircle(KORMathPoint(0., 0., 0.5), KORMathI, KORMathJ, 1.), 0},  // parallel planes
  };
  for (const Case& c : cases)
  {
    const int count = Intersect(unit, c.other, 0., KOR2PI, 0., KOR2PI, 1e-9, first, second);
    EXPECT_EQ(count, c.count);
    for (int k = 0; k < count; ++k)
      EXPECT_NEAR(unit.EvalPoint(first[k]).DistanceTo(c.other.EvalPoint(second[k])), 0., 1e-9);
  }
}

TEST(MathCircleArc2D, ArcThroughThreePoints)
{
  struct Case
  {
    KORMathPoint2D first, middle, last;
    KORMathPoint2D center;
    double radius, start, end;
    long sense;
  };
  const Case cases[] = {
    {{1., 0.}, {0., 1.}, {-1., 0.}, {0., 0.}, 1., 0., KORPI, 1},
    {{-1., 0.}, {0., 1.}, {1., 0.}, {0., 0.}, 1., 0., KORPI, -1},
    {{3., 2.}, {1., 0.}, {3., -2.}, {3., 0.}, 2., KORPIBY2, 3. * KORPIBY2, 1},
    {{5., 1.}, {3., 3.}, {5., 3.}, {4., 2.}, std::sqrt(2.), KORPIBY4, 7. * KORPIBY4, -1},
    {{5., 3.}, {3., 3.}, {5., 1.}, {4., 2.}, std::sqrt(2.), KORPIBY4, 7. * KORPIBY4, 1},
  };
  for (const Case& c : cases)
  {
    const KORMathCircleArc2D arc(c.first, c.middle, c.last);
    ASSERT_TRUE(arc.IsValid());
    EXPECT_NEAR(arc.GetCenter().DistanceTo(c.center), 0., kCircleTight);
    EXPECT_NEAR(arc.GetRadius(), c.radius, kCircleTight);
    EXPECT_NEAR(arc.GetStartAngle(), c.start, kCircleTight);
    EXPECT_NEAR(arc.GetEndAngle(), c.end, kCircleTight);
    EXPECT_EQ(arc.GetSense(), c.sense);
    // The middle point lies on the arc's angular range.
    const double middle = std::atan2(c.middle.GetY() - c.center.GetY(), c.middle.GetX() - c.center.GetX());
    const double turned = middle + KOR2PI * std::ceil((arc.GetStartAngle() - middle) / KOR2PI);
    EXPECT_LE(turned, arc.GetEndAngle());
  }
}

TEST(MathCircleArc2D, CollinearOrCoincidentPointsAreReported)
{
  const KORMathPoint2D a(0., 0.), b(1., 1.), c(2., 2.);
  for (const auto& points : {std::array{a, b, c}, std::array{a, c, b}, std::array{a, a, c}, std::array{a, b, b}})
  {
    KORMathCircleArc2D arc;
    EXPECT_EQ(arc.Set(points[0], points[1], points[2]), 0);
    EXPECT_FALSE(arc.IsValid());
    double radius = -1., start = -1., end = -1.;
    KORMathPoint2D center;
    EXPECT_EQ(arc.GetArc(radius, start, end, center), 0);
    EXPECT_EQ(radius, 0.);
    EXPECT_FALSE(std::isnan(center.GetX()) || std::isnan(start));
  }
}
