#include "KORMathBox.h"
#include "KORMathBox2D.h"
#include "KORMathDirBox.h"
#include "KORMathLine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The box [0, 2] x [0, 4] x [-1, 1].
KORMathBox SampleBox() { return KORMathBox(0., 0., -1., 2., 4., 1.); }
} // namespace

TEST(MathBox, EmptinessAndGrowth)
{
  KORMathBox box;
  EXPECT_TRUE(box.IsEmpty());
  EXPECT_FALSE(box.IsContaining(KORMathO, 1.));
  EXPECT_TRUE(KORMathBox(1., 0., 0., 0., 1., 1.).IsEmpty());
  box.Inflate(5.);
  EXPECT_TRUE(box.IsEmpty());

  box.AddInside(KORMathPoint(1., 2., 3.));
  EXPECT_FALSE(box.IsEmpty());
  box.AddInside(KORMathPoint(-1., 5., 3.));
  box.AddInside(KORMathBox());
  double e[6];
  box.GetExtremities(e[0], e[1], e[2], e[3], e[4], e[5]);
  const double expected[6] = {-1., 2., 3., 1., 5., 3.};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(e[i], expected[i]);
  EXPECT_DOUBLE_EQ(box.GetDiagonalLength(), std::sqrt(13.));

  box.Inflate(-0.5);
  EXPECT_TRUE(box.IsEmpty()) << "the z extent was flat";

  KORMathBox scaled = SampleBox();
  scaled.LocalScale(3.);
  scaled.GetExtremities(e[0], e[1], e[2], e[3], e[4], e[5]);
  const double grown[6] = {-2., -4., -3., 4., 8., 3.};
  for (int i = 0; i < 6; ++i)
    EXPECT_DOUBLE_EQ(e[i], grown[i]);

  KORMathPoint corners[8];
  SampleBox().GetCorners(corners);
  EXPECT_EQ(corners[0], KORMathPoint(0., 0., -1.));
  EXPECT_EQ(corners[5], KORMathPoint(2., 0., 1.));
  EXPECT_EQ(corners[7], KORMathPoint(2., 4., 1.));
}

TEST(MathBox, ContainmentAndIntersectionWithTolerance)
{
  const KORMathBox box = SampleBox();
  struct PointCase
  {
    KORMathPoint point;
    double tolerance;
    bool inside;
  };
  const PointCase points[] = {
    {{1., 2., 0.}, 0., true},  {{2., 4., 1.}, 0., true},    {{2.1, 2., 0.}, 0., false},
    {{2.1, 2., 0.}, 0.1, true}, {{-0.2, 2., 0.}, 0.1, false},
  };
  for (const PointCase& c : points)
    EXPECT_EQ(box.IsContaining(c.point, c.tolerance), c.inside);

  struct BoxCase
  {
    KORMathBox other;
    double tolerance;
    bool meets;
  };
  const BoxCase boxes[] = {
    {KORMathBox(1., 1., 0., 5., 5., 5.), 0., true},
    {KORMathBox(2., 4., 1., 3., 5., 2.), 0., true}, // corner to corner
    {KORMathBox(2.5, 0., 0., 3., 1., 1.), 0., false},
    {KORMathBox(2.5, 0., 0., 3., 1., 1.), 0.5, true},
    {KORMathBox(), 10., false},
  };
  for (const BoxCase& c : boxes)
  {
    EXPECT_EQ(box.IsIntersecting(c.other, c.tolerance), c.meets);
    EXPECT_EQ(c.other.IsIntersecting(box, c.tolerance), c.meets);
  }

  KORMathBox common = box;
  common.SetToIntersection(KORMathBox(1., 1., 0., 5., 5., 5.));
  EXPECT_EQ(common.GetLow(), KORMathPoint(1., 1., 0.));
  EXPECT_EQ(common.GetHigh(), KORMathPoint(2., 4., 1.));
  common.SetToIntersection(KORMathBox(10., 10., 10., 11., 11., 11.));
  EXPECT_TRUE(common.IsEmpty());
  EXPECT_TRUE(box.IsContaining(KORMathBox(0.5, 0.5, 0., 1., 1., 0.5)));
}

