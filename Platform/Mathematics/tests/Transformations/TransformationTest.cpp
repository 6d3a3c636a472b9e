#include "KORExpectNear.h"
#include "KORMath3x3Matrix.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double kTransformationTight = 1e-12;

std::vector<KORMathTransformation> SampleTransformations()
{
  return {
    KORMathTransformation(),
    KORMathTransformation(KORMathVector(1., -2., 3.)),
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(1., 2., 3.), KORMathVector(1., 1., 0.))),
    KORMathTransformation(KORMathPoint(4., 0., -1.), -2.5),
    KORMathTransformation(1., 2., 0., -1., 3., 1., 0.5, 0., 2., 7., 8., 9.),
  };
}
} // namespace

TEST(MathTransformation, CoefficientsAreTheMatrixByColumnsThenTheTranslation)
{
  const KORMathTransformation t(1., 2., 3., 4., 5., 6., 7., 8., 9., 10., 11., 12.);
  // x' = c0 x + c3 y + c6 z + c9 and likewise for y' and z'.
  KORExpectNearPoint(t * KORMathPoint(1., 0., 0.), KORMathPoint(11., 13., 15.), kTransformationTight);
  KORExpectNearPoint(t * KORMathPoint(0., 1., 0.), KORMathPoint(14., 16., 18.), kTransformationTight);
  KORExpectNearPoint(t * KORMathPoint(2., 0., 1.), KORMathPoint(2. + 7. + 10., 4. + 8. + 11., 6. + 9. + 12.),
                     kTransformationTight);
  const KORMathVector v = t * KORMathVector(0., 0., 1.);
  EXPECT_EQ(v, KORMathVector(7., 8., 9.));
  EXPECT_EQ(t.GetMatrix().GetCoef(0, 1), 4.);
  EXPECT_EQ(t.GetVector(), KORMathVector(10., 11., 12.));
  double coefficients[12];
  t.GetCoef(coefficients);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(coefficients[i], i + 1.);
  EXPECT_EQ(KORMathTransformation(coefficients), t);

  // A placement 4 x 4 by columns carries the same layout.
  const float placement[16] = {1.f, 2.f, 3.f, 0.f, 4.f, 5.f, 6.f, 0.f, 7.f, 8.f, 9.f, 0.f, 10.f, 11.f, 12.f, 1.f};
  EXPECT_EQ(KORMathTransformation(placement), t);
}

// Values moved as three doubles follow x' = c0 x + c3 y + c6 z + c9, land where the moved point does,
// and may be moved in place.
TEST(MathTransformation, ValuesMoveAsPointsDoInPlaceToo)
{
  const double points[][3] = {{1.5, -2.0, 3.25}, {-0.0, 0.0, -0.0}, {1e8, -3e-9, 42.0}};
  for (const KORMathTransformation& t : SampleTransformations())
    for (const auto& p : points)
    {
      double c[12];
      t.GetCoef(c);
      double moved[3];
      t.Apply(p, moved);
      const KORMathPoint asPoint = t.Apply(KORMathPoint(p[0], p[1], p[2]));
      for (int d = 0; d < 3; ++d)
      {
        const double expected = c[d] * p[0] + c[3 + d] * p[1] + c[6 + d] * p[2] + c[9 + d];
        EXPECT_NEAR(moved[d], expected, kTransformationTight * (1.0 + std::fabs(expected)));
      }
      EXPECT_EQ(KORMathPoint(moved[0], moved[1], moved[2]), asPoint);
      double inPlace[3] = {p[0], p[1], p[2]};
      t.Apply(inPlace, inPlace);
      for (int d = 0; d < 3; ++d)
        EXPECT_EQ(inPlace[d], moved[d]);
    }
}

TEST(MathTransformation, RotationsOfKnownVectors)
{
  const KORMathLine zAxisThrough(KORMathPoint(1., 1., 0.), KORMathVector(0., 0., 3.));
  const KORMathTransformation quarter(KORPIBY2, zAxisThrough);
  KORExpectNearPoint(quarter * KORMathPoint(2., 1., 5.), KORMathPoint(1., 2., 5.), kTransformationTight);
  const KORMathVector turned = quarter * KORMathVector(1., 0., 0.);
  EXPECT_NEAR(turned.GetY(), 1., kTransformationTight);
  const KORMathDirection direction = quarter * KORMathDirection(0., 2., 0.);
  EXPECT_NEAR(direction.GetX(), -1., kTransformationTight);

  // A third of a turn about (1, 1, 1) permutes the axes.
  const KORMathTransformation third(KOR2PI / 3., KORMathLine(KORMathO, KORMathVector(1., 1., 1.)));
  KORExpectNearPoint(third * KORMathPoint(1., 0., 0.), KORMathPoint(0., 1., 0.), kTransformationTight);
  KORExpectNearPoint(third * KORMathPoint(0., 0., 1.), KORMathPoint(1., 0., 0.), kTransformationTight);
  EXPECT_TRUE(third.IsIsometry());
  EXPECT_TRUE(KORMathTransformation(1., KORMathLine(KORMathO, KORMathVector())).IsIdentity());
}

