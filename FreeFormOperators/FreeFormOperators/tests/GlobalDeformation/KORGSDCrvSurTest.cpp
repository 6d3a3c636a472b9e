#include "KORGSDCrvSur.h"
#include "GlobalDeformation/KORGSDReferenceRig.h"

#include "KORCrvEvalCommand.h"
#include "Support/KORFrFTestContainer.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace
{
// A tilted plane frame off the origin: origin, two in-plane unit directions and the normal.
struct KORGSDCrvSurPlane
{
  KORMathPoint o;
  KORMathVector e1, e2, n;
};

KORGSDCrvSurPlane KORGSDCrvSurFrame(const KORMathPoint& iOrigin, const KORMathVector& iAxis, double iAngle)
{
  const KORMath3x3Matrix r = KORGSDRotation(iAxis, iAngle);
  return {iOrigin, r.GetFirstColumn(), r.GetSecondColumn(), r.GetThirdColumn()};
}

KORNurbsSurface* KORGSDCrvSurPlanePatch(KORGeoFactory* iFactory, const KORGSDCrvSurPlane& iPlane, double iHalf)
{
  return KORGSDPlanePatch(iFactory, iPlane.o, iPlane.e1, iPlane.e2, iHalf);
}

KORNurbsCurve* KORGSDCrvSurCubic(KORGeoFactory* iFactory, const std::vector<KORMathPoint>& iPoles, long iPeriodic)
{
  const long count = static_cast<long>(iPoles.size());
  const KORKnotVector knots = iPeriodic ? KORKnotVector(3, 1, count, 0.0, 1.0) : KORKnotVector(3);
  return iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(count, iPoles.data()), nullptr,
                                    KORParameterizationAsGiven);
}

// A straight cubic from A along the unit direction d, of length L, with unevenly spaced poles (so
// that the curve parameter is not proportional to the length).
KORNurbsCurve* KORGSDCrvSurSegment(KORGeoFactory* iFactory, const KORMathPoint& iA, const KORMathVector& iD,
                                   double iLength)
{
  std::vector<KORMathPoint> poles;
  for (double f : {0., 0.1, 0.5, 1.})
    poles.push_back(iA + (f * iLength) * iD);
  return KORGSDCrvSurCubic(iFactory, poles, 0);
}

// Arc length of a curve between two parameters by 8-point Gauss rules on 200 pieces.
double KORGSDCrvSurArcLength(const KORNurbsCurve* iCurve, double iFrom, double iTo)
{
  static const double x[] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
  static const double w[] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
  const long pieces = 200;
  const double h = (iTo - iFrom) / pieces;
  double sum = 0.;
  for (long k = 0; k < pieces; ++k)
    for (int g = 0; g < 4; ++g)
      for (double sign : {-1., 1.})
      {
        KORMathVector d;
        const KORCrvParam param(iFrom + h * (k + 0.5 + 0.5 * sign * x[g]), iCurve->GetParamReference());
        iCurve->Eval(param, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &d, nullptr, nullptr);
        sum += 0.5 * h * w[g] * d.Norm();
      }
  return sum;
}
} // namespace

