#include "KORGSDModParam.h"
#include "KORFrFOpeInputError.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Reaches the root finder and the first polynomial of a law.
class KORGSDModParamProbe
{
public:
  static double Solve(const KORGSDModParam& iLaw, double iX)
  {
    return iLaw.solvePoly(iLaw._p1, static_cast<double>(iLaw._count), iX);
  }
  static double P1(const KORGSDModParam& iLaw, double iT)
  {
    double value = 0.;
    for (long k = iLaw._count - 1; k >= 0; --k)
      value = value * iT + iLaw._p1[k];
    return value;
  }
};

namespace
{
struct GSDLawCase
{
  long m1, m2;
  double s1, s2, a, b;
};

// de Casteljau value of the Bernstein polynomial of the control values.
double GSDLawBernstein(std::vector<double> iControl, double iT)
{
  for (size_t level = 1; level < iControl.size(); ++level)
    for (size_t j = 0; j + level < iControl.size(); ++j)
      iControl[j] = (1. - iT) * iControl[j] + iT * iControl[j + 1];
  return iControl[0];
}

// The law built directly from its control values: y = P2(tau) with P1(tau) = x, tau by bisection.
double GSDLawReference(const GSDLawCase& iCase, double iX)
{
  const long degree = iCase.m1 + iCase.m2 + 1;
  const double g = std::fabs(iCase.a) / std::fabs(iCase.b);
  const double m = 1. / (g * iCase.s1 + 1.), e = g * iCase.s1 * m;
  const double h = 1. / (g * iCase.s2 + 1.), l = g * iCase.s2 * h;
  std::vector<double> c1, c2;
  for (long j = 0; j <= degree; ++j)
  {
    const double up = double(j) / double(degree), down = double(degree - j) / double(degree);
    c1.push_back(j <= iCase.m1 ? m * up : 1. - h * down);
    c2.push_back(j <= iCase.m1 ? e * up : 1. - l * down);
  }
  double lo = 0., hi = 1.;
  for (int i = 0; i < 200; ++i)
  {
    const double mid = 0.5 * (lo + hi);
    (GSDLawBernstein(c1, mid) < iX ? lo : hi) = mid;
  }
  return GSDLawBernstein(c2, 0.5 * (lo + hi));
}

KORGSDModParam GSDLawMake(const GSDLawCase& iCase)
{
  KORGSDModParam law;
  law.SetMagnitudes(iCase.m1, iCase.m2);
  law.SetScales(iCase.s1, iCase.s2);
  law.SetModPolynomials(iCase.a, iCase.b);
  return law;
}

const GSDLawCase kGSDLawCases[] = {
  {1, 1, 1., 1., 1., 1.},     {1, 1, 0.5, 2., 2., 1.},    {2, 1, 1.5, 0.7, 1., 3.},
  {0, 2, 1., 1., 2., 1.},     {2, 0, 0.3, 1., -1.5, 2.},  {3, 2, 2., 0.5, 0.8, -1.1},
  {1, 3, 0., 4., 1., 1.},
};
} // namespace