TEST(MathTransformation, ProductAppliesTheRightOperandFirst)
{
  const KORMathTransformation shift(KORMathVector(1., 0., 0.));
  const KORMathTransformation turn(KORPIBY2, KORMathLine(KORMathO, KORMathK));
  KORExpectNearPoint((turn * shift) * KORMathO, KORMathPoint(0., 1., 0.), kTransformationTight);
  KORExpectNearPoint((shift * turn) * KORMathO, KORMathPoint(1., 0., 0.), kTransformationTight);
  for (const KORMathTransformation& a : SampleTransformations())
    for (const KORMathTransformation& b : SampleTransformations())
      KORExpectNearPoint((a * b) * KORMathPoint(0.3, -1., 2.), a * (b * KORMathPoint(0.3, -1., 2.)), 1e-11);
}

TEST(MathTransformation, InverseComposesToTheIdentity)
{
  for (const KORMathTransformation& t : SampleTransformations())
  {
    KORMathTransformation inverse;
    ASSERT_TRUE(t.Inverse(inverse));
    EXPECT_TRUE((t * inverse).IsIdentity(1e-12));
    EXPECT_TRUE((inverse * t).IsIdentity(1e-12));
  }
  const KORMathTransformation flattening(1., 0., 0., 0., 1., 0., 0., 0., 0., 0., 0., 5.);
  KORMathTransformation untouched(KORMathVector(9., 9., 9.));
  EXPECT_FALSE(flattening.Inverse(untouched));
  EXPECT_EQ(untouched, KORMathTransformation(KORMathVector(9., 9., 9.)));
}

TEST(MathTransformation, AxisToAxisCarriesCoordinates)
{
  const KORMathAxis from(KORMathPoint(1., 0., 0.), KORMathJ, KORMathK, KORMathI);
  const KORMathAxis to(KORMathPoint(0., 0., 5.), KORMathVector(1., 1., 0.), KORMathVector(-1., 1., 0.), KORMathK);
  const KORMathTransformation t(from, to);
  for (const KORMathPoint& coordinates : {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.), KORMathPoint(-4., 0.5, 1.)})
    KORExpectNearPoint(t * from.EvalPoint(coordinates.GetX(), coordinates.GetY(), coordinates.GetZ()),
                       to.EvalPoint(coordinates.GetX(), coordinates.GetY(), coordinates.GetZ()), kTransformationTight);
  // From the canonical frame it places the frame on the axis.
  const KORMathTransformation placing(KORMathOIJK, to);
  KORExpectNearPoint(placing * KORMathPoint(1., 0., 0.), to.GetOrigin() + to.GetFirstDirection(), kTransformationTight);
  const KORMathAxis image = placing * KORMathOIJK;
  EXPECT_NEAR(image.GetSecondDirection() * to.GetSecondDirection(), 1., kTransformationTight);

  const KORMathAxis flat(KORMathO, KORMathI, KORMathJ, KORMathVector(1., 1., 0.));
  KORMathTransformation inverse;
  EXPECT_FALSE(KORMathTransformation(KORMathOIJK, flat).Inverse(inverse));
}

