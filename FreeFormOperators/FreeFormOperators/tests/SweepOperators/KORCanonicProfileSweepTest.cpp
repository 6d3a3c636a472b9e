#include "SweepOperators/KORCanonicProfileSweepScene.h"

#include "KORFrFMovingFrame.h"
#include "KORFrFSweepChecker.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORMathDirection.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace
{
// The resolution bounds the sweeps' errors (the sampling tolerance is 30 resolutions).
double KORCanonSweepTolerance(const KORCanonSweepScene& iScene)
{
  return iScene.Resolution();
}

// Distance of a point from the local x axis.
double KORCanonSweepFromXAxis(const KORMathPoint& iPoint)
{
  double local[3];
  KORCanonSweepPlace.Local(iPoint, local);
  return std::hypot(local[1], local[2]);
}

unsigned int KORCanonSweepIdOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    return error.GetId();
  }
  return 0;
}

// A circle of radius law R about the middle guide, which is also the master guide (case 4).
KORCanonSweepHandle KORCanonSweepTube(KORCanonSweepScene& ioScene, KORFrFCompositeCurve* iGuide, double iRadius)
{
  KORCanonSweepHandle sweep(
    CreateCanonicProfileSweep(ioScene.Factory(), iGuide, 2, nullptr, 0, iGuide, nullptr, nullptr, 0, nullptr, nullptr,
                              ADVANCED));
  sweep->SetRadiusLaw(ioScene.Constant(iRadius));
  return sweep;
}
} // namespace

TEST(KORCanonicProfileSweep, CircleAlongAStraightGuideKeepsItsRadius)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* guide = scene.Line(0, 0, 0, 10, 0, 0);
  const double radius = 0.7;
  KORCanonSweepHandle sweep = KORCanonSweepTube(scene, guide, radius);
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 4);
  sweep->Run();
  const std::vector<KORSurface*> surfaces = KORCanonSweepSurfaces(*sweep);
  ASSERT_EQ(surfaces.size(), 1u);
  ASSERT_NE(surfaces[0], nullptr);
  const double error = KORCanonSweepGridMax(*surfaces[0], 20, [radius](const KORMathPoint& iPoint) {
    return std::fabs(KORCanonSweepFromXAxis(iPoint) - radius);
  });
  EXPECT_LT(error, KORCanonSweepTolerance(scene));
  // The tube covers the guide from end to end.
  double lowest = 1e300, highest = -1e300;
  KORCanonSweepGridMax(*surfaces[0], 20, [&lowest, &highest](const KORMathPoint& iPoint) {
    double local[3];
    KORCanonSweepPlace.Local(iPoint, local);
    lowest = std::min(lowest, local[0]);
    highest = std::max(highest, local[0]);
    return 0.0;
  });
  EXPECT_NEAR(lowest, 0.0, scene.Resolution());
  EXPECT_NEAR(highest, 10.0, scene.Resolution());
}

TEST(KORCanonicProfileSweep, CircleAlongACircularGuideIsATorus)
{
  KORCanonSweepScene scene;
  const double a = 5.0;
  const double radius = 0.8;
  KORFrFCompositeCurve* guide = scene.Arc(a, 0.3, 0.3 + 0.75 * std::numbers::pi);
  KORCanonSweepHandle sweep = KORCanonSweepTube(scene, guide, radius);
  sweep->Run();
  const std::vector<KORSurface*> surfaces = KORCanonSweepSurfaces(*sweep);
  ASSERT_EQ(surfaces.size(), 1u);
  ASSERT_NE(surfaces[0], nullptr);
  const double error = KORCanonSweepGridMax(*surfaces[0], 25, [a, radius](const KORMathPoint& iPoint) {
    double local[3];
    KORCanonSweepPlace.Local(iPoint, local);
    const double rho = std::hypot(local[0], local[1]);
    return std::fabs(std::hypot(rho - a, local[2]) - radius);
  });
  // The canonic sweep marches its pieces: the torus holds within the sampling tolerance.
  EXPECT_LT(error, KORCanonSweepTolerance(scene));
}