// A straight line on a plane gives u the normalised length, v the distance across and w the height:
// from a line on one plane to a line on another every point keeps (u, v, w), so the move is the affine
// map that takes (d1, V1, n1) to ((L2/L1) d2, V2, n2); two parallel lines of one length give a translation.
TEST(KORGSDCrvSurTest, StraightLinesOnPlanesMapLengthAcrossAndHeight)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORGSDCrvSurPlane p1 = KORGSDCrvSurFrame(KORMathPoint(2., -1., 3.), KORMathVector(1., 1., 0.3), 0.5);
  const KORGSDCrvSurPlane p2 = KORGSDCrvSurFrame(KORMathPoint(-4., 6., 1.), KORMathVector(-0.2, 1., 1.), 1.1);
  KORNurbsSurface* plane1 = KORGSDCrvSurPlanePatch(factory, p1, 10.);
  KORNurbsSurface* plane2 = KORGSDCrvSurPlanePatch(factory, p2, 10.);
  const KORMathVector d1 = (0.8 * p1.e1 + 0.6 * p1.e2), d2 = (-0.6 * p2.e1 + 0.8 * p2.e2);
  const KORMathPoint a1 = p1.o - 1. * p1.e1, a2 = p2.o + 0.5 * p2.e2;
  const double l1 = 5., l2 = 7.5;
  KORNurbsCurve* line1 = KORGSDCrvSurSegment(factory, a1, d1, l1);
  KORNurbsCurve* parallel = KORGSDCrvSurSegment(factory, a1 + 1.5 * (p1.n ^ d1), d1, l1);
  KORNurbsCurve* line2 = KORGSDCrvSurSegment(factory, a2, d2, l2);
  const KORMathVector v1 = p1.n ^ d1, v2 = p2.n ^ d2;
  struct Case
  {
    const char* name;
    KORNurbsCurve* curve;
    KORNurbsSurface* surface;
    KORMathPoint a;
    KORMathVector d, v, n;
    double length;
  } cases[] = {{"parallel line", parallel, plane1, a1 + 1.5 * v1, d1, v1, p1.n, l1},
               {"line on another plane", line2, plane2, a2, d2, v2, p2.n, l2}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORGSDCrvSur analysis(factory, line1, plane1, 1000, 0.), synthesis(factory, test.curve, test.surface, 1000, 0.);
    EXPECT_NEAR(analysis.CurveLength(), l1, 1e-12 * l1);
    const KORMath3x3Matrix expectedJ =
      KORMath3x3Matrix((test.length / l1) * test.d, test.v, test.n) * KORMath3x3Matrix(d1, v1, p1.n).Transpose();
    KORGSDReferenceRig rig(analysis, synthesis);
    for (double s = 0.02; s < 1.; s += 0.06)
      for (double y : {-2., -0.3, 0., 1.2})
        for (double h : {-0.7, 0., 0.4})
        {
          const KORMathPoint p = a1 + (s * l1) * d1 + y * v1 + h * p1.n;
          KORMathPoint image;
          KORMath3x3Matrix j;
          ASSERT_TRUE(rig.Move(p, image, j)) << s << " " << y << " " << h;
          const KORMathPoint expected = test.a + (s * test.length) * test.d + y * test.v + h * test.n;
          EXPECT_LT(image.DistanceTo(expected), 1e-8) << s << " " << y << " " << h;
          EXPECT_LT(KORGSDMaxDiff(j, expectedJ), 1e-6) << s << " " << y << " " << h;
        }
    // Behind the start of the open line there is no curve point.
    KORMathPoint image;
    KORMath3x3Matrix j;
    EXPECT_EQ(rig.Move(a1 - 0.5 * d1, image, j), 0);
  }
}