TEST(MathTransformation, ScalingsAndSimilitudesWithSignedRatio)
{
  struct Case
  {
    KORMathTransformation t;
    bool similitude;
    double ratio;
    bool isometry;
  };
  const Case cases[] = {
    {KORMathTransformation(), true, 1., true},
    {KORMathTransformation(KORMathPoint(1., 2., 3.), 3.), true, 3., false},
    {KORMathTransformation(KORMathPoint(1., 2., 3.), -2.), true, -2., false},
    // Mirror in the plane x = 0, then doubled: orientation reversing.
    {KORMathTransformation(-2., 0., 0., 0., 2., 0., 0., 0., 2., 0., 0., 0.), true, -2., false},
    {KORMathTransformation(0.3, KORMathLine(KORMathO, KORMathVector(0., 1., 2.))), true, 1., true},
    {KORMathTransformation(1., 0., 0., 0., 2., 0., 0., 0., 1., 0., 0., 0.), false, 1., false},
  };
  for (const Case& c : cases)
  {
    double ratio = 0.;
    EXPECT_EQ(c.t.IsSimilitude(ratio), c.similitude);
    EXPECT_NEAR(ratio, c.ratio, kTransformationTight);
    EXPECT_EQ(c.t.IsIsometry(), c.isometry);
  }

  double ratio = 0.;
  KORMathPoint center;
  const KORMathTransformation homothety(KORMathPoint(1., 2., 3.), 3.);
  EXPECT_FALSE(homothety.IsScaling(ratio)) << "not about the origin";
  EXPECT_EQ(ratio, 1.);
  ASSERT_TRUE(homothety.IsScaling(center, ratio));
  EXPECT_NEAR(ratio, 3., kTransformationTight);
  KORExpectNearPoint(center, KORMathPoint(1., 2., 3.), kTransformationTight);
  EXPECT_TRUE(KORMathTransformation(KORMathO, 0.5).IsScaling(ratio));
  EXPECT_EQ(ratio, 0.5);
  EXPECT_TRUE(KORMathTransformation().IsScaling(ratio));
  EXPECT_EQ(ratio, 1.);
  EXPECT_FALSE(KORMathTransformation(KORMathVector(0., 1., 0.)).IsScaling(center, ratio));
}

TEST(MathTransformation, IsRotationRecoversAxisAndAngle)
{
  const KORMathLine axis(KORMathPoint(3., -1., 2.), KORMathVector(1., 2., -2.));
  for (double angle : {0.2, 1.5, 3., KORPI})
  {
    const KORMathTransformation rotation(angle, axis);
    KORMathLine found;
    double foundAngle = 0.;
    ASSERT_TRUE(rotation.IsRotation(found, foundAngle));
    EXPECT_NEAR(foundAngle, angle, 1e-9);
    EXPECT_NEAR(found.DistanceTo(axis.GetOrigin()), 0., 1e-9);
    EXPECT_TRUE(found.GetDirection().IsParallel(axis.GetDirection()));
    // Rebuilding from what was found gives the same map.
    const KORMathTransformation rebuilt(foundAngle, found);
    KORExpectNearPoint(rebuilt * KORMathPoint(1., 1., 1.), rotation * KORMathPoint(1., 1., 1.), 1e-9);
  }
  KORMathLine found;
  double angle = 0.;
  EXPECT_FALSE(KORMathTransformation().IsRotation(found, angle));
  const KORMathTransformation screw =
    KORMathTransformation(KORMathVector(0., 0., 1.)) * KORMathTransformation(1., KORMathLine(KORMathO, KORMathK));
  EXPECT_FALSE(screw.IsRotation(found, angle));
  EXPECT_FALSE(KORMathTransformation(KORMathO, -1.).IsRotation(found, angle));
}

TEST(MathTransformation, ImagesOfPlanesLinesAndBoxes)
{
  const KORMathTransformation t(KORPIBY2, KORMathLine(KORMathO, KORMathK));
  const KORMathPlane plane = t * KORMathPlane(KORMathPoint(1., 0., 0.), KORMathI, KORMathK);
  KORExpectNearPoint(plane.GetOrigin(), KORMathPoint(0., 1., 0.), kTransformationTight);
  EXPECT_NEAR(plane.GetNormal().GetX(), 1., kTransformationTight);
  const KORMathLine line = KORMathTransformation(KORMathO, 2.) * KORMathLine(KORMathPoint(1., 0., 0.), KORMathI);
  KORExpectNearPoint(line.EvalPoint(1.), KORMathPoint(4., 0., 0.), kTransformationTight);
  const KORMathBox box = t * KORMathBox(0., 0., 0., 2., 1., 1.);
  EXPECT_NEAR(box.GetLow().GetX(), -1., kTransformationTight);
  EXPECT_NEAR(box.GetHigh().GetY(), 2., kTransformationTight);
}

