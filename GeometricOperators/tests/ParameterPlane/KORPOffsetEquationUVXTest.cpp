#include "KORPOffsetEquationUVX.h"

#include "KORMathPolynomX.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The offsets of a circle of radius R run at unit speed are circles of radius R - r (to the left) and
// R + r: u = (R -+ r) cos(t / R), v = (R -+ r) sin(t / R).
TEST(KORPOffsetEquationUVXTest, OffsetsOfACircleAreCircles)
{
  const double R = 2.0, r = 0.5;
  const KORMathTrigonometricX u(R, 0.0, 0.0, 1.0 / R);
  const KORMathTrigonometricX v(0.0, R, 0.0, 1.0 / R);
  for (const double side : {1.0, -1.0})
  {
    const double radius = R - side * r;
    const KORPOffsetEquationUVX offsetU(&u, &v, -side * r);
    const KORPOffsetEquationUVX offsetV(&v, &u, side * r);
    for (double t = -3.0; t <= 3.0; t += 0.75)
    {
      const double c = std::cos(t / R), s = std::sin(t / R);
      EXPECT_NEAR(offsetU.Eval(t), radius * c, 1e-12);
      EXPECT_NEAR(offsetV.Eval(t), radius * s, 1e-12);
      double f = 0.0, d1 = 0.0;
      offsetU.Eval(t, 0x3, &f, &d1, nullptr);
      EXPECT_NEAR(f, radius * c, 1e-12);
      EXPECT_NEAR(d1, -radius / R * s, 1e-12);
      EXPECT_NEAR(offsetV.EvalFirstDeriv(t), radius / R * c, 1e-12);
      EXPECT_NEAR(offsetU.EvalSecondDeriv(t), -radius / (R * R) * c, 1e-6);
      const KORMathInterval piece(t, t + 0.3);
      for (double w : {t, t + 0.1, t + 0.3})
      {
        EXPECT_TRUE(offsetU.Eval(piece).IsContaining(offsetU.Eval(w), 1e-12));
        EXPECT_TRUE(offsetU.EvalFirstDeriv(piece).IsContaining(offsetU.EvalFirstDeriv(w), 1e-12));
      }
    }
  }
}

// At a cusp the direction is anything: the value encloses A + k [-1, 1], the derivative is unbounded.
TEST(KORPOffsetEquationUVXTest, WhereTheCurveStops)
{
  const double square[3] = {0.0, 0.0, 1.0};
  const double cube[4] = {0.0, 0.0, 0.0, 1.0};
  auto* u = new KORMathPolynomX(2, square);
  auto* v = new KORMathPolynomX(3, cube);
  const KORPOffsetEquationUVX offset(u, v, 0.25);
  const KORMathInterval around(-0.5, 0.5);
  const KORMathInterval value = offset.Eval(around);
  EXPECT_LE(value.GetLow(), -0.25);
  EXPECT_GE(value.GetHigh(), 0.25 + 0.25);
  const KORMathInterval slope = offset.EvalFirstDeriv(around);
  EXPECT_TRUE(slope.IsContaining(-1e6) && slope.IsContaining(1e6));
  // Away from the cusp the split halves still give a finite enclosure.
  const KORMathInterval away = offset.EvalFirstDeriv(KORMathInterval(0.2, 0.6));
  EXPECT_TRUE(away.IsContaining(offset.EvalFirstDeriv(0.4), 1e-12));
  EXPECT_LT(away.Width(), 100.0);
  // The deep copy outlives the functions it was made from.
  const std::unique_ptr<KORMathFunctionX> copy(offset.DeepDuplicate());
  const double expected = offset.Eval(0.3);
  delete u;
  delete v;
  EXPECT_DOUBLE_EQ(copy->Eval(0.3), expected);
  EXPECT_STREQ(copy->IsA(), "KORPOffsetEquationUVX");
}

TEST(KORPOffsetEquationUVXTest, OptionsServed)
{
  const double line[2] = {1.0, 2.0};
  const KORMathPolynomX u(1, line), v(1, line);
  const KORPOffsetEquationUVX offset(&u, &v, 1.0);
  for (long mask : {0x1L, 0x2L, 0x3L, 0x10L, 0x20L, 0x33L})
    EXPECT_TRUE(offset.IsOption(mask)) << mask;
  for (long mask : {0x4L, 0x8L, 0x40L, 0x7L})
    EXPECT_FALSE(offset.IsOption(mask)) << mask;
  EXPECT_TRUE(offset.IsAKindOf("KORMathFunctionX"));
}