TEST(KORCanonicProfileSweep, SegmentBetweenTwoLimitGuidesIsRuledThroughBothGuides)
{
  KORCanonSweepScene scene;
  // Both guides straight, the second skew to the first: the section at local x runs from A(x) to B(x).
  KORFrFCompositeCurve* first = scene.Line(0, 0, 0, 10, 0, 0);
  KORFrFCompositeCurve* second = scene.Line(0, 2, 1, 10, 3, -1);
  KORFrFCompositeCurve* limits[2] = {first, second};
  KORCanonSweepHandle sweep(CreateCanonicProfileSweep(scene.Factory(), first, 1, limits, 2, nullptr, nullptr, nullptr,
                                                      0, nullptr, nullptr, BASIC));
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 1);
  const std::vector<KORSurface*> surfaces = KORCanonSweepSurfaces(*sweep);
  ASSERT_EQ(surfaces.size(), 1u);
  ASSERT_NE(surfaces[0], nullptr);
  const auto fromSection = [](const KORMathPoint& iPoint) {
    double local[3];
    KORCanonSweepPlace.Local(iPoint, local);
    const double x = local[0];
    // The segment from (x, 0, 0) to (x, 2 + x/10, 1 - x/5) in the plane of local x.
    const double by = 2.0 + 0.1 * x, bz = 1.0 - 0.2 * x;
    const double along = std::clamp((local[1] * by + local[2] * bz) / (by * by + bz * bz), 0.0, 1.0);
    return std::hypot(local[1] - along * by, local[2] - along * bz);
  };
  EXPECT_LT(KORCanonSweepGridMax(*surfaces[0], 20, fromSection), KORCanonSweepTolerance(scene));
  // Each border across the sweep lies on a guide: the iso sections end on both guides.
  KORSurLimits box;
  surfaces[0]->GetLimits(box);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  box.GetExtremities(u0, v0, u1, v1);
  const auto guideGap = [&](bool iAlongU, double iFixed) {
    double worst = 0.0;
    for (int k = 0; k < 20; ++k)
    {
      const double s = iAlongU ? u0 + (u1 - u0) * k / 19.0 : v0 + (v1 - v0) * k / 19.0;
      KORMathPoint point;
      surfaces[0]->EvalPoint(iAlongU ? surfaces[0]->CreateParam(s, iFixed) : surfaces[0]->CreateParam(iFixed, s),
                             point);
      double local[3];
      KORCanonSweepPlace.Local(point, local);
      const double onFirst = std::hypot(local[1], local[2]);
      const double onSecond = std::hypot(local[1] - (2.0 + 0.1 * local[0]), local[2] - (1.0 - 0.2 * local[0]));
      worst = std::max(worst, std::min(onFirst, onSecond));
    }
    return worst;
  };
  // The sections run along u or along v; their ends form the two borders of the other direction.
  const double acrossU = std::max(guideGap(true, v0), guideGap(true, v1));
  const double acrossV = std::max(guideGap(false, u0), guideGap(false, u1));
  EXPECT_LT(std::min(acrossU, acrossV), KORCanonSweepTolerance(scene));
}

TEST(KORCanonicProfileSweep, RequestedCaseMustMatchTheInputs)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* first = scene.Line(0, 0, 0, 10, 0, 0);
  KORFrFCompositeCurve* second = scene.Line(0, 2, 1, 10, 3, -1);
  KORFrFCompositeCurve* limits[2] = {first, second};
  KORCanonSweepHandle sweep(CreateCanonicProfileSweep(scene.Factory(), first, 1, limits, 2, second, nullptr, nullptr,
                                                      0, nullptr, nullptr, ADVANCED));
  // Two limit guides decide before the middle guide.
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 1);
  EXPECT_EQ(sweep->ValidateCaseNumber(1), 1);
  EXPECT_EQ(sweep->ValidateCaseNumber(3), 0);
}

