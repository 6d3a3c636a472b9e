#include "KORMathConstants.h"
#include "KORMathNonLinearTransformation2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Owned2D = std::unique_ptr<KORMathNonLinearTransformation2D>;

Owned2D Create2D(KORMathNonLinearTransfoType iType, std::vector<double> iCoefficients,
                 const KORMathTransformation2D* iRight = nullptr, const KORMathTransformation2D* iLeft = nullptr)
{
  return Owned2D(CreateMathNonLinearTransformation2D(iType, iCoefficients.data(), iRight, iLeft));
}

const KORMathTransformation2D kShear2D(1.5, 0.25, -0.5, 0.75, 0.3, -0.2);
const KORMathTransformation2D kTurn2D(0.6, 0.8, -0.8, 0.6, 1.0, 2.0);
} // namespace

TEST(KORMathNonLinearTransformation2DTest, BendingLaysTheFirstAxisOnACircleKeepingLengths)
{
  const double r = 2.0;
  Owned2D bending = Create2D(KORMathNonLinearTransfoBending, {r});
  ASSERT_TRUE(bending);
  EXPECT_STREQ(bending->GetTypeName(), "Bending");
  const KORMathPoint2D centre(0.0, r);
  for (double u : {-3.0, 0.0, 1.0, 5.0})
    for (double v : {-0.5, 0.0, 0.7})
    {
      const KORMathPoint2D image = bending->Apply(KORMathPoint2D(u, v));
      // Distance R - v from the centre, at the angle u / R from the origin's direction.
      EXPECT_NEAR(image.DistanceTo(centre), r - v, 1e-14);
      const KORMathVector2D offset = image - centre;
      EXPECT_NEAR(std::atan2(offset.GetX(), -offset.GetY()), std::remainder(u / r, KOR2PI), 1e-14);
    }
}

TEST(KORMathNonLinearTransformation2DTest, TwistTurnsAboutItsCentreByTheSquaredDistance)
{
  const double k = 0.3;
  Owned2D twist = Create2D(KORMathNonLinearTransfoTwist, {1.0, -1.0, k});
  ASSERT_TRUE(twist);
  const KORMathPoint2D centre(1.0, -1.0);
  for (const KORMathPoint2D& p : {KORMathPoint2D(2.0, -1.0), KORMathPoint2D(1.0, 1.5), KORMathPoint2D(-0.5, 0.5)})
  {
    const KORMathPoint2D image = twist->Apply(p);
    const KORMathVector2D before = p - centre;
    const KORMathVector2D after = image - centre;
    EXPECT_NEAR(after.Norm(), before.Norm(), 1e-14);
    const double turned = std::atan2(before.GetX() * after.GetY() - before.GetY() * after.GetX(),
                                     before.GetX() * after.GetX() + before.GetY() * after.GetY());
    EXPECT_NEAR(turned, std::remainder(k * before.SquareNorm(), KOR2PI), 1e-13);
  }
  EXPECT_EQ(twist->Apply(centre), centre);
}

// The partials of every kind, with and without affine parts, against central differences.
TEST(KORMathNonLinearTransformation2DTest, PartialsMatchDifferencesOfTheValues)
{
  struct Case
  {
    const char* name;
    KORMathNonLinearTransfoType type;
    std::vector<double> coefficients;
    const KORMathTransformation2D* right;
    const KORMathTransformation2D* left;
  };
  const std::vector<Case> cases = {
    {"identity", KORMathNonLinearTransfoIdentity, {}, &kShear2D, &kTurn2D},
    {"bending", KORMathNonLinearTransfoBending, {1.5}, nullptr, nullptr},
    {"bending with maps", KORMathNonLinearTransfoBending, {-2.0}, &kShear2D, &kTurn2D},
    {"twist", KORMathNonLinearTransfoTwist, {0.5, 0.25, 0.4}, nullptr, nullptr},
    {"twist with maps", KORMathNonLinearTransfoTwist, {0.5, 0.25, 0.4}, &kTurn2D, &kShear2D},
  };
  const double h = 1e-4;
  for (const Case& c : cases)
  {
    Owned2D t = Create2D(c.type, c.coefficients, c.right, c.left);
    ASSERT_TRUE(t) << c.name;
    for (int coordinate : {1, 2})
      for (const KORMathPoint2D& p : {KORMathPoint2D(0.3, -0.4), KORMathPoint2D(-1.1, 0.9)})
      {
        const double u = p.GetX();
        const double v = p.GetY();
        double at[6];
        t->Eval(coordinate, u, v, 7, at);
        const auto f = [&](double du, double dv) { return t->Eval(coordinate, u + du, v + dv); };
        const auto fu = [&](double dv)
        {
          double values[6];
          t->Eval(coordinate, u, v + dv, 3, values);
          return values[1];
        };
        EXPECT_DOUBLE_EQ(at[0], f(0.0, 0.0)) << c.name;
        EXPECT_NEAR(at[1], (f(h, 0) - f(-h, 0)) / (2 * h), 1e-7) << c.name;
        EXPECT_NEAR(at[2], (f(0, h) - f(0, -h)) / (2 * h), 1e-7) << c.name;
        EXPECT_NEAR(at[3], (f(h, 0) - 2 * at[0] + f(-h, 0)) / (h * h), 1e-5) << c.name;
        EXPECT_NEAR(at[4], (fu(h) - fu(-h)) / (2 * h), 1e-7) << c.name;
        EXPECT_NEAR(at[5], (f(0, h) - 2 * at[0] + f(0, -h)) / (h * h), 1e-5) << c.name;
        double jacobian[2][2];
        t->GetJacobian(u, v, jacobian);
        EXPECT_EQ(jacobian[coordinate - 1][0], at[1]);
        EXPECT_EQ(jacobian[coordinate - 1][1], at[2]);
      }
  }
}

