#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Connect/Starts/KORFilletDegenerateStart.h"
#include "KORConnectCone.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

TEST(KORConnectConeTest, TheSectorRunsBetweenTheGeneratricesAboutTheAxis)
{
  KOROperatorTestContainer container;
  // Axis vector -z: the cone's axis is +z; generatrices at 45 degrees, the first along x.
  struct Case
  {
    KORMathVector second;
    short orientation;
    double start;
    double end;
  };
  const Case cases[] = {
    {KORMathVector(0., 1., 1.), -1, 0., KORPI / 2.},       {KORMathVector(0., 1., 1.), 1, KORPI / 2., KOR2PI},
    {KORMathVector(-1., 0., 1.), -1, 0., KORPI},           {KORMathVector(0., -1., 1.), -1, 0., 1.5 * KORPI},
    {KORMathVector(0., -1., 1.), 1, 1.5 * KORPI, KOR2PI},
  };
  for (const Case& test : cases)
  {
    KORConnectCone* cone = CreateConnectCone(container.Factory(), KORMathPoint(1., 2., 3.), KORMathVector(1., 0., 1.),
                                             test.second, KORMathVector(0., 0., -1.), test.orientation, 2., BASIC);
    EXPECT_NEAR(cone->GetStartAngle(), test.start, 1e-12);
    EXPECT_NEAR(cone->GetEndAngle(), test.end, 1e-12);
    EXPECT_NEAR(cone->GetAngle(), KORPI / 4., 1e-12);
    EXPECT_NEAR(cone->GetAxisDirection().GetZ(), 1., 1e-15);
    Remove(cone);
    EXPECT_EQ(cone, nullptr);
  }
}

