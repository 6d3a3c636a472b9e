#include "GeoFactoryTestFactory.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORMathConstants.h"
#include "Support/TestTypeCodes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
double Distance(const KORMathVector& iA, const KORMathVector& iB) { return (iA - iB).Norm(); }

class GeoFactorySurfacesTest : public ::testing::Test, public GeoFactoryTestFixture
{
protected:
  GeoFactoryTestFactory factory;

  KORLine* NewCurve(GeoFactoryTestCurve** oImpl = nullptr)
  {
    auto* impl = new GeoFactoryTestCurve;
    if (oImpl)
      *oImpl = impl;
    return Serve<KORLine>(impl);
  }

  // Another factory seen through its interface, recording what is asked of it.
  KORGeoFactory* OtherFactory(GeoFactoryTestFactory** oImpl = nullptr)
  {
    auto* impl = new GeoFactoryTestFactory;
    if (oImpl)
      *oImpl = impl;
    return Serve<KORGeoFactory>(impl);
  }
};
} // namespace

// The plane n . X + d = 0: its origin lies on it, its directions are orthonormal and perpendicular to
// n, the first along n x w with w the axis of the smallest component of n (x before y before z).
TEST_F(GeoFactorySurfacesTest, PlaneFromNormalAndDistance)
{
  const struct
  {
    KORMathDirection normal;
    double distance;
    KORMathVector auxiliary;
  } cases[] = {
    {{0., 0., 1.}, 4., {1., 0., 0.}},  {{1., 1., 2.}, -3., {1., 0., 0.}}, {{3., 0., 4.}, 2., {0., 1., 0.}},
    {{1., 1., 1.}, 0.5, {1., 0., 0.}}, {{2., 2., 1.}, 1., {0., 0., 1.}},  {{0., -5., 1.}, 0., {1., 0., 0.}},
  };
  for (const auto& c : cases)
  {
    factory.CreatePlane(c.normal, c.distance);
    const KORMathPlane plane = std::get<0>(factory.Arguments<KORMathPlane>("CreatePlaneBasic"));
    const KORMathVector origin = plane.GetOrigin() - KORMathO;
    EXPECT_NEAR(origin * c.normal + c.distance, 0., 1e-12);
    EXPECT_NEAR(Distance(origin, (-c.distance) * c.normal), 0., 1e-12);
    const KORMathVector first = plane.GetFirstDirection();
    const KORMathVector second = plane.GetSecondDirection();
    EXPECT_NEAR(Distance(first, KORMathDirection(c.normal ^ c.auxiliary)), 0., 1e-12);
    EXPECT_NEAR(Distance(second, c.normal ^ first), 0., 1e-12);
  }
}

TEST_F(GeoFactorySurfacesTest, PlaneThroughThreePointsAndDefaultPlane)
{
  factory.CreatePlane(KORMathPoint(1., 1., 1.), KORMathPoint(3., 1., 1.), KORMathPoint(1., 1., 4.));
  KORMathPlane plane = std::get<0>(factory.Arguments<KORMathPlane>("CreatePlaneBasic"));
  EXPECT_EQ(plane.GetOrigin(), KORMathPoint(1., 1., 1.));
  EXPECT_NEAR(Distance(plane.GetFirstDirection(), KORMathVector(1., 0., 0.)), 0., 1e-12);
  EXPECT_NEAR(Distance(plane.GetSecondDirection(), KORMathVector(0., 0., 1.)), 0., 1e-12);

  factory.CreatePlane();
  plane = std::get<0>(factory.Arguments<KORMathPlane>("CreatePlaneBasic"));
  EXPECT_EQ(plane.GetOrigin(), KORMathPoint(0., 0., 0.));
  EXPECT_EQ(KORMathVector(plane.GetFirstDirection()), KORMathVector(1., 0., 0.));
  EXPECT_EQ(KORMathVector(plane.GetSecondDirection()), KORMathVector(0., 1., 0.));
}

TEST_F(GeoFactorySurfacesTest, WholeSphere)
{
  const KORMathAxis axis;
  factory.CreateSphere(axis, 3.);
  const auto& [recordedAxis, radius, meridianStart, meridianEnd, parallelStart, parallelEnd] =
    factory.Arguments<KORMathAxis, double, double, double, double, double>("CreateSphereBasic");
  EXPECT_EQ(radius, 3.);
  EXPECT_EQ(meridianStart, 0.);
  EXPECT_EQ(meridianEnd, KOR2PI);
  EXPECT_EQ(parallelStart, -KORPIBY2);
  EXPECT_EQ(parallelEnd, KORPIBY2);
}