// With the strip normal as modification direction a point keeps (u, v, w) as with the default one; with
// a fixed direction D it is split into its foot on the strip along D and the height along D, and only
// the foot follows the curve.
TEST(KORGSDCrvSurTest, NormalAndFixedDirectionsLocateAlongThemselves)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORGSDCrvSurPlane p1 = KORGSDCrvSurFrame(KORMathPoint(1., 3., -2.), KORMathVector(0.5, 1., 0.2), 0.7);
  const KORGSDCrvSurPlane p2 = KORGSDCrvSurFrame(KORMathPoint(5., -2., 4.), KORMathVector(1., -0.3, 0.6), 1.3);
  KORNurbsSurface* plane1 = KORGSDCrvSurPlanePatch(factory, p1, 10.);
  KORNurbsSurface* plane2 = KORGSDCrvSurPlanePatch(factory, p2, 10.);
  const KORMathVector d1 = p1.e1, d2 = (0.6 * p2.e1 + 0.8 * p2.e2);
  const KORMathPoint a1 = p1.o - 2. * p1.e1, a2 = p2.o;
  const double l1 = 6., l2 = 4.;
  KORNurbsCurve* line1 = KORGSDCrvSurSegment(factory, a1, d1, l1);
  KORNurbsCurve* line2 = KORGSDCrvSurSegment(factory, a2, d2, l2);
  const KORMathVector v1 = p1.n ^ d1, v2 = p2.n ^ d2;
  KORMathDirection fixed(p1.n + 0.3 * p1.e1 - 0.5 * p1.e2);
  for (const bool normal : {true, false})
  {
    SCOPED_TRACE(normal ? "strip normal" : "fixed direction");
    KORGSDCrvSur analysis(factory, line1, plane1, 1000, 0.), synthesis(factory, line2, plane2, 1000, 0.);
    for (KORGSDCrvSur* reference : {&analysis, &synthesis})
    {
      if (normal)
        reference->SetNormalAsModificationDirection();
      else
        reference->SetVectorAsModificationDirection(&fixed);
    }
    KORGSDReferenceRig rig(analysis, synthesis);
    const KORMathVector along = normal ? p1.n : static_cast<const KORMathVector&>(fixed);
    for (double s = 0.1; s < 0.95; s += 0.08)
      for (double y : {-1.5, 0.5})
        for (double h : {-0.6, 0.3})
        {
          const KORMathPoint p = a1 + (s * l1) * d1 + y * v1 + h * along;
          KORMathPoint image;
          KORMath3x3Matrix j;
          ASSERT_TRUE(rig.Move(p, image, j)) << s << " " << y << " " << h;
          const KORMathVector height = normal ? h * p2.n : h * along;
          const KORMathPoint expected = a2 + (s * l2) * d2 + y * v2 + height;
          EXPECT_LT(image.DistanceTo(expected), 1e-8) << s << " " << y << " " << h;
        }
  }
}

// A segment set on the target curve receives the whole source: with the identity law the point at
// fraction s of the source goes to U(r1) + s (U(r2) - U(r1)) of the target, forwards or backwards.
TEST(KORGSDCrvSurTest, SegmentReceivesTheWholeSource)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORGSDCrvSurPlane p = KORGSDCrvSurFrame(KORMathPoint(-1., 2., 4.), KORMathVector(1., 0.4, -0.2), 0.6);
  KORNurbsSurface* plane = KORGSDCrvSurPlanePatch(factory, p, 10.);
  const KORMathVector d = p.e1, v = p.n ^ p.e1;
  const KORMathPoint a = p.o - 3. * d;
  const double length = 6.;
  KORNurbsCurve* line = KORGSDCrvSurSegment(factory, a, d, length);
  // Fraction of the length at the curve parameter r of the unevenly spaced cubic.
  auto fraction = [](double r) { return 0.3 * r * (1. - r) * (1. - r) + 1.5 * r * r * (1. - r) + r * r * r; };
  for (const auto& [r1, r2] : {std::pair{0.2, 0.9}, std::pair{0.8, 0.1}})
  {
    SCOPED_TRACE(r1);
    KORGSDCrvSur analysis(factory, line, plane, 1000, 0.), synthesis(factory, line, plane, 1000, 0.);
    synthesis.SetSegment(r1, r2);
    double back1 = 0., back2 = 0.;
    synthesis.GetSegment(back1, back2);
    EXPECT_NEAR(back1, r1, 1e-9);
    EXPECT_NEAR(back2, r2, 1e-9);
    KORGSDReferenceRig rig(analysis, synthesis);
    for (double s = 0.05; s < 1.; s += 0.15)
    {
      const KORMathPoint q = a + (s * length) * d - 0.4 * v + 0.3 * p.n;
      KORMathPoint image;
      KORMath3x3Matrix j;
      ASSERT_TRUE(rig.Move(q, image, j)) << s;
      const double target = fraction(r1) + s * (fraction(r2) - fraction(r1));
      EXPECT_LT(image.DistanceTo(a + (target * length) * d - 0.4 * v + 0.3 * p.n), 1e-8) << s;
      EXPECT_LT((j * d - (fraction(r2) - fraction(r1)) * d).Norm(), 1e-6) << s;
    }
  }
  // A first segment of no length would divide the law's argument by zero.
  KORGSDCrvSur reference(factory, line, plane, 1000, 0.);
  EXPECT_EQ(KORGSDRaisedId([&] { reference.SetCRVASegment(0.4, 0.4); }), 0x20008u);
}

