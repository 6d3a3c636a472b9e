#include "Numerics/KORFFitConventions.h"
#include "Parameters/KORFFitDensity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(FFitDensity, IntegralsAndInversesOfALinearDensity)
{
  // f = t on uneven parameters: the linear mode integrates it exactly.
  const std::vector<double> t = {0., 0.5, 1.5, 2., 3.5, 4.};
  const std::vector<double> f = t;
  std::vector<double> c(t.size());
  double b = 4.5; // position 4.5: parameter 2.75
  double value = 0.;
  int error = -1;
  ASSERT_EQ(FRFWLCNLD(6, t.data(), f.data(), 9, c.data(), 1.5, b, value, error), 0);
  EXPECT_NEAR(value, (2.75 * 2.75 - 0.25 * 0.25) / 2., 1e-14);
  EXPECT_NEAR(c[5], 8., 1e-14);
  // Back from the integral to the position.
  double found = 0.;
  ASSERT_EQ(FRFWLCNLD(6, t.data(), f.data(), 14, c.data(), 1.5, found, value, error), 0);
  EXPECT_NEAR(found, 4.5, 1e-12);
  // Equal positions give 0; beyond the set's integral is error 23.
  b = 3.25;
  ASSERT_EQ(FRFWLCNLD(6, t.data(), f.data(), 13, c.data(), 3.25, b, value, error), 0);
  EXPECT_EQ(value, 0.);
  value = 100.;
  EXPECT_EQ(FRFWLCNLD(6, t.data(), f.data(), 14, c.data(), 1., found, value, error), 1);
  EXPECT_EQ(error, KORFFitDegenerate);

  // Piecewise constant (mode 1): f_i on the half intervals around t_i.
  const std::vector<double> step = {1., 1., 3., 3., 3., 3.};
  b = 6.;
  ASSERT_EQ(FRFWLCNLD(6, t.data(), step.data(), 1, c.data(), 1., b, value, error), 0);
  EXPECT_NEAR(value, 1. * 1. + 3. * 3., 1e-14); // the density changes at the midpoint 1.0
}

TEST(FFitDensity, UniformDensityGivesUnitPointWeights)
{
  std::vector<double> t(9);
  std::vector<double> f(9, 0.7);
  for (std::size_t i = 0; i < t.size(); ++i)
    t[i] = 2. * static_cast<double>(i);
  std::vector<double> c(9);
  std::vector<double> absolute(9);
  std::vector<double> weights(9);
  double b = 9.;
  double value = 0.;
  int error = 0;
  FRFWLCNLD(9, t.data(), f.data(), 9, c.data(), 1., b, value, error);
  ASSERT_EQ(FRFWLCWPT(9, t.data(), f.data(), c.data(), absolute.data(), weights.data(), error), 0);
  for (double weight : weights)
    EXPECT_NEAR(weight, 1., 1e-14);
}

TEST(FFitDensity, TablesAndSlopes)
{
  const double table[] = {0., 1., 4., 9.};
  double value = 0.;
  FRFWLDIFT(1.5, 3.25, table, 4, value);
  EXPECT_DOUBLE_EQ(value, (4. + 0.25 * 5.) - 0.5);
  double reverse = 0.;
  FRFWLDIFT(3.25, 1.5, table, 4, reverse);
  EXPECT_EQ(reverse, -value);
  FRFWLDIFT(4., 4., table, 4, value);
  EXPECT_EQ(value, 0.);

  // Central differences are exact for a parabola at inner points of uniform abscissae.
  const double x[] = {0., 1., 2., 3., 3.};
  const double y[] = {0., 1., 4., 9., 9.};
  double slopes[5];
  int error = 0;
  FRFWLSLOP(5, x, y, slopes, error);
  EXPECT_EQ(slopes[0], 1.);
  EXPECT_EQ(slopes[1], 2.);
  EXPECT_EQ(slopes[2], 4.);
  EXPECT_EQ(slopes[3], 5.); // the empty interval after it gives no quotient
  EXPECT_EQ(slopes[4], 0.); // no usable interval at all
}