// A profile in a parameter plane is replaced by its 3D curve, made in the profile's own container;
// oReversed tells that the 3D curve runs the other way.
TEST_F(GeoFactorySurfacesTest, ExtrudedProfileInAParameterPlane)
{
  KORLine* curve3D = NewCurve();
  const struct
  {
    std::vector<unsigned int> typeCodes;
    bool hasCurve3D;
    double ends3D[2];
    bool onCurve3D;
    unsigned char reversed;
  } cases[] = {
    {{TestCurveType, TestPCurveType}, true, {5., 2.}, true, 1},
    {{TestCurveType, TestPCurveType}, true, {2., 5.}, true, 0},
    {{TestCurveType, TestPCurveType}, false, {0., 0.}, false, 0},
    {{TestCurveType}, true, {5., 2.}, false, 0},
  };
  for (const auto& c : cases)
  {
    GeoFactoryTestCurve* profileImpl = nullptr;
    KORLine* profileAsLine = NewCurve(&profileImpl);
    auto* profile = static_cast<KORCurve*>(profileAsLine);
    profileImpl->typeCodes = c.typeCodes;
    profileImpl->container = OtherFactory();
    profileImpl->curve3D = c.hasCurve3D ? curve3D : nullptr;
    profileImpl->endsOn3D[0] = GeoFactoryCrvParam(c.ends3D[0]);
    profileImpl->endsOn3D[1] = GeoFactoryCrvParam(c.ends3D[1]);
    const KORCrvLimits limits = GeoFactoryCrvLimits(0.25, 0.75);
    // The p-curve is reached through its own interface, as the factory finds it by its type.
    KORCurve* given = profile;
    if (c.typeCodes.size() > 1)
      given = ServeAgain<KORPCurve>(profileImpl);

    unsigned char reversed = 2;
    factory.CreateTabulatedCylinder(given, limits, KORMathDirection(0., 0., 1.), 1., 2., reversed);
    EXPECT_EQ(reversed, c.reversed);
    const auto& [curve, profileLimits, direction, start, end] =
      factory.Arguments<KORCurve*, KORCrvLimits, KORMathDirection, double, double>("CreateTabulatedCylinderBasic");
    if (c.onCurve3D)
    {
      EXPECT_EQ(curve, curve3D);
      EXPECT_EQ(profileLimits.GetLowParam(), 2.);
      EXPECT_EQ(profileLimits.GetHighParam(), 5.);
      ASSERT_EQ(profileImpl->endsAsked.size(), 2u);
      EXPECT_EQ(profileImpl->endsAsked[0].GetParam(), 0.25);
      EXPECT_EQ(profileImpl->endsAsked[1].GetParam(), 0.75);
    }
    else
    {
      EXPECT_EQ(curve, given);
      EXPECT_EQ(profileLimits, limits);
    }
  }
}

