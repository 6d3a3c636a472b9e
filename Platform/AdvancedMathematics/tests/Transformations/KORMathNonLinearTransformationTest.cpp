#include "KORExpectNear.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{
using Owned3D = std::unique_ptr<KORMathNonLinearTransformation>;

Owned3D Create3D(KORMathNonLinearTransfoType iType, std::vector<double> iCoefficients,
                 const KORMathTransformation* iRight = nullptr, const KORMathTransformation* iLeft = nullptr)
{
  return Owned3D(CreateMathNonLinearTransformation(iType, iCoefficients.data(), iRight, iLeft));
}

const KORMathTransformation kShear(1.2, 0.1, -0.3, 0.4, 0.9, 0.2, -0.1, 0.3, 1.1, 0.5, -0.25, 2.0);
const KORMathTransformation kTurn(0.7, KORMathLine(KORMathPoint(1.0, 0.0, -1.0), KORMathVector(1.0, 2.0, 2.0)));

// The bending of radius R on its arc: distance R - y from the axis (0, R, z), angle x / R.
KORMathPoint OnArc(double iR, double iX, double iY, double iZ)
{
  return KORMathPoint((iR - iY) * std::sin(iX / iR), iR - (iR - iY) * std::cos(iX / iR), iZ);
}
} // namespace

