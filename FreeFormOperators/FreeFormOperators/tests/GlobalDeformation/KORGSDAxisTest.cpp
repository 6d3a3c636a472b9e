#include "KORGSDAxis.h"
#include "GlobalDeformation/KORGSDReferenceRig.h"

#include "Support/KORFrFTestContainer.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace
{
// A tilted orthonormal axis off the origin.
KORMathAxis KORGSDAxisTilted()
{
  const KORMath3x3Matrix r = KORGSDRotation(KORMathVector(1., 2., -0.5), 0.7);
  return KORMathAxis(KORMathPoint(3., -2., 5.), r.GetFirstColumn(), r.GetSecondColumn(), r.GetThirdColumn());
}

// The image of an axis by x -> R x + t.
KORMathAxis KORGSDAxisMoved(const KORMathAxis& iAxis, const KORMath3x3Matrix& iR, const KORMathVector& iT)
{
  return KORMathAxis(KORGSDApply(iR, iT, iAxis.GetOrigin()), iR * iAxis.GetFirstDirection(),
                     iR * iAxis.GetSecondDirection(), iR * iAxis.GetThirdDirection());
}

// Columns X, Y, Z of an axis.
KORMath3x3Matrix KORGSDAxisColumns(const KORMathAxis& iAxis)
{
  return KORMath3x3Matrix(iAxis.GetFirstDirection(), iAxis.GetSecondDirection(), iAxis.GetThirdDirection());
}
} // namespace

// Between two axes the move is the rigid (or, for skew axes, affine) map M_B M_A^-1 about the
// origins, and J is its linear part at every point.
TEST(KORGSDAxisTest, MovesPointsByTheAffineMapBetweenTheAxes)
{
  KORFrFTestContainer container;
  const KORMathAxis a = KORGSDAxisTilted();
  const KORMathVector t(0.4, -1.3, 2.2);
  const KORMath3x3Matrix turn = KORGSDRotation(KORMathVector(-0.3, 0.8, 0.5), 1.9);
  // A rotation about the line through c along a: x -> c + R (x - c).
  const KORMathPoint c(1., 4., -2.);
  const KORMathVector aboutLine = (c - KORMathPoint(0., 0., 0.)) - turn * (c - KORMathPoint(0., 0., 0.));
  const KORMathAxis skewA(KORMathPoint(-1., 2., 0.5), KORMathVector(1., 0.2, 0.), KORMathVector(0.3, 1., 0.1),
                          KORMathVector(-0.2, 0.4, 1.));
  const KORMathAxis skewB(KORMathPoint(2., 0., 1.), KORMathVector(0.1, 1., 0.3), KORMathVector(-1., 0., 0.2),
                          KORMathVector(0.5, 0.5, 1.));
  struct Case
  {
    const char* name;
    KORMathAxis source, target;
  } cases[] = {{"identical", a, a},
               {"translated", a, KORGSDAxisMoved(a, KORMath3x3Matrix(1.), t)},
               {"rotated about a line", a, KORGSDAxisMoved(a, turn, aboutLine)},
               {"skew onto skew", skewA, skewB}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORMath3x3Matrix inverseA;
    ASSERT_TRUE(KORGSDAxisColumns(test.source).Inverse(inverseA));
    const KORMath3x3Matrix linear = KORGSDAxisColumns(test.target) * inverseA;
    KORGSDAxis source(container.Factory(), &test.source), target(container.Factory(), &test.target);
    KORGSDReferenceRig rig(source, target);
    for (const KORMathPoint& p : KORGSDCloud(KORMathPoint(2., 1., 3.), 6., 200, 11))
    {
      KORMathPoint moved;
      KORMath3x3Matrix j;
      ASSERT_TRUE(rig.Move(p, moved, j));
      const KORMathPoint expected = test.target.GetOrigin() + linear * (p - test.source.GetOrigin());
      const double scale = 1. + (p - KORMathPoint(0., 0., 0.)).Norm();
      EXPECT_LT(moved.DistanceTo(expected), 1e-12 * scale);
      EXPECT_LT(KORGSDMaxDiff(j, linear), 1e-12);
    }
  }
}

