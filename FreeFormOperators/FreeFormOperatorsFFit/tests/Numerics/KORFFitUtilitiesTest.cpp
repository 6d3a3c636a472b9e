#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(FFitUtilities, NormsHornerAndMinorsAgainstClosedForms)
{
  double v[] = {3., 4.};
  EXPECT_EQ(FRFWLNORM(v, 2), 25.);
  EXPECT_DOUBLE_EQ(v[0], 0.6);
  EXPECT_DOUBLE_EQ(v[1], 0.8);
  double zero[] = {0., 0.};
  EXPECT_EQ(FRFWLNORM(zero, 2), 0.);
  EXPECT_EQ(zero[0], 0.);

  const double c[] = {1., 2., 3.};
  EXPECT_EQ(FRFWLHRNR(c, 3, 2.), 17.);
  EXPECT_EQ(FRFWLHRNR(c, 0, 2.), 0.);
  const double e[] = {-1., 0., 1., 5.};
  double first = 0.;
  double second = 0.;
  FRFWLHRB2(c, e, 3, 4, 2., first, second);
  EXPECT_EQ(first, 17.);
  EXPECT_EQ(second, -1. + 4. + 40.);

  const double a[] = {1., 2., 3.};
  const double b[] = {4., 5., 6.};
  double minors[3];
  int error = -1;
  ASSERT_EQ(FRFWLMINR(3, a, b, minors, error), 0);
  EXPECT_EQ(minors[0], 1. * 5. - 2. * 4.);
  EXPECT_EQ(minors[1], 1. * 6. - 3. * 4.);
  EXPECT_EQ(minors[2], 2. * 6. - 3. * 5.);
  EXPECT_EQ(FRFWLMINR(1, a, b, minors, error), 1);
  EXPECT_EQ(error, KORFFitInputTooSmall);

  EXPECT_EQ(FRFWLSQDF(a, b, 3), 27.);
  EXPECT_NEAR(FRFWLACOS(1. + 1e-15), 0., 1e-12);
  EXPECT_NEAR(FRFWLASIN(-1. - 1e-15), -M_PI / 2., 1e-12);
}

TEST(FFitUtilities, MovesAndWholeSteps)
{
  double from[] = {1., 2., 3.};
  double to[] = {0., 0., 0.};
  EXPECT_EQ(FRFWLMOVE(from, -1, to), 1);
  EXPECT_EQ(to[0], 0.);
  EXPECT_EQ(FRFWLMOVE(from, 2 * sizeof(double), from + 1), 0); // overlapping
  EXPECT_EQ(from[1], 1.);
  EXPECT_EQ(from[2], 2.);

  struct Case
  {
    double lower, upper, step;
    long steps;
  };
  const Case cases[] = {{1., 10., 3., 3},          // 1, 4, 7, 10
                        {1., 10. - 1e-16, 3., 3},  // a hair short still counts
                        {1., 9.9, 3., 2},
                        {2., 2., 1., 0},
                        {0., 5., 0., 0}};          // no step
  for (const Case& test : cases)
  {
    long steps = -1;
    int error = -1;
    FRFWLNSTP(test.lower, test.upper, test.step, steps, error);
    EXPECT_EQ(steps, test.steps) << test.lower << " " << test.upper << " " << test.step;
    EXPECT_EQ(error, 0);
  }
}

TEST(FFitUtilities, SortsRecordsByOneComponent)
{
  std::vector<double> records = {3., 30., 1., 10., 2., 20.};
  FRFWLSORT(records.data(), 2, 3, 1);
  EXPECT_EQ(records, (std::vector<double>{1., 10., 2., 20., 3., 30.}));
  FRFWLSORT(records.data(), 2, 3, 2);
  EXPECT_EQ(records, (std::vector<double>{1., 10., 2., 20., 3., 30.}));
}