// On its arc the bending keeps the distance to its axis and turns by x / R; beyond the limit the flat
// part goes on rigidly along the tangent at the end of the arc. A limit of 0 bounds nothing.
TEST(KORMathNonLinearTransformationTest, BendingFollowsItsArcThenItsTangent)
{
  const double r = 2.0;
  const double quarter = KORPI / 2.0;
  const double s = 1.5;
  const struct
  {
    double radius;
    double limit;
    KORMathPoint point;
    KORMathPoint image;
  } cases[] = {
    {r, quarter, KORMathPoint(1.0, 0.5, 3.0), OnArc(r, 1.0, 0.5, 3.0)},
    {r, KORPI, KORMathPoint(-5.0, -0.4, 1.0), OnArc(r, -5.0, -0.4, 1.0)},
    {-r, KORPI, KORMathPoint(2.5, 0.3, 0.0), OnArc(-r, 2.5, 0.3, 0.0)},
    {r, 0.0, KORMathPoint(9.0, 0.25, -1.0), OnArc(r, 9.0, 0.25, -1.0)},
    {r, -1.0, KORMathPoint(9.0, 0.25, -1.0), OnArc(r, 9.0, 0.25, -1.0)},
    // A quarter turn: the flat parts rise along x = +-(R - y).
    {r, quarter, KORMathPoint(r * quarter + s, 0.5, 3.0), KORMathPoint(r - 0.5, r + s, 3.0)},
    {r, quarter, KORMathPoint(-r * quarter - s, 0.5, 3.0), KORMathPoint(-r + 0.5, r + s, 3.0)},
    {-r, quarter, KORMathPoint(r * quarter + s, 0.5, 3.0), KORMathPoint(r + 0.5, -r - s, 3.0)},
    // One radian: the end of the arc moved along (cos 1, sin 1).
    {r, 1.0, KORMathPoint(r + s, -0.5, 0.0),
     KORMathPoint((r + 0.5) * std::sin(1.0) + s * std::cos(1.0), r - (r + 0.5) * std::cos(1.0) + s * std::sin(1.0),
                  0.0)},
  };
  for (const auto& c : cases)
  {
    Owned3D bending = Create3D(KORMathNonLinearTransfoBending, {c.radius});
    ASSERT_TRUE(bending);
    KORExpectNearPoint(bending->Apply(c.point, c.limit), c.image, 1e-13);
  }

  // The flat part is continuous with the arc, and turned rigidly by the limit angle.
  Owned3D bending = Create3D(KORMathNonLinearTransfoBending, {r});
  const double end = r * quarter;
  for (double y : {-0.5, 0.0, 0.7})
    KORExpectNearPoint(bending->Apply(KORMathPoint(end - 1e-9, y, 0.0), quarter),
                       bending->Apply(KORMathPoint(end + 1e-9, y, 0.0), quarter), 1e-8);
  double jacobian[3][3];
  bending->GetJacobian(KORMathPoint(end + 2.0, 0.3, 1.0), jacobian, quarter);
  const double rotation[3][3] = {{0.0, -1.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(jacobian[i][j], rotation[i][j], 1e-15) << i << j;
  EXPECT_STREQ(bending->GetTypeName(), "Bending");
}

// The twist turns about the axis parallel to z through its centre by k times the squared distance,
// whatever the limit.
TEST(KORMathNonLinearTransformationTest, TwistTurnsAboutItsAxisByTheSquaredDistance)
{
  const double k = 0.3;
  Owned3D twist = Create3D(KORMathNonLinearTransfoTwist, {1.0, -1.0, k});
  ASSERT_TRUE(twist);
  EXPECT_STREQ(twist->GetTypeName(), "Twist");
  for (const KORMathPoint& p : {KORMathPoint(2.0, -1.0, 4.0), KORMathPoint(1.0, 1.5, -2.0), KORMathPoint(-3.5, 2.5, 0.0)})
    for (double limit : {KORPI, 0.1})
    {
      const KORMathPoint image = twist->Apply(p, limit);
      const double dx = p.GetX() - 1.0;
      const double dy = p.GetY() + 1.0;
      const double angle = k * (dx * dx + dy * dy);
      KORExpectNearPoint(image,
                         KORMathPoint(1.0 + dx * std::cos(angle) - dy * std::sin(angle),
                                      -1.0 + dx * std::sin(angle) + dy * std::cos(angle), p.GetZ()),
                         1e-13);
    }
}

// The Jacobian of every kind, with and without affine parts, on the arc and beyond it, against
// central differences of the point images.
TEST(KORMathNonLinearTransformationTest, JacobianMatchesDifferencesOfTheImages)
{
  struct Case
  {
    const char* name;
    KORMathNonLinearTransfoType type;
    std::vector<double> coefficients;
    const KORMathTransformation* right;
    const KORMathTransformation* left;
    double limit;
  };
  const std::vector<Case> cases = {
    {"identity", KORMathNonLinearTransfoIdentity, {}, &kShear, &kTurn, KORPI},
    {"bending", KORMathNonLinearTransfoBending, {1.5}, nullptr, nullptr, KORPI},
    {"bending limited", KORMathNonLinearTransfoBending, {1.5}, nullptr, &kShear, 0.5},
    {"bending reversed limited", KORMathNonLinearTransfoBending, {-1.0}, nullptr, &kTurn, 0.4},
    {"bending with maps", KORMathNonLinearTransfoBending, {-2.0}, &kShear, &kTurn, 0.0},
    {"twist", KORMathNonLinearTransfoTwist, {0.5, 0.25, 0.4}, nullptr, nullptr, KORPI},
    {"twist with maps", KORMathNonLinearTransfoTwist, {0.5, 0.25, 0.4}, &kTurn, &kShear, KORPI},
  };
  // x = 0.3 lies on the limited arcs, 1.7 and -1.2 beyond them.
  const KORMathPoint points[] = {KORMathPoint(0.3, -0.4, 0.8), KORMathPoint(1.7, 0.2, -0.5),
                                 KORMathPoint(-1.2, 0.9, 0.1)};
  const double h = 1e-5;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Owned3D t = Create3D(c.type, c.coefficients, c.right, c.left);
    ASSERT_TRUE(t);
    for (const KORMathPoint& p : points)
    {
      double jacobian[3][3];
      t->GetJacobian(p, jacobian, c.limit);
      for (int j = 0; j < 3; ++j)
      {
        double step[3] = {0.0, 0.0, 0.0};
        step[j] = h;
        const KORMathVector delta(step[0], step[1], step[2]);
        const KORMathVector difference = (t->Apply(p + delta, c.limit) - t->Apply(p - delta, c.limit)) / (2.0 * h);
        const double column[3] = {difference.GetX(), difference.GetY(), difference.GetZ()};
        for (int i = 0; i < 3; ++i)
          EXPECT_NEAR(jacobian[i][j], column[i], 1e-8) << "row " << i << " column " << j;
      }
    }
  }
}

// The interval image of a box holds the images of dense samples of the box, on the arc, across its
// ends and with affine parts, without being grossly wider than their range.
TEST(KORMathNonLinearTransformationTest, IntervalImagesEncloseEverySampledImage)
{
  struct Case
  {
    const char* name;
    Owned3D transformation;
    double limit;
  };
  Case cases[] = {
    {"bending across both ends", Create3D(KORMathNonLinearTransfoBending, {1.2}, nullptr, &kTurn), 0.6},
    {"bending with maps", Create3D(KORMathNonLinearTransfoBending, {-0.9}, &kShear, &kTurn), KORPI},
    {"twist", Create3D(KORMathNonLinearTransfoTwist, {0.1, 0.2, 0.8}, &kTurn, nullptr), KORPI},
    {"identity", Create3D(KORMathNonLinearTransfoIdentity, {}, &kShear, nullptr), KORPI},
  };
  const KORMathInterval box[3] = {KORMathInterval(-1.5, 1.3), KORMathInterval(0.2, 0.9), KORMathInterval(-1.0, 2.0)};
  const int n = 12;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.transformation);
    KORMathInterval image[3];
    for (int coordinate = 1; coordinate <= 3; ++coordinate)
      image[coordinate - 1] = c.transformation->Eval(coordinate, box[0], box[1], box[2], c.limit);
    KORMathInterval sampled[3] = {KORMathInterval::Empty(), KORMathInterval::Empty(), KORMathInterval::Empty()};
    for (int i = 0; i <= n; ++i)
      for (int j = 0; j <= n; ++j)
        for (int l = 0; l <= n; ++l)
        {
          const KORMathPoint p(box[0].GetLow() + i * box[0].Width() / n, box[1].GetLow() + j * box[1].Width() / n,
                               box[2].GetLow() + l * box[2].Width() / n);
          const KORMathPoint q = c.transformation->Apply(p, c.limit);
          const double coordinates[3] = {q.GetX(), q.GetY(), q.GetZ()};
          for (int k = 0; k < 3; ++k)
          {
            sampled[k].ExtendToPoint(coordinates[k]);
            EXPECT_TRUE(image[k].IsContaining(coordinates[k], 1e-12))
              << "coordinate " << k + 1 << ": " << coordinates[k] << " outside [" << image[k].GetLow() << ", "
              << image[k].GetHigh() << "]";
          }
        }
    for (int k = 0; k < 3; ++k)
      EXPECT_LE(image[k].Width(), 4.0 * sampled[k].Width() + 1e-12) << "coordinate " << k + 1;
  }

  // Beyond the arc the image is affine in the box: its enclosure is exact.
  Owned3D bending = Create3D(KORMathNonLinearTransfoBending, {2.0});
  const KORMathInterval x(4.0, 5.0);
  const KORMathInterval y(0.0, 0.5);
  const KORMathInterval z(0.0, 1.0);
  const KORMathInterval first = bending->Eval(1, x, y, z, KORPI / 2.0);
  const KORMathInterval second = bending->Eval(2, x, y, z, KORPI / 2.0);
  EXPECT_NEAR(first.GetLow(), 1.5, 1e-12);
  EXPECT_NEAR(first.GetHigh(), 2.0, 1e-12);
  EXPECT_NEAR(second.GetLow(), 6.0 - KORPI, 1e-12);
  EXPECT_NEAR(second.GetHigh(), 7.0 - KORPI, 1e-12);
  EXPECT_EQ(bending->Eval(3, x, y, z, KORPI / 2.0), z);
}

