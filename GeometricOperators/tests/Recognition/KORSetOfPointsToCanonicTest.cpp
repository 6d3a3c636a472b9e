#include "KORCreateRecognition.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include "KORCylinder.h"
#include "KORMathAxis.h"
#include "KORMathSetOfPoints.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr unsigned int kAny = KORSetOfPointsToCanonic::AnyForm;
constexpr unsigned int kCylinder = KORSetOfPointsToCanonic::CylinderForm;
constexpr unsigned int kSphere = KORSetOfPointsToCanonic::SphereForm;

// A unit vector across iAxis.
KORMathVector Across(const KORMathVector& iAxis)
{
  KORMathVector e = std::fabs(iAxis.GetX()) < 0.9 ? KORMathVector(1., 0., 0.) : KORMathVector(0., 1., 0.);
  e = e - (e * iAxis) * iAxis;
  return e / e.Norm();
}

// Points of the cylinder of unit axis a through p, on angles [a0, a0 + span] and heights [-1.5, 2].
std::vector<KORMathPoint> CylinderPoints(const KORMathPoint& iP, const KORMathVector& iA, double iR, double iSpan = 6.)
{
  const KORMathVector e1 = Across(iA);
  const KORMathVector e2 = iA ^ e1;
  std::vector<KORMathPoint> points;
  for (int i = 0; i < 13; ++i)
    for (int j = 0; j < 5; ++j)
    {
      const double angle = 0.2 + iSpan * i / 12.;
      points.push_back(iP + iR * (std::cos(angle) * e1 + std::sin(angle) * e2) + (-1.5 + 0.875 * j) * iA);
    }
  return points;
}

// Points of the sphere of centre c, on latitudes [lat0, lat1].
std::vector<KORMathPoint> SpherePoints(const KORMathPoint& iC, double iR, double iLat0 = -1.2, double iLat1 = 1.2)
{
  std::vector<KORMathPoint> points;
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 7; ++j)
    {
      const double longitude = -3. + 0.5 * i;
      const double latitude = iLat0 + (iLat1 - iLat0) * j / 6.;
      points.push_back(iC + iR * KORMathVector(std::cos(latitude) * std::cos(longitude),
                                               std::cos(latitude) * std::sin(longitude), std::sin(latitude)));
    }
  return points;
}

// Every point has a parameter of the surface, lies on it and lies inside its limits.
void ExpectCovered(const KORSurface* iSurface, const KORSurLimits& iLimits, const std::vector<KORMathPoint>& iPoints)
{
  for (const KORMathPoint& point : iPoints)
  {
    KORSurParam param;
    iSurface->GetParam(point, param);
    KORMathPoint onSurface;
    iSurface->EvalPoint(param, onSurface);
    EXPECT_LT(onSurface.DistanceTo(point), 1e-6);
    EXPECT_TRUE(iLimits.IsContaining(param, 1e-7)) << param.GetParamU() << " " << param.GetParamV();
  }
}

class KORSetOfPointsToCanonicTest : public testing::Test
{
protected:
  KORSetOfPointsToCanonic* Recognise(std::vector<KORMathPoint>& ioPoints, unsigned int iForm, double iTolerance = 0.)
  {
    return CreateSetOfPointsToCanonic(container.Factory(), ioPoints.data(), static_cast<long>(ioPoints.size()),
                                      iTolerance, iForm);
  }

  KOROperatorTestContainer container;
};
} // namespace

