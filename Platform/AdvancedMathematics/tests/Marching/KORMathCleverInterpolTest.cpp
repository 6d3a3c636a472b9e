#include "KORMathAttrList.h"
#include "KORMathAttrRepartition.h"
#include "KORMathCleverInterpol.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORTestImplicitCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The circle of radius 1.2 at height 0.9 on the sphere of radius 1.5, marched coarsely.
class KORMathCleverInterpolTest : public ::testing::Test
{
protected:
  KORMathCleverInterpolTest()
    : box(3, kMins, kMaxs)
  {
    const KORMathAttrRepartition repartition(2e-2, 1e-6, 0.6);
    const KORMathAttrList options(repartition);
    const double start[] = {1.2, 0.0, 0.9};
    const double tangent[] = {0.0, 1.0, 0.0};
    system.Solve(box, start, tangent, track, &options);
  }

  // Squared distance of a point to the circle.
  static double SquareDistanceToCircle(const double* iX)
  {
    const double radial = std::hypot(iX[0], iX[1]) - 1.2;
    return radial * radial + (iX[2] - 0.9) * (iX[2] - 0.9);
  }

  static constexpr double kMins[3] = {-2.0, -2.0, -2.0};
  static constexpr double kMaxs[3] = {2.0, 2.0, 2.0};
  KORTestSpherePlane system{1.5, 0.9};
  KORMathIntervalND box;
  KORMathSetOfPointsNDWithVectors track{3};
};

TEST_F(KORMathCleverInterpolTest, QuinticSpansOfTheCircleStayWithinTheToleranceWithoutASubclass)
{
  ASSERT_GT(track.GetNumberOfPoints(), 8);
  for (double tolerance : {1e-6, 1e-10})
  {
    SCOPED_TRACE(tolerance);
    KORMathCleverInterpol interpolation(3, &system, &box, tolerance, 0.0);
    KORMathSetOfPointsND parameters, points, first, second;
    ASSERT_EQ(interpolation.Run(track, parameters, points, first, second), 0);
    const long count = parameters.GetNumberOfPoints();
    ASSERT_EQ(points.GetNumberOfPoints(), count);
    ASSERT_EQ(first.GetNumberOfPoints(), count);
    ASSERT_EQ(second.GetNumberOfPoints(), count);
    EXPECT_EQ(parameters.GetDimension(), 1);
    EXPECT_TRUE(interpolation.Verif());
    EXPECT_GE(count, track.GetNumberOfPoints());
    for (long k = 0; k < count; ++k)
    {
      EXPECT_LT(SquareDistanceToCircle(points.GetPoint(k)), 1e-20) << "node " << k;
      // The second derivative of a unit-speed circle points to its centre with length 1 / r.
      const double* p = points.GetPoint(k);
      const double* s = second.GetPoint(k);
      EXPECT_NEAR(s[0], -p[0] / (1.2 * 1.2), 1e-5);
      EXPECT_NEAR(s[1], -p[1] / (1.2 * 1.2), 1e-5);
      EXPECT_NEAR(s[2], 0.0, 1e-7);
    }
    double worst = 0.0;
    for (long k = 1; k < count; ++k)
    {
      const double length = parameters.GetPoint(k)[0] - parameters.GetPoint(k - 1)[0];
      ASSERT_GT(length, 0.0);
      double middle[3];
      interpolation.Interpol(points.GetPoint(k - 1), first.GetPoint(k - 1), second.GetPoint(k - 1),
                             points.GetPoint(k), first.GetPoint(k), second.GetPoint(k), length, 0.5 * length,
                             middle);
      worst = std::max(worst, SquareDistanceToCircle(middle));
    }
    EXPECT_LE(worst, 1.5 * tolerance);
  }
}

TEST_F(KORMathCleverInterpolTest, ExactPointsKeepTheirPlaceAndGiveTheirNewIndices)
{
  const long last = track.GetNumberOfPoints() - 1;
  const long indices[] = {0, 3, last};
  KORMathSetOfLongs exact(3, indices);
  KORMathCleverInterpol interpolation(3, &system, &box, 1e-12, 0.0);
  interpolation.SetExactPoints(exact);
  KORMathSetOfPointsND parameters, points, first, second;
  ASSERT_EQ(interpolation.Run(track, parameters, points, first, second), 0);
  EXPECT_GT(exact.GetLong(1), 3) << "points were inserted before the fourth";
  EXPECT_EQ(exact.GetLong(2), points.GetNumberOfPoints() - 1);
  for (long e = 0; e < 3; ++e)
    for (long j = 0; j < 3; ++j)
      EXPECT_EQ(points.GetPoint(exact.GetLong(e))[j], track.GetPoint(indices[e])[j]);

  KORMathCleverInterpol plain(3, &system, &box, 1e-12, 0.0);
  plain.DisableInsertion();
  ASSERT_EQ(plain.Run(track, parameters, points, first, second), 0);
  EXPECT_EQ(points.GetNumberOfPoints(), track.GetNumberOfPoints());
}

// A quality that is never met: the halvings stop at their depth and the result still holds.
class NeverGood : public KORMathCleverInterpol
{
public:
  using KORMathCleverInterpol::KORMathCleverInterpol;
  double Quality(const double*) override { return 1.0; }
};

