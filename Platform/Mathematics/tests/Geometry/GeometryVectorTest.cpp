#include "KORMathDirection.h"
#include "KORMathDirection2D.h"
#include "KORMathDirection2Df.h"
#include "KORMathOutput.h"
#include "KORMathPoint.h"
#include "KORMathPoint2D.h"
#include "KORMathPointf.h"
#include "KORMathVector2D.h"
#include "KORMathVectorsToAngles.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kVectorTight = 1e-14;

void ExpectVector(const KORMathVector& iActual, double iX, double iY, double iZ, double iTolerance = kVectorTight)
{
  EXPECT_NEAR(iActual.GetX(), iX, iTolerance);
  EXPECT_NEAR(iActual.GetY(), iY, iTolerance);
  EXPECT_NEAR(iActual.GetZ(), iZ, iTolerance);
}
} // namespace

TEST(MathVector, ProductsAndNormsFollowTheirClosedForms)
{
  const KORMathVector u(1., 2., 3.);
  const KORMathVector v(-4., 5., 0.5);
  EXPECT_DOUBLE_EQ(u * v, -4. + 10. + 1.5);
  ExpectVector(u ^ v, 2. * 0.5 - 3. * 5., 3. * -4. - 1. * 0.5, 1. * 5. - 2. * -4.);
  EXPECT_NEAR((u ^ v) * u, 0., kVectorTight);
  EXPECT_DOUBLE_EQ(u.SquareNorm(), 14.);
  EXPECT_DOUBLE_EQ(KORVectorNorm3D(u), std::sqrt(14.));

  KORMathVector w = u;
  EXPECT_DOUBLE_EQ(w.Normalize(), std::sqrt(14.));
  EXPECT_NEAR(w.Norm(), 1., kVectorTight);
  KORMathVector null;
  EXPECT_EQ(null.Normalize(), 0.);
  EXPECT_TRUE(null.IsNull());

  const KORMathPoint p(1., 1., 1.);
  const KORMathPoint q = p + u;
  EXPECT_EQ(q - p, u);
  EXPECT_DOUBLE_EQ(p.DistanceTo(q), std::sqrt(14.));
  EXPECT_EQ((p + q) / 2., KORMathPoint(1.5, 2., 2.5));
}

TEST(MathVector, OrthoComponentsSplitAlongAndAcross)
{
  const KORMathVector v(3., 4., 5.);
  KORMathVector along, across;
  v.OrthoComponents(KORMathVector(0., 0., 2.), along, across);
  ExpectVector(along, 0., 0., 5.);
  ExpectVector(across, 3., 4., 0.);
  v.OrthoComponents(KORMathVector(), along, across);
  EXPECT_TRUE(along.IsNull());
  EXPECT_EQ(across, v);
}

TEST(MathVector, AnglesInRadiansAndDegrees)
{
  struct Case
  {
    KORMathVector from, to, reference;
    double unoriented;
    double oriented;
  };
  const Case cases[] = {
    {KORMathI, KORMathJ, KORMathK, KORPIBY2, KORPIBY2},
    {KORMathJ, KORMathI, KORMathK, KORPIBY2, 3. * KORPIBY2},
    {KORMathI, KORMathVector(-1., 1., 0.), KORMathK, 3. * KORPIBY4, 3. * KORPIBY4},
    {KORMathI, KORMathVector(1., -1., 0.), KORMathK, KORPIBY4, KOR2PI - KORPIBY4},
    {KORMathI, -KORMathI, KORMathK, KORPI, KORPI},
    {KORMathI, KORMathVector(5., 0., 0.), KORMathK, 0., 0.},
  };
  for (const Case& c : cases)
  {
    EXPECT_NEAR(c.from.GetAngleTo(c.to), c.unoriented, kVectorTight);
    EXPECT_NEAR(c.from.GetAngleTo(c.to, c.reference), c.oriented, 1e-13);
    EXPECT_NEAR(c.from.AngleTo(c.to), c.unoriented * KORRadianToDegree, 1e-11);
    const double signedDegrees = (c.oriented > KORPI ? c.oriented - KOR2PI : c.oriented) * KORRadianToDegree;
    EXPECT_NEAR(c.from.AngleTo(c.to, c.reference), signedDegrees, 1e-11);
  }
}