// ComposeRight applies its map before the former transformation, ComposeLeft after it; the limit
// bounds the bending in its own frame. A duplicate keeps its own maps.
TEST(KORMathNonLinearTransformationTest, CompositionsApplyTheAffineMapsFirstAndLast)
{
  Owned3D bending = Create3D(KORMathNonLinearTransfoBending, {3.0});
  ASSERT_TRUE(bending);
  const Owned3D before(bending->Duplicate());
  bending->ComposeRight(kShear);
  bending->ComposeLeft(kTurn);
  bending->ComposeRight(kTurn);
  bending->ComposeLeft(kShear);
  for (const KORMathPoint& p : {KORMathPoint(0.2, 0.1, -0.3), KORMathPoint(-2.0, 1.5, 4.0), KORMathPoint(6.0, -1.0, 1.0)})
    for (double limit : {KORPI, 0.7})
      KORExpectNearPoint(bending->Apply(p, limit), kShear * (kTurn * before->Apply(kShear * (kTurn * p), limit)),
                         1e-12);

  EXPECT_EQ(before->GetRightTransformation(), nullptr);
  EXPECT_EQ(before->GetLeftTransformation(), nullptr);
  ASSERT_NE(bending->GetLeftTransformation(), nullptr);
  ASSERT_NE(bending->GetRightTransformation(), nullptr);
  const KORMathPoint p(1.0, 2.0, 3.0);
  KORExpectNearPoint(*bending->GetLeftTransformation() * p, kShear * (kTurn * p), 1e-12);
  KORExpectNearPoint(*bending->GetRightTransformation() * p, kShear * (kTurn * p), 1e-12);

  KORMathNonLinearTransformation copy;
  copy = *bending;
  bending->ComposeLeft(KORMathTransformation(KORMathVector(0.0, 0.0, 10.0)));
  KORExpectNearPoint(copy.Apply(p) + KORMathVector(0.0, 0.0, 10.0), bending->Apply(p), 1e-12);
}

