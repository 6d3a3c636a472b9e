#include "Support/KORPCurveTestGeometry.h"

#include "KORMathConstants.h"
#include "KORMathNonLinearTransformation2D.h"
#include "KORTransfoPCrvEquationX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
class KORTransfoPCrvEquationXTest : public KORPCurveTest
{
protected:
  void SetUp() override
  {
    KORPCurveTest::SetUp();
    _source = On(PlaneXY(), KORPCurveTestArc::Circle(KORMathPoint2D(0.5, -0.25), 0.75));
    _source->Lock();
  }
  void TearDown() override
  {
    _source->Unlock();
    KORPCurveTest::TearDown();
  }

  // The source's (u, v) at t, in closed form.
  double U(double iT) const { return _source->UV(iT).GetX(); }
  double V(double iT) const { return _source->UV(iT).GetY(); }

  KORPCurveTestArc* _source = nullptr;
};

using Owned = std::unique_ptr<KORMathNonLinearTransformation2D>;
} // namespace

TEST_F(KORTransfoPCrvEquationXTest, AnIdentityWithAShiftMovesTheValueOnly)
{
  const Owned identity(CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoIdentity, nullptr, nullptr, nullptr));
  const KORTransfoPCrvEquationX u(false, 2.0, _source->Itf(), 1, identity.get());
  const KORTransfoPCrvEquationX v(true, -3.0, _source->Itf(), 1, identity.get());
  const double r = 0.75;
  for (double t : {0.0, 1.0, 4.0})
  {
    EXPECT_NEAR(u.Eval(t), U(t) + 2.0, 1e-15);
    EXPECT_NEAR(u.EvalFirstDeriv(t), -r * std::sin(t), 1e-15);
    EXPECT_NEAR(u.EvalSecondDeriv(t), -r * std::cos(t), 1e-15);
    EXPECT_NEAR(v.Eval(t), V(t) - 3.0, 1e-15);
    EXPECT_NEAR(v.EvalFirstDeriv(t), r * std::cos(t), 1e-15);
  }
  // Interval images carry the shift on both ends, the derivatives never.
  const KORMathInterval image = u.Eval(KORMathInterval(0.0, KORPI));
  EXPECT_NEAR(image.GetLow(), 0.5 - r + 2.0, 1e-12);
  EXPECT_NEAR(image.GetHigh(), 0.5 + r + 2.0, 1e-12);
}

TEST_F(KORTransfoPCrvEquationXTest, ATwistedImageMatchesTheTransformationAppliedByHand)
{
  const double coefficients[] = {0.2, 0.1, 0.7};
  const KORMathTransformation2D right(1.2, 0.1, -0.3, 0.9, 0.05, -0.1);
  const KORMathTransformation2D left(0.8, -0.6, 0.6, 0.8, 1.0, 0.0);
  const Owned twist(CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoTwist, coefficients, &right, &left));
  const double shifts[2] = {0.5, -1.5};
  const double h = 1e-4;
  for (int coordinate = 0; coordinate < 2; ++coordinate)
  {
    const KORTransfoPCrvEquationX f(coordinate == 1, shifts[coordinate], _source->Itf(), 1, twist.get());
    for (double t : {0.4, 2.2, 5.0})
    {
      const KORMathPoint2D image = twist->Apply(KORMathPoint2D(U(t), V(t)));
      const double expected = (coordinate == 0 ? image.GetX() : image.GetY()) + shifts[coordinate];
      double values[3] = {};
      f.Eval(t, 7, &values[0], &values[1], &values[2]);
      EXPECT_NEAR(values[0], expected, 1e-14);
      EXPECT_NEAR(f.Eval(t), expected, 1e-14);
      EXPECT_NEAR(values[1], (f.Eval(t + h) - f.Eval(t - h)) / (2 * h), 1e-7);
      EXPECT_NEAR(values[2], (f.EvalFirstDeriv(t + h) - f.EvalFirstDeriv(t - h)) / (2 * h), 1e-7);
      EXPECT_EQ(values[1], f.EvalFirstDeriv(t));
      EXPECT_EQ(values[2], f.EvalSecondDeriv(t));
      // The second derivative alone leaves the other outputs as they were.
      double alone[3] = {9.0, 9.0, 9.0};
      f.Eval(t, 4, &alone[0], &alone[1], &alone[2]);
      EXPECT_EQ(alone[0], 9.0);
      EXPECT_EQ(alone[1], 9.0);
      EXPECT_EQ(alone[2], values[2]);
    }
    // The interval image encloses the values of the interval.
    const KORMathInterval domain(1.0, 2.5);
    const KORMathInterval image = f.Eval(domain);
    for (int i = 0; i <= 30; ++i)
      EXPECT_TRUE(image.IsContaining(f.Eval(1.0 + 0.05 * i)));
    EXPECT_TRUE(f.IsOption(KORMathFunctionX::OptionIntervalValue));
    EXPECT_FALSE(f.IsOption(KORMathFunctionX::OptionIntervalFirstDeriv));
    const KORMathInterval optimal = f.ComputeOptimalImage(domain);
    EXPECT_TRUE(optimal.IsIncludedIn(image));
  }
}

TEST_F(KORTransfoPCrvEquationXTest, CopiesShareTheSourceFunctionsAndNamesAreExact)
{
  const double radius[] = {3.0};
  const Owned bending(CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoBending, radius, nullptr, nullptr));
  const KORTransfoPCrvEquationX f(true, 1.0, _source->Itf(), 1, bending.get());
  EXPECT_STREQ(f.IsA(), "KORTransfoPCrvEquationX");
  EXPECT_TRUE(f.IsAKindOf("KORTransfoPCrvEquationX"));
  EXPECT_TRUE(f.IsAKindOf("KORMathFunctionX"));
  EXPECT_FALSE(f.IsAKindOf("KORMathFunctionXY"));
  EXPECT_FALSE(f.IsAKindOf("KORPCurveEquationX"));
  const std::unique_ptr<KORMathFunctionX> copies[2] = {std::unique_ptr<KORMathFunctionX>(f.Duplicate()),
                                                       std::unique_ptr<KORMathFunctionX>(f.DeepDuplicate())};
  for (const auto& copy : copies)
    for (double t : {0.5, 3.0})
      EXPECT_EQ(copy->Eval(t), f.Eval(t));
  EXPECT_EQ(_source->_equationsBuilt, 1);
}

TEST_F(KORTransfoPCrvEquationXTest, WithoutTheSourcesEquationsTheConstructionFails)
{
  KORStrictEquationsScope strict;
  KORPCurveTestArc* unlocked = On(PlaneXY(), KORPCurveTestArc::Segment(KORMathPoint2D(0, 0), KORMathPoint2D(1, 1)));
  const Owned identity(CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoIdentity, nullptr, nullptr, nullptr));
  EXPECT_EQ(KORRaisedBy([&] { KORTransfoPCrvEquationX f(false, 0.0, unlocked->Itf(), 1, identity.get()); }).key,
            "GeoObInOpenEquation");
  EXPECT_EQ(KORRaisedBy([&] { KORTransfoPCrvEquationX f(false, 0.0, _source->Itf(), 2, identity.get()); }).id,
            0x20006u);
}