TEST(KORMathNonLinearTransformation2DTest, RequestsWriteOnlyTheirOrders)
{
  Owned2D twist = Create2D(KORMathNonLinearTransfoTwist, {0.0, 0.0, 1.0});
  double values[6] = {9, 9, 9, 9, 9, 9};
  twist->Eval(1, 0.5, 0.5, 1, values);
  EXPECT_EQ(values[1], 9.0);
  twist->Eval(1, 0.5, 0.5, 3, values);
  EXPECT_NE(values[1], 9.0);
  EXPECT_EQ(values[3], 9.0);
}

TEST(KORMathNonLinearTransformation2DTest, CompositionsApplyTheAffineMapsFirstAndLast)
{
  Owned2D bending = Create2D(KORMathNonLinearTransfoBending, {3.0});
  const Owned2D before(bending->Duplicate());
  bending->ComposeRight(kShear2D);
  bending->ComposeLeft(kTurn2D);
  bending->ComposeRight(kTurn2D);
  for (const KORMathPoint2D& p : {KORMathPoint2D(0.2, 0.1), KORMathPoint2D(-2.0, 1.5)})
  {
    const KORMathPoint2D expected = kTurn2D.Apply(before->Apply(kShear2D.Apply(kTurn2D.Apply(p))));
    const KORMathPoint2D image = bending->Apply(p);
    EXPECT_NEAR(image.GetX(), expected.GetX(), 1e-13);
    EXPECT_NEAR(image.GetY(), expected.GetY(), 1e-13);
  }
  // The duplicate kept the former transformation.
  EXPECT_EQ(before->GetRightTransformation(), nullptr);
  EXPECT_EQ(before->GetLeftTransformation(), nullptr);
  ASSERT_NE(bending->GetLeftTransformation(), nullptr);
  EXPECT_TRUE(*bending->GetLeftTransformation() == kTurn2D);
}

TEST(KORMathNonLinearTransformation2DTest, IntervalImagesEncloseEverySampledValue)
{
  const std::vector<Owned2D> kinds = []
  {
    std::vector<Owned2D> made;
    made.push_back(Create2D(KORMathNonLinearTransfoBending, {1.2}, &kShear2D, &kTurn2D));
    made.push_back(Create2D(KORMathNonLinearTransfoTwist, {0.1, 0.2, 0.8}, &kTurn2D, nullptr));
    made.push_back(Create2D(KORMathNonLinearTransfoIdentity, {}, nullptr, &kShear2D));
    return made;
  }();
  const KORMathInterval u(-0.7, 1.3);
  const KORMathInterval v(0.2, 0.9);
  for (const Owned2D& t : kinds)
    for (int coordinate : {1, 2})
    {
      const KORMathInterval image = t->Eval(coordinate, u, v);
      for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j)
        {
          const double value = t->Eval(coordinate, u.GetLow() + i * u.Width() / 20, v.GetLow() + j * v.Width() / 20);
          EXPECT_TRUE(image.IsContaining(value)) << t->GetTypeName() << " " << coordinate << " " << value;
        }
    }
}

TEST(KORMathNonLinearTransformation2DTest, CreationRefusesCoefficientsThatDefineNothing)
{
  const double nan = std::nan("");
  EXPECT_FALSE(Create2D(KORMathNonLinearTransfoBending, {0.0}));
  EXPECT_FALSE(Create2D(KORMathNonLinearTransfoTwist, {0.0, nan, 1.0}));
  EXPECT_EQ(CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoBending, nullptr, nullptr, nullptr), nullptr);

  // Other types take no coefficient and map as their affine parts do.
  Owned2D other(
    CreateMathNonLinearTransformation2D(static_cast<KORMathNonLinearTransfoType>(7), nullptr, &kShear2D, nullptr));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->GetType(), 7);
  EXPECT_EQ(other->GetNumberOfCoefficients(), 0);
  EXPECT_EQ(other->GetCoefficients(), nullptr);
  EXPECT_STREQ(other->GetTypeName(), "Identity");
  EXPECT_EQ(other->Apply(KORMathPoint2D(1.0, 2.0)), kShear2D.Apply(KORMathPoint2D(1.0, 2.0)));

  Owned2D twist = Create2D(KORMathNonLinearTransfoTwist, {1.0, 2.0, 3.0, 99.0});
  ASSERT_TRUE(twist);
  ASSERT_EQ(twist->GetNumberOfCoefficients(), 3);
  EXPECT_EQ(twist->GetCoefficients()[2], 3.0);
}