TEST(KORMathNonLinearTransformationTest, CreationRefusesCoefficientsThatDefineNothing)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinite = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(Create3D(KORMathNonLinearTransfoBending, {0.0}));
  EXPECT_FALSE(Create3D(KORMathNonLinearTransfoBending, {infinite}));
  EXPECT_FALSE(Create3D(KORMathNonLinearTransfoTwist, {0.0, nan, 1.0}));
  EXPECT_EQ(CreateMathNonLinearTransformation(KORMathNonLinearTransfoTwist, nullptr, nullptr, nullptr), nullptr);

  // Other types take no coefficient and map as their affine parts do.
  const double ignored[] = {5.0};
  Owned3D other(
    CreateMathNonLinearTransformation(static_cast<KORMathNonLinearTransfoType>(7), ignored, &kShear, &kTurn));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->GetType(), 7);
  EXPECT_EQ(other->GetNumberOfCoefficients(), 0);
  EXPECT_EQ(other->GetCoefficients(), nullptr);
  EXPECT_STREQ(other->GetTypeName(), "Identity");
  const KORMathPoint p(1.0, -2.0, 0.5);
  KORExpectNearPoint(other->Apply(p, 0.1), kTurn * (kShear * p), 1e-12);
  EXPECT_STREQ(KORMathNonLinearTransformation().GetTypeName(), "Identity");
  EXPECT_EQ(KORMathNonLinearTransformation().Apply(p), p);

  Owned3D twist = Create3D(KORMathNonLinearTransfoTwist, {1.0, 2.0, 3.0, 99.0});
  ASSERT_TRUE(twist);
  ASSERT_EQ(twist->GetNumberOfCoefficients(), 3);
  EXPECT_EQ(std::vector<double>(twist->GetCoefficients(), twist->GetCoefficients() + 3),
            (std::vector<double>{1.0, 2.0, 3.0}));
  EXPECT_EQ(KORMathNonLinearTransformation::GetNumberOfCoefficients(KORMathNonLinearTransfoBending), 1);
  EXPECT_EQ(KORMathNonLinearTransformation::GetNumberOfCoefficients(KORMathNonLinearTransfoTwist), 3);
  EXPECT_EQ(KORMathNonLinearTransformation::GetNumberOfCoefficients(KORMathNonLinearTransfoIdentity), 0);
  EXPECT_TRUE(twist->IsAKindOf("KORMathNonLinearTransformation"));
}