TEST(KORConnectConeTest, GeneratricesAtDifferentAnglesOrDegenerateInputAreRefused)
{
  KOROperatorTestContainer container;
  const KORRaised refused{"KORGeoOpeInputError", 0x20003, {}};
  const KORMathPoint apex(0., 0., 0.);
  const KORMathVector axis(0., 0., -1.);
  auto run = [&](const KORMathVector& iFirst, const KORMathVector& iSecond, const KORMathVector& iAxis, short iSide) {
    std::unique_ptr<KORConnectCone> cone(
      CreateConnectCone(container.Factory(), apex, iFirst, iSecond, iAxis, iSide, 1., ADVANCED));
    return KORRaisedBy([&] { cone->Run(); });
  };
  EXPECT_EQ(run(KORMathVector(1., 0., 1.), KORMathVector(0., 1., 2.), axis, 1), refused);
  EXPECT_EQ(run(KORMathVector(1., 0., 1.), KORMathVector(0., 1., 1.), KORMathVector(0., 0., 0.), 1), refused);
  EXPECT_EQ(run(KORMathVector(0., 0., 1.), KORMathVector(0., 0., 1.), axis, 1), refused);
  EXPECT_EQ(run(KORMathVector(1., 0., 1.), KORMathVector(0., 1., 1.), axis, 0), refused);
  EXPECT_EQ(run(KORMathVector(std::nan(""), 0., 1.), KORMathVector(0., 1., 1.), axis, 1), refused);
  KORConnectCone cone(container.Factory(), apex, KORMathVector(1., 0., 1.), KORMathVector(0., 1., 1.), axis, -1, 1.);
  EXPECT_EQ(KORRaisedBy([&] { cone.GetConnectCone(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Run", "GetConnectCone"}}));
  cone.Run();
  KORPCurve* first = nullptr;
  KORPCurve* second = nullptr;
  cone.GetBoundaryPCurves(first, second);
  EXPECT_TRUE(first && second);
}

TEST(KORConnectUtilitiesTest, TheIntervalGrowsToHoldThePoint)
{
  const double mins[2] = {0., 0.};
  const double maxs[2] = {1., 1.};
  struct Case
  {
    double point[2];
    double min[2];
    double max[2];
  };
  const Case cases[] = {{{0.5, 0.5}, {0., 0.}, {1., 1.}}, {{-1., 3.}, {-1., 0.}, {1., 3.}}, {{2., -2.}, {0., -2.}, {2., 1.}}};
  for (const Case& test : cases)
  {
    KORMathIntervalND box(2, mins, maxs);
    KORExtendIntervalToPoint(box, test.point);
    for (long i = 0; i < 2; ++i)
    {
      EXPECT_EQ(box.GetMin(i), test.min[i]);
      EXPECT_EQ(box.GetMax(i), test.max[i]);
    }
  }
}

namespace
{
// A section at one sample: A = (-1, 0, 0), B = (0, -1, 0) about C = 0, opening angle pi/2, with the
// contacts moving along z at the given speeds.
void UtilitiesSection(double iSpeedA, double iSpeedB, double* oSample, double* oDerivative)
{
  const double sample[10] = {-1., 0., 0., 0., -1., 0., 0., 0., 0., KORPI / 2.};
  const double derivative[10] = {0., 0., iSpeedA, 0., 0., iSpeedB, 0., 0., 0., 0.};
  std::copy(sample, sample + 10, oSample);
  std::copy(derivative, derivative + 10, oDerivative);
}
} // namespace

TEST(KORConnectUtilitiesTest, TwistsAreTheContactsMovingAgainstEachOtherOrAgainstTheTrack)
{
  double sample[10];
  double derivative[10];
  short sign = 0;
  UtilitiesSection(1., 1., sample, derivative);
  EXPECT_EQ(KORTwistAtSample(sample, derivative, 0, 3, 6, 9, sign, 1e-6), 0);
  EXPECT_NE(sign, 0);
  const short reference = sign;
  UtilitiesSection(1., -1., sample, derivative);
  EXPECT_EQ(KORTwistAtSample(sample, derivative, 0, 3, 6, 9, sign, 1e-6), 5);
  EXPECT_EQ(sign, reference);
  // A section shorter than the chord gives no answer.
  UtilitiesSection(1., -1., sample, derivative);
  EXPECT_EQ(KORTwistAtSample(sample, derivative, 0, 3, 6, 9, sign, 10.), 0);

  // Along a track whose second contact turns back between samples 1 and 2, and again between 3 and
  // 4: one zone from the crossing at t = 1.5 to the one at 3.5.
  KORMathSetOfPointsND points(10);
  KORMathSetOfPointsND derivatives(10);
  KORMathSetOfPointsND parameters(1);
  const double speeds[5] = {1., 1., -1., -1., 1.};
  for (long i = 0; i < 5; ++i)
  {
    UtilitiesSection(1., speeds[i], sample, derivative);
    points.AddPoint(sample);
    derivatives.AddPoint(derivative);
    const double t = static_cast<double>(i);
    parameters.AddPoint(&t);
  }
  KORMathSetOfPointsND* zones = nullptr;
  KORMathSetOfLongs* indices = nullptr;
  KORMathSetOfLongs* codes = nullptr;
  ASSERT_TRUE(KORFindTwistedZones(points, derivatives, parameters, 0, 3, 6, 9, zones, indices, codes, 1e-6));
  const std::unique_ptr<KORMathSetOfPointsND> zonesOwner(zones);
  const std::unique_ptr<KORMathSetOfLongs> indicesOwner(indices);
  const std::unique_ptr<KORMathSetOfLongs> codesOwner(codes);
  ASSERT_EQ(zones->GetNumberOfPoints(), 2);
  EXPECT_NEAR(zones->GetPoint(0)[0], 1.5, 1e-12);
  EXPECT_NEAR(zones->GetPoint(1)[0], 3.5, 1e-12);
  EXPECT_EQ(indices->GetLong(0), 2);
  EXPECT_EQ(codes->GetLong(0), 5);
  // Contacts keeping their sense: no zone.
  for (long i = 0; i < 5; ++i)
  {
    UtilitiesSection(1., 1., sample, derivative);
    derivatives.SetPoint(i, derivative);
  }
  KORMathSetOfPointsND* none = nullptr;
  EXPECT_FALSE(KORFindTwistedZones(points, derivatives, parameters, 0, 3, 6, 9, none, indices, codes, 1e-6));
  EXPECT_EQ(none, nullptr);
}

TEST(KORConnectUtilitiesTest, TheMoreCurvedSupportIsTheOneSeenFromItsOrientedSide)
{
  KOROperatorTestContainer container;
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  KORPlane* plane = container.PlaneZ0();
  KORSurParam onSphere;
  sphere->GetParam(KORMathPoint(2., 0., 0.), onSphere);
  KORMathDirection normal;
  sphere->EvalNormal(onSphere, normal);
  const long outward = normal.GetX() > 0. ? 1 : -1;
  const double point[4] = {onSphere.GetParamU(), onSphere.GetParamV(), 0., 0.};
  const double direction[4] = {1., 0., 1., 0.};
  // Seen from outside, the sphere bends away: the plane is "more curved"; from inside, the sphere.
  EXPECT_EQ(KORCompareSupportCurvatures(point, direction, sphere, plane, outward, 1), 2);
  EXPECT_EQ(KORCompareSupportCurvatures(point, direction, sphere, plane, -outward, 1), 1);
  const double flat[4] = {0., 0., 0., 0.};
  EXPECT_EQ(KORCompareSupportCurvatures(flat, direction, plane, plane, 1, 1), 2);
}

TEST(KORConnectUtilitiesTest, ADegenerateStartRollsWhereTheIsoCurvatureIsTheRadius)
{
  KOROperatorTestContainer container;
  KORCylinder* cylinder = container.Cylinder(KORMathAxis(), 0.5);
  const KORSurParam param = KORTestSurParamAt(cylinder, 0.3, 0.1);
  const long rolling = KORFilletDegenerateStart::IsoCurvatureMatch(cylinder, 1, param, 0.5) +
                       KORFilletDegenerateStart::IsoCurvatureMatch(cylinder, -1, param, 0.5);
  EXPECT_TRUE(rolling == 1 || rolling == 2);
  EXPECT_EQ(KORFilletDegenerateStart::IsoCurvatureMatch(cylinder, 1, param, 1.0) +
              KORFilletDegenerateStart::IsoCurvatureMatch(cylinder, -1, param, 1.0),
            0);
  EXPECT_EQ(KORFilletDegenerateStart::IsoCurvatureMatch(container.PlaneZ0(), 1, param, 0.5), 0);
  // A quarter turn sampled per 30 resolutions of deviation; 11 samples for a radius within them.
  const double resolution = 0.001;
  EXPECT_EQ(KORFilletDegenerateStart::RollingSampleCount(resolution, 0.02, 4), 11);
  const double radius = 10.;
  const long expected =
    static_cast<long>(std::floor(KORPI / (2. * std::acos(1. - 30. * resolution / radius)))) + 1;
  EXPECT_EQ(KORFilletDegenerateStart::RollingSampleCount(resolution, radius, 4), expected);
  EXPECT_EQ(KORFilletDegenerateStart::RollingSampleCount(resolution, 0.04, 4), 4);
}
