#include "ExtrusionDefinitions/KORExtrudeDefTestSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCartesianPoint.h"
#include "KORCone.h"
#include "KORCurvePointAt.h"
#include "KORCylinder.h"
#include "KORExtrudeDefCircular.h"
#include "KORExtrudeDefLinear.h"
#include "KORGeometricObjectsInputError.h"
#include "KORMathLine.h"
#include "KOROffsetDef.h"
#include "KORPLine.h"
#include "KORPointOnCurve.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORTorus.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double kDefPi = std::numbers::pi;
constexpr double kDefTolerance = 1e-9;

// The distance of a point from the world's z axis.
double ExtrudeDefRho(const KORMathPoint& iPoint) { return std::hypot(iPoint.GetX(), iPoint.GetY()); }

class KORExtrudeDefTest : public ::testing::Test
{
protected:
  KORGeoFactory* Factory() const { return _container.Factory(); }
  KORLine* Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd) const
  {
    return Factory()->CreateLine(iStart, iEnd);
  }
  // A quarter turn of the unit circle about the world z axis, from angle 0.
  KORCircle* QuarterCenter() const
  {
    return KORExtrudeTestArc(Factory(), KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                             KORMathVector(0., 1., 0.), 1., 0., kDefPi / 2.);
  }
  KORCircle* FullCenter() const
  {
    return KORExtrudeTestArc(Factory(), KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                             KORMathVector(0., 1., 0.), 1., 0., 2. * kDefPi);
  }

  KOROperatorTestContainer _container;
};
} // namespace

TEST_F(KORExtrudeDefTest, LinearCenterGivesOrderedAbscissasAndTheSegmentOfAPoint)
{
  struct Case
  {
    KORMathPoint start, end;
    double z, s0, s1;
  };
  const Case cases[] = {{KORMathPoint(0., 0., 5.), KORMathPoint(0., 0., 12.), 1., 5., 12.},
                        {KORMathPoint(0., 0., 12.), KORMathPoint(0., 0., 5.), -1., -12., -5.}};
  KORExtrudeDefLinear definition(Factory());
  KORPoint* profile = Factory()->CreateCartesianPoint(KORMathPoint(1., 0., 0.));
  for (const Case& c : cases)
  {
    KORLine* center = Segment(c.start, c.end);
    KORMathDirection direction;
    double s0 = 0.;
    double s1 = 0.;
    KORExtrudeDefLinear::GetParams(center, direction, s0, s1);
    EXPECT_NEAR(direction.GetZ(), c.z, kDefTolerance);
    EXPECT_NEAR(s0, c.s0, kDefTolerance);
    EXPECT_NEAR(s1, c.s1, kDefTolerance);
    KORCurve* segment = definition.Multiply(profile, center);
    ASSERT_TRUE(segment && segment->IsATypeOf(KORCurveTypeCode::Line));
    KORCrvLimits limits;
    segment->GetLimits(limits);
    const KORMathPoint a = KORPointAt(segment, KORCrvParam(0., limits));
    const KORMathPoint b = KORPointAt(segment, KORCrvParam(1., limits));
    // The same segment whichever way the center runs.
    EXPECT_NEAR(std::min(a.GetZ(), b.GetZ()), 5., kDefTolerance);
    EXPECT_NEAR(std::max(a.GetZ(), b.GetZ()), 12., kDefTolerance);
    EXPECT_NEAR(a.GetX(), 1., kDefTolerance);
    EXPECT_NEAR(b.GetX(), 1., kDefTolerance);
  }
}

