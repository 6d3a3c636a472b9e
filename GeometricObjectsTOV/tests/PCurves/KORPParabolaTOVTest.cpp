#include "KORPConicTestFixture.h"

#include "KORGeoFactory.h"
#include "KORMathInterval.h"
#include "KORPParabola.h"
#include "KORPParabolaTOV.h"
#include "PCurves/KORPParabolaEquationX.h"
#include "PCurves/KORPParabolaEquationY.h"

#include <memory>

namespace
{
class KORPParabolaTOVTest : public KORPConicTest
{
protected:
  KORPParabolaTOV* Parabola(double iFocal, const double* iExtremities)
  {
    KORPParabola* parabola = iExtremities ? Factory()->CreatePParabola(Axis(0.5, -1.0, 0.4), iFocal, iExtremities[0],
                                                                       iExtremities[1], Support())
                                          : Factory()->CreatePParabola(Axis(0.5, -1.0, 0.4), iFocal, Support());
    return KORImplOf<KORPParabolaTOV>(parabola);
  }
};

// Central differences of each order against the next.
void PParabolaExpectDerivatives(const KORMathFunctionX& iF, double iS)
{
  const double h = 1e-5;
  const auto near = [](double iActual, double iExpected)
  { EXPECT_NEAR(iActual, iExpected, 1e-6 * (1.0 + std::fabs(iExpected))); };
  near(iF.EvalFirstDeriv(iS), (iF.Eval(iS + h) - iF.Eval(iS - h)) / (2 * h));
  near(iF.EvalSecondDeriv(iS), (iF.EvalFirstDeriv(iS + h) - iF.EvalFirstDeriv(iS - h)) / (2 * h));
  near(iF.EvalThirdDeriv(iS), (iF.EvalSecondDeriv(iS + h) - iF.EvalSecondDeriv(iS - h)) / (2 * h));
}
} // namespace

TEST_F(KORPParabolaTOVTest, TheCoordinateFunctionsDescribeTheParabola)
{
  for (double p : {1.0, 0.25, 3.0})
  {
    const KORPParabolaEquationX x(p);
    const KORPParabolaEquationY y(p);
    EXPECT_EQ(x.Eval(0.0), 0.0);
    EXPECT_EQ(y.Eval(0.0), 0.0);
    EXPECT_EQ(x.EvalFirstDeriv(0.0), 0.0);
    EXPECT_DOUBLE_EQ(y.EvalFirstDeriv(0.0), 1.0);
    for (double s : {-7.0, -1.3, -0.2, 0.0, 0.4, 2.0, 25.0})
    {
      SCOPED_TRACE(testing::Message() << "p " << p << " s " << s);
      EXPECT_NEAR(x.Eval(s), y.Eval(s) * y.Eval(s) / (2.0 * p), 1e-12 * (1.0 + x.Eval(s)));
      PParabolaExpectDerivatives(x, s);
      PParabolaExpectDerivatives(y, s);
      // The inverse of the ordinate, and the interval forms around the point.
      EXPECT_NEAR(KORPParabolaEquationY::ParamOfOrdinate(y.Eval(s), p, 1e-10), s, 1e-12 * (1.0 + std::fabs(s)));
      const KORMathInterval around(s - 0.1, s + 0.1);
      EXPECT_TRUE(x.Eval(around).IsContaining(x.Eval(s)));
      EXPECT_TRUE(y.EvalSecondDeriv(around).IsContaining(y.EvalSecondDeriv(s)));
      EXPECT_TRUE(x.EvalThirdDeriv(around).IsContaining(x.EvalThirdDeriv(s)));
    }
  }
  // The values closed form: p = 1, y = 1.
  const double s1 = std::sqrt((1.0 + std::sqrt(65.0)) / 8.0);
  EXPECT_NEAR(KORPParabolaEquationY::ParamOfOrdinate(1.0, 1.0, 1e-10), s1, 1e-15);
  EXPECT_NEAR(KORPParabolaEquationY(1.0).Eval(s1), 1.0, 1e-15);
  EXPECT_NEAR(KORPParabolaEquationX(1.0).Eval(s1), 0.5, 1e-15);
  EXPECT_EQ(KORPParabolaEquationY::ParamOfOrdinate(1e-11, 1.0, 1e-10), 0.0);
  // They serve every evaluation, intervals included.
  EXPECT_TRUE(KORPParabolaEquationX(1.0).IsOption(KORMathFunctionX::OptionAll));
  EXPECT_TRUE(KORPParabolaEquationY(1.0).IsAKindOf("KORMathFunctionX"));
  std::unique_ptr<KORMathFunctionX> copy(KORPParabolaEquationY(2.0).Duplicate());
  EXPECT_EQ(copy->Eval(1.5), KORPParabolaEquationY(2.0).Eval(1.5));
}

