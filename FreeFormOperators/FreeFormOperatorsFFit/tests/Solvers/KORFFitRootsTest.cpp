#include "Numerics/KORFFitConventions.h"
#include "Solvers/KORFFitProjection.h"
#include "Solvers/KORFFitRoots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

TEST(FFitRoots, QuadraticsByTheirCodes)
{
  double roots[4];
  int code = -1;
  FRFWLQUAD(1., -3., 2., roots, code);
  EXPECT_EQ(code, 0);
  EXPECT_DOUBLE_EQ(roots[0], 1.);
  EXPECT_DOUBLE_EQ(roots[2], 2.);
  EXPECT_EQ(roots[1], 0.);

  FRFWLQUAD(1., 0., 1., roots, code);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(roots[0], 0.);
  EXPECT_EQ(std::fabs(roots[1]), 1.);
  EXPECT_EQ(roots[3], -roots[1]);

  FRFWLQUAD(0., 2., -3., roots, code);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(roots[0], 1.5);
  EXPECT_EQ(roots[2], 1.5);
  FRFWLQUAD(0., 0., 1., roots, code);
  EXPECT_EQ(code, 1);
  FRFWLQUAD(0., 0., 0., roots, code);
  EXPECT_EQ(code, 2);
}

TEST(FFitRoots, CubicsInClosedFormAndByNewton)
{
  double roots[6];
  int error = -1;
  FRFWLCUBC(1., -6., 11., -6., roots, error);
  EXPECT_EQ(error, 0);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_NEAR(roots[2 * k], k + 1., 1e-14);
    EXPECT_EQ(roots[2 * k + 1], 0.);
  }
  // One real root and a complex pair: x^3 - 1.
  FRFWLCUBC(2., 0., 0., -2., roots, error);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(roots[0], 1., 1e-15);
  EXPECT_NEAR(roots[2], -0.5, 1e-15);
  EXPECT_NEAR(std::fabs(roots[3]), std::sqrt(3.) / 2., 1e-15);
  EXPECT_EQ(roots[5], -roots[3]);
  // A root near 0 next to larger ones: (x - 1e-9)(x - 1)(x - 2).
  const double r0 = 1e-9;
  FRFWLCUBC(1., -(3. + r0), 2. + 3. * r0, -2. * r0, roots, error);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(roots[0], r0, 1e-22);

  FRFWLCUBN(1., -6., 11., -6., 3.4, roots, error);
  EXPECT_EQ(error, 0);
  EXPECT_NEAR(roots[0], 3., 1e-14);
  EXPECT_NEAR(std::min(roots[2], roots[4]), 1., 1e-12);
  EXPECT_NEAR(std::max(roots[2], roots[4]), 2., 1e-12);
  // A zero derivative at the start ends the routine.
  FRFWLCUBN(1., 0., -3., 1., 1., roots, error);
  EXPECT_EQ(error, KORFFitZeroDerivative);
}

namespace
{
class KORFFitTestFunction : public KORFFitRootFunction
{
public:
  KORFFitTestFunction(std::function<double(double)> iF, std::function<double(double)> iD) : _f(iF), _d(iD) {}
  double Value(double iX) override { return _f(iX); }
  double Derivative(double iX) override { return _d(iX); }

private:
  std::function<double(double)> _f;
  std::function<double(double)> _d;
};
} // namespace