TEST_F(KORExtrudeDefTest, LinearCircleNormalToTheDirectionGivesACylinderAndTiltedATabulatedCylinder)
{
  KORExtrudeDefLinear definition(Factory());
  KORLine* center = Segment(KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 3.));
  KORCircle* circle = KORExtrudeTestArc(Factory(), KORMathPoint(1., 1., 0.), KORMathVector(1., 0., 0.),
                                        KORMathVector(0., 1., 0.), 2., 0., 2. * kDefPi);
  KORExtrudeParametrization parametrization;
  KORSurface* surface = definition.Multiply(circle, center, parametrization);
  ASSERT_TRUE(surface && surface->IsATypeOf(KORSurfaceTypeCode::Cylinder));
  EXPECT_LT(KORLargestDeviationOnGrid(surface,
                                           [](const KORMathPoint& p) {
                                             return std::hypot(p.GetX() - 1., p.GetY() - 1.) - 2.;
                                           }),
            kDefTolerance);
  EXPECT_LT(KORLargestDeviationOnGrid(surface, [](const KORMathPoint& p) { return std::min(p.GetZ(), 0.); }),
            kDefTolerance);
  EXPECT_LT(KORLargestDeviationOnGrid(surface, [](const KORMathPoint& p) { return std::max(p.GetZ() - 3., 0.); }),
            kDefTolerance);

  const double tilt = 0.1;
  KORCircle* tilted = KORExtrudeTestArc(Factory(), KORMathPoint(0., 0., 0.), KORMathVector(std::cos(tilt), 0., std::sin(tilt)),
                                        KORMathVector(0., 1., 0.), 2., 0., 2. * kDefPi);
  KORExtrudeParametrization second;
  KORSurface* tabulated = definition.Multiply(tilted, center, second);
  ASSERT_TRUE(tabulated && tabulated->IsATypeOf(KORSurfaceTypeCode::TabulatedCylinder));
  // Every point is a point of the circle moved along z: its (x, y) lie on the circle's shadow.
  EXPECT_LT(KORLargestDeviationOnGrid(tabulated,
                                           [&](const KORMathPoint& p) {
                                             const double x = p.GetX() / std::cos(tilt);
                                             return std::hypot(x, p.GetY()) - 2.;
                                           }),
            1e-7);
}

TEST_F(KORExtrudeDefTest, LinearStraightProfileGivesAPlaneRegularOnlyWhenNormalToTheDirection)
{
  KORExtrudeDefLinear definition(Factory());
  KORLine* center = Segment(KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 2.));
  struct Case
  {
    KORMathPoint start, end;
    unsigned char regular;
  };
  const Case cases[] = {{KORMathPoint(1., 0., 0.), KORMathPoint(3., 0., 0.), 1},
                        {KORMathPoint(1., 0., 0.), KORMathPoint(2., 0., 1.), 0}};
  for (const Case& c : cases)
  {
    KORExtrudeParametrization parametrization;
    KORSurface* plane = definition.Multiply(Segment(c.start, c.end), center, parametrization);
    ASSERT_TRUE(plane && plane->IsATypeOf(KORSurfaceTypeCode::Plane));
    EXPECT_EQ(parametrization.RegularParametrization, c.regular);
    EXPECT_LT(KORLargestDeviationOnGrid(plane, [](const KORMathPoint& p) { return p.GetY(); }), kDefTolerance);
    // The plane's limits span the swept parallelogram: its corners are the moved segment ends.
    KORSurLimits limits;
    plane->GetLimits(limits);
    KORMathPoint low;
    KORMathPoint high;
    plane->EvalPoint(KORSurParam(0., 0., limits), low);
    plane->EvalPoint(KORSurParam(1., 1., limits), high);
    EXPECT_NEAR(low.DistanceTo(c.start), 0., kDefTolerance);
    EXPECT_NEAR(high.DistanceTo(c.end + KORMathVector(0., 0., 2.)), 0., kDefTolerance);
  }
}

TEST_F(KORExtrudeDefTest, CircularAnglesOfPointsAndCenters)
{
  KORExtrudeDefCircular definition(Factory(), KORExtrudeTestWorld());
  EXPECT_NEAR(definition.GetAngleFromPoint(KORMathPoint(0., 2., 5.)), kDefPi / 2., kDefTolerance);
  EXPECT_EQ(definition.GetAngleFromPoint(KORMathPoint(0., 0., 7.)), 0.);
  EXPECT_NEAR(definition.GetAngleFromPoint(KORMathPoint(-1., 0., 0.)), kDefPi, kDefTolerance);

  struct Case
  {
    double from, to, start, end;
  };
  const double degree = kDefPi / 180.;
  const Case cases[] = {{0., 2. * kDefPi, 0., 2. * kDefPi},
                        {-kDefPi / 2., kDefPi / 2., 3. * kDefPi / 2., 5. * kDefPi / 2.},
                        {350. * degree, 370. * degree, 350. * degree, 370. * degree}};
  for (const Case& c : cases)
  {
    KORCircle* center = KORExtrudeTestArc(Factory(), KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.),
                                          KORMathVector(0., 1., 0.), 4., c.from, c.to);
    double start = 0.;
    double end = 0.;
    definition.GetParams(center, start, end);
    EXPECT_NEAR(start, c.start, 1e-9) << c.from;
    EXPECT_NEAR(end, c.end, 1e-9) << c.from;
    EXPECT_GE(start, 0.);
    EXPECT_LE(end, start + 2. * kDefPi + 1e-12);
  }
}

