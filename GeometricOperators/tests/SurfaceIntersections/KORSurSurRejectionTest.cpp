#include "SurfaceIntersections/KORSurSurBorderCrossing.h"
#include "SurfaceIntersections/KORSurSurRejection.h"

#include "KORCircle.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KOROffsetSurface.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORSurSurTestAxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// An operand with the working domain of its own limits.
struct RejectionOperand
{
  explicit RejectionOperand(const KORSurface* iSurface) : surface(iSurface)
  {
    surface->GetLimits(domain);
    operand = {surface, surface->GetGeometricRep() ? surface->GetGeometricRep() : surface, &domain};
  }
  const KORSurface* surface;
  KORSurLimits domain;
  KORSurSurOperand operand;
};

KORMathAxis AxisAlong(const KORMathPoint& iOrigin, const KORMathVector& iDirection)
{
  KORMathVector first = std::fabs(iDirection.GetZ()) < 0.9 ? KORMathVector(0., 0., 1.) : KORMathVector(1., 0., 0.);
  first = first ^ iDirection;
  first.Normalize();
  return KORSurSurTestAxis(iOrigin, first, iDirection);
}

KORCylinder* CylinderAlong(const KOROperatorTestContainer& iContainer, const KORMathPoint& iOrigin,
                           const KORMathVector& iDirection, double iRadius, double iStart = -5., double iEnd = 5.)
{
  return iContainer.Factory()->CreateCylinder(AxisAlong(iOrigin, iDirection), iRadius, iStart, iEnd, 0., 2. * M_PI);
}

KORTorus* TorusAt(const KOROperatorTestContainer& iContainer, const KORMathPoint& iCentre, double iMajor,
                  double iMinor)
{
  return iContainer.Factory()->CreateTorus(AxisAlong(iCentre, KORMathVector(0., 0., 1.)), iMajor, 0., 2. * M_PI,
                                           iMinor, 0., 2. * M_PI);
}
} // namespace