// The handles of a segment set the law's end slopes, and reading the segment back gives the handles.
TEST(KORGSDCrvSurTest, SegmentHandlesComeBack)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORGSDCrvSurPlane p = KORGSDCrvSurFrame(KORMathPoint(3., 0., -1.), KORMathVector(0.2, 1., 0.4), 1.2);
  KORNurbsSurface* plane = KORGSDCrvSurPlanePatch(factory, p, 10.);
  KORNurbsCurve* line = KORGSDCrvSurSegment(factory, p.o, p.e1, 5.);
  KORGSDCrvSur reference(factory, line, plane, 1000, 0.);
  struct Case
  {
    long m1, m2;
    double r1, rm, r2;
  } cases[] = {{1, 1, 0.2, 0.35, 0.9}, {0, 2, 0.1, 0.6, 0.8}, {2, 1, 0.3, 0.5, 0.95}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.m1 * 10 + test.m2);
    reference.SetModU(reference.CurveLength(), test.m1, test.m2, 1., 1.);
    reference.SetSegment(test.r1, test.rm, test.r2);
    double r1 = 0., rm = 0., r2 = 0.;
    reference.GetSegment(r1, rm, r2);
    EXPECT_NEAR(r1, test.r1, 1e-9);
    EXPECT_NEAR(rm, test.rm, 1e-8);
    EXPECT_NEAR(r2, test.r2, 1e-9);
  }
  // A bad law is refused whole: the handles read back are still those set above.
  EXPECT_EQ(KORGSDRaisedId([&] { reference.SetModU(reference.CurveLength(), 0, 2, 1., -1.); }), 0x20008u);
  EXPECT_EQ(KORGSDRaisedId([&] { reference.SetModU(reference.CurveLength(), -1, 2, 1., 1.); }), 0x20008u);
  {
    double r1 = 0., rm = 0., r2 = 0.;
    reference.GetSegment(r1, rm, r2);
    EXPECT_NEAR(rm, 0.5, 1e-8);
  }
  reference.SetModU(reference.CurveLength(), 1, 1, 1., 1.);
  reference.SetSegment(0.2, 0.3, 0.7, 0.9, 0);
  double r1 = 0., ra = 0., rb = 0., r2 = 0.;
  reference.GetSegment(r1, ra, rb, r2);
  EXPECT_NEAR(ra, 0.3, 1e-8);
  EXPECT_NEAR(rb, 0.7, 1e-8);
}