TEST_F(KORExtrudeDefTest, CircularPointTracesItsCircleAndAPointOnTheAxisNone)
{
  KORExtrudeDefCircular definition(Factory(), KORExtrudeTestWorld());
  KORCurve* traced = definition.Multiply(Factory()->CreateCartesianPoint(KORMathPoint(3., 0., 1.)), QuarterCenter());
  auto* circle = dynamic_cast<KORCircle*>(traced);
  ASSERT_NE(circle, nullptr);
  EXPECT_NEAR(circle->GetRadius(), 3., kDefTolerance);
  KORCrvLimits limits;
  circle->GetLimits(limits);
  const KORMathPoint start = KORPointAt(circle, KORCrvParam(0., limits));
  const KORMathPoint end = KORPointAt(circle, KORCrvParam(1., limits));
  EXPECT_NEAR(start.DistanceTo(KORMathPoint(3., 0., 1.)), 0., kDefTolerance);
  EXPECT_NEAR(end.DistanceTo(KORMathPoint(0., 3., 1.)), 0., kDefTolerance);

  KORCurve* none = nullptr;
  EXPECT_EQ(KORRaisedBy([&] { none = definition.Multiply(Factory()->CreateCartesianPoint(KORMathPoint(0., 0., 4.)), QuarterCenter()); }),
            KORRaised{});
  EXPECT_EQ(none, nullptr);
}

TEST_F(KORExtrudeDefTest, CircularStraightProfilesGiveTheirCanonicalSurfaces)
{
  KORExtrudeDefCircular definition(Factory(), KORExtrudeTestWorld());
  KORCircle* center = QuarterCenter();
  struct Case
  {
    KORMathPoint start, end;
    unsigned int type;
    unsigned char swap;
    short profileOrientation;
  };
  const Case cases[] = {
    {KORMathPoint(1., 0., 0.), KORMathPoint(3., 0., 0.), KORSurfaceTypeCode::Plane, 0, 1},
    {KORMathPoint(3., 0., 0.), KORMathPoint(1., 0., 0.), KORSurfaceTypeCode::Plane, 0, -1},
    {KORMathPoint(2., 0., 0.), KORMathPoint(2., 0., 5.), KORSurfaceTypeCode::Cylinder, 1, 1},
    {KORMathPoint(2., 0., 5.), KORMathPoint(2., 0., 0.), KORSurfaceTypeCode::Cylinder, 1, -1},
    {KORMathPoint(1., 1., 0.), KORMathPoint(1., 1., 5.), KORSurfaceTypeCode::Cylinder, 1, 1},
    {KORMathPoint(1., 0., 0.), KORMathPoint(2., 0., 1.), KORSurfaceTypeCode::Cone, 1, 1},
    {KORMathPoint(2., 0., 1.), KORMathPoint(1., 0., 0.), KORSurfaceTypeCode::Cone, 1, -1},
    {KORMathPoint(1., 0., 0.), KORMathPoint(1., 1., 1.), KORSurfaceTypeCode::Revolution, 0, 1},
  };
  for (const Case& c : cases)
  {
    KORExtrudeParametrization parametrization;
    KORSurface* surface = definition.Multiply(Segment(c.start, c.end), center, parametrization);
    ASSERT_TRUE(surface && surface->IsATypeOf(c.type)) << c.start.GetX() << " " << c.end.GetZ();
    EXPECT_EQ(parametrization.SwapUV, c.swap);
    EXPECT_EQ(parametrization.ProfileOrientation, c.profileOrientation);
    // Every swept point keeps its distance from the axis and its height: it lies on the segment's
    // rotation, whose points at height z sit at the segment's distance for that height.
    const KORMathVector chord = c.end - c.start;
    EXPECT_LT(KORLargestDeviationOnGrid(surface,
                                             [&](const KORMathPoint& p) {
                                               if (std::fabs(chord.GetZ()) < 1e-12)
                                                 return p.GetZ() - c.start.GetZ();
                                               const double s = (p.GetZ() - c.start.GetZ()) / chord.GetZ();
                                               return ExtrudeDefRho(p) - ExtrudeDefRho(c.start + s * chord);
                                             }),
              1e-7);
    if (c.type == KORSurfaceTypeCode::Plane)
    {
      EXPECT_EQ(parametrization.RegularParametrization, 0);
    }
  }
  KORExtrudeParametrization parametrization;
  auto* cone = dynamic_cast<KORCone*>(
    definition.Multiply(Segment(KORMathPoint(1., 0., 0.), KORMathPoint(2., 0., 1.)), center, parametrization));
  ASSERT_NE(cone, nullptr);
  KORMathAxis axis;
  cone->GetAxis(axis);
  EXPECT_NEAR(axis.GetOrigin().DistanceTo(KORMathPoint(0., 0., 0.)), 0., kDefTolerance);
  EXPECT_NEAR(cone->GetStartRadius(), 1., kDefTolerance);
  EXPECT_NEAR(cone->GetConeAngle(), kDefPi / 4., kDefTolerance);
  EXPECT_NEAR(cone->GetEndRuleLength() - cone->GetStartRuleLength(), std::sqrt(2.), kDefTolerance);
  auto* cylinder = dynamic_cast<KORCylinder*>(
    definition.Multiply(Segment(KORMathPoint(2., 0., 5.), KORMathPoint(2., 0., 0.)), center, parametrization));
  ASSERT_NE(cylinder, nullptr);
  EXPECT_NEAR(cylinder->GetStartLength(), 0., kDefTolerance);
  EXPECT_NEAR(cylinder->GetEndLength(), 5., kDefTolerance);
}

