#include "DSGaussLegendre.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DSGaussLegendre, EveryRuleIntegratesMonomialsToItsDegree)
{
  for (int n = 1; n <= DS_GAUSS_MAX_POINTS; ++n)
  {
    const double* x = DS_gauss_abscissae(n);
    const double* w = DS_gauss_weights(n);
    ASSERT_TRUE(x && w);
    double weightSum = 0.0;
    for (int i = 0; i < n; ++i)
    {
      weightSum += w[i];
      EXPECT_GT(w[i], 0.0);
      if (i > 0)
      {
        EXPECT_LT(x[i - 1], x[i]) << "n " << n;
      }
    }
    EXPECT_NEAR(weightSum, 2.0, 1e-14) << "n " << n;
    for (int k = 0; k <= 2 * n - 1; ++k)
    {
      long double sum = 0.0L;
      for (int i = 0; i < n; ++i)
        sum += static_cast<long double>(w[i]) * std::pow(static_cast<long double>(x[i]), k);
      if (k % 2 == 1)
        EXPECT_NEAR(static_cast<double>(sum), 0.0, 1e-15) << "n " << n << " k " << k;
      else
      {
        const double truth = 2.0 / (k + 1);
        EXPECT_NEAR(static_cast<double>(sum), truth, 1e-14 * truth) << "n " << n << " k " << k;
      }
    }
  }
  EXPECT_EQ(DS_gauss_abscissae(0), nullptr);
  EXPECT_EQ(DS_gauss_weights(41), nullptr);
}

TEST(DSGaussLegendre, PointsOfABox)
{
  EXPECT_EQ(DS_gauss_count(79), 40);
  EXPECT_EQ(DS_gauss_count(4), 3);
  // 2-D: n*n points, u block then v block, point i*n + j = (u_i, v_j); the rule integrates u^2 v^3 exactly.
  const double min[3] = {-1.5, 2.0, 0.25};
  const double max[3] = {0.5, 3.0, 1.0};
  double out[3 * 27];
  ASSERT_EQ(DS_gauss_points(2, 4, min, max, out), 3);
  const double* w = DS_gauss_weights(3);
  const double* xi = DS_gauss_abscissae(3);
  double integral = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const double u = out[i * 3 + j];
      const double v = out[9 + i * 3 + j];
      EXPECT_DOUBLE_EQ(u, -0.5 + xi[i]);
      EXPECT_DOUBLE_EQ(v, 2.5 + 0.5 * xi[j]);
      integral += w[i] * w[j] * 0.5 * u * u * v * v * v;
    }
  const double truth = (0.125 + 3.375) / 3.0 * (81.0 - 16.0) / 4.0;
  EXPECT_NEAR(integral, truth, 1e-13 * truth);
  // 3-D: point (i*n + j)*n + k.
  ASSERT_EQ(DS_gauss_points(3, 5, min, max, out), 3);
  EXPECT_DOUBLE_EQ(out[(2 * 3 + 0) * 3 + 1], -0.5 + xi[2]);
  EXPECT_DOUBLE_EQ(out[27 + (2 * 3 + 0) * 3 + 1], 2.5 + 0.5 * xi[0]);
  EXPECT_DOUBLE_EQ(out[54 + (2 * 3 + 0) * 3 + 1], 0.625 + 0.375 * xi[1]);
  // Beyond the tables or an unknown dim: nothing written.
  out[0] = 42.0;
  DS_gauss_points(1, 81, min, max, out);
  DS_gauss_points(4, 3, min, max, out);
  EXPECT_EQ(out[0], 42.0);
}
