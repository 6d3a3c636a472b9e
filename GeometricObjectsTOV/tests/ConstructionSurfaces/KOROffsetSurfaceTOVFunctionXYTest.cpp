#include "Support/KORSurfaceTestSupport.h"

#include "KORMathIntervalND.h"
#include "KORMathVector.h"
#include "ConstructionSurfaces/KOROffsetSurfaceTOVFunctionXY.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The patch (u, v, 0.1 u^2 + 0.2 u v - 0.05 v^2) and its offset by d, coordinate by coordinate.
class KOROffsetFunctionTest : public ::testing::Test
{
protected:
  KOROffsetFunctionTest()
    : _x(KORTestQuadratic(0.0, 1.0, 0.0)), _y(KORTestQuadratic(0.0, 0.0, 1.0)),
      _z(KORTestQuadratic(0.0, 0.0, 0.0, 0.1, 0.2, -0.05))
  {
  }

  std::unique_ptr<KOROffsetSurfaceTOVFunctionXY> Offset(long iCoordinate, double iOffset) const
  {
    return std::make_unique<KOROffsetSurfaceTOVFunctionXY>(&_x, &_y, &_z, iOffset, iCoordinate, 0.5, 0.5);
  }

  // Coordinate k of S + d N in closed form.
  static double Expected(long iCoordinate, double iU, double iV, double iOffset)
  {
    const double zu = 0.2 * iU + 0.2 * iV;
    const double zv = 0.2 * iU - 0.1 * iV;
    const double norm = std::sqrt(zu * zu + zv * zv + 1.0);
    const double base[3] = {iU, iV, 0.1 * iU * iU + 0.2 * iU * iV - 0.05 * iV * iV};
    const double normal[3] = {-zu / norm, -zv / norm, 1.0 / norm};
    return base[iCoordinate] + iOffset * normal[iCoordinate];
  }

  KORMathPolynomXY _x;
  KORMathPolynomXY _y;
  KORMathPolynomXY _z;
};

const std::vector<std::pair<double, double>> kOffsetFunctionSamples = {{0.1, 0.2}, {0.5, 0.5}, {0.9, 0.3}, {0.0, 1.0}};
} // namespace

TEST_F(KOROffsetFunctionTest, ValuesAndDerivativesAreThoseOfTheOffsetPoint)
{
  const double h = 1e-5;
  for (long k = 0; k < 3; ++k)
    for (double d : {0.0, 0.7, -1.3})
    {
      const auto f = Offset(k, d);
      for (const auto& [u, v] : kOffsetFunctionSamples)
      {
        EXPECT_NEAR(f->Eval(u, v), Expected(k, u, v, d), 1e-14) << k << " " << d;
        // Derivatives against central differences of the closed form.
        const double du = (Expected(k, u + h, v, d) - Expected(k, u - h, v, d)) / (2.0 * h);
        const double dv = (Expected(k, u, v + h, d) - Expected(k, u, v - h, d)) / (2.0 * h);
        EXPECT_NEAR(f->EvalFirstDerivX(u, v), du, 1e-8);
        EXPECT_NEAR(f->EvalFirstDerivY(u, v), dv, 1e-8);
        const double duu = (f->EvalFirstDerivX(u + h, v) - f->EvalFirstDerivX(u - h, v)) / (2.0 * h);
        const double duv = (f->EvalFirstDerivX(u, v + h) - f->EvalFirstDerivX(u, v - h)) / (2.0 * h);
        const double dvv = (f->EvalFirstDerivY(u, v + h) - f->EvalFirstDerivY(u, v - h)) / (2.0 * h);
        EXPECT_NEAR(f->EvalSecondDerivX2(u, v), duu, 1e-7);
        EXPECT_NEAR(f->EvalSecondDerivXY(u, v), duv, 1e-7);
        EXPECT_NEAR(f->EvalSecondDerivY2(u, v), dvv, 1e-7);
        // The masked form answers the same in one pass.
        double all[6] = {};
        f->Eval(u, v, 7, &all[0], &all[1], &all[2], &all[3], &all[4], &all[5]);
        EXPECT_EQ(all[0], f->Eval(u, v));
        EXPECT_EQ(all[1], f->EvalFirstDerivX(u, v));
        EXPECT_EQ(all[5], f->EvalSecondDerivY2(u, v));
      }
    }
}

TEST_F(KOROffsetFunctionTest, AFlatPatchIsMovedRigidly)
{
  // The plane (u, v, u + v): constant normal (-1, -1, 1) / sqrt 3.
  const KORMathPolynomXY z = KORTestQuadratic(0.0, 1.0, 1.0);
  for (long k = 0; k < 3; ++k)
  {
    KOROffsetSurfaceTOVFunctionXY f(&_x, &_y, &z, 2.0, k, 0.5, 0.5);
    const KORMathPolynomXY* s[3] = {&_x, &_y, &z};
    const double shift = 2.0 * (k == 2 ? 1.0 : -1.0) / std::sqrt(3.0);
    for (const auto& [u, v] : kOffsetFunctionSamples)
    {
      EXPECT_NEAR(f.Eval(u, v), s[k]->Eval(u, v) + shift, 1e-14);
      EXPECT_NEAR(f.EvalFirstDerivX(u, v), s[k]->EvalFirstDerivX(u, v), 1e-14);
      EXPECT_NEAR(f.EvalFirstDerivY(u, v), s[k]->EvalFirstDerivY(u, v), 1e-14);
      EXPECT_NEAR(f.EvalSecondDerivXY(u, v), 0.0, 1e-14);
    }
  }
}