TEST(MathVector, ParallelAndOrthogonalUseTheAngularTolerance)
{
  const double below = 0.5 * KORSqrtEpsg;
  const double above = 4. * KORSqrtEpsg;
  const KORMathVector x(10., 0., 0.);
  EXPECT_TRUE(x.IsParallel(KORMathVector(-1., below, 0.)));
  EXPECT_FALSE(x.IsParallel(KORMathVector(1., above, 0.)));
  EXPECT_TRUE(x.IsParallel(KORMathVector(1., above, 0.), 10. * KORSqrtEpsg));
  EXPECT_TRUE(x.IsOrthogonal(KORMathVector(below, 3., 0.)));
  EXPECT_FALSE(x.IsOrthogonal(KORMathVector(above, 1., 0.)));
  // A null vector is parallel and orthogonal to everything.
  EXPECT_TRUE(KORMathVector().IsParallel(x));
  EXPECT_TRUE(x.IsOrthogonal(KORMathVector()));
}

TEST(MathDirection, StaysUnitAndAcceptsTheNullVector)
{
  static_assert(KORMathK.GetZ() == 1. && KORMathO.GetX() == 0.);
  const KORMathDirection d(3., 0., 4.);
  ExpectVector(d, 0.6, 0., 0.8);
  KORMathDirection e = KORMathVector(0., -2., 0.);
  ExpectVector(e, 0., -1., 0.);
  e.SetCoord(1., 1., 0.);
  EXPECT_NEAR(e.Norm(), 1., kVectorTight);
  e.SetZ(5.);
  EXPECT_NEAR(e.Norm(), 1., kVectorTight);
  ExpectVector(-d, -0.6, 0., -0.8);

  const KORMathDirection null(0., 0., 0.);
  EXPECT_TRUE(null.IsNull());
  EXPECT_TRUE(null.IsAKindOf("KORMathVector"));
  EXPECT_FALSE(null.IsAKindOf("KORMathPoint"));
  EXPECT_STREQ(null.IsA(), "KORMathDirection");
}

TEST(MathVector2D, AnglesParallelismAndDirections)
{
  const KORMathVector2D x(2., 0.);
  EXPECT_NEAR(x.GetAngleTo(KORMathVector2D(0., -1.)), 3. * KORPIBY2, kVectorTight);
  EXPECT_NEAR(x.AngleTo(KORMathVector2D(0., -1.)), -90., 1e-12);
  EXPECT_NEAR(x.AngleTo(KORMathVector2D(-1., 0.)), 180., 1e-12);
  EXPECT_NEAR(x ^ KORMathVector2D(0., 3.), 6., kVectorTight);
  EXPECT_TRUE(x.IsParallel(KORMathVector2D(-5., 0.)));
  EXPECT_FALSE(x.IsParallel(KORMathVector2D(1., 1e-3)));

  const KORMathDirection2D d(3., 4.);
  EXPECT_NEAR(d.GetX(), 0.6, kVectorTight);
  EXPECT_TRUE(KORMathDirection2D(0., 0.).IsNull());
  const KORMathDirection2Df f(0.f, -3.f);
  EXPECT_FLOAT_EQ(f.GetY(), -1.f);
  EXPECT_TRUE(KORMathDirection2Df(0.f, 0.f).IsNull());
  EXPECT_EQ(KORMathPoint(KORMathPointf(1.5f, 2.f, -3.f)), KORMathPoint(1.5, 2., -3.));
}

TEST(MathVectorsToAngles, SenseFollowsTheMiddleVector)
{
  struct Case
  {
    KORMathVector2D first, middle, last;
    long sense;
    double start, end;
  };
  const Case cases[] = {
    // A quarter turn counterclockwise through the diagonal.
    {{1., 0.}, {1., 1.}, {0., 1.}, 1, 0., KORPIBY2},
    // The same ends passing through the other side: three quarters clockwise.
    {{1., 0.}, {-1., -1.}, {0., 1.}, -1, 0., KORPIBY2 - KOR2PI},
    // Clockwise quarter from the y axis.
    {{0., 1.}, {1., 1.}, {1., 0.}, -1, KORPIBY2, 0.},
    // A full turn when the ends coincide.
    {{0., -2.}, {1., 0.}, {0., -1.}, 1, 3. * KORPIBY2, 3. * KORPIBY2 + KOR2PI},
  };
  for (const Case& c : cases)
  {
    double start = 0., end = 0.;
    long sense = 0;
    KORMathVectorsToAngles(c.first, c.middle, c.last, start, end, sense);
    EXPECT_EQ(sense, c.sense);
    EXPECT_NEAR(start, c.start, 1e-13);
    EXPECT_NEAR(end, c.end, 1e-13);
  }
}

TEST(MathOutput, WritesCoordinatesInTheOutputFormat)
{
  KORTOVOutput output;
  output.CollectString();
  output << KORMathPoint(1., -2.5, 0.) << " " << KORMathDirection(0., 0., 2.) << " " << KORMathPoint2D(0.125, 3.);
  EXPECT_EQ(output.GetString(), "(1, -2.5, 0) (0, 0, 1) (0.125, 3)");
}