TEST(Math3x3Matrix, DeterminantInverseAndProducts)
{
  const KORMath3x3Matrix a(2., 1., 0., 0., 3., 1., 1., 0., 4.);
  EXPECT_DOUBLE_EQ(a.Determinant(), 2. * 12. - 1. * (0. - 1.));
  KORMath3x3Matrix inverse;
  ASSERT_TRUE(a.Inverse(inverse));
  EXPECT_TRUE((a * inverse).IsIdentity(1e-14));
  EXPECT_TRUE((inverse * a).IsIdentity(1e-14));
  EXPECT_EQ(a.Transpose().GetCoef(0, 2), 1.);
  EXPECT_EQ(a.GetSecondColumn(), KORMathVector(1., 3., 0.));
  const KORMath3x3Matrix outer = KORMath3x3Matrix::OuterProduct(KORMathVector(1., 2., 3.), KORMathVector(4., 5., 6.));
  EXPECT_EQ(outer.GetCoef(2, 1), 15.);
  EXPECT_EQ(outer.Determinant(), 0.);
  EXPECT_FALSE(outer.Inverse(inverse));
  double ratio = 0.;
  EXPECT_TRUE(KORMath3x3Matrix(-3.).IsScaling(ratio));
  EXPECT_EQ(ratio, -3.);
  EXPECT_FALSE(a.IsScaling(ratio));
  EXPECT_FALSE(a.IsIsometry());
}

TEST(Math3x3Matrix, EigenVectorsOfKnownMatrices)
{
  struct Case
  {
    KORMath3x3Matrix matrix;
    long count;
    double values[3];
  };
  const Case cases[] = {
    {KORMath3x3Matrix(3., 0., 0., 0., 1., 0., 0., 0., 2.), 3, {1., 2., 3.}},
    {KORMath3x3Matrix(2., 0., 0., 0., 5., 0., 0., 0., 2.), 3, {2., 2., 5.}},
    {KORMath3x3Matrix(4.), 3, {4., 4., 4.}},
    {KORMath3x3Matrix(2., 1., 0., 1., 2., 0., 0., 0., 7.), 3, {1., 3., 7.}},
    // A rotation about z: one real eigenvalue.
    {KORMath3x3Matrix(0., -1., 0., 1., 0., 0., 0., 0., 1.), 1, {1., 0., 0.}},
    // A Jordan block: eigenvalue 1 twice but one eigenvector.
    {KORMath3x3Matrix(1., 1., 0., 0., 1., 0., 0., 0., 3.), 2, {1., 3., 0.}},
  };
  for (const Case& c : cases)
  {
    long count = 0;
    double values[3];
    KORMathVector vectors[3];
    c.matrix.EigenVectors(count, values, vectors);
    ASSERT_EQ(count, c.count);
    for (long k = 0; k < count; ++k)
    {
      EXPECT_NEAR(values[k], c.values[k], 1e-9);
      EXPECT_NEAR(vectors[k].Norm(), 1., 1e-12);
      const KORMathVector residual = c.matrix * vectors[k] - values[k] * vectors[k];
      EXPECT_NEAR(residual.Norm(), 0., 1e-9);
    }
    // Repeated eigenvalues come with independent vectors.
    if (count == 3)
    {
      EXPECT_GT(std::fabs(vectors[0] * (vectors[1] ^ vectors[2])), 0.5);
    }
  }
}

TEST(MathTransformation1D, MapsProductsAndInverse)
{
  const KORMathTransformation1D t(1., 10., 3., 20.);
  EXPECT_DOUBLE_EQ(t.GetMatrix1D(), 5.);
  EXPECT_DOUBLE_EQ(t.GetVector1D(), 5.);
  EXPECT_DOUBLE_EQ(t.Apply(3.), 20.);
  const KORMathTransformation1D u(-2., 1.);
  EXPECT_DOUBLE_EQ((t * u).Apply(4.), t.Apply(u.Apply(4.)));
  KORMathTransformation1D inverse;
  ASSERT_TRUE(t.Inverse(inverse));
  EXPECT_TRUE((t * inverse).IsIdentity(1e-15));
  EXPECT_FALSE(KORMathTransformation1D(0., 3.).Inverse(inverse));
  double coefficients[2];
  t.GetCoef(coefficients);
  EXPECT_EQ(coefficients[1], 5.);
  EXPECT_EQ(KORMathTransformation1D(2., 7., 2., 9.).Apply(0.), 5.);
}