TEST(MathBox, SegmentsLinesAndDistances)
{
  const KORMathBox box = SampleBox();
  EXPECT_TRUE(box.IsIntersecting(KORMathPoint(-1., 2., 0.), KORMathPoint(3., 2., 0.)));
  EXPECT_FALSE(box.IsIntersecting(KORMathPoint(-3., 2., 0.), KORMathPoint(-1., 2., 0.)));
  EXPECT_TRUE(box.IsIntersecting(KORMathPoint(1., 1., 0.), KORMathPoint(1., 1., 0.)));
  // A diagonal segment passing beside a corner.
  EXPECT_FALSE(box.IsIntersecting(KORMathPoint(1.5, -1., 0.), KORMathPoint(3., 0.5, 0.)));
  EXPECT_TRUE(box.IsIntersecting(KORMathPoint(1.5, -1., 0.), KORMathPoint(1.9, 1., 0.)));
  // The whole line meets the box although its origin lies far away.
  EXPECT_TRUE(box.IsIntersecting(KORMathLine(KORMathPoint(-50., 2., 0.), KORMathVector(-1., 0., 0.))));
  EXPECT_FALSE(box.IsIntersecting(KORMathLine(KORMathPoint(-50., 5., 0.), KORMathVector(1., 0., 0.))));

  EXPECT_DOUBLE_EQ(box.SquareDistanceTo(KORMathPoint(1., 1., 0.)), 0.);
  EXPECT_DOUBLE_EQ(box.SquareDistanceTo(KORMathPoint(5., 8., 1.)), 9. + 16.);
  EXPECT_DOUBLE_EQ(KORMathBox().SquareDistanceTo(KORMathO), KORMathInfinite);
}

TEST(MathBox2D, ProjectMovesOnlyOutsidePoints)
{
  const KORMathBox2D box(0., 0., 2., 1.);
  KORMathPoint2D inside(1., 0.5);
  EXPECT_EQ(box.Project(inside), 0);
  EXPECT_EQ(inside, KORMathPoint2D(1., 0.5));
  KORMathPoint2D outside(3., -2.);
  EXPECT_EQ(box.Project(outside), 1);
  EXPECT_EQ(outside, KORMathPoint2D(2., 0.));
  KORMathPoint2D anywhere(3., 3.);
  EXPECT_EQ(KORMathBox2D().Project(anywhere), 0);

  EXPECT_TRUE(box.IsIntersecting(KORMathBox2D(2.05, 0., 3., 1.), 0.1));
  EXPECT_FALSE(box.IsIntersecting(KORMathBox2D(2.05, 0., 3., 1.), 0.01));
  KORMathBox2D grown = box;
  grown.AddInside(KORMathPoint2D(-1., 4.));
  double xMin, yMin, xMax, yMax;
  grown.GetExtremities(xMin, yMin, xMax, yMax);
  EXPECT_EQ(xMin, -1.);
  EXPECT_EQ(yMax, 4.);
}

TEST(MathDirBox, GrowsMinimallyToHoldEveryDirection)
{
  KORMathDirBox cone;
  EXPECT_TRUE(cone.IsEmpty());
  cone.AddInside(KORMathVector(1., 0., 0.));
  EXPECT_FALSE(cone.IsEmpty());
  EXPECT_EQ(cone.GetHalfAngle(), 0.);
  cone.AddInside(KORMathVector(0., 3., 0.));
  EXPECT_NEAR(cone.GetHalfAngle(), KORPIBY4, 1e-14);
  EXPECT_NEAR(cone.GetDirection().GetX(), std::sqrt(0.5), 1e-14);
  EXPECT_NEAR(cone.GetDirection().GetY(), std::sqrt(0.5), 1e-14);

  const KORMathVector added[] = {{1., 0., 0.}, {0., 1., 0.}, {0., 0., 1.}, {1., 1., 1.}, {-0.2, 1., 0.3}};
  KORMathDirBox many;
  for (const KORMathVector& v : added)
    many.AddInside(v);
  for (const KORMathVector& v : added)
    EXPECT_TRUE(many.IsContaining(v, 1e-12));
  EXPECT_LT(many.GetHalfAngle(), KORPIBY2);

  // Opposite directions need the half sphere; a cone wider than that holds them too.
  KORMathDirBox opposite(KORMathK, 0.);
  opposite.AddInside(-KORMathK);
  EXPECT_NEAR(opposite.GetHalfAngle(), KORPIBY2, 1e-14);
  opposite.AddInside(KORMathDirBox(KORMathVector(1., 0., -1.), KORPIBY2));
  EXPECT_TRUE(opposite.IsContaining(KORMathVector(1., 0., -1.)));
  EXPECT_TRUE(opposite.IsContaining(KORMathK, 1e-12));

  KORMathDirBox whole(KORMathK, 0.);
  whole.AddInside(KORMathDirBox(-KORMathK, KORPIBY2));
  EXPECT_NEAR(whole.GetHalfAngle(), 3. * KORPIBY4, 1e-14);
  whole.AddInside(KORMathDirBox(-whole.GetDirection(), KORPIBY4));
  EXPECT_EQ(whole.GetHalfAngle(), KORPI);
  whole.Reset();
  EXPECT_TRUE(whole.IsEmpty());
}
