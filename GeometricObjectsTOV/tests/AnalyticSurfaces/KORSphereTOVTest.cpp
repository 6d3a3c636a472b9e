#include "Support/KORQuadricTestSupport.h"

#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathFunctionRN.h"
#include "KORMathLine.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORSphere.h"
#include "KORSphereTOV.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{
const KORMathPoint kSphereCentre(1.0, -2.0, 0.5);
// A right-handed orthonormal frame about the centre, and its left-handed twin.
const KORMathAxis kSphereFrame(kSphereCentre, KORMathVector(1.0, 1.0, 0.0), KORMathVector(-1.0, 1.0, 1.0),
                               KORMathVector(1.0, -1.0, 2.0));
const KORMathAxis kLeftFrame(kSphereCentre, KORMathVector(1.0, 1.0, 0.0), KORMathVector(-1.0, 1.0, 1.0),
                             KORMathVector(-1.0, 1.0, -2.0));

class KORSphereTOVTest : public KORQuadricTest
{
protected:
  // Radius 2, meridians [0, 3 pi / 2], parallels [-pi / 3, pi / 2].
  KORSphere* Create(const KORMathAxis& iFrame = kSphereFrame, KORGeoFactory* iFactory = nullptr)
  {
    return (iFactory ? iFactory : Factory())->CreateSphere(iFrame, 2.0, 0.0, 1.5 * KORPI, -KORPI / 3.0, KORPIBY2);
  }
  static KORSphereTOV* Impl(const KORSphere* iSphere) { return KORImplOf<KORSphereTOV>(iSphere); }

  // u = 2 longitude, v = 2 latitude, inside the limits and away from the poles.
  const std::vector<std::pair<double, double>> _inside = {{0.3, -0.5}, {2.0, 0.0}, {5.0, 2.5}, {9.0, 1.0}};
};

// The unit direction of longitude iTheta and latitude iPhi in the frame.
KORMathVector KORSphereDirection(const KORMathAxis& iFrame, double iTheta, double iPhi)
{
  return std::cos(iPhi) * (std::cos(iTheta) * KORMathVector(iFrame.GetFirstDirection()) +
                           std::sin(iTheta) * KORMathVector(iFrame.GetSecondDirection())) +
         std::sin(iPhi) * KORMathVector(iFrame.GetThirdDirection());
}

// Record of a sphere after its 21-byte header: links count, then 18 doubles.
constexpr std::size_t kSphereRecordLength = 148;
} // namespace

TEST_F(KORSphereTOVTest, PointsLieAtTheRadiusAtTheirLongitudeAndLatitude)
{
  const long before = ObjectCount();
  KORSphere* sphere = Create();
  ASSERT_NE(sphere, nullptr);
  EXPECT_EQ(ObjectCount(), before + 1);
  EXPECT_EQ(Impl(sphere)->GetType(), 203);
  EXPECT_TRUE(sphere->IsATypeOf(0x06052005u));
  EXPECT_EQ(Impl(sphere)->GetData().unit, 2.0);
  EXPECT_EQ(sphere->IsCircular(), KORIsoParameterUV);
  EXPECT_EQ(sphere->IsClosedU(), 1);
  EXPECT_EQ(sphere->IsClosedV(), 0);
  for (const auto& [u, v] : _inside)
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(sphere, u, v);
    const KORMathVector direction = KORSphereDirection(kSphereFrame, u / 2.0, v / 2.0);
    KORExpectNearPoint(s.point, kSphereCentre + 2.0 * direction, 1e-13);
    KORExpectNearVector(s.normal, direction, 1e-13);
    KORQuadricExpectDerivatives(sphere, u, v, 1e-4, 1e-4, 1e-6);
  }
  // At the north pole the normal is the axis.
  KORExpectNearVector(KORSurfaceEvalAt(sphere, 1.0, KORPI).normal, kSphereFrame.GetThirdDirection(), 1e-13);
}

TEST_F(KORSphereTOVTest, ALeftHandedFrameTurnsTheNormalInwardsAndTheOffsetSmaller)
{
  KORSphere* sphere = Create(kLeftFrame);
  const KORSurfaceSample s = KORSurfaceEvalAt(sphere, 2.0, 0.5);
  KORExpectNearVector(s.normal, -(1.0 / 2.0) * (s.point - kSphereCentre), 1e-13);
  KORExpectNearVector(s.normal, KORMathDirection(s.du ^ s.dv), 1e-13);
  KORSurLimits limits;
  sphere->GetLimits(limits);
  KORMathTransformation2D* map = nullptr;
  KORSurface* offset = sphere->CreateOffset(Factory(), 0.5, limits, map);
  ASSERT_NE(offset, nullptr);
  EXPECT_DOUBLE_EQ(dynamic_cast<KORSphere*>(offset)->GetRadius(), 1.5);
  // The offset follows the normal and keeps the parameters.
  KORExpectNearPoint(KORQuadricPointAt(offset, 2.0, 0.5), s.point + 0.5 * KORMathVector(s.normal), 1e-12);
}