TEST_F(GeoFactorySurfacesTest, ProfileInAParameterPlaneNeedsAContainer)
{
  auto* impl = new GeoFactoryTestCurve;
  impl->typeCodes = {TestCurveType, TestPCurveType};
  KORPCurve* profile = Serve<KORPCurve>(impl);
  unsigned char reversed = 0;
  const auto error = GeoFactoryCaught<KORGeometricObjectsInputError>(
    [&] { factory.CreateRevolutionSurface(profile, GeoFactoryCrvLimits(0., 1.), KORMathAxis(), 0., 1., reversed); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetId(), 0x2000cu);
  EXPECT_STREQ(error->GetStringParameter(1), "Original");

  // With a container, the surface of revolution is built on the 3D curve like the tabulated cylinder.
  KORLine* curve3D = NewCurve();
  impl->container = OtherFactory();
  impl->curve3D = curve3D;
  impl->endsOn3D[0] = GeoFactoryCrvParam(3.);
  impl->endsOn3D[1] = GeoFactoryCrvParam(1.);
  factory.CreateRevolutionSurface(profile, KORMathAxis(), 0., 1., reversed);
  EXPECT_EQ(reversed, 1);
  EXPECT_EQ((std::get<0>(
              factory.Arguments<KORCurve*, KORCrvLimits, KORMathAxis, double, double>("CreateRevolutionSurfaceBasic"))),
            curve3D);
}

// The copy of a plane is trimmed at the points of the source's limits; one that cannot find them goes.
TEST_F(GeoFactorySurfacesTest, PlaneCopyIsTrimmedAtTheSourceLimits)
{
  auto* sourceImpl = new GeoFactoryTestPlane;
  sourceImpl->plane = KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
  sourceImpl->limits = GeoFactorySurLimits(1., 2., 3., 4.);
  KORPlane* source = Serve<KORPlane>(sourceImpl);
  // The copy's parameters are twice the source's: the same points have other parameters.
  auto* copyImpl = new GeoFactoryTestPlane;
  copyImpl->scale = 2.;
  factory.plane = copyImpl;
  factory.planeInterface = Serve<KORPlane>(copyImpl);

  ASSERT_EQ(factory.CreatePlane(source), factory.planeInterface);
  double lowU = 0., lowV = 0., highU = 0., highV = 0.;
  copyImpl->limits.GetExtremities(lowU, lowV, highU, highV);
  EXPECT_NEAR(lowU, 2., 1e-12);
  EXPECT_NEAR(lowV, 4., 1e-12);
  EXPECT_NEAR(highU, 6., 1e-12);
  EXPECT_NEAR(highV, 8., 1e-12);
  EXPECT_TRUE(factory.removed.empty());

  copyImpl->findsPoints = false;
  const auto error = GeoFactoryCaught<KORGeometricObjectsInternalError>([&] { factory.CreatePlane(source); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetId(), 0x2000bu);
  EXPECT_EQ(error->GetRealParameter(1), 1.);
  EXPECT_EQ(error->GetRealParameter(2), 2.);
  EXPECT_EQ(error->GetRealParameter(3), 1.);
  EXPECT_EQ(factory.removed, (std::vector<KORITOVObject*>{factory.planeInterface}));
}

// The profiles that a ruled surface makes for its copy leave the implicit factory, also when the copy
// fails.
TEST_F(GeoFactorySurfacesTest, RuledSurfaceCopyRemovesItsProfiles)
{
  GeoFactoryTestFactory* implicitImpl = nullptr;
  factory.implicitFactory = OtherFactory(&implicitImpl);
  KORLine* profiles[2] = {NewCurve(), NewCurve()};
  auto* sourceImpl = new GeoFactoryTestPlane;
  sourceImpl->profiles[0] = profiles[0];
  sourceImpl->profiles[1] = profiles[1];
  sourceImpl->profileValues[0] = 0.5;
  sourceImpl->profileValues[1] = 1.5;
  sourceImpl->limits = GeoFactorySurLimits(0., -1., 1., 2.);
  KORRuledSurface* source = Serve<KORRuledSurface>(sourceImpl);
  const std::vector<KORITOVObject*> removedProfiles = {profiles[0], profiles[1]};

  factory.CreateRuledSurface(source);
  const auto& [first, firstValue, start, second, secondValue, end] =
    factory.Arguments<const KORCurve*, double, double, const KORCurve*, double, double>(
      "CreateRuledSurfaceBasic/profiles");
  EXPECT_EQ(first, profiles[0]);
  EXPECT_EQ(firstValue, 0.5);
  EXPECT_EQ(start, -1.);
  EXPECT_EQ(second, profiles[1]);
  EXPECT_EQ(secondValue, 1.5);
  EXPECT_EQ(end, 2.);
  EXPECT_EQ(implicitImpl->removed, removedProfiles);

  implicitImpl->removed.clear();
  factory.failing = {"CreateRuledSurfaceBasic/profiles"};
  const auto error = GeoFactoryCaught<KORGeometricObjectsInternalError>([&] { factory.CreateRuledSurface(source); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetId(), 0x20002u);
  EXPECT_EQ(implicitImpl->removed, removedProfiles);
}

// Copies that the transformation manager makes come from the source's own container.
TEST_F(GeoFactorySurfacesTest, IdentityCopyNeedsTheSourceContainer)
{
  auto* sourceImpl = new GeoFactoryTestCurve;
  KORContactCurve* source = Serve<KORContactCurve>(sourceImpl);
  const auto error = GeoFactoryCaught<KORGeometricObjectsInputError>([&] { factory.CreateContactCurve(source); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetId(), 0x2000cu);
  EXPECT_STREQ(error->GetStringParameter(1), "Original");

  auto* imageImpl = new GeoFactoryTestCurve;
  KORContactCurve* image = Serve<KORContactCurve>(imageImpl);
  GeoFactoryTestFactory* otherImpl = nullptr;
  sourceImpl->container = OtherFactory(&otherImpl);
  otherImpl->implicitFactory = sourceImpl->container;
  sourceImpl->typeCodes = {1, 0x3000002};
  sourceImpl->cloneImage = image;
  EXPECT_EQ(factory.CreateContactCurve(source), image);
  EXPECT_TRUE(factory.calls.empty());
}