TEST_F(KOROffsetFunctionTest, TheIntervalImageHoldsTheValuesAndStaysFiniteWhereTheNormalVanishes)
{
  const KORMathInterval u(0.0, 1.0);
  const KORMathInterval v(0.0, 1.0);
  for (long k = 0; k < 3; ++k)
  {
    const auto f = Offset(k, 0.8);
    const KORMathInterval image = f->Eval(u, v);
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 10; ++j)
        EXPECT_TRUE(image.IsContaining(f->Eval(0.1 * i, 0.1 * j))) << k << " " << i << " " << j;
  }
  // (u v, v, 0): Su ^ Sv vanishes along v = 0.
  const KORMathPolynomXY uv = [] {
    const double coefficients[4] = {0.0, 0.0, 0.0, 1.0};
    return KORMathPolynomXY(1, 1, coefficients);
  }();
  const KORMathPolynomXY zero = KORTestQuadratic(0.0, 0.0, 0.0);
  for (long k = 0; k < 3; ++k)
  {
    KOROffsetSurfaceTOVFunctionXY f(&uv, &_y, &zero, 0.5, k, 0.5, 0.5);
    const KORMathInterval image = f.Eval(u, v);
    EXPECT_TRUE(std::isfinite(image.GetLow()) && std::isfinite(image.GetHigh())) << k;
    EXPECT_LE(image.Width(), 1.0 + 1.0 + 1e-9) << "the normal term is bounded by d";
  }
}

TEST_F(KOROffsetFunctionTest, OptionsNamesAndCopies)
{
  const auto f = Offset(2, 0.5);
  EXPECT_STREQ(f->IsA(), "KOROffsetSurfaceTOVFunctionXY");
  EXPECT_TRUE(f->IsAKindOf("KOROffsetSurfaceTOVFunctionXY"));
  EXPECT_TRUE(f->IsAKindOf("KORMathFunctionXY"));
  EXPECT_TRUE(f->IsOption(7));
  EXPECT_TRUE(f->IsOption(0));
  EXPECT_FALSE(f->IsOption(8));
  EXPECT_FALSE(f->IsOption(0x10));

  // The deep copy owns its functions and outlives the originals; the plain copy shares them.
  std::unique_ptr<KORMathFunctionXY> deep;
  double expected = 0.0;
  {
    KORMathPolynomXY x = _x;
    KORMathPolynomXY y = _y;
    KORMathPolynomXY z = _z;
    KOROffsetSurfaceTOVFunctionXY local(&x, &y, &z, 0.5, 2, 0.5, 0.5);
    std::unique_ptr<KORMathFunctionXY> shallow(local.Duplicate());
    EXPECT_FALSE(static_cast<KOROffsetSurfaceTOVFunctionXY*>(shallow.get())->OwnsCoordinates());
    EXPECT_EQ(shallow->Eval(0.3, 0.4), local.Eval(0.3, 0.4));
    deep.reset(local.DeepDuplicate());
    expected = local.EvalFirstDerivY(0.3, 0.4);
  }
  EXPECT_TRUE(static_cast<KOROffsetSurfaceTOVFunctionXY*>(deep.get())->OwnsCoordinates());
  EXPECT_EQ(deep->EvalFirstDerivY(0.3, 0.4), expected);
}

TEST_F(KOROffsetFunctionTest, GridsAgreeWithThePointForms)
{
  const double mins[2] = {0.0, 0.25};
  const double maxs[2] = {1.0, 0.75};
  const KORMathIntervalND box(2, mins, maxs);
  // Small grids stay on the stack, larger ones do not; second derivatives go to the base's form.
  for (const auto& counts : std::vector<std::vector<long>>{{3, 2}, {1, 4}, {5, 4}})
  {
    const auto f = Offset(1, -0.6);
    const long n = counts[0] * counts[1];
    for (long mask : {1L, 3L, 7L})
    {
      std::vector<double> values(static_cast<std::size_t>(6 * n), 0.0);
      double* out[6];
      for (int s = 0; s < 6; ++s)
        out[s] = values.data() + s * n;
      f->Eval(box, counts.data(), mask, out[0], out[1], out[2], out[3], out[4], out[5]);
      for (long i = 0; i < counts[0]; ++i)
        for (long j = 0; j < counts[1]; ++j)
        {
          const double u = counts[0] < 2 ? 0.0 : 0.0 + static_cast<double>(i) / static_cast<double>(counts[0] - 1);
          const double v = counts[1] < 2 ? 0.25 : 0.25 + 0.5 * static_cast<double>(j) / static_cast<double>(counts[1] - 1);
          const long node = i * counts[1] + j;
          EXPECT_NEAR(out[0][node], f->Eval(u, v), 1e-13) << mask;
          if (mask & 2)
          {
            EXPECT_NEAR(out[1][node], f->EvalFirstDerivX(u, v), 1e-12);
            EXPECT_NEAR(out[2][node], f->EvalFirstDerivY(u, v), 1e-12);
          }
          if (mask & 4)
          {
            EXPECT_NEAR(out[3][node], f->EvalSecondDerivX2(u, v), 1e-12);
          }
        }
    }
  }
}