// With a fixed modification direction D the point is split into its foot on the axis plane along D and
// the height along D; the foot moves with the axes, the height stays along D.
TEST(KORGSDAxisTest, VectorDirectionKeepsTheHeightAlongTheDirection)
{
  KORFrFTestContainer container;
  const KORMathAxis a = KORGSDAxisTilted();
  const KORMath3x3Matrix turn = KORGSDRotation(KORMathVector(0.2, -0.1, 1.), 0.6);
  const KORMathVector shift(1., 2., -1.);
  const KORMathAxis b = KORGSDAxisMoved(a, turn, shift);
  KORMathDirection d = KORMathDirection(a.GetThirdDirection() + 0.6 * a.GetFirstDirection());
  KORGSDAxis source(container.Factory(), &a), target(container.Factory(), &b);
  source.SetVectorAsModificationDirection(&d);
  target.SetVectorAsModificationDirection(&d);
  KORGSDReferenceRig rig(source, target);
  const KORMathVector n = a.GetThirdDirection();
  for (const KORMathPoint& p : KORGSDCloud(KORMathPoint(3., -1., 4.), 3., 50, 5))
  {
    const double w = ((p - a.GetOrigin()) * n) / (d * n);
    const KORMathPoint foot = p - w * d;
    const KORMathPoint expected = KORGSDApply(turn, shift, foot) + w * d;
    KORMathPoint moved;
    KORMath3x3Matrix j;
    ASSERT_TRUE(rig.Move(p, moved, j));
    EXPECT_LT(moved.DistanceTo(expected), 1e-11);
  }
  // A direction in the axis plane has no foot.
  KORMathDirection flat = a.GetFirstDirection();
  source.SetVectorAsModificationDirection(&flat);
  target.SetVectorAsModificationDirection(&flat);
  KORGSDReferenceRig flatRig(source, target);
  KORMathPoint moved;
  KORMath3x3Matrix j;
  EXPECT_EQ(flatRig.Move(KORMathPoint(1., 1., 1.), moved, j), 0);
}

TEST(KORGSDAxisTest, DegenerateAxesAreRefusedAndLeaveTheReference)
{
  KORFrFTestContainer container;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const KORMathPoint o(1., 2., 3.);
  const KORMathVector i(1., 0., 0.), j(0., 1., 0.), k(0., 0., 1.), zero(0., 0., 0.);
  struct Case
  {
    const char* name;
    KORMathAxis axis;
  } cases[] = {{"zero direction", KORMathAxis(o, i, zero, k)},
               {"parallel directions", KORMathAxis(o, i, KORMathVector(-2., 0., 0.), k)},
               {"coplanar directions", KORMathAxis(o, i, j, KORMathVector(1., 1., 0.))},
               {"origin not a number", KORMathAxis(KORMathPoint(nan, 0., 0.), i, j, k)},
               {"direction not a number", KORMathAxis(o, i, j, KORMathVector(0., nan, 1.))}};
  const KORMathAxis good(o, i, j, k);
  KORGSDAxis kept(container.Factory(), &good);
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(KORGSDRaisedId([&] { KORGSDAxis axis(container.Factory(), &test.axis); }), 0x20008u);
    EXPECT_EQ(KORGSDRaisedId([&] { kept.SetOtherAxis(&test.axis); }), 0x20008u);
  }
  EXPECT_EQ(KORGSDRaisedId([&] { KORGSDAxis axis(container.Factory(), nullptr); }), 0x20003u);
  EXPECT_EQ(KORGSDRaisedId([&] { KORGSDAxis axis(nullptr, &good); }), 0x20003u);
  EXPECT_EQ(KORGSDRaisedId([&] { kept.SetOtherAxis(nullptr); }), 0x20003u);
  // The refused axes left the reference on its own axis: it still maps onto a shifted copy exactly.
  const KORMathAxis shifted(KORMathPoint(2., 2., 3.), i, j, k);
  KORGSDAxis target(container.Factory(), &shifted);
  KORGSDReferenceRig rig(kept, target);
  KORMathPoint moved;
  KORMath3x3Matrix jacobian;
  ASSERT_TRUE(rig.Move(KORMathPoint(5., -1., 0.5), moved, jacobian));
  EXPECT_LT(moved.DistanceTo(KORMathPoint(6., -1., 0.5)), 1e-13);
}