TEST(KORGSDModParam, FollowsItsBernsteinDefinitionAndEndLines)
{
  for (const GSDLawCase& c : kGSDLawCases)
  {
    SCOPED_TRACE(testing::Message() << c.m1 << " " << c.m2 << " " << c.s1 << " " << c.s2 << " " << c.a << " " << c.b);
    const KORGSDModParam law = GSDLawMake(c);
    const double g = std::fabs(c.a) / std::fabs(c.b);
    double y = 0., yx = 0., previous = -1.;
    for (int i = 0; i <= 400; ++i)
    {
      const double x = i / 400.;
      law.evalModParam(x, y, yx);
      EXPECT_NEAR(y, GSDLawReference(c, x), 1e-11) << x;
      EXPECT_GT(y, previous - 1e-15);
      previous = y;
      if (i == 0 || i == 400)
        continue; // the continuation outside [0, 1] is only C1
      const double step = 1e-6;
      double yPlus = 0., yMinus = 0., unused = 0.;
      law.evalModParam(x + step, yPlus, unused);
      law.evalModParam(x - step, yMinus, unused);
      EXPECT_NEAR(yx, (yPlus - yMinus) / (2. * step), 1e-5) << x;
    }
    law.evalModParam(0., y, yx);
    EXPECT_NEAR(y, 0., 1e-14);
    if (c.m1 > 0)
    {
      EXPECT_NEAR(yx, g * c.s1, 1e-10);
    }
    const double slope0 = yx;
    law.evalModParam(1., y, yx);
    EXPECT_NEAR(y, 1., 1e-14);
    if (c.m2 > 0)
    {
      EXPECT_NEAR(yx, g * c.s2, 1e-10);
    }
    const double slope1 = yx;
    // Linear continuation outside [0, 1] along the end lines.
    if (c.m1 > 0)
    {
      law.evalModParam(-0.5, y, yx);
      EXPECT_NEAR(y, -0.5 * slope0, 1e-12);
      EXPECT_NEAR(yx, slope0, 1e-12);
    }
    if (c.m2 > 0)
    {
      law.evalModParam(1.75, y, yx);
      EXPECT_NEAR(y, 1. + 0.75 * slope1, 1e-12);
    }
  }
}

TEST(KORGSDModParam, UnitRatioWithUnitScalesIsTheIdentity)
{
  KORGSDModParam law = GSDLawMake({1, 1, 1., 1., 2.5, 2.5});
  EXPECT_FALSE(law.IsIdentity());
  for (const double x : {0., 0.2, 0.5, 0.9, 1.})
  {
    double y = 0., yx = 0.;
    law.evalModParam(x, y, yx);
    EXPECT_NEAR(y, x, 1e-13);
    EXPECT_NEAR(yx, 1., 1e-12);
  }
}

TEST(KORGSDModParam, IdentityCasesNeverDivideByZero)
{
  struct Case
  {
    long m1, m2;
    double a, b;
  };
  // Magnitudes (0, 0) whatever the ratio; any magnitudes with a vanishing or tiny target length.
  const Case cases[] = {{0, 0, 1., 0.}, {0, 0, 0., 0.}, {0, 0, 3., 2.}, {1, 1, 0., 0.}, {2, 1, 1., 0.}, {1, 2, 1e11, 1.}};
  for (const Case& c : cases)
  {
    KORGSDModParam law;
    law.SetMagnitudes(c.m1, c.m2);
    law.SetScales(2., 0.5);
    const double p = 1., q = -2., r = 0.5, s = 3.;
    law.SetModPolynomials(c.a, c.b, &p, &q, &r, &s);
    EXPECT_TRUE(law.IsIdentity());
    for (const double x : {-0.5, 0., 0.3, 1., 1.5})
    {
      double y = -1., yx = -1., yu = -1., yv = -1.;
      law.evalModParam(x, y, yx, &yu, &yv);
      EXPECT_EQ(y, x);
      EXPECT_EQ(yx, 1.);
      EXPECT_EQ(yu, 0.);
      EXPECT_EQ(yv, 0.);
    }
  }
}