TEST_F(KORPParabolaTOVTest, ExtremitiesAreOrdinates)
{
  const double extremities[2] = {-2.0, 1.0};
  KORPParabolaTOV* parabola = Parabola(1.0, extremities);
  ASSERT_NE(parabola, nullptr);
  double y0 = 0.0;
  double y1 = 0.0;
  parabola->GetExtremities(y0, y1);
  EXPECT_NEAR(y0, -2.0, 1e-14);
  EXPECT_NEAR(y1, 1.0, 1e-14);
  // The end at y = 1: x = 1/2 in the frame at (0.5, -1) turned by 0.4.
  double low = 0.0;
  double high = 0.0;
  Limits(static_cast<KORCurve*>(parabola->GetInterface()), low, high);
  const double c = std::cos(0.4);
  const double s = std::sin(0.4);
  ExpectNear2D(EvalUVAt(static_cast<KORPCurve*>(parabola->GetInterface()), high).point, 0.5 + 0.5 * c - s,
               -1.0 + 0.5 * s + c, 1e-14);
  // The vertex, along the second axis.
  const UVSample vertex = EvalUVAt(static_cast<KORPCurve*>(parabola->GetInterface()), 0.0);
  ExpectNear2D(vertex.point, 0.5, -1.0, 1e-15);
  ExpectNear2D(vertex.d[0], -s, c, 1e-15);

  parabola->SetExtremities(0.5, 4.0);
  parabola->GetExtremities(y0, y1);
  EXPECT_NEAR(y0, 0.5, 1e-14);
  EXPECT_NEAR(y1, 4.0, 1e-14);

  // Without extremities: the whole parabola.
  KORPParabolaTOV* whole = Parabola(1.0, nullptr);
  Limits(static_cast<KORCurve*>(whole->GetInterface()), low, high);
  EXPECT_EQ(low, -whole->GetInfinite());
  EXPECT_EQ(high, whole->GetInfinite());
  MaxLimits(static_cast<KORCurve*>(whole->GetInterface()), low, high);
  EXPECT_EQ(high, whole->GetInfinite());
}

TEST_F(KORPParabolaTOVTest, RefusedParabolasLeaveNothing)
{
  const long before = ObjectCount();
  const double infinite = _plane->GetInfinite();
  const double outside[2] = {0.0, 2000.0};
  struct Case
  {
    double p;
    const double* extremities;
    bool support;
    unsigned int id;
    const char* text;
  };
  const Case cases[] = {
    {0.0, nullptr, true, 0x20009u, "Focal parameter"},
    {infinite, nullptr, true, 0x20009u, "Focal parameter"},
    {1.0, outside, true, 0x2000du, "PParabola"},
    {1.0, nullptr, false, 0x20001u, "Surface pointer"},
  };
  for (const Case& c : cases)
  {
    const KORRaised raised = KORRaisedBy([&] {
      if (c.extremities)
        Factory()->CreatePParabola(Axis(0, 0, 0), c.p, c.extremities[0], c.extremities[1], Support());
      else
        Factory()->CreatePParabola(Axis(0, 0, 0), c.p, c.support ? Support() : nullptr);
    });
    EXPECT_EQ(raised.id, c.id) << c.text;
    EXPECT_EQ(raised.text, c.text);
    EXPECT_EQ(ObjectCount(), before);
  }

  // A refused change leaves the parabola as it was.
  const double extremities[2] = {-1.0, 1.0};
  KORPParabolaTOV* parabola = Parabola(2.0, extremities);
  const std::string dump = DumpOf(parabola->GetInterface());
  EXPECT_EQ(KORRaisedBy([&] { parabola->Set(Axis(5, 5, 1), 0.0, nullptr, Support()); }).id, 0x20009u);
  EXPECT_EQ(KORRaisedBy([&] { parabola->Set(Axis(5, 5, 1), 1.0, nullptr, nullptr); }).id, 0x20001u);
  EXPECT_EQ(DumpOf(parabola->GetInterface()), dump);
  EXPECT_EQ(parabola->GetSurface(), Support());
}