// Each pair is apart or not by the test named, known from the shapes.
TEST(KORSurSurRejection, EachTestProvesWhatTheShapesShow)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  const KORMathVector z(0., 0., 1.);
  const KORMathVector x(1., 0., 0.);
  KORSurface* plane = container.PlaneZ0();
  KOROffsetSurface* offset1 = container.Factory()->CreateOffsetSurface(1.0, plane);
  KOROffsetSurface* offset15 = container.Factory()->CreateOffsetSurface(1.5, plane);
  KOROffsetSurface* offsetNear = container.Factory()->CreateOffsetSurface(1.0 + 0.5 * r, plane);
  struct Case
  {
    std::string name;
    const KORSurface* first;
    const KORSurface* second;
    bool (*test)(const KORSurSurOperand&, const KORSurSurOperand&, double);
    bool apart;
  };
  // The implicit test without a search box, in the form of the others.
  const auto implicitApart = [](const KORSurSurOperand& iFirst, const KORSurSurOperand& iSecond, double iR)
  { return KORSurSurImplicitApart(iFirst, iSecond, KORMathBox(), iR); };
  const Case cases[] = {
      // Coaxial, radii 1 and 3: the second lies along the axis from 8 to 18, beyond the first's end at 5.
      {"coaxial cylinders, extents apart", CylinderAlong(container, KORMathPoint(), z, 1.),
       CylinderAlong(container, KORMathPoint(0., 0., 13.), z, 3.), KORSurSurAxesApart, true},
      {"coaxial cylinders, extents overlapping", CylinderAlong(container, KORMathPoint(), z, 1.),
       CylinderAlong(container, KORMathPoint(0., 0., 7.), z, 3.), KORSurSurAxesApart, false},
      // Beyond the end by less than either radius: the axial test must not reject.
      {"coaxial cylinders, beyond by less than the radii", CylinderAlong(container, KORMathPoint(), z, 1.),
       CylinderAlong(container, KORMathPoint(0., 0., 10.5), z, 3.), KORSurSurAxesApart, false},
      {"parallel cylinders far apart", CylinderAlong(container, KORMathPoint(), z, 1.),
       CylinderAlong(container, KORMathPoint(5., 0., 0.), z, 2.), KORSurSurAxesApart, true},
      {"crossing cylinders", CylinderAlong(container, KORMathPoint(), z, 1.),
       CylinderAlong(container, KORMathPoint(), x, 1.), KORSurSurAxesApart, false},
      {"torus far from a cylinder", TorusAt(container, KORMathPoint(10., 0., 0.), 2., 1.),
       CylinderAlong(container, KORMathPoint(), z, 1.), KORSurSurAxesApart, true},
      // A torus is judged by its axis distance alone, even beyond the cylinder's end.
      {"torus on the axis beyond a cylinder's end", TorusAt(container, KORMathPoint(0., 0., 20.), 2., 1.),
       CylinderAlong(container, KORMathPoint(), z, 1.), KORSurSurAxesApart, false},
      {"plane and cylinder: no axis test", plane, CylinderAlong(container, KORMathPoint(), x, 1.),
       KORSurSurAxesApart, false},
      {"sphere below a plane", container.Sphere(KORMathPoint(0., 0., -3.), 1.), plane, implicitApart, true},
      {"sphere tangent to a plane", container.Sphere(KORMathPoint(0., 0., -1.), 1.), plane, implicitApart, false},
      {"offsets 1 and 1.5 of one plane", offset1, offset15, KORSurSurOffsetsApart, true},
      {"offsets 1 and 1 + r/2 of one plane", offset1, offsetNear, KORSurSurOffsetsApart, false},
      {"spheres with boxes apart", container.Sphere(KORMathPoint(), 1.), container.Sphere(KORMathPoint(5., 5., 5.), 1.),
       KORSurSurBoxesApart, true},
      {"spheres with boxes meeting", container.Sphere(KORMathPoint(), 1.),
       container.Sphere(KORMathPoint(1.9, 0., 0.), 1.), KORSurSurBoxesApart, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const RejectionOperand first(c.first);
    const RejectionOperand second(c.second);
    EXPECT_EQ(c.test(first.operand, second.operand, r), c.apart);
    // Whatever one test proves, the whole sequence proves, both ways round.
    if (c.apart)
    {
      EXPECT_TRUE(KORSurSurCannotMeet(first.operand, second.operand, KORMathBox(), r));
      EXPECT_TRUE(KORSurSurCannotMeet(second.operand, first.operand, KORMathBox(), r));
    }
  }
}

// Surfaces that meet are never rejected, whichever test would apply.
TEST(KORSurSurRejection, SurfacesThatMeetAreKept)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  const KORMathVector z(0., 0., 1.);
  const std::pair<const KORSurface*, const KORSurface*> pairs[] = {
      {CylinderAlong(container, KORMathPoint(), z, 1.), CylinderAlong(container, KORMathPoint(), {1., 0., 0.}, 0.6)},
      {container.Sphere(KORMathPoint(), 2.5), TorusAt(container, KORMathPoint(), 2., 1.)},
      {container.PlaneZ0(), container.Sphere(KORMathPoint(0., 0., 1.), 1.)},
      {container.Sphere(KORMathPoint(0.5, 0., 0.), 1.), container.Sphere(KORMathPoint(), 1.)},
  };
  for (const auto& [a, b] : pairs)
  {
    const RejectionOperand first(a);
    const RejectionOperand second(b);
    EXPECT_FALSE(KORSurSurCannotMeet(first.operand, second.operand, KORMathBox(), r));
    EXPECT_FALSE(KORSurSurCannotMeet(second.operand, first.operand, KORMathBox(), r));
  }
}

