#include "KORMathPoint2D.h"
#include "PlaneIntersections/KORConvexPolygonClip.h"
#include "PlaneIntersections/KORPlaneIntersectionTestSupport.h"
#include "PlaneIntersections/KORPlnPlnAdmissiblePoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
constexpr double kTolerance = 1e-3;

// A limited plane through iOrigin spanned by unit iFirst and iSecond, with unit scales.
KORPlnPlnRectangle Rectangle(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond,
                             double iUMin, double iVMin, double iUMax, double iVMax)
{
  return {
    KORMathPlaneForm(iOrigin, iFirst, iSecond, 1., 1.), iUMin, iVMin, iUMax, iVMax, 1., iOrigin, iFirst ^ iSecond};
}

// The first rectangle: [0, 2] x [0, 1] of z = 0.
KORPlnPlnRectangle Base() { return Rectangle(KORMathPoint(0., 0., 0.), KORTestAxisX, KORTestAxisY, 0., 0., 2., 1.); }

bool OnBorder(const KORPlnPlnRectangle& iRectangle, double iU, double iV)
{
  const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
  return near(iU, iRectangle.uMin) || near(iU, iRectangle.uMax) || near(iV, iRectangle.vMin) ||
         near(iV, iRectangle.vMax);
}

} // namespace

// Crossing planes: the points are the ends of the segment common to both rectangles, on both planes,
// each on the border of one rectangle and inside the other.
TEST(KORPlnPlnAdmissiblePoints, CrossingRectanglesGiveTheCommonSegment)
{
  struct Case
  {
    const char* name;
    KORPlnPlnRectangle second;
    long count;
    double yLow;
    double yHigh;
  };
  const KORMathPoint atOne(1., 0., 0.);
  const Case cases[] = {
    {"the first rectangle limits", Rectangle(atOne, KORTestAxisY, KORTestAxisZ, -1., -1., 2., 1.), 2, 0., 1.},
    {"the second rectangle limits", Rectangle(atOne, KORTestAxisY, KORTestAxisZ, 0.25, -1., 0.5, 1.), 2, 0.25, 0.5},
    {"one each", Rectangle(atOne, KORTestAxisY, KORTestAxisZ, 0.5, -1., 3., 1.), 2, 0.5, 1.},
    {"slanted", Rectangle(atOne, KORTestAxisY, KORMathVector(1., 0., 1.) / std::sqrt(2.), -1., -1., 0.7, 1.), 2, 0.,
     0.7},
    {"corners touching", Rectangle(KORMathPoint(2., 0., 0.), KORTestAxisY, KORTestAxisZ, 1., 0., 3., 1.), 1, 1., 1.},
    {"apart", Rectangle(atOne, KORTestAxisY, KORTestAxisZ, 5., -1., 6., 1.), 0, 0., 0.},
  };
  const KORPlnPlnRectangle first = Base();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORPlnPlnAdmissiblePoints points;
    ASSERT_TRUE(points.Compute(first, c.second, kTolerance));
    ASSERT_EQ(points.Count(), c.count);
    std::vector<double> ys;
    for (const KORPlnPlnPoint& p : points.Points())
    {
      const KORMathPoint onFirst = first.form.EvalPoint(p[0], p[1]);
      EXPECT_LT(onFirst.DistanceTo(c.second.form.EvalPoint(p[2], p[3])), 1e-12);
      EXPECT_TRUE(OnBorder(first, p[0], p[1]) || OnBorder(c.second, p[2], p[3]));
      ys.push_back(onFirst.GetY());
    }
    if (c.count == 0)
      continue;
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys.front(), c.yLow, 1e-12);
    EXPECT_NEAR(ys.back(), c.yHigh, 1e-12);
  }
}

