#include "KORMathFunctionX.h"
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
TEST(KORMathCompositionSharedAngle, GivesTheValuesOfTheFunctionsAlone)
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