TEST_F(KORSphereTOVTest, TheUnitIsTheFirstRadiusForTheWholeLife)
{
  KORSphere* sphere = Create();
  const KORMathPoint before = KORQuadricPointAt(sphere, 2.0, 1.0);
  sphere->SetRadius(5.0);
  EXPECT_EQ(Impl(sphere)->GetData().unit, 2.0);
  KORExpectNearPoint(KORQuadricPointAt(sphere, 2.0, 1.0), kSphereCentre + 2.5 * (before - kSphereCentre), 1e-12);
  sphere->Set(kSphereFrame, 7.0, 0.0, KORPI, 0.0, 1.0);
  EXPECT_EQ(Impl(sphere)->GetData().unit, 2.0);
  EXPECT_EQ(sphere->GetRadius(), 7.0);
  KORSurLimits max;
  sphere->GetMaxLimits(max);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  max.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_DOUBLE_EQ(vMin, -KORPI);
  EXPECT_DOUBLE_EQ(vMax, KORPI);
  // The full turn centred on the meridian range [0, pi].
  EXPECT_NEAR(uMin, -KORPI, 1e-14);
  EXPECT_NEAR(uMax, 3.0 * KORPI, 1e-14);
}

TEST_F(KORSphereTOVTest, RefusedSettingsChangeNothing)
{
  struct Case
  {
    const char* name;
    double radius;
    double parallelStart;
    double parallelEnd;
    unsigned int id;
    const char* text;
  };
  const Case cases[] = {
    {"start at the north pole", 1.0, KORPIBY2, KORPIBY2, 0x20009u, "Start parallel angle (radians)"},
    {"start below the south pole", 1.0, -2.0, 0.0, 0x20009u, "Start parallel angle (radians)"},
    {"end before start", 1.0, 0.5, 0.2, 0x20009u, "End parallel angle (radians)"},
    {"end beyond the north pole", 1.0, 0.0, 1.6, 0x20009u, "End parallel angle (radians)"},
    {"null radius", 0.0, 0.0, 1.0, 0x20008u, "Curve Length"},
  };
  for (const Case& c : cases)
  {
    const long before = ObjectCount();
    const KORRaised raised = KORRaisedBy(
      [&] { Factory()->CreateSphere(KORMathAxis(), c.radius, 0.0, 1.0, c.parallelStart, c.parallelEnd); });
    EXPECT_EQ(raised.id, c.id) << c.name;
    EXPECT_EQ(raised.text, c.text) << c.name;
    EXPECT_EQ(ObjectCount(), before) << c.name;
  }
  KORSphere* sphere = Create();
  const std::vector<KORMathPoint> points = KORQuadricPoints(sphere, _inside);
  EXPECT_EQ(KORRaisedBy([&] { sphere->Set(kSphereFrame, 3.0, 0.0, 1.0, 1.0, 0.5); }).text,
            "End parallel angle (radians)");
  EXPECT_EQ(KORRaisedBy([&] { sphere->SetOrigin(KORMathPoint(1e30, 0.0, 0.0)); }).id, 0x2000du);
  KORSurLimits limits;
  limits.SetExtremities(0.0, -4.0, 1.0, 0.0, sphere->GetParamReference());
  EXPECT_EQ(KORRaisedBy([&] { sphere->SetLimits(limits); }).text, "Parallel Start angle (radians)");
  KORQuadricExpectMoved(sphere, KORMathTransformation(), nullptr, _inside, points, 1e-15);
}