// A search box keeps only the patches inside it: a sphere whose box misses it cannot meet in it.
TEST(KORSurSurRejection, SearchBoxLimitsTheImplicitTest)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  const RejectionOperand sphere(container.Sphere(KORMathPoint(), 1.));
  const RejectionOperand plane(container.PlaneZ0());
  EXPECT_FALSE(KORSurSurImplicitApart(plane.operand, sphere.operand, KORMathBox(), r));
  EXPECT_TRUE(KORSurSurImplicitApart(plane.operand, sphere.operand, KORMathBox(5., 5., 5., 6., 6., 6.), r));
}

// A plane holds a search box when the box's plane coordinates lie in its domain with a margin of r on
// each side.
TEST(KORSurSurRejection, PlaneHoldsTheSearchBoxWithItsMargins)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORPlane* plane = container.PlaneZ0();
  KORSurLimits limits;
  limits.SetExtremities(-1., -1., 1., 1., plane->GetParamReference());
  plane->SetLimits(limits);
  const RejectionOperand operand(plane);
  struct Case
  {
    KORMathBox box;
    bool holds;
  };
  const Case cases[] = {
      {KORMathBox(-0.5, -0.5, -1., 0.5, 0.5, 1.), true},
      {KORMathBox(), false},
      {KORMathBox(-0.5, -0.5, -1., 1.0 - 0.5 * r, 0.5, 1.), false},
      {KORMathBox(-1.0 + 0.5 * r, -0.5, -1., 0.5, 0.5, 1.), false},
      {KORMathBox(-0.5, -1.0 + 0.5 * r, -1., 0.5, 0.5, 1.), false},
      {KORMathBox(-0.5, -0.5, -1., 0.5, 1.0 - 0.5 * r, 1.), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORSurSurPlaneHoldsSearchBox(operand.operand, c.box, r), c.holds);
  const RejectionOperand sphere(container.Sphere(KORMathPoint(), 1.));
  EXPECT_FALSE(KORSurSurPlaneHoldsSearchBox(sphere.operand, cases[0].box, r));
}

