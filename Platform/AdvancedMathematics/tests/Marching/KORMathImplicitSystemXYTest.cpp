#include "KORMathFunctionXY.h"
#include "KORMathImplicitSystemXY.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// f(x, y) = a x^2 + b y^2 + c y - sin(d x) - e: values only, the partials the base's numerical ones.
class QuadraticXY : public KORMathFunctionXY
{
public:
  QuadraticXY(double a, double b, double c, double d, double e)
    : _a(a), _b(b), _c(c), _d(d), _e(e)
  {
  }
  KORMathFunctionXY* Duplicate() const override { return new QuadraticXY(*this); }
  using KORMathFunctionXY::Eval;
  double Eval(const double& x, const double& y) const override
  {
    return _a * x * x + _b * y * y + _c * y - std::sin(_d * x) - _e;
  }

private:
  double _a, _b, _c, _d, _e;
};

KORMathIntervalND PlaneBox(double x0, double x1, double y0, double y1)
{
  const double mins[] = {x0, y0};
  const double maxs[] = {x1, y1};
  return KORMathIntervalND(2, mins, maxs);
}

TEST(KORMathImplicitSystemXYTest, TracesAClosedEllipseAndABranchToTheBoxFace)
{
  const QuadraticXY ellipse(1.0, 4.0, 0.0, 0.0, 4.0);
  KORMathImplicitSystemXY system(&ellipse);
  EXPECT_TRUE(system.IsAKindOf("KORMathImplicitSystem"));
  const double start[] = {2.0, 0.0};
  const double up[] = {0.0, 1.0};
  KORMathSetOfPointsND points(2);
  ASSERT_EQ(system.Solve(PlaneBox(-3.0, 3.0, -3.0, 3.0), start, up, points), 2);
  ASSERT_GT(points.GetNumberOfPoints(), 8);
  EXPECT_EQ(points.GetPoint(0)[0], 2.0);
  EXPECT_GT(points.GetPoint(1)[1], 0.0);
  for (long k = 0; k < points.GetNumberOfPoints(); ++k)
    EXPECT_NEAR(ellipse.Eval(points.GetPoint(k)[0], points.GetPoint(k)[1]), 0.0, 1e-9) << k;

  // s = sin(t) from t = 0 to the face t = 3.
  const QuadraticXY sine(0.0, 0.0, 1.0, 1.0, 0.0);
  KORMathImplicitSystemXY branch(&sine);
  const double origin[] = {0.0, 0.0};
  const double along[] = {std::sqrt(0.5), std::sqrt(0.5)};
  ASSERT_EQ(branch.Solve(PlaneBox(0.0, 3.0, -2.0, 2.0), origin, along, points), 1);
  const double* last = points.GetPoint(points.GetNumberOfPoints() - 1);
  EXPECT_NEAR(last[0], 3.0, 1e-12);
  EXPECT_NEAR(last[1], std::sin(3.0), 1e-9);
  for (long k = 1; k < points.GetNumberOfPoints(); ++k)
    EXPECT_GT(points.GetPoint(k)[0], points.GetPoint(k - 1)[0]);
}
} // namespace