TEST(FFitRoots, SafeguardedRootFinderOnATableOfFunctions)
{
  struct Case
  {
    const char* name;
    std::function<double(double)> f;
    std::function<double(double)> d;
    double low, high, root;
  };
  const Case cases[] = {
    {"x^2 - 2", [](double x) { return x * x - 2.; }, [](double x) { return 2. * x; }, 0., 2., std::sqrt(2.)},
    {"cos", [](double x) { return std::cos(x); }, [](double x) { return -std::sin(x); }, 0., 3., M_PI / 2.},
    // Steep: Newton overshoots, the bracketing phase finishes.
    {"tanh", [](double x) { return std::tanh(20. * (x - 0.3)); },
     [](double x) { return 20. / std::pow(std::cosh(20. * (x - 0.3)), 2); }, 0., 1., 0.3},
    {"exp", [](double x) { return std::exp(x) - 2.; }, [](double x) { return std::exp(x); }, -1., 3., std::log(2.)},
    // A sign change that the parabola models badly (its bracket steps are undefined at times).
    {"cube root", [](double x) { return std::cbrt(x - 0.4); },
     [](double x) { return 1. / (3. * std::cbrt((x - 0.4) * (x - 0.4)) + 1e-300); }, 0., 1., 0.4},
  };
  for (const Case& test : cases)
    for (const double fraction : {0.05, 0.5, 0.93})
    {
      KORFFitTestFunction function(test.f, test.d);
      const double start = test.low + fraction * (test.high - test.low);
      int status = 0;
      const double root = FRFWLROOT(function, test.low, test.high, start, 1e-12, status);
      ASSERT_TRUE(std::isfinite(root)) << test.name << " from " << start;
      if (status == 0)
      {
        // Converged: |f| within the tolerance, or a bracket narrower than 1e-15 around the root.
        EXPECT_NEAR(root, test.root, 1e-12) << test.name << " from " << start;
      }
      else
      {
        // Only the ill-modelled case may miss, and then says so.
        EXPECT_STREQ(test.name, "cube root");
      }
    }
  // Derivatives that mislead (none, or of the wrong sign): the bracketing phase still closes on the
  // root, within its step limit, and never leaves the bracket.
  for (const double slope : {0., -1.})
  {
    KORFFitTestFunction misled([](double x) { return x - 0.3; }, [slope](double) { return slope; });
    int status = 0;
    const double root = FRFWLROOT(misled, 0., 1., 0.8, 1e-12, status);
    EXPECT_LE(status, 1);
    EXPECT_NEAR(root, 0.3, 1e-9);
  }
  // No root in the interval: a non-zero status.
  KORFFitTestFunction positive([](double x) { return x * x + 1.; }, [](double x) { return 2. * x; });
  int status = 0;
  FRFWLROOT(positive, -1., 1., 0.5, 1e-12, status);
  EXPECT_NE(status, 0);
}

TEST(FFitRoots, ProjectionOnAPolynomialPiece)
{
  // The straight piece (1 + 2u, 3, -u): a point on it at u = 0.3, a point off it whose foot is u = 0.6.
  const double line[] = {1., 3., 0., 2., 0., -1.};
  const double onIt[] = {1.6, 3., -0.3};
  double u = 0.9;
  double square = -1.;
  int mode = 0;
  FRFWLPROJ(1e-12, line, u, onIt, square, 2, 3, mode);
  EXPECT_EQ(mode, 0);
  EXPECT_NEAR(u, 0.3, 1e-12);
  EXPECT_NEAR(square, 0., 1e-24);
  // Offset along (1, 0, 2), orthogonal to the direction (2, 0, -1).
  const double offIt[] = {1. + 1.2 + 0.5, 3., -0.6 + 1.};
  u = 0.1;
  mode = 0;
  FRFWLPROJ(1e-12, line, u, offIt, square, 2, 3, mode);
  EXPECT_EQ(mode, 0);
  EXPECT_NEAR(u, 0.6, 1e-9);
  EXPECT_NEAR(square, 0.25 + 1., 1e-9);
  // A parabola (u, u^2) and the point (0, 1): feet at u = +-1/sqrt(2), the one in [0, 1] found.
  const double parabola[] = {0., 0., 1., 0., 0., 1.};
  const double point[] = {0., 1.};
  u = 0.9;
  mode = 0;
  FRFWLPROJ(1e-12, parabola, u, point, square, 3, 2, mode);
  EXPECT_EQ(mode, 0);
  EXPECT_NEAR(u, 1. / std::sqrt(2.), 1e-9);
  EXPECT_NEAR(square, 0.75, 1e-9);
}