TEST(MathTransformation2D, CoefficientOrderProductsAndSimilitudes)
{
  const KORMathTransformation2D t(1., 2., 3., 4., 5., 6.);
  // u' = a u + c v + e, v' = b u + d v + f.
  const KORMathPoint2D image = t * KORMathPoint2D(1., 10.);
  EXPECT_EQ(image, KORMathPoint2D(1. + 30. + 5., 2. + 40. + 6.));
  EXPECT_DOUBLE_EQ(t.Determinant(), -2.);
  KORMathTransformation2D inverse;
  ASSERT_TRUE(t.Inverse(inverse));
  EXPECT_TRUE((t * inverse).IsIdentity(1e-13));
  const KORMathTransformation2D rotation(KORMathPoint2D(1., 1.), KORPIBY2);
  EXPECT_NEAR((rotation * KORMathPoint2D(2., 1.)).DistanceTo(KORMathPoint2D(1., 2.)), 0., kTransformationTight);
  EXPECT_EQ(rotation.GetType(), KORMathTransfoRotation);
  EXPECT_NEAR(((t * rotation) * KORMathPoint2D(3., -1.)).DistanceTo(t * (rotation * KORMathPoint2D(3., -1.))), 0.,
              kTransformationTight);

  struct Case
  {
    KORMathTransformation2D t;
    bool similitude;
    double ratio;
  };
  const Case cases[] = {
    {KORMathTransformation2D(), true, 1.},
    {KORMathTransformation2D(0., 2., -2., 0., 1., 1.), true, 2.},
    {KORMathTransformation2D(0., 2., 2., 0., 1., 1.), true, -2.},
    {KORMathTransformation2D(1., 0., 0., 2., 0., 0.), false, 1.},
  };
  for (const Case& c : cases)
  {
    double ratio = 0.;
    EXPECT_EQ(c.t.IsSimilitude(ratio), c.similitude);
    EXPECT_NEAR(ratio, c.ratio, kTransformationTight);
  }
  double ratio = 0.;
  EXPECT_TRUE(KORMathTransformation2D(3., 0., 0., 3., 0., 0.).IsScaling(ratio));
  EXPECT_EQ(ratio, 3.);
  EXPECT_FALSE(KORMathTransformation2D(3., 0., 0., 3., 1., 0.).IsScaling(ratio));
}

TEST(MathTransformation2D, ThreePointPairsAndDeclaredTypes)
{
  const KORMathTransformation2D expected(2., -1., 0.5, 3., 4., -2.);
  const KORMathPoint2D from[3] = {{0., 0.}, {1., 0.}, {0.3, 2.}};
  const KORMathPoint2D to[3] = {expected * from[0], expected * from[1], expected * from[2]};
  KORMathTransformation2D found;
  ASSERT_EQ(found.SetFromPoints(from, to), 1);
  double a[6], b[6];
  found.GetCoef(a);
  expected.GetCoef(b);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(a[i], b[i], 1e-13);
  const KORMathPoint2D collinear[3] = {{0., 0.}, {1., 1.}, {2., 2.}};
  EXPECT_EQ(found.SetFromPoints(collinear, to), 0);

  // A rotation with rounding noise is snapped; an affine map cannot be declared a similitude.
  KORMathTransformation2D noisy(std::cos(0.5) + 1e-14, std::sin(0.5), -std::sin(0.5), std::cos(0.5) - 1e-14, 1., 2.);
  ASSERT_EQ(noisy.SetType(KORMathTransfoRotation, 1e-12), 1);
  double c[6];
  noisy.GetCoef(c);
  EXPECT_EQ(c[0], c[3]);
  EXPECT_EQ(c[1], -c[2]);
  EXPECT_NEAR(std::hypot(c[0], c[1]), 1., 1e-15);
  KORMathTransformation2D stretch(1., 0., 0., 2., 0., 0.);
  EXPECT_EQ(stretch.SetType(KORMathTransfoSimilitude), 0);
  EXPECT_EQ(stretch.GetType(), KORMathTransfoUndefined);
  EXPECT_EQ(stretch.SetType(KORMathTransfoAffine), 1);
  EXPECT_EQ(stretch.GetType(), KORMathTransfoAffine);
}

// A map declared affine is a similitude of ratio sign(det) sqrt|det|; changing it drops the declaration.
TEST(KORMathTransformation2D, DeclaredAffineMapIsSimilitudeOfItsAreaScale)
{
  struct Case
  {
    double coef[6];
    bool similitude;
    double ratio;
  };
  const Case cases[] = {{{1., 0., 0., 4., 3., 1.}, true, 2.},
                        {{-1., 0., 0., 9., 0., 0.}, true, -3.},
                        {{1., 1., 2., 2., 0., 0.}, false, 1.}};
  for (const Case& c : cases)
  {
    KORMathTransformation2D map;
    map.SetCoef(c.coef);
    double ratio = 0.;
    EXPECT_FALSE(map.IsSimilitude(ratio));
    ASSERT_EQ(map.SetType(KORMathTransfoAffine), 1);
    EXPECT_EQ(map.IsSimilitude(ratio), c.similitude);
    EXPECT_NEAR(ratio, c.ratio, 1e-15);
    map.SetCoef(c.coef);
    EXPECT_FALSE(map.IsSimilitude(ratio));
  }
}