// A quarter circle on a cylinder unrolls onto a straight line on a plane: the arc length goes along
// the line, the axial distance across it and the radial height above the plane.
TEST(KORGSDCrvSurTest, ArcOnACylinderUnrollsOntoALine)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double radius = 3., root = std::sqrt(0.5);
  const KORMath3x3Matrix turn = KORGSDRotation(KORMathVector(0.6, 0.2, -1.), 0.8);
  const KORMathVector shift(4., -2., 1.);
  auto place = [&](double x, double y, double z) { return KORGSDApply(turn, shift, KORMathPoint(x, y, z)); };
  const double values[] = {0., 1.};
  const long arcMultiplicities[] = {3, 3}, lineMultiplicities[] = {2, 2};
  const KORKnotVector arcKnots(2, 0, 2, values, arcMultiplicities), lineKnots(1, 0, 2, values, lineMultiplicities);
  // The arc of the given radius, as a curve at axial position 0 or as a cylinder along the axis.
  auto arcPoles = [&](double r, long rows) {
    KORMathGridOfPoints grid(3, rows);
    const double xy[3][2] = {{r, 0.}, {r, r}, {0., r}};
    for (long i = 0; i < 3; ++i)
      for (long j = 0; j < rows; ++j)
        grid.SetPoint(place(xy[i][0], xy[i][1], rows == 1 ? 0. : 4. * j - 2.), i, j);
    return grid;
  };
  const double weights[] = {1., root, 1.};
  const double surfaceWeights[] = {1., 1., root, root, 1., 1.};
  const KORMathGridOfPoints curvePoles = arcPoles(radius, 1);
  KORMathSetOfPoints arcSet(3);
  for (long i = 0; i < 3; ++i)
    arcSet.SetPoint(curvePoles.GetPoint(i, 0), i);
  KORNurbsCurve* arc = factory->CreateNurbsCurve(arcKnots, 1, arcSet, weights, KORParameterizationAsGiven);
  KORNurbsSurface* cylinder = factory->CreateNurbsSurface(arcKnots, lineKnots, 1, arcPoles(radius, 2),
                                                          surfaceWeights, KORParameterizationAsGiven);
  // The curve also lies on the surface 0.5 out from a thinner cylinder.
  KORNurbsSurface* thinner = factory->CreateNurbsSurface(arcKnots, lineKnots, 1, arcPoles(radius - 0.5, 2),
                                                         surfaceWeights, KORParameterizationAsGiven);
  const KORGSDCrvSurPlane p = KORGSDCrvSurFrame(KORMathPoint(-5., 1., 2.), KORMathVector(1., 1., 1.), 0.3);
  KORNurbsSurface* plane = KORGSDCrvSurPlanePatch(factory, p, 10.);
  const double length = 0.5 * std::numbers::pi * radius;
  const KORMathPoint start = p.o - 2. * p.e1;
  KORNurbsCurve* line = KORGSDCrvSurSegment(factory, start, p.e1, length);
  const KORMathVector across = p.n ^ p.e1;
  for (const bool offset : {false, true})
  {
    SCOPED_TRACE(offset ? "offset" : "on the surface");
    KORGSDCrvSur analysis(factory, arc, offset ? thinner : cylinder, 1000, offset ? 0.5 : 0.);
    KORGSDCrvSur synthesis(factory, line, plane, 1000, 0.);
    EXPECT_NEAR(analysis.CurveLength(), length, 1e-10 * length);
    KORGSDReferenceRig rig(analysis, synthesis);
    for (double angle = 0.05; angle < 1.5; angle += 0.1)
      for (double axial : {-1., 0., 0.7})
        for (double h : {-0.8, 0., 0.5})
        {
          const double c = std::cos(angle), s = std::sin(angle);
          const KORMathPoint q = place((radius + h) * c, (radius + h) * s, axial);
          KORMathPoint image;
          KORMath3x3Matrix j;
          ASSERT_TRUE(rig.Move(q, image, j)) << angle << " " << axial << " " << h;
          const KORMathPoint expected = start + (radius * angle) * p.e1 + axial * across + h * p.n;
          EXPECT_LT(image.DistanceTo(expected), 1e-7) << angle << " " << axial << " " << h;
          if (h != 0.)
            continue;
          // On the cylinder the tangent, the axis and the radius go to the line, across it and the normal.
          const KORMathVector tangent = turn * KORMathVector(-s, c, 0.), axis = turn * KORMathVector(0., 0., 1.),
                              radial = turn * KORMathVector(c, s, 0.);
          EXPECT_LT((j * tangent - p.e1).Norm(), 1e-6) << angle << " " << axial;
          EXPECT_LT((j * axis - across).Norm(), 1e-6) << angle << " " << axial;
          EXPECT_LT((j * radial - p.n).Norm(), 1e-6) << angle << " " << axial;
        }
  }
}

