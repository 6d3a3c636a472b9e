#include "KORMathFunctionX.h"
#include "KORMathLinearX.h"
#include "KORMathSquareDistXYs.h"
#include "KORMathTestQuadric.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The same function, evaluated alone: not recognised as a trigonometric one by the composition.
class ForwardingX : public KORMathFunctionX
{
public:
  explicit ForwardingX(const KORMathFunctionX& iInner) : _inner(iInner) {}
  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override
  {
    _inner.Eval(iT, iMask, oF, oD1, oD2);
  }
  double Eval(const double& iT) const override { return _inner.Eval(iT); }
  double EvalFirstDeriv(const double& iT) const override { return _inner.EvalFirstDeriv(iT); }
  double EvalSecondDeriv(const double& iT) const override { return _inner.EvalSecondDeriv(iT); }
  double EvalThirdDeriv(const double& iT) const override { return _inner.EvalThirdDeriv(iT); }
  KORMathFunctionX* Duplicate() const override { return new ForwardingX(_inner); }

private:
  const KORMathFunctionX& _inner;
};
} // namespace

// A circle's three coordinates share one cosine and sine in the composition: every value and
// derivative is bit for bit what the functions give one by one, for a tilted circle off the origin and
// for coordinates of different frequencies (not shared).
TEST(KORMathSharedAngle, CompositionGivesTheValuesOfTheFunctionsAlone)
{
  const KORMathTestQuadric quadric;
  struct Case
  {
    const char* name;
    KORMathTrigonometricX xyz[3];
  };
  const Case cases[] = {
    {"tilted circle", {{0.83, -1.21, 3.7, 1.3}, {0.44, 0.91, -2.9, 1.3}, {-1.07, 0.12, 0.61, 1.3}}},
    {"negative frequency", {{2.5, 0.0, 0.0, -0.5}, {0.0, 2.5, 0.0, -0.5}, {0.0, 0.0, 1.0, -0.5}}},
    {"different frequencies", {{1.0, 0.5, 0.2, 1.0}, {0.3, -1.0, 0.0, 2.0}, {0.0, 1.0, -0.4, 1.0}}},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    const ForwardingX alone[3] = {ForwardingX(test.xyz[0]), ForwardingX(test.xyz[1]), ForwardingX(test.xyz[2])};
    const std::unique_ptr<KORMathFunctionX> shared(
      quadric.CreateCompositionX(&test.xyz[0], &test.xyz[1], &test.xyz[2]));
    const std::unique_ptr<KORMathFunctionX> reference(quadric.CreateCompositionX(&alone[0], &alone[1], &alone[2]));
    ASSERT_TRUE(shared && reference);
    for (int k = 0; k <= 400; ++k)
    {
      const double t = -7.0 + 0.035 * k;
      double f[2] = {}, d1[2] = {}, d2[2] = {};
      shared->Eval(t, KORMathFunctionX::OptionAll, &f[0], &d1[0], &d2[0]);
      reference->Eval(t, KORMathFunctionX::OptionAll, &f[1], &d1[1], &d2[1]);
      ASSERT_EQ(f[0], f[1]) << t;
      ASSERT_EQ(d1[0], d1[1]) << t;
      ASSERT_EQ(d2[0], d2[1]) << t;
      ASSERT_EQ(shared->Eval(t), reference->Eval(t)) << t;
      ASSERT_EQ(shared->EvalFirstDeriv(t), reference->EvalFirstDeriv(t)) << t;
      // Against the closed form of the quadric along the coordinates, in long double.
      const long double truth =
        KORMathTestQuadric::Truth(test.xyz[0].Eval(t), test.xyz[1].Eval(t), test.xyz[2].Eval(t));
      EXPECT_NEAR(static_cast<double>(truth), f[0], 1e-12 * (1.0 + std::fabs(f[0])));
    }
  }
}

// The squared distance between two curves shares each circle's cosine and sine: its value and partials
// are bit for bit those of the same curves evaluated coordinate by coordinate, for two circles in
// tilted planes and for a circle and a line.
TEST(KORMathSharedAngle, SquaredDistanceOfCurvesGivesTheValuesOfTheFunctionsAlone)
{
  const KORMathTrigonometricX circle1[3] = {
    {0.83, -1.21, 3.7, 1.3}, {0.44, 0.91, -2.9, 1.3}, {-1.07, 0.12, 0.61, 1.3}};
  const KORMathTrigonometricX circle2[3] = {
    {2.0, 0.5, 0.3, -0.7}, {-0.4, 1.6, -2.0, -0.7}, {1.1, -0.2, 1.4, -0.7}};
  const KORMathLinearX line[3] = {KORMathLinearX(0.3, 1.0), KORMathLinearX(-0.8, -2.5), KORMathLinearX(0.5, 0.4)};
  struct Case
  {
    const char* name;
    const KORMathFunctionX* first[3];
    const KORMathFunctionX* second[3];
  };
  const Case cases[] = {
    {"two circles", {&circle1[0], &circle1[1], &circle1[2]}, {&circle2[0], &circle2[1], &circle2[2]}},
    {"a line and a circle", {&line[0], &line[1], &line[2]}, {&circle2[0], &circle2[1], &circle2[2]}},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    const ForwardingX first[3] = {ForwardingX(*test.first[0]), ForwardingX(*test.first[1]),
                                  ForwardingX(*test.first[2])};
    const ForwardingX second[3] = {ForwardingX(*test.second[0]), ForwardingX(*test.second[1]),
                                   ForwardingX(*test.second[2])};
    const KORMathFunctionX* const alone1[3] = {&first[0], &first[1], &first[2]};
    const KORMathFunctionX* const alone2[3] = {&second[0], &second[1], &second[2]};
    const KORMathSquareDistXYs shared(3, test.first, test.second);
    const KORMathSquareDistXYs reference(3, alone1, alone2);
    for (int i = 0; i <= 30; ++i)
      for (int j = 0; j <= 30; ++j)
      {
        const double x = -4.0 + 0.27 * i;
        const double y = -3.0 + 0.21 * j;
        double a[6] = {};
        double b[6] = {};
        shared.Eval(x, y, KORMathFunctionXY::OptionAll, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
        reference.Eval(x, y, KORMathFunctionXY::OptionAll, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]);
        for (int k = 0; k < 6; ++k)
          ASSERT_EQ(a[k], b[k]) << x << " " << y << " " << k;
        ASSERT_EQ(shared.EvalThirdDerivX3(x, y), reference.EvalThirdDerivX3(x, y));
        // Against the distance of the two points.
        double squared = 0.0;
        for (int c = 0; c < 3; ++c)
        {
          const double gap = test.first[c]->Eval(x) - test.second[c]->Eval(y);
          squared += gap * gap;
        }
        EXPECT_NEAR(a[0], squared, 1e-12 * (1.0 + squared));
      }
  }
}