TEST_F(KORSphereTOVTest, EquationsBoxesAndInversionAgreeWithTheEvaluators)
{
  KORSphere* sphere = Create();
  KORQuadricExpectEquations(sphere, _inside, 1e-12);
  KORQuadricExpectInversion(sphere, _inside, 1e-12);
  KORQuadricExpectBoxes(sphere, _inside);

  KORSurParam found;
  // A point of longitude 0 lies on the seam.
  EXPECT_EQ(sphere->GetParam(KORQuadricPointAt(sphere, 0.0, 1.0), found), KORSurface::KORSolutionOnSeam);
  // The north pole: a u of the class's choice, the middle of the u limits when limits are given.
  const KORMathPoint pole = kSphereCentre + 2.0 * KORMathVector(kSphereFrame.GetThirdDirection());
  EXPECT_EQ(sphere->GetParam(pole, found), KORSurface::KORInfiniteSolutions);
  EXPECT_NEAR(found.GetParamV(), KORPI, 1e-12);
  KORSurLimits limits;
  sphere->GetLimits(limits);
  EXPECT_EQ(sphere->GetParam(pole, found, limits), KORSurface::KORInfiniteSolutions);
  EXPECT_NEAR(found.GetParamU(), 1.5 * KORPI, 1e-12);
  // The south pole is outside the parallel range.
  const KORMathPoint south = kSphereCentre - 2.0 * KORMathVector(kSphereFrame.GetThirdDirection());
  EXPECT_EQ(sphere->GetParam(south, found, limits), KORSurface::KORNoSolution);
  const KORRaised raised = KORRaisedBy([&] { sphere->GetParam(kSphereCentre, found); });
  EXPECT_EQ(raised.id, 0x20011u);
}

TEST_F(KORSphereTOVTest, IsoParametricCurvesAreMeridiansAndParallels)
{
  KORSphere* sphere = Create();
  KORSurParam param;
  sphere->CreateParam(2.0, 1.0, param);
  std::unique_ptr<KORMathCurve> parallel(sphere->GetMathCurve(KORIsoParameterV, param));
  std::unique_ptr<KORMathCurve> meridian(sphere->GetMathCurve(KORIsoParameterU, param));
  ASSERT_TRUE(parallel && meridian);
  // Their parameters are u and v.
  for (const double t : {0.5, 2.0, 4.0})
  {
    KORExpectNearPoint(parallel->EvalPoint(t), KORQuadricPointAt(sphere, t, 1.0), 1e-12);
    KORExpectNearPoint(meridian->EvalPoint(t - 2.0), KORQuadricPointAt(sphere, 2.0, t - 2.0), 1e-12);
  }
  // The parallel of a pole is too short to be a circle.
  sphere->CreateParam(2.0, KORPI, param);
  EXPECT_EQ(sphere->HasMathCurve(KORIsoParameterV, param), 0);
  EXPECT_EQ(sphere->GetMathCurve(KORIsoParameterV, param), nullptr);
  EXPECT_EQ(sphere->HasMathCurve(KORIsoParameterU, param), 1);
  KORQuadricExpectGrid(sphere, 4, 3);
  // Extracted: the meridian over the parallel range and the parallel over the meridian range.
  KORQuadricExpectExtracted(sphere, Factory(), KORIsoParameterU, 2.0, 1.0, KORQuadricPointAt(sphere, 2.0, -2.0 * KORPI / 3.0),
                            KORQuadricPointAt(sphere, 2.0, KORPI));
  KORQuadricExpectExtracted(sphere, Factory(), KORIsoParameterV, 2.0, 1.0, KORQuadricPointAt(sphere, 0.0, 1.0),
                            KORQuadricPointAt(sphere, 3.0 * KORPI, 1.0));

  // The position of a point along the meridian between two parameters.
  KORSurParam low;
  KORSurParam high;
  sphere->CreateParam(2.0, -1.0, low);
  sphere->CreateParam(2.0, 2.0, high);
  double t = 0.0;
  EXPECT_EQ(sphere->GetParamOnIsopar(KORQuadricPointAt(sphere, 2.0, 0.5), KORIsoParameterU, low, high, t),
            KORSurface::KOROneSolution);
  EXPECT_NEAR(t, 0.5, 1e-12);
  EXPECT_EQ(sphere->GetParamOnIsopar(KORQuadricPointAt(sphere, 2.0, 2.5), KORIsoParameterU, low, high, t),
            KORSurface::KORNoSolution);
}