TEST(KORCanonicProfileSweep, AngleLawWithoutFunctionalGuideIsABadCase)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* first = scene.Line(0, 0, 0, 10, 0, 0);
  KORFrFCompositeCurve* middle = scene.Line(0, 2, 1, 10, 3, -1);
  KORFrFCompositeCurve* limits[1] = {first};
  KORCanonSweepHandle sweep(CreateCanonicProfileSweep(scene.Factory(), first, 1, limits, 1, middle, nullptr, nullptr, 0,
                                                      nullptr, nullptr, ADVANCED));
  KORLaw* angle = scene.Constant(30.0);
  sweep->SetAngularLaws(&angle, 1);
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 0);
  const std::string diagnostic = KORFrFDiagnosticOf([&sweep] { sweep->Run(); });
  EXPECT_NE(diagnostic.find("KORCanonicProfileSweep(Bad Case Number)"), std::string::npos) << diagnostic;
  EXPECT_EQ(KORCanonSweepIdOf([&sweep] { sweep->Run(); }), 0x20002u);
  // Nothing was built: no sweeps, no checker, one profile as always.
  EXPECT_EQ(sweep->GetNumberOfSweeps(), 0);
  EXPECT_EQ(sweep->GetSweepChecker(), nullptr);
  EXPECT_EQ(sweep->GetNumberOfAllProfiles(), 1);
  // The creator in BASIC mode raises the same and leaves nothing behind.
  KORLaw* laws[1] = {angle};
  EXPECT_EQ(KORCanonSweepIdOf([&] {
              KORCanonicProfileSweep* made = CreateCanonicProfileSweep(scene.Factory(), first, 1, limits, 1, middle,
                                                                       nullptr, nullptr, 0, nullptr, nullptr, ADVANCED);
              made->SetAngularLaws(laws, 1);
              KORCanonSweepHandle owned(made);
              owned->Run();
            }),
            0x20002u);
}

TEST(KORCanonicProfileSweep, NullAndDegenerateInputsRaiseBeforeAnythingIsBuilt)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* guide = scene.Line(0, 0, 0, 10, 0, 0);
  const auto create = [&](KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide) {
    KORCanonSweepHandle sweep(CreateCanonicProfileSweep(iFactory, iGuide, 2, nullptr, 0, iGuide, nullptr, nullptr, 0,
                                                        nullptr, nullptr, ADVANCED));
  };
  std::string diagnostic = KORFrFDiagnosticOf([&] { create(nullptr, guide); });
  EXPECT_NE(diagnostic.find("KORGeoFactory"), std::string::npos) << diagnostic;
  diagnostic = KORFrFDiagnosticOf([&] { create(scene.Factory(), nullptr); });
  EXPECT_NE(diagnostic.find("KORFrFCompositeCurve"), std::string::npos) << diagnostic;
  EXPECT_EQ(KORCanonSweepIdOf([] { CreateCanonicProfileSweep(nullptr, BASIC); }), 0x20003u);

  // Guides shorter than the resolution, or with no length at all, as master or as a limit guide.
  // Guides of no length, as master or as a limit guide, and a null limit guide. (The factory itself
  // refuses curves through points that are not numbers.)
  KORCurve* line = scene.Factory()->CreateLine(KORCanonSweepPlace.Point(0, 0, 0), KORCanonSweepPlace.Point(0, 0, 1));
  const KORCrvLimits whole = KORFrFLimitsOf(line);
  KORFrFCompositeCurve* tiny = scene.Keep(CreateCompositeCurve(line, KORCrvLimits(whole.GetStartParam(), whole.GetStartParam(), KORNoVerification)));
  struct Row
  {
    const char* what;
    KORFrFCompositeCurve* master;
    KORFrFCompositeCurve* limit;
    unsigned int id;
  };
  const Row rows[] = {{"short master guide", tiny, guide, 0x20008u},
                      {"short limit guide", guide, tiny, 0x20008u},
                      {"null limit guide", guide, nullptr, 0x20003u}};
  for (const Row& row : rows)
  {
    KORFrFCompositeCurve* limits[2] = {row.master, row.limit};
    KORCanonSweepHandle sweep(CreateCanonicProfileSweep(scene.Factory(), row.master, 1, limits, 2, nullptr, nullptr,
                                                        nullptr, 0, nullptr, nullptr, ADVANCED));
    EXPECT_EQ(KORCanonSweepIdOf([&sweep] { sweep->Run(); }), row.id) << row.what;
    EXPECT_EQ(sweep->GetNumberOfSweeps(), 0) << row.what;
    EXPECT_EQ(sweep->GetSweepChecker(), nullptr) << row.what;
  }
}