// Border curves crossing transversally give the crossing on both; tangent, parallel, degenerate or
// missing curves give none.
TEST(KORSurSurBorderCrossing, FindsTransversalCrossingsOnly)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double r = container.Resolution();
  KORCurve* lineX = factory->CreateLine(KORMathPoint(-1., 0., 0.), KORMathPoint(3., 0., 0.));
  KORCurve* lineY = factory->CreateLine(KORMathPoint(0., -3., 0.), KORMathPoint(0., 1., 0.));
  KORCurve* lineYAbove = factory->CreateLine(KORMathPoint(0., -3., 1.), KORMathPoint(0., 1., 1.));
  KORCurve* lineParallel = factory->CreateLine(KORMathPoint(-1., 0.5 * r, 0.), KORMathPoint(3., 0.5 * r, 0.));
  KORCurve* shortLine = factory->CreateLine(KORMathPoint(1., -1., 0.), KORMathPoint(1., -0.5, 0.));
  // Half a circle of radius 2 about the origin in z = 0 (x <= 0), crossing the line x = -1 at 60 degrees.
  KORCurve* circle = factory->CreateCircle(2., KORMathPlane(KORMathPoint(), KORMathVector(0., 0., 1.)), 0., M_PI);
  KORCurve* lineX1 = factory->CreateLine(KORMathPoint(-1., 0.5, 0.), KORMathPoint(-1., 3., 0.));
  // Tangent to the circle at (0, 2, 0).
  KORCurve* tangentLine = factory->CreateLine(KORMathPoint(-3., 2., 0.), KORMathPoint(3., 2., 0.));
  // Circles and lines in a tilted frame off the origin (unit e1, e2, e3), where the closed-form screen
  // of circle pairs and circle/line pairs runs first: it must keep every crossing.
  const KORMathPoint o(0.7, -1.3, 2.1);
  KORMathVector e1(0.6, 0.8, 0.);
  KORMathVector e3(-0.48, 0.36, 0.8);
  const KORMathVector e2 = e3 ^ e1;
  const auto at = [&](double iX, double iY, double iZ) { return o + iX * e1 + iY * e2 + iZ * e3; };
  // Radius 2.5 about o in the (e1, e2) plane, and half the circle of radius 1 about 2 e1 in it: they
  // cross at x = 2.3125 (the sphere's and the coaxial torus' meridians).
  KORCurve* big = factory->CreateCircle(2.5, KORMathPlane(o, e1, e2), -0.5 * M_PI, 0.5 * M_PI);
  KORCurve* small = factory->CreateCircle(1., KORMathPlane(at(2., 0., 0.), e1, e2), 0., M_PI);
  // Radius 1 about 2 e1 + e3 in the (e1, e3) plane: through 2 e1 on a circle of radius 2 about o.
  KORCurve* ring = factory->CreateCircle(2., KORMathPlane(o, e1, e2), -1., 1.);
  KORCurve* upright = factory->CreateCircle(1., KORMathPlane(at(2., 0., 1.), e1, e3), 0., 2. * M_PI);
  // Concentric with the big circle, of radius 3: apart by 0.5 everywhere.
  KORCurve* outer = factory->CreateCircle(3., KORMathPlane(o, e1, e2), 0., 2. * M_PI);
  KORCurve* piercing = factory->CreateLine(at(2., 0., -1.), at(2., 0., 1.));
  KORCurve* above = factory->CreateLine(at(-3., 0., 0.5), at(3., 0., 0.5));
  KORCurve* inside = factory->CreateLine(at(-1., -1., 0.), at(1., 1., 0.));
  KORCurve* throughDisc = factory->CreateLine(at(0.5, 0., -1.), at(0.5, 0., 1.));
  const double y = std::sqrt(1. - 0.3125 * 0.3125);
  struct Case
  {
    const char* name;
    KORCurve* first;
    KORCurve* second;
    bool crosses;
    KORMathPoint place;
  };
  const Case cases[] = {
      {"two circles crossing in one plane", big, small, true, at(2.3125, y, 0.)},
      {"two circles crossing in one plane, the other way", small, big, true, at(2.3125, y, 0.)},
      {"circles of crossing planes", ring, upright, true, at(2., 0., 0.)},
      {"circles of crossing planes, the other way", upright, ring, true, at(2., 0., 0.)},
      {"concentric circles", big, outer, false, {}},
      {"a line piercing a circle", piercing, ring, true, at(2., 0., 0.)},
      {"a circle pierced by a line", upright, piercing, true, at(2., 0., 0.)},
      {"a line through the disc", throughDisc, ring, false, {}},
      {"a line above a circle's plane", above, ring, false, {}},
      {"a line inside a circle", ring, inside, false, {}},
      {"two lines", lineX, lineY, true, KORMathPoint(0., 0., 0.)},
      {"two skew lines", lineX, lineYAbove, false, {}},
      {"parallel lines within r", lineX, lineParallel, false, {}},
      {"a line ending before the other", lineX, shortLine, false, {}},
      {"circle across a line", circle, lineX1, true, KORMathPoint(-1., std::sqrt(3.), 0.)},
      {"line across a circle", lineX1, circle, true, KORMathPoint(-1., std::sqrt(3.), 0.)},
      {"tangent line and circle", circle, tangentLine, false, {}},
      {"no curve", nullptr, lineX, false, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCrvParam p1;
    KORCrvParam p2;
    ASSERT_EQ(KORCrossBorderCurves(c.first, c.second, r, p1, p2), c.crosses);
    if (!c.crosses)
      continue;
    EXPECT_LT((KORPointAt(c.first, p1) - c.place).Norm(), r);
    EXPECT_LT((KORPointAt(c.second, p2) - c.place).Norm(), r);
  }
}