TEST(KORPlnPlnAdmissiblePoints, RectanglesOnOneSideAreRejected)
{
  KORPlnPlnAdmissiblePoints points;
  EXPECT_FALSE(points.Compute(Base(), Rectangle(KORMathPoint(0., 0., 0.01), KORTestAxisX, KORTestAxisY, 0., 0., 1., 1.),
                              kTolerance));
  EXPECT_FALSE(points.Compute(Base(), Rectangle(KORMathPoint(0., 0., 0.5), KORTestAxisY, KORTestAxisZ, 0., 0., 1., 1.),
                              kTolerance));
  EXPECT_TRUE(points.Compute(
    Base(), Rectangle(KORMathPoint(0., 0., 0.0005), KORTestAxisX, KORTestAxisY, 0., 0., 1., 1.), kTolerance));
}

// Confused planes: the points follow the convex polygon common to both rectangles, computed here by
// clipping the turned rectangle with the base, with no point left inside an edge.
TEST(KORPlnPlnAdmissiblePoints, ConfusedRectanglesFollowTheCommonPolygon)
{
  const double angle = 0.5;
  const KORMathVector first(std::cos(angle), std::sin(angle), 0.);
  const KORMathVector second(-std::sin(angle), std::cos(angle), 0.);
  const KORMathPoint origin(1., 0.5, 0.);
  struct Case
  {
    const char* name;
    KORPlnPlnRectangle turned;
  };
  const Case cases[] = {
    {"same side up", Rectangle(origin, first, second, -0.8, -0.8, 0.8, 0.8)},
    {"upside down", Rectangle(origin, first, -1. * second, -0.8, -0.8, 0.8, 0.8)},
    {"sharing an edge line", Rectangle(KORMathPoint(0.5, 0., 0.), KORTestAxisX, KORTestAxisY, 0., 0., 3., 0.5)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORPlnPlnRectangle base = Base();
    std::vector<KORMathPoint2D> turned;
    for (const auto& uv : {std::array<double, 2>{c.turned.uMin, c.turned.vMin},
                           {c.turned.uMax, c.turned.vMin},
                           {c.turned.uMax, c.turned.vMax},
                           {c.turned.uMin, c.turned.vMax}})
    {
      const KORMathPoint p = c.turned.form.EvalPoint(uv[0], uv[1]);
      turned.emplace_back(p.GetX(), p.GetY());
    }
    const std::vector<KORMathPoint2D> expected =
      KORCommonConvexPolygon(turned, {{0., 0.}, {2., 0.}, {2., 1.}, {0., 1.}});

    KORPlnPlnAdmissiblePoints points;
    ASSERT_TRUE(points.Compute(base, c.turned, kTolerance));
    std::vector<KORMathPoint2D> found;
    for (const KORPlnPlnPoint& p : points.Points())
    {
      EXPECT_LT(base.form.EvalPoint(p[0], p[1]).DistanceTo(c.turned.form.EvalPoint(p[2], p[3])), 1e-12);
      found.emplace_back(p[0], p[1]);
    }
    EXPECT_TRUE(KORFollowsPolygon(found, expected, 1e-9));
  }
}

// A point found again within the tolerance is stored once, the one whose two images are closer staying.
TEST(KORPlnPlnAdmissiblePoints, NearPointsMerge)
{
  const KORPlnPlnRectangle first = Base();
  const KORPlnPlnRectangle second = Rectangle(KORMathPoint(0., 0., 0.), KORTestAxisX, KORTestAxisY, -5., -5., 5., 5.);
  KORPlnPlnAdmissiblePoints points;
  points.SetPlanes(first, second, kTolerance);
  points.Store({1., 1., 1.0004, 1.});
  points.Store({1.0002, 1., 1.0002, 1.});
  points.Store({1.0001, 1., 1.0004, 1.});
  points.Store({1.5, 1., 1.5, 1.});
  ASSERT_EQ(points.Count(), 2);
  EXPECT_EQ(points[0][0], 1.0002);
  EXPECT_EQ(points[1][0], 1.5);
}