// U(r0) = 0, U(r1) = 1, U is the arc length over the length, and R inverts U; on a periodic curve U
// grows by 1 per period.
TEST(KORGSDCrvSurTest, NormalisedArcLengthAndItsInverse)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORGSDCrvSurPlane p = KORGSDCrvSurFrame(KORMathPoint(1., 2., -3.), KORMathVector(0.3, -1., 0.5), 0.9);
  KORNurbsSurface* plane = KORGSDCrvSurPlanePatch(factory, p, 20.);
  auto at = [&](double x, double y) { return p.o + x * p.e1 + y * p.e2; };
  KORNurbsCurve* open = KORGSDCrvSurCubic(factory, {at(-4., 0.), at(-3., 3.), at(1., -2.), at(4., 1.)}, 0);
  KORNurbsCurve* closed = KORGSDCrvSurCubic(
    factory, {at(5., 0.), at(3., 4.), at(-2., 3.), at(-6., 0.), at(-2., -4.), at(3., -3.)}, 1);
  for (KORNurbsCurve* curve : {open, closed})
  {
    const bool periodic = curve == closed;
    SCOPED_TRACE(periodic ? "periodic" : "open");
    KORGSDCrvSur reference(factory, curve, plane, 1000, 0.);
    KORCrvLimits limits;
    curve->GetLimits(limits);
    double r0 = 0., r1 = 0.;
    limits.GetExtremities(r0, r1);
    const double span = r1 - r0, length = KORGSDCrvSurArcLength(curve, r0, r1);
    EXPECT_NEAR(reference.CurveLength(), length, 1e-9 * length);
    EXPECT_NEAR(reference.Get_UFrom_R(r0), 0., 1e-14);
    EXPECT_NEAR(reference.Get_UFrom_R(r1), 1., 1e-12);
    for (long k = 0; k <= 97; ++k)
    {
      const double r = r0 + span * k / 97.;
      const double u = reference.Get_UFrom_R(r);
      EXPECT_NEAR(u, KORGSDCrvSurArcLength(curve, r0, r) / length, 1e-9) << r;
      EXPECT_NEAR(reference.Get_RFrom_U(u), r, 1e-9 * span) << r;
      if (!periodic)
        continue;
      EXPECT_NEAR(reference.Get_UFrom_R(r + span), u + 1., 1e-12) << r;
      EXPECT_NEAR(reference.Get_UFrom_R(r - 2. * span), u - 2., 1e-12) << r;
      EXPECT_NEAR(reference.Get_RFrom_U(u + 3.), r + 3. * span, 1e-9 * span) << r;
    }
    if (!periodic)
      continue;
    // Around the closed curve, across its seam too, one reference analysed and synthesised gives P' = P.
    KORGSDCrvSur analysis(factory, curve, plane, 1000, 0.), synthesis(factory, curve, plane, 1000, 0.);
    KORGSDReferenceRig rig(analysis, synthesis);
    for (double r = r0 - 0.05 * span; r < r1 + 0.05 * span; r += span / 37.)
    {
      KORMathPoint c;
      curve->Eval(KORCrvParam(r < r0 ? r + span : r > r1 ? r - span : r, curve->GetParamReference()),
                  KORCrvEvalCommand::EvalPoint, &c, nullptr, nullptr, nullptr);
      const KORMathPoint q = c + 0.3 * p.e1 - 0.2 * p.e2 + 0.4 * p.n;
      KORMathPoint image;
      KORMath3x3Matrix j;
      ASSERT_TRUE(rig.Move(q, image, j)) << r;
      EXPECT_LT(image.DistanceTo(q), 1e-8) << r;
      EXPECT_LT(KORGSDMaxDiff(j, KORMath3x3Matrix(1.)), 1e-6) << r;
    }
  }
}

// Analysis and synthesis on one curve lying on a curved surface invert each other.
TEST(KORGSDCrvSurTest, OneCurvedReferenceGivesTheIdentity)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double values[] = {0., 1.};
  const long multiplicities[] = {4, 4};
  const KORKnotVector knots(3, 0, 2, values, multiplicities);
  KORMathGridOfPoints grid(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      grid.SetPoint(KORMathPoint(3. * i, 3. * j, 0.5 * (i - 1.5) * (j - 1.5) + 0.4 * i * i), i, j);
  KORNurbsSurface* dome = factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  std::vector<KORMathPoint> poles;
  for (long k = 0; k < 4; ++k)
  {
    KORMathPoint q;
    dome->EvalPoint(KORSurParam(0.15 + 0.22 * k, 0.3 + 0.12 * k * k / 3., dome->GetParamReference()), q);
    poles.push_back(q);
  }
  KORNurbsCurve* curve = KORGSDCrvSurCubic(factory, poles, 0);
  KORGSDCrvSur analysis(factory, curve, dome, 1000, 0.), synthesis(factory, curve, dome, 1000, 0.);
  KORGSDReferenceRig rig(analysis, synthesis);
  // Points in boxes around the curve, clear of its ends (behind the ends there is no curve point).
  for (long k = 4; k < 37; ++k)
  {
    KORMathPoint c;
    KORMathVector t;
    curve->Eval(KORCrvParam(k / 40., curve->GetParamReference()), KORCrvEvalCommand::EvalUpToFirstDerivative, &c,
                &t, nullptr, nullptr);
    for (const KORMathPoint& p : KORGSDCloud(c, 0.6, 5, static_cast<unsigned>(k)))
    {
      KORMathPoint image;
      KORMath3x3Matrix j;
      ASSERT_TRUE(rig.Move(p, image, j)) << k;
      EXPECT_LT(image.DistanceTo(p), 1e-8) << k;
      EXPECT_LT(KORGSDMaxDiff(j, KORMath3x3Matrix(1.)), 1e-6) << k;
    }
  }
}

