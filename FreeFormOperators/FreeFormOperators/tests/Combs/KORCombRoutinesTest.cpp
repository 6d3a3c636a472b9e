#include "Combs/KORCombRoutines.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"
#include "Support/KORFrFTestStrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// sum_k C(n, k) t^k (1 - t)^(n - k) b_k for the coordinate c of coefficients iStride apart.
double CombRoutineBernsteinValue(const double* iCoefficients, long iDegree, long iStride, long iCoordinate, double iT)
{
  double value = 0.0;
  double binomial = 1.0;
  for (long k = 0; k <= iDegree; ++k)
  {
    value += binomial * std::pow(iT, k) * std::pow(1.0 - iT, iDegree - k) * iCoefficients[k * iStride + iCoordinate];
    binomial = binomial * static_cast<double>(iDegree - k) / static_cast<double>(k + 1);
  }
  return value;
}
} // namespace

TEST(KORCombRoutines, BernsteinProductsEvaluateAsTheProductOfTheEvaluations)
{
  // P of degree 2 every other value; Q of degree 3 in three coordinates, four values apart.
  const double p[] = {0.7, -9, -1.3, -9, 2.1};
  const double q[] = {1, 2, -1, -9, 0.5, -0.4, 3, -9, -2, 1.5, 0.25, -9, 0.75, -1, 2, -9};
  for (const double scale : {1.0, 1e-3, 7.0, 0.0, std::numeric_limits<double>::quiet_NaN()})
  {
    std::vector<double> r(3 * 6, 0.0);
    if (scale == 1.0)
      BernsteinProduct(3, 2, 2, p, 3, 4, q, 3, r.data());
    else
      ScaledBernsteinProduct(3, 2, 2, p, 3, 4, q, 3, r.data(), scale);
    for (const double t : {0.0, 0.13, 0.5, 0.77, 1.0})
      for (long c = 0; c < 3; ++c)
        EXPECT_NEAR(CombRoutineBernsteinValue(r.data(), 5, 3, c, t),
                    CombRoutineBernsteinValue(p, 2, 2, 0, t) * CombRoutineBernsteinValue(q, 3, 4, c, t), 1e-12)
            << scale << " " << t;
  }
}

TEST(KORCombRoutines, CrossTangentFlipsCountTheSegmentsWhereTheCombFolds)
{
  const std::vector<KORMathPoint> border = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  // Cross vectors leaning along the border the other way at each pole still point to the same side.
  const std::vector<KORMathPoint> leaning = {{0.5, 1, 0}, {0.5, 1, 0}, {0.5, 1, 0}, {-5.5, 1, 0}, {9, 1, 0}};
  EXPECT_EQ(CountCrossTangentFlips(KORFrFTestStrip(border, leaning)), 0);
  // A strip whose inner row crosses over the border once, then back.
  const std::vector<KORMathPoint> folded = {{0, 1, 0}, {1, 1, 0}, {2, -1, 0}, {3, -1, 0}, {4, 1, 0}};
  EXPECT_EQ(CountCrossTangentFlips(KORFrFTestStrip(border, folded)), 2);
  KORMathSetOfPoints single(3);
  for (long j = 0; j < 3; ++j)
    single.SetPoint(KORMathPoint(j, 0, 0), j);
  EXPECT_EQ(CountCrossTangentFlips(KORFrFNurbsMultiForm(&single, 3, 1)), 0);
}

TEST(KORCombRoutines, DecomposeOnTwoVectorsSolvesTheLeastSquaresAndRefusesParallelVectors)
{
  const KORMathVector u(1, 0, 0), v(1, 1, 0);
  // The part of W out of the plane of U and V is left over.
  const KORMathVector w = 2.0 * u - 3.0 * v + KORMathVector(0, 0, 5);
  KORMathVector out(9, 9, 9);
  ASSERT_EQ(DecomposeOnTwoVectors(u, v, w, out), 0);
  EXPECT_NEAR(out.GetX(), 0.0, 1e-15);
  EXPECT_NEAR(out.GetY(), 2.0, 1e-14);
  EXPECT_NEAR(out.GetZ(), -3.0, 1e-14);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const KORMathVector refused[][2] = {{u, -2.0 * u}, {u, u + KORMathVector(0, 1e-7, 0)}, {u, KORMathVector(nan, 1, 0)}};
  for (const auto& pair : refused)
  {
    out = KORMathVector(9, 9, 9);
    EXPECT_EQ(DecomposeOnTwoVectors(pair[0], pair[1], w, out), 1);
    EXPECT_EQ(out, KORMathVector(9, 9, 9));
  }
}