TEST_F(KORExtrudeDefTest, CircularCirclesInAMeridianPlaneGiveATorusOrASphere)
{
  KORExtrudeDefCircular definition(Factory(), KORExtrudeTestWorld());
  const KORMathVector x(1., 0., 0.);
  const KORMathVector z(0., 0., 1.);
  KORExtrudeParametrization parametrization;
  auto* torus = dynamic_cast<KORTorus*>(definition.Multiply(
    KORExtrudeTestArc(Factory(), KORMathPoint(3., 0., 0.), x, z, 1., 0., 2. * kDefPi), FullCenter(), parametrization));
  ASSERT_NE(torus, nullptr);
  EXPECT_NEAR(torus->GetMajorRadius(), 3., kDefTolerance);
  EXPECT_NEAR(torus->GetMinorRadius(), 1., kDefTolerance);
  EXPECT_EQ(parametrization.SwapUV, 1);
  EXPECT_LT(KORLargestDeviationOnGrid(torus,
                                           [](const KORMathPoint& p) {
                                             const double rho = ExtrudeDefRho(p) - 3.;
                                             return rho * rho + p.GetZ() * p.GetZ() - 1.;
                                           }),
            1e-9);

  KORExtrudeParametrization sphereParametrization;
  auto* sphere = dynamic_cast<KORSphere*>(
    definition.Multiply(KORExtrudeTestArc(Factory(), KORMathPoint(0., 0., 3.), x, z, 2., -kDefPi / 2., kDefPi / 2.),
                        FullCenter(), sphereParametrization));
  ASSERT_NE(sphere, nullptr);
  EXPECT_NEAR(sphere->GetRadius(), 2., kDefTolerance);
  // The latitudes at the poles are exact.
  EXPECT_EQ(sphere->GetParallelStartAngle(), -kDefPi / 2.);
  EXPECT_EQ(sphere->GetParallelEndAngle(), kDefPi / 2.);
  EXPECT_LT(KORLargestDeviationOnGrid(
              sphere, [](const KORMathPoint& p) { return p.DistanceTo(KORMathPoint(0., 0., 3.)) - 2.; }),
            1e-9);

  // A circle whose plane does not hold the axis, and an arc beyond the axis: general revolutions.
  KORExtrudeParametrization other;
  KORSurface* offPlane = definition.Multiply(
    KORExtrudeTestArc(Factory(), KORMathPoint(3., 1., 0.), x, KORMathVector(0., 1., 0.), 1., 0., 2. * kDefPi),
    FullCenter(), other);
  ASSERT_NE(offPlane, nullptr);
  EXPECT_TRUE(offPlane->IsATypeOf(KORSurfaceTypeCode::Revolution));
  KORSurface* beyond = definition.Multiply(
    KORExtrudeTestArc(Factory(), KORMathPoint(0.5, 0., 0.), x, z, 1., kDefPi / 2., 3. * kDefPi / 2.), FullCenter(),
    other);
  ASSERT_NE(beyond, nullptr);
  EXPECT_TRUE(beyond->IsATypeOf(KORSurfaceTypeCode::Revolution));
}

