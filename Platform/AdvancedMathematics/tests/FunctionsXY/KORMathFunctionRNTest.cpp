#include "KORMathIntervalND.h"
#include "KORMathLinearRN.h"
#include "KORMathLinearX.h"
#include "KORMathLinearXY.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomXY.h"
#include "KORMathTestQuadric.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
using OwnedX = std::unique_ptr<KORMathFunctionX>;
using OwnedXY = std::unique_ptr<KORMathFunctionXY>;
using Curve = std::function<long double(long double)>;

// The k-th derivative of a closed form by central differences in extended precision.
long double RecursiveDerivative(const Curve& iF, long double iT, int iOrder)
{
  if (iOrder == 0)
    return iF(iT);
  const long double h = 1e-3L;
  const auto at = [&](long double iStep) { return RecursiveDerivative(iF, iT + iStep, iOrder - 1); };
  return (at(-2 * h) - 8 * at(-h) + 8 * at(h) - at(2 * h)) / (12 * h);
}

// A function of two variables that cannot be copied.
class Uncopiable : public KORMathFunctionRN
{
public:
  Uncopiable()
    : KORMathFunctionRN(2)
  {
  }
  using KORMathFunctionRN::Eval;
  double Eval(const double* x) const override { return x[0] * x[1]; }
};
} // namespace

TEST(KORMathFunctionRN, LinearFunctionIsExact)
{
  const double normal[] = {1.0, -2.0, 0.5};
  const KORMathLinearRN plane(3, normal, 4.0);
  EXPECT_TRUE(plane.IsAKindOf("KORMathFunctionRN"));
  EXPECT_TRUE(plane.IsOption(0xff));
  const double x[] = {2.0, 1.0, -4.0};
  double f = 0.0, gradient[3] = {}, hessian[9];
  std::fill(std::begin(hessian), std::end(hessian), 9.0);
  plane.Eval(x, 7, &f, gradient, hessian);
  EXPECT_EQ(f, 2.0 - 2.0 - 2.0 + 4.0);
  EXPECT_EQ(gradient[1], -2.0);
  for (double h : hessian)
    EXPECT_EQ(h, 0.0);
  const double mins[] = {0.0, -1.0, 2.0}, maxs[] = {1.0, 1.0, 3.0};
  const KORMathInterval range = plane.Eval(KORMathIntervalND(3, mins, maxs));
  EXPECT_NEAR(range.GetLow(), 0.0 - 2.0 + 1.0 + 4.0, 1e-15);
  EXPECT_NEAR(range.GetHigh(), 1.0 + 2.0 + 1.5 + 4.0, 1e-15);
  const std::unique_ptr<KORMathFunctionRN> copy(plane.Duplicate());
  EXPECT_EQ(copy->Eval(x), f);
}

TEST(KORMathFunctionRN, NumericalPartialsMatchTheClosedForms)
{
  const KORMathTestQuadric exact;
  const KORMathTestQuadric numerical(true);
  EXPECT_TRUE(numerical.IsOption(0xf));
  EXPECT_FALSE(numerical.IsOption(0x10));
  const double x[] = {0.7, -1.2, 0.4};
  double gradient[3], hessian[9];
  numerical.Eval(x, 6, nullptr, gradient, hessian);
  for (long i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(gradient[i], exact.EvalFirstDeriv(i, x), 1e-9) << i;
    for (long j = 0; j < 3; ++j)
    {
      EXPECT_NEAR(hessian[i * 3 + j], exact.EvalSecondDeriv(i, j, x), 1e-7) << i << ", " << j;
      EXPECT_EQ(hessian[i * 3 + j], hessian[j * 3 + i]);
      for (long k = 0; k < 3; ++k)
        EXPECT_NEAR(numerical.EvalThirdDeriv(i, j, k, x), exact.EvalThirdDeriv(i, j, k, x), 2e-4);
    }
  }
}

