#include "KORAngleWindow.h"
#include "KORGeometricObjectsInputError.h"
#include "KORMathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
constexpr double k2Pi = 2.0 * KORPI;
} // namespace

TEST(AngleWindow, MaxAnglesSpanOnePeriod)
{
  struct Case
  {
    double a, b, period, expectedA, expectedB;
  };
  const Case cases[] = {
    {0.0, k2Pi, k2Pi, 0.0, k2Pi},
    {1.0, 2.0, k2Pi, 1.5 - KORPI, 1.5 + KORPI},
    {-3.0, -3.0 + k2Pi * (1.0 + 1e-14), k2Pi, -3.0, -3.0 + k2Pi * (1.0 + 1e-14)},
    {2.0, 2.0 + k2Pi + 1e-6, k2Pi, 2.0 + 0.5e-6, 2.0 + 0.5e-6 + k2Pi},
    {5.0, 1.0, 4.0, 1.0, 5.0},
  };
  for (const Case& c : cases)
  {
    double a = 0.0;
    double b = 0.0;
    ComputeMaxAngles(c.a, c.b, c.period, a, b);
    EXPECT_NEAR(a, c.expectedA, 1e-12) << c.a << " " << c.b;
    EXPECT_NEAR(b, c.expectedB, 1e-12) << c.a << " " << c.b;
  }
}

TEST(AngleWindow, AngleShiftedIntoTheWindowOfTheReference)
{
  struct Case
  {
    double angle, ref, expected;
  };
  const Case cases[] = {
    {7.0, 0.0, 7.0 - k2Pi},
    {-0.5, 0.0, k2Pi - 0.5},
    {k2Pi, 0.0, k2Pi},
    {0.0, 0.0, 0.0},
    {-1e-14, 0.0, -1e-14},
    {3.0, 1.0, 3.0},
    {1.0 + 1000.0 * k2Pi, 0.5, 1.0},
    {1.0 - 250000.0 * k2Pi, 0.5, 1.0},
    {-10.0, -10.0 - k2Pi, -10.0},
  };
  for (const Case& c : cases)
  {
    double angle = 0.0;
    ComputeAngle(c.angle, c.ref, k2Pi, angle);
    const double tolerance = (std::fabs(c.ref - c.angle) + 1.0) * KOREpsg;
    EXPECT_NEAR(angle, c.expected, std::max(1e-12, 4.0 * tolerance)) << c.angle << " from " << c.ref;
    EXPECT_GE(angle, c.ref - tolerance) << c.angle;
    EXPECT_LE(angle, c.ref + k2Pi + tolerance) << c.angle;
  }
}

TEST(AngleWindow, NonFiniteAnglesAndPeriodsAreRefused)
{
  const double infinity = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    double angle, ref, period;
  };
  const Case cases[] = {
    {infinity, 0.0, k2Pi}, {-infinity, 0.0, k2Pi}, {nan, 0.0, k2Pi}, {1.0, nan, k2Pi},
    {1.0, 0.0, 0.0},       {1.0, 0.0, -k2Pi},      {1.0, 0.0, nan},  {1.0, 0.0, infinity},
  };
  for (const Case& c : cases)
  {
    double angle = 42.0;
    EXPECT_THROW(ComputeAngle(c.angle, c.ref, c.period, angle), KORGeometricObjectsInputError)
      << c.angle << " " << c.ref << " " << c.period;
    EXPECT_EQ(angle, 42.0);
  }
}