// a and b vary linearly with (u, v); yu and yv are the derivatives of y through the ratio |a| / |b|,
// also when a and b have opposite signs.
TEST(KORGSDModParam, ParameterDerivativesMatchFiniteDifferences)
{
  struct Case
  {
    long m1, m2;
    double s1, s2, a, au, av, b, bu, bv;
  };
  const Case cases[] = {
    {1, 1, 0.7, 1.6, 1.2, 0.3, -0.2, 2., -0.25, 0.4},
    {2, 1, 1.5, 0.7, -1.5, 0.3, 0.1, 2., -0.2, 0.4},
    {1, 2, 1.1, 0.4, 0.9, -0.1, 0.3, -1.3, 0.2, 0.35},
    {3, 2, 2., 0.5, -0.8, 0.2, -0.15, -1.1, 0.05, 0.3},
  };
  const auto evaluate = [](const Case& c, double u, double v, double x, double* yu, double* yv) {
    KORGSDModParam law;
    law.SetMagnitudes(c.m1, c.m2);
    law.SetScales(c.s1, c.s2);
    const double a = c.a + c.au * u + c.av * v, b = c.b + c.bu * u + c.bv * v;
    law.SetModPolynomials(a, b, &c.au, &c.bu, &c.av, &c.bv);
    double y = 0., yx = 0., du = 0., dv = 0.;
    law.evalModParam(x, y, yx, &du, &dv);
    if (yu)
      *yu = du;
    if (yv)
      *yv = dv;
    return y;
  };
  const double h = 1e-6;
  for (const Case& c : cases)
    for (const double x : {-0.4, 0.1, 0.45, 0.8, 1.3})
    {
      SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " x " << x);
      double yu = 0., yv = 0.;
      evaluate(c, 0., 0., x, &yu, &yv);
      const double fu = (evaluate(c, h, 0., x, nullptr, nullptr) - evaluate(c, -h, 0., x, nullptr, nullptr)) / (2. * h);
      const double fv = (evaluate(c, 0., h, x, nullptr, nullptr) - evaluate(c, 0., -h, x, nullptr, nullptr)) / (2. * h);
      EXPECT_NEAR(yu, fu, 1e-7);
      EXPECT_NEAR(yv, fv, 1e-7);
    }
}

TEST(KORGSDModParam, RootFinderHitsTheEndsAndSolves)
{
  for (const GSDLawCase& c : kGSDLawCases)
  {
    const KORGSDModParam law = GSDLawMake(c);
    EXPECT_EQ(KORGSDModParamProbe::Solve(law, 0.), 0.);
    EXPECT_EQ(KORGSDModParamProbe::Solve(law, 1.), 1.);
    for (int i = 1; i < 100; ++i)
    {
      const double x = i / 100.;
      EXPECT_NEAR(KORGSDModParamProbe::P1(law, KORGSDModParamProbe::Solve(law, x)), x, 1e-13) << x;
    }
  }
}

// A negative magnitude raises before anything changes, also where the orders add up to the identity.
TEST(KORGSDModParam, NegativeMagnitudeOrScaleRaisesAndKeepsTheLaw)
{
  KORGSDModParam law = GSDLawMake({2, 1, 1.5, 0.7, 1., 3.});
  double before = 0., yx = 0.;
  law.evalModParam(0.37, before, yx);
  const long magnitudes[][2] = {{-1, 1}, {1, -1}, {-2, -2}, {2, -3}};
  for (const auto& m : magnitudes)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { law.SetMagnitudes(m[0], m[1]); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { law.SetScales(-1., 1.); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { law.SetScales(1., std::nan("")); }), 0x20008u);
  long m1 = 0, m2 = 0;
  law.GetMagnitudes(m1, m2);
  EXPECT_EQ(m1, 2);
  EXPECT_EQ(m2, 1);
  double after = 0.;
  law.evalModParam(0.37, after, yx);
  EXPECT_EQ(after, before);
}

TEST(KORGSDModParam, CopyOwnsItsArrays)
{
  const GSDLawCase c{3, 2, 2., 0.5, 0.8, -1.1};
  auto* original = new KORGSDModParam(GSDLawMake(c));
  KORGSDModParam copied(*original);
  KORGSDModParam assigned;
  assigned = *original;
  // The original grows its arrays and changes its polynomials, then goes.
  original->SetMagnitudes(6, 5);
  original->SetModPolynomials(1., 4.);
  delete original;
  for (const double x : {0.1, 0.5, 0.85})
  {
    double y1 = 0., y2 = 0., yx = 0.;
    copied.evalModParam(x, y1, yx);
    assigned.evalModParam(x, y2, yx);
    EXPECT_NEAR(y1, GSDLawReference(c, x), 1e-11);
    EXPECT_EQ(y1, y2);
  }
}