TEST(KORMathFunctionRN, CompositionsAlongCurvesAndPatches)
{
  // F(X(t), Y(t), Z(t)) with F = a^2 + b c + c^3 and X = 1 + 2 t, Y = cos t, Z = t^2 - 0.5.
  const KORMathTestQuadric quadric;
  const KORMathLinearX x(1.0, 2.0);
  const KORMathTrigonometricX y(1.0, 0.0, 0.0, 1.0);
  const double parabola[] = {-0.5, 0.0, 1.0};
  const KORMathPolynomX z(2, parabola);
  const OwnedX g(quadric.CreateCompositionX(&x, &y, &z));
  ASSERT_TRUE(g);
  const Curve truth = [](long double t) { return KORMathTestQuadric::Truth(1 + 2 * t, std::cos(t), t * t - 0.5L); };
  for (double t : {-0.8, 0.3, 1.4})
  {
    EXPECT_NEAR(g->Eval(t), static_cast<double>(truth(t)), 1e-13) << t;
    EXPECT_NEAR(g->EvalFirstDeriv(t), static_cast<double>(RecursiveDerivative(truth, t, 1)), 1e-9) << t;
    EXPECT_NEAR(g->EvalSecondDeriv(t), static_cast<double>(RecursiveDerivative(truth, t, 2)), 1e-7) << t;
    EXPECT_NEAR(g->EvalThirdDeriv(t), static_cast<double>(RecursiveDerivative(truth, t, 3)), 1e-5) << t;
  }
  // Interval forms enclose samples of the value and of the derivatives.
  const KORMathInterval domain(-0.5, 1.2);
  const KORMathInterval value = g->Eval(domain), first = g->EvalFirstDeriv(domain), second = g->EvalSecondDeriv(domain);
  EXPECT_TRUE(g->IsOption(0x70));
  for (int i = 0; i <= 200; ++i)
  {
    const double t = domain.GetLow() + domain.Width() * i / 200.0;
    EXPECT_TRUE(value.IsContaining(static_cast<double>(truth(t)), 1e-13)) << t;
    EXPECT_TRUE(first.IsContaining(g->EvalFirstDeriv(t), 1e-12)) << t;
    EXPECT_TRUE(second.IsContaining(g->EvalSecondDeriv(t), 1e-12)) << t;
  }

  // A function of two variables along two curves: P(f(t), g(t)) with P = 1 + x y^2.
  const double p[] = {1.0, 0.0, 0.0, 0.0, 0.0, 1.0};
  const KORMathPolynomXY outer(1, 2, p);
  const OwnedX h(outer.CreateCompositionX(&x, &y));
  const Curve alongCurves = [](long double t) { return 1 + (1 + 2 * t) * std::cos(t) * std::cos(t); };
  for (double t : {-0.8, 0.3, 1.4})
  {
    EXPECT_NEAR(h->Eval(t), static_cast<double>(alongCurves(t)), 1e-13) << t;
    EXPECT_NEAR(h->EvalSecondDeriv(t), static_cast<double>(RecursiveDerivative(alongCurves, t, 2)), 1e-7) << t;
    EXPECT_NEAR(h->EvalThirdDeriv(t), static_cast<double>(RecursiveDerivative(alongCurves, t, 3)), 1e-5) << t;
  }

  // The three-function forms need three variables; the array forms take any dimension.
  const Uncopiable product;
  EXPECT_EQ(product.CreateCompositionX(&x, &y, &z), nullptr);
  EXPECT_EQ(product.CreateCompositionXY(&outer, &outer, &outer), nullptr);
  const KORMathFunctionX* pair[] = {&x, &z};
  const OwnedX onPair(product.CreateCompositionX(pair));
  EXPECT_DOUBLE_EQ(onPair->Eval(2.0), 5.0 * 3.5);
  // A deep copy needs a copy of F: none for a function that cannot be copied; otherwise it owns its
  // copies and outlives the originals.
  EXPECT_EQ(onPair->DeepDuplicate(), nullptr);
  OwnedX deep;
  {
    const KORMathLinearXY a(1.0, 0.0, 0.0), b(0.0, 1.0, 0.0), c(1.0, 1.0, 0.0);
    const OwnedXY onPatch(quadric.CreateCompositionXY(&a, &b, &c));
    const OwnedX isopar(onPatch->CreateIsoparX(0.5));
    deep.reset(isopar->DeepDuplicate());
  }
  EXPECT_NEAR(deep->Eval(2.0), static_cast<double>(KORMathTestQuadric::Truth(0.5, 2.0, 2.5)), 1e-13);
}