// Points on cylinders (along z, tilted in each octant or in a coordinate plane, far from the origin) are
// recognised with their radius and axis; the cylinder made covers them; the sphere is not tried. An
// axis in a coordinate plane makes two of the gradient planes parallel: the axis is still found through
// the points, not moved to the origin.
TEST_F(KORSetOfPointsToCanonicTest, CylinderPointsGiveTheirRadiusAndAxis)
{
  struct Case
  {
    KORMathPoint p;
    KORMathVector a;
    double r;
  };
  const double s = 1. / std::sqrt(3.);
  const Case cases[] = {{{0., 0., 0.}, {0., 0., 1.}, 2.},         {{1., -2., 3.}, {s, s, s}, 0.5},
                        {{0., 4., 0.}, {s, -s, s}, 3.},           {{2., 0., 1.}, {-s, s, s}, 1.25},
                        {{0., 0., 5.}, {s, s, -s}, 0.75},         {{1., 1., 1.}, {0.6, -0.8, 0.}, 4.},
                        {{500., -300., 100.}, {0.48, 0.6, 0.64}, 7.}, {{0., 0., 0.}, {1., 0., 0.}, 1.},
                        {{1., 2., 3.}, {0.6, 0., 0.8}, 1.5},      {{2., -1., 0.}, {0., 0.8, -0.6}, 0.9}};
  for (const Case& c : cases)
  {
    std::vector<KORMathPoint> points = CylinderPoints(c.p, c.a, c.r);
    KORSetOfPointsToCanonic* recognition = Recognise(points, kAny);
    ASSERT_EQ(recognition->IsCanonic(), kCylinder) << c.r;
    KORSurLimits limits;
    auto* cylinder = dynamic_cast<KORCylinder*>(recognition->GetSurface(limits));
    ASSERT_NE(cylinder, nullptr);
    EXPECT_NEAR(cylinder->GetRadius(), c.r, 1e-9);
    KORMathAxis axis;
    cylinder->GetAxis(axis);
    const KORMathVector direction = axis.GetThirdDirection();
    EXPECT_NEAR((direction ^ c.a).Norm(), 0., 1e-9) << c.r;
    EXPECT_NEAR(((axis.GetOrigin() - c.p) ^ c.a).Norm(), 0., 1e-7) << "the origin lies on the axis";
    ExpectCovered(cylinder, limits, points);
    Remove(recognition);
  }
}

// Points on spheres are recognised with their centre and radius; points of an upper cap give a sphere
// whose lowest latitude is positive.
TEST_F(KORSetOfPointsToCanonicTest, SpherePointsGiveTheirCentreAndRadius)
{
  struct Case
  {
    KORMathPoint c;
    double r;
    double lat0;
    double lat1;
  };
  for (const Case& c : {Case{{0., 0., 0.}, 5., -1.2, 1.2}, Case{{1., 2., 3.}, 0.5, -1.5, 0.3},
                        Case{{1000., -2000., 500.}, 20., 0.2, 1.4}})
  {
    std::vector<KORMathPoint> points = SpherePoints(c.c, c.r, c.lat0, c.lat1);
    KORSetOfPointsToCanonic* recognition = Recognise(points, kAny);
    ASSERT_EQ(recognition->IsCanonic(), kSphere) << c.r;
    KORSurLimits limits;
    auto* sphere = dynamic_cast<KORSphere*>(recognition->GetSurface(limits));
    ASSERT_NE(sphere, nullptr);
    EXPECT_NEAR(sphere->GetRadius(), c.r, 1e-9);
    KORMathAxis axis;
    sphere->GetAxis(axis);
    EXPECT_NEAR(axis.GetOrigin().DistanceTo(c.c), 0., 1e-8);
    EXPECT_NEAR(sphere->GetParallelStartAngle(), c.lat0, 1e-9);
    EXPECT_NEAR(sphere->GetParallelEndAngle(), c.lat1, 1e-9);
    ExpectCovered(sphere, limits, points);
    Remove(recognition);
  }
}

// What is not recognised: a form asked for that the points do not have, points on a plane, a point off
// the shape by twice the tolerance. A tolerance of 0 is the factory's resolution (0.001).
TEST_F(KORSetOfPointsToCanonicTest, RefusedShapes)
{
  struct Case
  {
    const char* what;
    std::vector<KORMathPoint> points;
    unsigned int form;
    double tolerance;
    unsigned int recognised;
  };
  std::vector<KORMathPoint> plane;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j)
      plane.emplace_back(0.3 * i, 0.2 * j - 0.1 * i, 1. + 0.05 * i + 0.1 * j);
  std::vector<KORMathPoint> sphereOff = SpherePoints({0., 0., 0.}, 5.);
  sphereOff[17] = KORMathO + (5. + 0.02) / 5. * (sphereOff[17] - KORMathO);
  std::vector<KORMathPoint> sphereSlightlyOff = SpherePoints({0., 0., 0.}, 5.);
  sphereSlightlyOff[17] = KORMathO + (5. + 0.0005) / 5. * (sphereSlightlyOff[17] - KORMathO);
  std::vector<KORMathPoint> sphereFarOff = sphereSlightlyOff;
  sphereFarOff[17] = KORMathO + (5. + 0.002) / 5. * (sphereFarOff[17] - KORMathO);
  const Case cases[] = {
    {"cylinder, sphere only", CylinderPoints({0., 0., 0.}, {0., 0., 1.}, 2.), kSphere, 0., kAny},
    {"cylinder, cylinder only", CylinderPoints({0., 0., 0.}, {0., 0., 1.}, 2.), kCylinder, 0., kCylinder},
    {"sphere, cylinder only", SpherePoints({0., 0., 0.}, 5.), kCylinder, 0., kAny},
    {"sphere, sphere only", SpherePoints({0., 0., 0.}, 5.), kSphere, 0., kSphere},
    {"plane", plane, kAny, 0., kAny},
    {"one point 2 t off", sphereOff, kAny, 0.01, kAny},
    {"one point within the resolution", sphereSlightlyOff, kAny, 0., kSphere},
    {"one point beyond the resolution", sphereFarOff, kAny, 0., kAny},
    {"no point", {}, kAny, 0., kAny},
  };
  for (const Case& c : cases)
  {
    std::vector<KORMathPoint> points = c.points;
    KORSetOfPointsToCanonic* recognition = Recognise(points, c.form, c.tolerance);
    EXPECT_EQ(recognition->IsCanonic(), c.recognised) << c.what;
    KORSurLimits limits;
    if (c.recognised == kAny)
    {
      EXPECT_EQ(recognition->GetSurface(limits), nullptr) << c.what;
    }
    Remove(recognition);
  }
}

