#include "KORMathCoordinateTriple.h"
#include "KORMathLinearX.h"
#include "KORMathPolynomX.h"
#include "KORMathSumXYs.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The coordinates of a cylinder of radius 1.7 in a tilted frame off the origin, as its equations are
// made: trigonometric in u, linear in v.
struct TiltedCylinderCoordinates
{
  explicit TiltedCylinderCoordinates(double iSecondFrequency)
  {
    const double centre[3] = {0.4, -1.2, 2.5};
    const double u[3] = {0.8, 0.36, -0.48}, v[3] = {-0.6, 0.48, -0.64}, w[3] = {0.0, 0.8, 0.6};
    for (int m = 0; m < 3; ++m)
    {
      trigonometric[m] =
        std::make_unique<KORMathTrigonometricX>(1.7 * u[m], 1.7 * v[m], centre[m], m == 1 ? iSecondFrequency : 0.9);
      linear[m] = std::make_unique<KORMathLinearX>(0.0, 2.0 * w[m]);
      sums[m] = std::make_unique<KORMathSumXYs>(trigonometric[m].get(), linear[m].get());
      xyz[m] = sums[m].get();
    }
  }

  std::unique_ptr<KORMathTrigonometricX> trigonometric[3];
  std::unique_ptr<KORMathLinearX> linear[3];
  std::unique_ptr<KORMathSumXYs> sums[3];
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
};

// Every output of the triple for each mask, against each function evaluated alone: bit for bit.
void ExpectSameAsAlone(const KORMathCoordinateTriple& iTriple, const KORMathFunctionXY* const* iXYZ)
{
  for (const long mask : {0x1L, 0x3L, 0x7L})
    for (double u = -7.0; u <= 7.0; u += 0.37)
      for (const double v : {-3.1, 0.0, 0.45, 5.0})
      {
        double together[6][3] = {}, alone[6][3] = {};
        iTriple.Eval(u, v, mask, together[0], together[1], together[2], together[3], together[4], together[5]);
        for (int m = 0; m < 3; ++m)
          iXYZ[m]->Eval(u, v, mask, &alone[0][m], &alone[1][m], &alone[2][m], &alone[3][m], &alone[4][m],
                        &alone[5][m]);
        for (int output = 0; output < 6; ++output)
          for (int m = 0; m < 3; ++m)
            EXPECT_EQ(together[output][m], alone[output][m]) << mask << " " << u << " " << v << " " << output;
      }
}
} // namespace

// A cylinder's coordinates share the angle's cosine and sine; the outputs are those of the functions.
TEST(KORMathCoordinateTriple, SharesTheAngleOfACylinderBitForBit)
{
  TiltedCylinderCoordinates cylinder(0.9);
  const KORMathCoordinateTriple triple(cylinder.xyz);
  EXPECT_TRUE(triple.SharesAngle());
  ExpectSameAsAlone(triple, cylinder.xyz);
}

// Frequencies that differ, or a coordinate of another kind, leave each function on its own.
TEST(KORMathCoordinateTriple, EvaluatesEachFunctionAloneOtherwise)
{
  TiltedCylinderCoordinates unequal(1.1);
  const KORMathCoordinateTriple mixed(unequal.xyz);
  EXPECT_FALSE(mixed.SharesAngle());
  ExpectSameAsAlone(mixed, unequal.xyz);

  TiltedCylinderCoordinates cylinder(0.9);
  const double coefficients[3] = {0.5, -1.0, 0.25};
  KORMathPolynomX quadratic(2, coefficients);
  KORMathSumXYs polynomial(&quadratic, cylinder.linear[2].get());
  const KORMathFunctionXY* xyz[3] = {cylinder.xyz[0], cylinder.xyz[1], &polynomial};
  const KORMathCoordinateTriple other(xyz);
  EXPECT_FALSE(other.SharesAngle());
  ExpectSameAsAlone(other, xyz);
}

// The third derivatives along u from the shared angle are the trigonometric functions' own, and the
// functions of v are the sums' second terms.
TEST(KORMathCoordinateTriple, ThirdDerivativesAlongUAsEachFunction)
{
  TiltedCylinderCoordinates cylinder(0.9);
  const KORMathCoordinateTriple triple(cylinder.xyz);
  ASSERT_TRUE(triple.SharesAngle());
  for (int m = 0; m < 3; ++m)
    EXPECT_EQ(triple.AlongV(m), cylinder.linear[m].get());
  for (double u = -7.0; u <= 7.0; u += 0.37)
  {
    double uuu[3] = {};
    triple.EvalThirdAlongU(u, uuu);
    for (int m = 0; m < 3; ++m)
      EXPECT_NEAR(uuu[m], cylinder.trigonometric[m]->EvalThirdDeriv(u), 1e-13) << u << " " << m;
  }
}