TEST_F(KORMathCleverInterpolTest, StopsHalvingAtTheDepthLimit)
{
  KORMathSetOfPointsNDWithVectors shortTrack(3);
  for (long k = 0; k < 3; ++k)
    shortTrack.AddPointWithVector(track.GetPoint(k), track.GetVector(k));
  NeverGood interpolation(3, &system, &box, 1e-10, 0.0);
  KORMathSetOfPointsND parameters, points, first, second;
  ASSERT_EQ(interpolation.Run(shortTrack, parameters, points, first, second), 0);
  EXPECT_EQ(points.GetNumberOfPoints(), 2 * 4096 + 1);
  EXPECT_TRUE(interpolation.Verif());
}
} // namespace

namespace
{
double SquareDistanceToUnitCircle(const double* iX)
{
  const double radial = std::hypot(iX[0], iX[1]) - 1.0;
  return radial * radial;
}

// The largest squared distance to the unit circle of the quintic spans at the fraction iAt of each.
double WorstAt(const KORMathCleverInterpol& iInterpolation, const KORMathSetOfPointsND& iParameters,
               const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iFirst,
               const KORMathSetOfPointsND& iSecond, double iAt)
{
  double worst = 0.0;
  double sample[4];
  for (long k = 1; k < iParameters.GetNumberOfPoints(); ++k)
  {
    const double length = iParameters.GetPoint(k)[0] - iParameters.GetPoint(k - 1)[0];
    iInterpolation.Interpol(iPoints.GetPoint(k - 1), iFirst.GetPoint(k - 1), iSecond.GetPoint(k - 1),
                            iPoints.GetPoint(k), iFirst.GetPoint(k), iSecond.GetPoint(k), length, iAt * length,
                            sample);
    worst = std::max(worst, SquareDistanceToUnitCircle(sample));
  }
  return worst;
}

// The unit circle in 2 unknowns and in 4 (the parameters of two supports), marched coarsely and
// interpolated by the base alone: the midpoint threshold holds at midpoints, the second threshold at
// the quarter points as well, and the exact points come back at their new places.
TEST(KORMathCleverInterpolDimensionsTest, BothThresholdsHoldAndExactPointsMoveInTwoAndFourUnknowns)
{
  for (long dimension : {2L, 4L})
  {
    SCOPED_TRACE(dimension);
    KORTestCircleFamily system(dimension, 1.0);
    std::vector<double> mins(static_cast<std::size_t>(dimension), -2.0), maxs(mins.size(), 2.0);
    const KORMathIntervalND box(dimension, mins.data(), maxs.data());
    std::vector<double> start(mins.size(), 0.0), tangent(mins.size(), 0.0);
    start[0] = 1.0;
    tangent[1] = 1.0;
    if (dimension == 4)
    {
      start[2] = 1.0;
      tangent[3] = 1.0;
    }
    const KORMathAttrRepartition repartition(5e-2, 1e-6, 0.8);
    const KORMathAttrList options(repartition);
    KORMathSetOfPointsNDWithVectors track(dimension);
    ASSERT_EQ(system.Solve(box, start.data(), tangent.data(), track, &options), 2);
    const long last = track.GetNumberOfPoints() - 1;
    ASSERT_GT(last, 4);

    KORMathSetOfPointsND parameters, points, first, second;
    // Quintic spans of a third of a radian miss the circle by about 1e-8: tolerances in squared
    // lengths below that make the base insert nodes.
    KORMathCleverInterpol midpoints(dimension, &system, &box, 1e-17, 0.0);
    ASSERT_EQ(midpoints.Run(track, parameters, points, first, second), 0);
    EXPECT_TRUE(midpoints.Verif());
    const long midpointNodes = points.GetNumberOfPoints();
    EXPECT_GT(midpointNodes, last + 1) << "the coarse spans were split";
    EXPECT_LE(WorstAt(midpoints, parameters, points, first, second, 0.5), 1.5e-17);
    for (long k = 0; k < midpointNodes; ++k)
      EXPECT_LT(SquareDistanceToUnitCircle(points.GetPoint(k)), 1e-20) << "node " << k;

    const long indices[] = {0, 2, last};
    KORMathSetOfLongs exact(3, indices);
    KORMathCleverInterpol both(dimension, &system, &box, 1.0, 1e-17);
    both.SetExactPoints(exact);
    ASSERT_EQ(both.Run(track, parameters, points, first, second), 0);
    EXPECT_TRUE(both.Verif());
    EXPECT_LE(WorstAt(both, parameters, points, first, second, 0.25), 1.5e-17);
    EXPECT_LE(WorstAt(both, parameters, points, first, second, 0.75), 1.5e-17);
    EXPECT_EQ(exact.GetLong(0), 0);
    EXPECT_GT(exact.GetLong(1), 2);
    EXPECT_EQ(exact.GetLong(2), points.GetNumberOfPoints() - 1);
    for (long e = 0; e < 3; ++e)
      for (long j = 0; j < dimension; ++j)
        EXPECT_EQ(points.GetPoint(exact.GetLong(e))[j], track.GetPoint(indices[e])[j]);
  }
}
} // namespace