TEST_F(KORExtrudeDefTest, CentersOfTheWrongKindAreRefused)
{
  KORExtrudeDefLinear linear(Factory());
  KORExtrudeDefCircular circular(Factory(), KORExtrudeTestWorld());
  KORPoint* point = Factory()->CreateCartesianPoint(KORMathPoint(1., 0., 0.));
  KORLine* line = Segment(KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 1.));
  EXPECT_EQ(KORRaisedBy([&] { linear.Multiply(point, QuarterCenter()); }),
            (KORRaised{"KORGeometricObjectsInputError", 0x2000E, {"KORCurve *iCenter", "KORLine"}}));
  EXPECT_EQ(KORRaisedBy([&] { circular.Multiply(point, line); }),
            (KORRaised{"KORGeometricObjectsInputError", 0x2000E, {"KORCurve *iCenter", "KORCircle"}}));
}

TEST_F(KORExtrudeDefTest, OffsetDefinitionThickensSurfacesOnlyAtPoints)
{
  KOROffsetDef definition(Factory());
  KORSphere* sphere = _container.Sphere(KORMathPoint(1., 2., 3.), 1.);
  KORGeometry* moved = definition.Move(sphere, Factory()->CreateCartesianPoint(KORMathPoint(4., 7., 2.5)));
  auto* offset = dynamic_cast<KORSurface*>(moved);
  ASSERT_NE(offset, nullptr);
  EXPECT_LT(KORLargestDeviationOnGrid(
              offset, [](const KORMathPoint& p) { return p.DistanceTo(KORMathPoint(1., 2., 3.)) - 3.5; }),
            1e-6);
  KORLine* line = Segment(KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 1.));
  KORExtrudeParametrization parametrization;
  EXPECT_EQ(KORRaisedBy([&] { definition.Multiply(line, line, parametrization); }),
            (KORRaised{"KORGeometricObjectsInputError", 0x2000E, {"KORCurve *iCenter", "KORPoint"}}));
  EXPECT_EQ(KORRaisedBy([&] { definition.Move(line, Factory()->CreateCartesianPoint(KORMathPoint(0., 0., 1.))); }),
            (KORRaised{"KORGeometricObjectsInternalError", 0x20001, {"Multiply", "KOROffsetDef"}}));
  EXPECT_EQ(definition.PMultiply(nullptr, nullptr, nullptr), nullptr);
}

TEST_F(KORExtrudeDefTest, MovesPlaceSurfacesAndLinesAtCenterPointsButNotCurves)
{
  KORExtrudeDefLinear definition(Factory());
  KORPoint* to = Factory()->CreateCartesianPoint(1., 2., 3.);
  KORLine* line = Segment(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
  EXPECT_EQ(definition.Move(line, to), nullptr);
  KORSphere* sphere = _container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  auto* moved = dynamic_cast<KORSurface*>(definition.Move(sphere, to));
  ASSERT_NE(moved, nullptr);
  EXPECT_NE(moved, static_cast<KORSurface*>(sphere));
  EXPECT_LT(KORLargestDeviationOnGrid(moved, [](const KORMathPoint& p) { return p.DistanceTo(KORMathPoint(1., 2., 3.)) - 1.; }),
            1e-12);

  // The profile line placed at a point on a center curve, as a p-line of the plane z = 3.
  KORPlane* plane = _container.Plane(KORMathPoint(0., 0., 3.), KORMathVector(0., 0., 1.));
  KORLine* center = Segment(KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 6.));
  KORCrvLimits limits;
  center->GetLimits(limits);
  KORPointOnCurve* half = Factory()->CreatePointOnCurve(KORCrvParam(0.5, limits), center);
  KORPCurve* pline = definition.PMove(line, half, plane);
  ASSERT_NE(pline, nullptr);
  KORCrvLimits pLimits;
  pline->GetLimits(pLimits);
  EXPECT_NEAR(KORPointAt(pline, KORCrvParam(0., pLimits)).DistanceTo(KORMathPoint(0., 0., 3.)), 0., 1e-12);
  EXPECT_NEAR(KORPointAt(pline, KORCrvParam(1., pLimits)).DistanceTo(KORMathPoint(1., 0., 3.)), 0., 1e-12);
  EXPECT_EQ(KORRaisedBy([&] { definition.PMove(QuarterCenter(), half, plane); }),
            (KORRaised{"KORGeometricObjectsInternalError", 0x20002, {"Extruded PCurve"}}));
}