TEST_F(KORSphereTOVTest, MovesKeepTheParametersAndAMirrorReflectsTheLatitude)
{
  KORSphere* sphere = Create();
  const std::vector<KORMathPoint> before = KORQuadricPoints(sphere, _inside);
  const KORMathTransformation similitude =
    KORMathTransformation(KORMathPoint(1.0, 0.0, 0.0), 3.0) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));
  KORTransfoManager manager(similitude, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(sphere, nullptr);
  manager.Run();
  EXPECT_DOUBLE_EQ(sphere->GetRadius(), 6.0);
  EXPECT_EQ(Impl(sphere)->GetData().unit, 2.0);
  KORQuadricExpectMoved(sphere, similitude, nullptr, _inside, before, 1e-12);

  const std::vector<KORMathPoint> scaled = KORQuadricPoints(sphere, _inside);
  const KORMathTransformation mirror(-1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  KORTransfoManager mirroring(mirror, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
  mirroring.Add(sphere, nullptr);
  mirroring.Run();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  mirroring.ComputeUV(sphere, image, map);
  ASSERT_NE(image, nullptr);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Apply(KORMathPoint2D(1.5, 2.5)), KORMathPoint2D(1.5, -2.5));
  auto* imageSphere = dynamic_cast<KORSphere*>(image);
  ASSERT_NE(imageSphere, nullptr);
  EXPECT_DOUBLE_EQ(imageSphere->GetParallelStartAngle(), -KORPIBY2);
  EXPECT_DOUBLE_EQ(imageSphere->GetParallelEndAngle(), KORPI / 3.0);
  KORQuadricExpectMoved(image, mirror, map, _inside, scaled, 1e-12);
  // The image keeps an outward normal.
  const KORSurfaceSample s = KORSurfaceEvalAt(image, 2.0, 0.0);
  EXPECT_GT(KORMathVector(s.normal) * (s.point - mirror.Apply(similitude.Apply(kSphereCentre))), 0.0);
}

TEST_F(KORSphereTOVTest, InvarianceAndConfusionGiveTheMapBetweenParameters)
{
  KORSphere* sphere = Create();
  const std::vector<KORMathPoint> points = KORQuadricPoints(sphere, _inside);
  const KORMathTransformation turn(0.6, KORMathLine(kSphereCentre, kSphereFrame.GetThirdDirection()));
  KORMathTransformation2D map;
  ASSERT_EQ(sphere->IsInvariant(turn, &map), 1);
  KORQuadricExpectMoved(sphere, turn, &map, _inside, points, 1e-12);
  EXPECT_EQ(sphere->IsInvariant(KORMathTransformation(KORMathVector(0.1, 0.0, 0.0)), nullptr), 0);
  EXPECT_EQ(sphere->IsInvariant(KORMathTransformation(kSphereCentre, 2.0), nullptr), 0);

  const KORMathTransformation placed =
    KORMathTransformation(KORMathVector(3.0, -1.0, 2.0)) * KORMathTransformation(KORMathPoint(0.0, 0.0, 0.0), 1.5);
  const KORMathAxis otherFrame(placed.Apply(kSphereCentre), kSphereFrame.GetSecondDirection(),
                               -KORMathVector(kSphereFrame.GetFirstDirection()), kSphereFrame.GetThirdDirection());
  KORSphere* other = Factory()->CreateSphere(otherFrame, 3.0, 0.0, 2.0 * KORPI, -KORPIBY2, KORPIBY2);
  ASSERT_EQ(sphere->IsConfused(placed, other, &map), 1);
  KORQuadricExpectMoved(other, placed, &map, _inside, points, 1e-12);
  KORSphere* larger = Factory()->CreateSphere(otherFrame, 3.1, 0.0, 2.0 * KORPI, -KORPIBY2, KORPIBY2);
  EXPECT_EQ(sphere->IsConfused(placed, larger, nullptr), 0);
}

TEST_F(KORSphereTOVTest, ARecordReadsBackAsTheSameSphere)
{
  KORSphere* sphere = Create();
  sphere->SetRadius(3.0);
  KORSurface* read = ReadBack(sphere);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(sphere));
  for (const auto& [u, v] : _inside)
    EXPECT_EQ(KORQuadricPointAt(read, u, v), KORQuadricPointAt(sphere, u, v));

  const auto create = [](KORGeoFactory* iFactory) { iFactory->CreateSphere(kSphereFrame, 2.0, 0.0, 1.0, 0.0, 1.0); };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(CorruptedRecordKey(create, kSphereRecordLength, {{100, nan}}), "GeoObIntInvalidParameterValue");
  EXPECT_EQ(CorruptedRecordKey(create, kSphereRecordLength, {{140, 0.0}}), "GeoObIntInvalidParameterValue");
  EXPECT_EQ(CorruptedRecordKey(create, kSphereRecordLength, {{76, 0.0}, {84, 0.0}, {92, 0.0}}),
            "GeoObIntInvalidParameterValue");
}

TEST_F(KORSphereTOVTest, TheDumpListsTheFrameRangesAndUnit)
{
  KORSphere* sphere = Factory()->CreateSphere(KORMathAxis(), 2.0, 0.0, 1.0, -0.5, 0.5);
  const std::string dump = KORSurfaceDumpOf(sphere);
  for (const char* line : {" Dump Sphere values : \n", " --------------------_\n", " Center               : ",
                           " Direction U          : ", " Direction W          : ", " Radius               : 2\n",
                           " Meridians from 0 to 1\n", " Parallels from -0.5 to 0.5\n",
                           " Parametrization Unit : 2\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
}