// (The factory refuses laws of values that are not numbers.)
TEST(KORCanonicProfileSweep, RadiusLawWithoutCircleRaisesAndLeavesNothingBuilt)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* guide = scene.Line(0, 0, 0, 10, 0, 0);
  for (const double radius : {0.0, -1.0, 1e-5})
  {
    KORCanonSweepHandle sweep = KORCanonSweepTube(scene, guide, radius);
    bool raised = false;
    try
    {
      sweep->Run();
    }
    catch (const KORError&)
    {
      raised = true;
    }
    EXPECT_TRUE(raised) << "radius " << radius;
    EXPECT_EQ(sweep->GetNumberOfSweeps(), 0) << "radius " << radius;
    EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 0) << "radius " << radius;
  }
}

TEST(KORCanonicProfileSweep, TubeAlongALineAndATangentArcKeepsItsRadiusOnEveryPiece)
{
  KORCanonSweepScene scene;
  // Local guide: (0, 0, 0) to (5, 0, 0), then a quarter of radius 3 about (5, 3, 0) up to (8, 3, 0).
  const KORMathPlane plane(KORCanonSweepPlace.Point(5, 3, 0), KORCanonSweepPlace.Direction(1, 0, 0),
                           KORCanonSweepPlace.Direction(0, 1, 0));
  KORCurve* curves[2] = {scene.Factory()->CreateLine(KORCanonSweepPlace.Point(0, 0, 0), KORCanonSweepPlace.Point(5, 0, 0)),
                         scene.Factory()->CreateCircle(3.0, plane, -0.5 * std::numbers::pi, 0.0)};
  KORFrFCompositeCurve* guide = scene.Keep(CreateCompositeCurve(2, curves));
  const double radius = 0.4;
  KORCanonSweepHandle sweep(CreateCanonicProfileSweep(scene.Factory(), guide, 2, nullptr, 0, guide, nullptr, nullptr, 0,
                                                      nullptr, nullptr, ADVANCED));
  sweep->SetRadiusLaw(scene.Constant(radius));
  sweep->Run();
  EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 2);
  const std::vector<KORSurface*> surfaces = KORCanonSweepSurfaces(*sweep);
  ASSERT_EQ(surfaces.size(), 2u);
  const auto fromGuide = [](const KORMathPoint& iPoint) {
    double p[3];
    KORCanonSweepPlace.Local(iPoint, p);
    const double onLine = std::hypot(p[0] - std::clamp(p[0], 0.0, 5.0), std::hypot(p[1], p[2]));
    const double angle = std::atan2(p[1] - 3.0, p[0] - 5.0);
    const double rho = std::hypot(p[0] - 5.0, p[1] - 3.0);
    const double onArc = angle >= -0.5 * std::numbers::pi && angle <= 0.0
                           ? std::hypot(rho - 3.0, p[2])
                           : std::min(std::hypot(p[0] - 5.0, p[1], p[2]), std::hypot(p[0] - 8.0, p[1] - 3.0, p[2]));
    return std::min(onLine, onArc);
  };
  for (const KORSurface* surface : surfaces)
  {
    ASSERT_NE(surface, nullptr);
    EXPECT_LT(KORCanonSweepGridMax(*surface, 20,
                                   [&fromGuide, radius](const KORMathPoint& iPoint) {
                                     return std::fabs(fromGuide(iPoint) - radius);
                                   }),
              scene.Resolution());
  }
}
