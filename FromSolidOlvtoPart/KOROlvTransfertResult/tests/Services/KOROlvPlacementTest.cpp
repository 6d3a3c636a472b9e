#include "Services/KOROlvPlacement.h"

#include "KORMathLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace
{
KORMathPoint Scaled(const KOROlvPlacement& iPlacement, const KORMathPoint& iPoint)
{
  const KORMathPoint moved = iPlacement.move * iPoint;
  if (!iPlacement.scaled)
    return moved;
  const KORMathVector offset = moved - iPlacement.centre;
  return iPlacement.centre + iPlacement.ratio * offset;
}

// A rotation about a tilted axis off the origin, then a translation.
KORMathTransformation TiltedRigid()
{
  const KORMathLine axis(KORMathPoint(3., -2., 5.), KORMathVector(1., 2., -0.5));
  return KORMathTransformation(KORMathVector(-7., 4., 11.)) * KORMathTransformation(0.83, axis);
}
} // namespace

TEST(OlvPlacement, MoveThenScalingGivesTheWholeSimilitudeBack)
{
  std::mt19937 random(5);
  std::uniform_real_distribution<double> coordinate(-50., 50.);
  for (double ratio : {2., 0.25, -3.})
  {
    const KORMathTransformation whole =
      KORMathTransformation(KORMathPoint(0., 0., 0.), ratio) * TiltedRigid();
    const KOROlvPlacement placement = KOROlvSplitPlacement(whole);
    ASSERT_EQ(placement.status, KOROlvNuvTransactionStatus::OK);
    ASSERT_TRUE(placement.scaled);
    EXPECT_NEAR(placement.ratio, ratio, 1e-12);
    EXPECT_TRUE(placement.move.IsIsometry());
    const KORMathVector translation = whole.GetVector();
    EXPECT_NEAR(placement.centre.DistanceTo(KORMathPoint(translation.GetX(), translation.GetY(), translation.GetZ())),
                0., 1e-12);
    for (int i = 0; i < 200; ++i)
    {
      const KORMathPoint p(coordinate(random), coordinate(random), coordinate(random));
      EXPECT_NEAR(Scaled(placement, p).DistanceTo(whole * p), 0., 1e-11 * std::abs(ratio) * 100.);
    }
  }
}

TEST(OlvPlacement, IsometryIsOneMove)
{
  const KORMathTransformation rigid = TiltedRigid();
  const KOROlvPlacement placement = KOROlvSplitPlacement(rigid);
  EXPECT_EQ(placement.status, KOROlvNuvTransactionStatus::OK);
  EXPECT_FALSE(placement.scaled);
  const KORMathPoint p(4., -9., 2.5);
  EXPECT_NEAR((placement.move * p).DistanceTo(rigid * p), 0., 1e-12);
}

// A transformation the body cannot follow leaves it in place and says so.
TEST(OlvPlacement, NoSimilitudeIsPartial)
{
  double stretch[12] = {2., 0., 0., 0., 1., 0., 0., 0., 1., 5., 6., 7.};
  double shear[12] = {1., 0., 0., 0.5, 1., 0., 0., 0., 1., 0., 0., 0.};
  double notANumber[12] = {1., 0., 0., 0., 1., 0., 0., 0., 1., std::numeric_limits<double>::quiet_NaN(), 0., 0.};
  double flat[12] = {0., 0., 0., 0., 0., 0., 0., 0., 0., 1., 2., 3.};
  for (const double* coefficients : {stretch, shear, notANumber, flat})
  {
    const KOROlvPlacement placement = KOROlvSplitPlacement(KORMathTransformation(coefficients));
    EXPECT_EQ(placement.status, KOROlvNuvTransactionStatus::Partial);
    EXPECT_FALSE(placement.scaled);
    EXPECT_TRUE(placement.move.IsIdentity());
  }
}