// The creation from a set of points; ADVANCED waits for Run and for a form set before it; missing inputs
// raise the usual error.
TEST_F(KORSetOfPointsToCanonicTest, CreationForms)
{
  const std::vector<KORMathPoint> points = CylinderPoints({0., 0., 0.}, {0., 0., 1.}, 2.);
  KORMathSetOfPoints set(static_cast<long>(points.size()), points.data());
  KORSetOfPointsToCanonic* recognition = CreateSetOfPointsToCanonic(container.Factory(), &set, 0., kAny, ADVANCED);
  EXPECT_EQ(recognition->IsCanonic(), kAny) << "not run yet";
  recognition->SetFormToRecognize(kSphere);
  recognition->Run();
  EXPECT_EQ(recognition->IsCanonic(), kAny);
  recognition->SetFormToRecognize(kCylinder);
  recognition->Run();
  EXPECT_EQ(recognition->IsCanonic(), kCylinder);
  Remove(recognition);
  Remove(static_cast<KORSetOfPointsToCanonic*>(nullptr));

  EXPECT_EQ(KORRaisedBy([&] { CreateSetOfPointsToCanonic(nullptr, &set, 0., kAny); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORSetOfPointsToCanonic", "KORGeoFactory"}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateSetOfPointsToCanonic(container.Factory(), nullptr, 0., kAny); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORSetOfPointsToCanonic", "KORMathSetOfPoints"}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateSetOfPointsToCanonic(container.Factory(), nullptr, 3, 0., kAny); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORSetOfPointsToCanonic", "KORMathPoint"}}));
}

// Recognised cylinders and spheres land in the container and come back from its stream.
TEST_F(KORSetOfPointsToCanonicTest, RecognisedSurfacesSurviveSaveAndLoad)
{
  std::vector<KORMathPoint> onCylinder = CylinderPoints({1., 2., 3.}, {0.6, 0., 0.8}, 1.5);
  std::vector<KORMathPoint> onSphere = SpherePoints({-1., 0., 2.}, 3.);
  KORSurLimits limits;
  KORSetOfPointsToCanonic* first = Recognise(onCylinder, kAny);
  auto* cylinder = dynamic_cast<KORCylinder*>(first->GetSurface(limits));
  KORSetOfPointsToCanonic* second = Recognise(onSphere, kAny);
  auto* sphere = dynamic_cast<KORSphere*>(second->GetSurface(limits));
  Remove(first);
  Remove(second);
  ASSERT_NE(cylinder, nullptr);
  ASSERT_NE(sphere, nullptr);

  const KORReloadedContainer reloaded(container.Factory());
  auto* readCylinder = reloaded.Find<KORCylinder>(cylinder);
  auto* readSphere = reloaded.Find<KORSphere>(sphere);
  ASSERT_NE(readCylinder, nullptr);
  ASSERT_NE(readSphere, nullptr);
  EXPECT_EQ(readCylinder->GetRadius(), cylinder->GetRadius());
  EXPECT_EQ(readSphere->GetRadius(), sphere->GetRadius());
  for (double ratio : {0., 0.3, 1.})
  {
    KORSurLimits own;
    cylinder->GetLimits(own);
    const KORSurParam param(ratio, 1. - ratio, own);
    KORSurParam readParam;
    readCylinder->CreateParam(param.GetParamU(), param.GetParamV(), readParam);
    KORMathPoint expected;
    KORMathPoint actual;
    cylinder->EvalPoint(param, expected);
    readCylinder->EvalPoint(readParam, actual);
    EXPECT_LT(actual.DistanceTo(expected), 1e-13);
  }
}