TEST(KORGSDCrvSurTest, BadCurvesAndSurfacesAreRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORGSDCrvSurPlane p = KORGSDCrvSurFrame(KORMathPoint(0., 1., 2.), KORMathVector(1., 0., 1.), 0.4);
  KORNurbsSurface* plane = KORGSDCrvSurPlanePatch(factory, p, 10.);
  KORNurbsCurve* line = KORGSDCrvSurSegment(factory, p.o, p.e1, 4.);
  KORNurbsCurve* point = KORGSDCrvSurCubic(factory, std::vector<KORMathPoint>(4, p.o + p.e2), 0);
  KORNurbsCurve* across = KORGSDCrvSurSegment(factory, p.o - 2. * p.n, p.n, 4.);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    KORGeoFactory* factory;
    KORNurbsCurve* curve;
    KORNurbsSurface* surface;
    long samples;
    double offset;
    unsigned int id;
  } cases[] = {{"null factory", nullptr, line, plane, 1000, 0., 0x20003},
               {"null curve", factory, nullptr, plane, 1000, 0., 0x20003},
               {"null surface", factory, line, nullptr, 1000, 0., 0x20003},
               {"one sample", factory, line, plane, 1, 0., 0x20008},
               {"offset not a number", factory, line, plane, 1000, nan, 0x20008},
               {"curve of no length", factory, point, plane, 1000, 0., 0x20008},
               {"curve along the normal", factory, across, plane, 1000, 0., 0x20016}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(KORGSDRaisedId([&] { KORGSDCrvSur r(test.factory, test.curve, test.surface, test.samples, test.offset); }),
              test.id);
  }
  // Refused replacements leave the reference whole: it still maps the line onto a shifted copy.
  KORGSDCrvSur analysis(factory, line, plane, 1000, 0.), synthesis(factory, line, plane, 1000, 0.);
  EXPECT_EQ(KORGSDRaisedId([&] { synthesis.SetOtherCurve(point); }), 0x20008u);
  EXPECT_EQ(KORGSDRaisedId([&] { synthesis.SetOtherCurve(across); }), 0x20016u);
  EXPECT_EQ(KORGSDRaisedId([&] { synthesis.SetOtherOffset(nan); }), 0x20008u);
  EXPECT_EQ(KORGSDRaisedId([&] { synthesis.SetOtherSurface(nullptr, 0.); }), 0x20003u);
  KORMathPoint image;
  KORMath3x3Matrix j;
  const KORMathPoint q = p.o + 1.3 * p.e1 - 0.4 * p.e2 + 0.2 * p.n;
  {
    KORGSDReferenceRig unchanged(analysis, synthesis);
    ASSERT_TRUE(unchanged.Move(q, image, j));
    EXPECT_LT(image.DistanceTo(q), 1e-8);
  }
  KORNurbsCurve* shifted = KORGSDCrvSurSegment(factory, p.o + 0.5 * p.e2, p.e1, 4.);
  synthesis.SetOtherCurve(shifted);
  KORGSDReferenceRig rig(analysis, synthesis);
  ASSERT_TRUE(rig.Move(q, image, j));
  EXPECT_LT(image.DistanceTo(q + 0.5 * p.e2), 1e-8);
}
