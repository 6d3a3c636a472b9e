#include "KORPConicTestFixture.h"

#include "KORGeoFactory.h"
#include "KORMathInterval.h"
#include "KORPHyperbola.h"
#include "KORPHyperbolaTOV.h"
#include "PCurves/KORPHyperbolaEquationX.h"

namespace
{
class KORPHyperbolaTOVTest : public KORPConicTest
{
protected:
  KORPHyperbolaTOV* Hyperbola(double iA, double iB, double iTau0, double iTau1)
  {
    return KORImplOf<KORPHyperbolaTOV>(
      Factory()->CreatePHyperbola(Axis(1.0, 2.0, 0.0), iA, iB, iTau0, iTau1, Support()));
  }
};
} // namespace

TEST_F(KORPHyperbolaTOVTest, TheAbscissaFunctionDescribesTheBranch)
{
  const double h = 1e-5;
  for (double b : {1.0, 0.3})
  {
    const KORPHyperbolaEquationX x(2.0, b);
    for (double s : {-5.0, -0.7, 0.0, 0.2, 3.0})
    {
      SCOPED_TRACE(testing::Message() << "b " << b << " s " << s);
      EXPECT_NEAR(x.Eval(s) * x.Eval(s) / 4.0 - s * s / (b * b), 1.0, 1e-12 * (1.0 + s * s / (b * b)));
      const auto near = [](double iActual, double iExpected)
      { EXPECT_NEAR(iActual, iExpected, 1e-6 * (1.0 + std::fabs(iExpected))); };
      near(x.EvalFirstDeriv(s), (x.Eval(s + h) - x.Eval(s - h)) / (2 * h));
      near(x.EvalSecondDeriv(s), (x.EvalFirstDeriv(s + h) - x.EvalFirstDeriv(s - h)) / (2 * h));
      near(x.EvalThirdDeriv(s), (x.EvalSecondDeriv(s + h) - x.EvalSecondDeriv(s - h)) / (2 * h));
      const KORMathInterval around(s - 0.1, s + 0.1);
      EXPECT_TRUE(x.Eval(around).IsContaining(x.Eval(s)));
      EXPECT_TRUE(x.EvalThirdDeriv(around).IsContaining(x.EvalThirdDeriv(s)));
    }
  }
  EXPECT_TRUE(KORPHyperbolaEquationX(1.0, 1.0).IsOption(KORMathFunctionX::OptionAll));
}

TEST_F(KORPHyperbolaTOVTest, TheParameterIsTheOrdinate)
{
  KORPHyperbolaTOV* hyperbola = Hyperbola(2.0, 1.0, 0.0, 1.0);
  ASSERT_NE(hyperbola, nullptr);
  auto* curve = static_cast<KORPCurve*>(hyperbola->GetInterface());
  const UVSample vertex = EvalUVAt(curve, 0.0);
  ExpectNear2D(vertex.point, 3.0, 2.0, 1e-15);
  ExpectNear2D(vertex.d[0], 0.0, 1.0, 1e-15);
  double low = 0.0;
  double high = 0.0;
  Limits(curve, low, high);
  EXPECT_DOUBLE_EQ(high, std::sinh(1.0));
  double tau0 = 0.0;
  double tau1 = 0.0;
  hyperbola->GetExtremities(tau0, tau1);
  EXPECT_NEAR(tau1, 1.0, 1e-15);
  ExpectNear2D(EvalUVAt(curve, high).point, 1.0 + 2.0 * std::cosh(1.0), 2.0 + std::sinh(1.0), 1e-14);

  // New canonical values keep the parameters: the extremities follow B.
  hyperbola->SetCanonicalParams(2.0, 2.0);
  Limits(curve, low, high);
  EXPECT_DOUBLE_EQ(high, std::sinh(1.0));
  hyperbola->GetExtremities(tau0, tau1);
  EXPECT_NEAR(tau1, std::asinh(std::sinh(1.0) / 2.0), 1e-15);

  hyperbola->SetExtremities(-0.5, 2.0);
  Limits(curve, low, high);
  EXPECT_NEAR(low, 2.0 * std::sinh(-0.5), 1e-15);
  EXPECT_NEAR(high, 2.0 * std::sinh(2.0), 1e-14);
}

TEST_F(KORPHyperbolaTOVTest, RefusedHyperbolasLeaveNothing)
{
  const long before = ObjectCount();
  struct Case
  {
    double a, b, tau1;
    bool support;
    unsigned int id;
    const char* text;
  };
  const Case cases[] = {
    {KOREpsg, 1.0, 1.0, true, 0x20008u, "Parameters A and B"},
    {1.0, KOREpsg, 1.0, true, 0x20008u, "Parameters A and B"},
    {1.0, 1.0, 10.0, true, 0x2000du, "PHyperbola"},
    {1.0, 1.0, 1.0, false, 0x20001u, "Surface pointer"},
  };
  for (const Case& c : cases)
  {
    const KORRaised raised = KORRaisedBy([&] {
      Factory()->CreatePHyperbola(Axis(0, 0, 0), c.a, c.b, 0.0, c.tau1, c.support ? Support() : nullptr);
    });
    EXPECT_EQ(raised.id, c.id) << c.text;
    EXPECT_EQ(raised.text, c.text);
    EXPECT_EQ(ObjectCount(), before);
  }
  // Without extremities: the whole branch.
  KORPHyperbola* whole = Factory()->CreatePHyperbola(Axis(0, 0, 0), 1.0, 1.0, Support());
  double low = 0.0;
  double high = 0.0;
  Limits(whole, low, high);
  EXPECT_EQ(low, -_plane->GetInfinite());
  EXPECT_EQ(high, _plane->GetInfinite());
}
