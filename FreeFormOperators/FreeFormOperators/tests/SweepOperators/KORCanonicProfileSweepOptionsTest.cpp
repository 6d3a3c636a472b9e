#include "SweepOperators/KORCanonicProfileSweepScene.h"

#include "KORCircle.h"
#include "KORCurve.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFRefElement.h"
#include "KORFrFSweepChecker.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORTransitionDeviationResult.h"
#include "KORTransitionPositionResult.h"
#include "KORMathDirection.h"
#include "KORPlane.h"
#include "KORTOVEntryPoints.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace
{
struct KORCanonOptFrameDeleter
{
  void operator()(KORFrFMovingFrame* iFrame) const
  {
    KORFrFMovingFrame* frame = iFrame;
    Remove(frame);
  }
};
struct KORCanonOptElementDeleter
{
  void operator()(KORFrFRefElement* iElement) const
  {
    KORFrFRefElement* element = iElement;
    Remove(element);
  }
};

KORCanonSweepHandle KORCanonOptTube(KORCanonSweepScene& ioScene, KORFrFCompositeCurve* iGuide, double iRadius)
{
  KORCanonSweepHandle sweep(CreateCanonicProfileSweep(ioScene.Factory(), iGuide, 2, nullptr, 0, iGuide, nullptr,
                                                      nullptr, 0, nullptr, nullptr, ADVANCED));
  sweep->SetRadiusLaw(ioScene.Constant(iRadius));
  return sweep;
}

// The largest distance from iRadius of the points of a curve from the local x axis.
double KORCanonOptCurveRadiusError(const KORCurve& iCurve, double iRadius)
{
  const KORCrvLimits limits = KORFrFLimitsOf(&iCurve);
  const double start = limits.GetStartParam().GetParam();
  const double end = limits.GetEndParam().GetParam();
  double worst = 0.0;
  for (int k = 0; k <= 40; ++k)
  {
    double local[3];
    KORCanonSweepPlace.Local(iCurve.EvalPoint(KORCrvParam(start + (end - start) * k / 40.0, limits)), local);
    worst = std::max(worst, std::fabs(std::hypot(local[1], local[2]) - iRadius));
  }
  return worst;
}
} // namespace

TEST(KORCanonicProfileSweepOptions, NothingIsBuiltBeforeAQueryThatNeedsIt)
{
  KORCanonSweepScene scene;
  KORCanonSweepHandle sweep = KORCanonOptTube(scene, scene.Line(0, 0, 0, 10, 0, 0), 0.5);
  EXPECT_EQ(sweep->GetNumberOfAllProfiles(), 1);
  EXPECT_EQ(sweep->GetNumberOfSweeps(), 0);
  EXPECT_EQ(sweep->GetSweepChecker(), nullptr);
  // No frame yet: the viewing direction is not kept and none is answered.
  sweep->SetViewingDirection(KORMathDirection(0.0, 0.0, 1.0));
  EXPECT_EQ(sweep->GetViewingDirection(), nullptr);
  EXPECT_NE(sweep->GetMovingFrame(), nullptr);
  EXPECT_EQ(sweep->GetNumberOfAllProfiles(), 1);
  KORFrFSweepChecker* checker = sweep->GetSweepChecker();
  EXPECT_NE(checker, nullptr);
}

TEST(KORCanonicProfileSweepOptions, SolutionChoiceOnlyForCirclesWithinOneToFour)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* guide = scene.Line(0, 0, 0, 10, 0, 0);
  KORCanonSweepHandle circle = KORCanonOptTube(scene, guide, 0.5);
  const struct
  {
    long choice;
    long kept;
  } rows[] = {{5, 1}, {0, 1}, {-2, 1}, {3, 3}, {4, 4}, {1, 1}};
  for (const auto& row : rows)
  {
    circle->SetSolutionChoice(row.choice);
    EXPECT_EQ(static_cast<KORCanonicProfileSweepMk2&>(*circle).GetSolutionChoice(), row.kept) << row.choice;
  }
  KORFrFCompositeCurve* limits[2] = {guide, scene.Line(0, 1, 0, 10, 1, 0)};
  KORCanonSweepHandle segment(CreateCanonicProfileSweep(scene.Factory(), guide, 1, limits, 2, nullptr, nullptr,
                                                        nullptr, 0, nullptr, nullptr, ADVANCED));
  segment->SetSolutionChoice(2);
  EXPECT_EQ(static_cast<KORCanonicProfileSweepMk2&>(*segment).GetSolutionChoice(), 1);
}

TEST(KORCanonicProfileSweepOptions, ChangedLawRebuildsTheProfileCurve)
{
  KORCanonSweepScene scene;
  KORCanonSweepHandle sweep = KORCanonOptTube(scene, scene.Line(0, 0, 0, 10, 0, 0), 0.5);
  const KORCurve* first = sweep->GetImplicitProfileCrv();
  ASSERT_NE(first, nullptr);
  EXPECT_LT(KORCanonOptCurveRadiusError(*first, 0.5), 1e-9);
  sweep->Run();
  // The new law clears the built definition (and the curve with it); the next query builds anew.
  sweep->SetRadiusLaw(scene.Constant(1.25));
  EXPECT_EQ(sweep->GetNumberOfSweeps(), 0);
  const KORCurve* second = sweep->GetImplicitProfileCrv();
  ASSERT_NE(second, nullptr);
  EXPECT_LT(KORCanonOptCurveRadiusError(*second, 1.25), 1e-9);
  sweep->Run();
  const std::vector<KORSurface*> surfaces = KORCanonSweepSurfaces(*sweep);
  ASSERT_EQ(surfaces.size(), 1u);
  EXPECT_LT(KORCanonSweepGridMax(*surfaces[0], 20,
                                 [](const KORMathPoint& iPoint) {
                                   double local[3];
                                   KORCanonSweepPlace.Local(iPoint, local);
                                   return std::fabs(std::hypot(local[1], local[2]) - 1.25);
                                 }),
            scene.Resolution());
}

TEST(KORCanonicProfileSweepOptions, CallersFrameOutlivesAClearing)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* guide = scene.Line(0, 0, 0, 10, 0, 0);
  KORFrFCompositeCurve* spine = scene.Line(0, 0, 0, 10, 0, 0);
  const std::unique_ptr<KORFrFMovingFrame, KORCanonOptFrameDeleter> frame(CreateOrthoMovingFrame(spine));
  KORCanonSweepHandle sweep = KORCanonOptTube(scene, guide, 0.5);
  sweep->SetMovingFrame(frame.get());
  EXPECT_EQ(static_cast<KORCanonicProfileSweepMk2&>(*sweep).GetSpine(), spine);
  sweep->Run();
  EXPECT_EQ(sweep->GetMovingFrame(), frame.get());
  sweep->SetRadiusLaw(scene.Constant(0.75));
  EXPECT_EQ(sweep->GetMovingFrame(), frame.get());
  // A viewing direction reaches the frame once there is one.
  sweep->SetViewingDirection(KORMathDirection(0.0, 0.0, 1.0));
  ASSERT_NE(sweep->GetViewingDirection(), nullptr);
}

TEST(KORCanonicProfileSweepOptions, FailedBuildLeavesTheOperatorUnbuilt)
{
  KORCanonSweepScene scene;
  KORCanonSweepHandle sweep = KORCanonOptTube(scene, scene.Line(0, 0, 0, 10, 0, 0), 0.0);
  EXPECT_ANY_THROW(sweep->Run());
  // Nothing half made stays: the frame query builds again, and fails again.
  EXPECT_ANY_THROW(sweep->GetMovingFrame());
  sweep->SetRadiusLaw(scene.Constant(0.5));
  EXPECT_NO_THROW(sweep->Run());
  EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 1);
}

TEST(KORCanonicProfileSweepOptions, MasterGuideTakesItsPlaceAmongTheGuides)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* first = scene.Line(0, 0, 0, 10, 0, 0);
  KORFrFCompositeCurve* moved = scene.Line(0, 0, 1, 10, 0, 1);
  KORCanonSweepHandle sweep = KORCanonOptTube(scene, first, 0.5);
  sweep->Run();
  sweep->SetMasterGuide(moved);
  EXPECT_EQ(sweep->GetMasterGuide(), moved);
  EXPECT_EQ(sweep->GetNumberOfSweeps(), 0);
  // The tube now follows the new middle guide, one above the old one.
  sweep->Run();
  const std::vector<KORSurface*> surfaces = KORCanonSweepSurfaces(*sweep);
  ASSERT_EQ(surfaces.size(), 1u);
  EXPECT_LT(KORCanonSweepGridMax(*surfaces[0], 20,
                                 [](const KORMathPoint& iPoint) {
                                   double local[3];
                                   KORCanonSweepPlace.Local(iPoint, local);
                                   return std::fabs(std::hypot(local[1], local[2] - 1.0) - 0.5);
                                 }),
            scene.Resolution());
}

TEST(KORCanonicProfileSweepOptions, ResetForgetsLawsOrGuides)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* guide = scene.Line(0, 0, 0, 10, 0, 0);
  KORCanonSweepHandle sweep = KORCanonOptTube(scene, guide, 0.5);
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 4);
  sweep->Reset(2);
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 4);
  sweep->Reset(0);
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 0);
  sweep->SetRadiusLaw(scene.Constant(0.5));
  sweep->Reset(1);
  EXPECT_EQ(sweep->GetMasterGuide(), nullptr);
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 0);
}

TEST(KORCanonicProfileSweepOptions, ReferenceMustBeAPlaneAndIsNotCopied)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* guide = scene.Line(0, 0, 0, 10, 0, 0);
  KORFrFCompositeCurve* limits[1] = {guide};
  KORCanonSweepHandle sweep(CreateCanonicProfileSweep(scene.Factory(), guide, 1, limits, 1, nullptr, nullptr, nullptr,
                                                      0, nullptr, nullptr, ADVANCED));
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 0);
  const std::unique_ptr<KORFrFRefElement, KORCanonOptElementDeleter> cylinder(
    CreateGeomRefElement(scene.Factory(), scene.Factory()->CreateCylinder(KORMathAxis(), 1.0, -1.0, 1.0, 0.0, 3.0)));
  sweep->SetReference(cylinder.get());
  sweep->SetReference(nullptr);
  EXPECT_EQ(static_cast<KORCanonicProfileSweepMk2&>(*sweep).GetReference(), nullptr);
  const KORMathPlane tilted(KORCanonSweepPlace.Point(0, 0, 0), KORCanonSweepPlace.Direction(1, 0, 0),
                            KORCanonSweepPlace.Direction(0, 1, 0));
  const std::unique_ptr<KORFrFRefElement, KORCanonOptElementDeleter> plane(
    CreateGeomRefElement(scene.Factory(), scene.Factory()->CreatePlane(tilted)));
  sweep->SetReference(plane.get());
  EXPECT_EQ(sweep->ValidateCaseNumber(0), 4);
  sweep->SetProfileType(2);
  sweep->SetSolutionChoice(3);
  KORCanonSweepHandle copy(CreateCanonicProfileSweep(sweep.get(), ADVANCED));
  auto& copied = static_cast<KORCanonicProfileSweepMk2&>(*copy);
  EXPECT_EQ(copied.GetReference(), nullptr);
  EXPECT_EQ(copied.GetSolutionChoice(), 1);
  EXPECT_EQ(copied.GetProfileType(), 2);
  EXPECT_EQ(copy->GetMasterGuide(), guide);
  copy->SetProfileType(1);
  EXPECT_EQ(copy->ValidateCaseNumber(0), 0);
}

TEST(KORCanonicProfileSweepOptions, CopyRunsTheSameSweepAndResultsSurviveSaveAndLoad)
{
  KORCanonSweepScene scene;
  KORCanonSweepHandle sweep = KORCanonOptTube(scene, scene.Arc(4.0, 0.2, 2.0), 0.6);
  sweep->Run();
  KORCanonSweepHandle copy(CreateCanonicProfileSweep(sweep.get(), BASIC));
  const std::vector<KORSurface*> surfaces = KORCanonSweepSurfaces(*sweep);
  const std::vector<KORSurface*> copied = KORCanonSweepSurfaces(*copy);
  ASSERT_EQ(surfaces.size(), 1u);
  ASSERT_EQ(copied.size(), 1u);
  ASSERT_NE(copied[0], surfaces[0]);
  KORSurLimits limits;
  surfaces[0]->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  surfaces[0]->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(scene.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* read = dynamic_cast<const KORSurface*>(reloaded->FindObjectFromTag(surfaces[0]->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  double copyGap = 0.0, loadGap = 0.0;
  for (int i = 0; i < 20; ++i)
  {
    for (int j = 0; j < 20; ++j)
    {
      const double u = u0 + (u1 - u0) * i / 19.0, v = v0 + (v1 - v0) * j / 19.0;
      const KORMathPoint point = surfaces[0]->EvalPoint(surfaces[0]->CreateParam(u, v));
      copyGap = std::max(copyGap, point.DistanceTo(copied[0]->EvalPoint(copied[0]->CreateParam(u, v))));
      loadGap = std::max(loadGap, point.DistanceTo(read->EvalPoint(read->CreateParam(u, v))));
    }
  }
  EXPECT_LT(copyGap, 1e-12);
  EXPECT_LT(loadGap, 1e-12);
  KORCloseTOVContainer(reloaded);
}

// A run that builds the definition reuses the definition's cuts of the guide at the domain's start; a
// definition built by an earlier query (the frame asked for) cuts again in the run. Both give the same
// surface, bit for bit.
TEST(KORCanonicProfileSweepOptions, ARunThatBuildsItsDefinitionGivesTheSweepOfOneBuiltBefore)
{
  KORCanonSweepScene scene;
  // A wavy cubic: an arc or a line would be swept exactly, without cutting the guide.
  std::vector<KORMathPoint> poles;
  for (int k = 0; k < 23; ++k)
  {
    const double s = k / 22.0;
    poles.push_back(KORCanonSweepPlace.Point(0.8 * std::sin(3.0 * s), 0.6 * std::cos(2.0 * s), 12.0 * s));
  }
  const KORKnotVector knots(3, 0, 20, 0.0, 1.0);
  KORFrFCompositeCurve* guide = scene.Keep(CreateCompositeCurve(scene.Factory()->CreateNurbsCurve(
    knots, 0, KORMathSetOfPoints(23, poles.data()), nullptr, KORParameterizationAsGiven)));
  KORCanonSweepHandle inRun = KORCanonOptTube(scene, guide, 0.3);
  KORCanonSweepHandle before = KORCanonOptTube(scene, guide, 0.3);
  ASSERT_NE(before->GetMovingFrame(), nullptr);
  inRun->Run();
  before->Run();
  const std::vector<KORSurface*> surfaces = KORCanonSweepSurfaces(*inRun);
  const std::vector<KORSurface*> others = KORCanonSweepSurfaces(*before);
  ASSERT_EQ(surfaces.size(), 1u);
  ASSERT_EQ(others.size(), 1u);
  KORSurLimits limits;
  surfaces[0]->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  double gap = 0.0;
  for (int i = 0; i <= 16; ++i)
    for (int j = 0; j <= 16; ++j)
    {
      const double u = u0 + (u1 - u0) * i / 16.0, v = v0 + (v1 - v0) * j / 16.0;
      gap = std::max(gap, surfaces[0]->EvalPoint(surfaces[0]->CreateParam(u, v))
                            .DistanceTo(others[0]->EvalPoint(others[0]->CreateParam(u, v))));
    }
  EXPECT_EQ(gap, 0.0);
}

TEST(KORCanonicProfileSweepOptions, RemoveNullsThePointerAndKeepsTheSurfaces)
{
  KORCanonSweepScene scene;
  KORCanonicProfileSweep* sweep =
    CreateCanonicProfileSweep(scene.Factory(), scene.Line(0, 0, 0, 10, 0, 0), 2, nullptr, 0, nullptr, nullptr, nullptr,
                              0, nullptr, nullptr, ADVANCED);
  sweep->SetMiddleGuides(sweep->GetMasterGuide());
  sweep->SetRadiusLaw(scene.Constant(0.5));
  sweep->Run();
  const std::vector<KORSurface*> surfaces = KORCanonSweepSurfaces(*sweep);
  ASSERT_EQ(surfaces.size(), 1u);
  const unsigned long tag = surfaces[0]->GetPersistentTag();
  Remove(sweep);
  EXPECT_EQ(sweep, nullptr);
  EXPECT_NE(scene.Factory()->FindObjectFromTag(tag), nullptr);
  KORCanonicProfileSweep* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

TEST(KORCanonicProfileSweepOptions, NamesItselfAndItsInnerSweepByText)
{
  KORCanonSweepScene scene;
  KORCanonSweepHandle sweep = KORCanonOptTube(scene, scene.Line(0, 0, 0, 10, 0, 0), 0.5);
  EXPECT_STREQ(sweep->IsA(), "KORCanonicProfileSweep");
  // Copies of the names, not the library's own strings.
  const std::string own = "KORCanonicProfileSweep";
  const std::string inner = "KORGeneralizedSweepSurface";
  EXPECT_TRUE(sweep->IsAKindOf(own.c_str()));
  EXPECT_TRUE(sweep->IsAKindOf(inner.c_str()));
  EXPECT_FALSE(sweep->IsAKindOf("KORBiRailSweep"));
  EXPECT_FALSE(sweep->IsAKindOf(nullptr));
}

// The checker has the limit guides but no profile: it has nothing to place the guides against, and says
// so with deviations of -1 (not measured) rather than a false 0.
TEST(KORCanonicProfileSweepOptions, CheckerOfTheBuiltSweepLeavesItsGuidesUnmeasured)
{
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* first = scene.Line(0, 0, 0, 10, 0, 0);
  KORFrFCompositeCurve* limits[2] = {first, scene.Line(0, 2, 1, 10, 3, -1)};
  KORCanonSweepHandle sweep(CreateCanonicProfileSweep(scene.Factory(), first, 1, limits, 2, nullptr, nullptr, nullptr,
                                                      0, nullptr, nullptr, BASIC));
  KORFrFSweepChecker* checker = sweep->GetSweepChecker();
  ASSERT_NE(checker, nullptr);
  checker->Run();
  for (long g = 0; g < 2; ++g)
  {
    KORTransitionDeviationResult values;
    KORTransitionPositionResult points;
    checker->GetMaxDevOnGuide(g, 0, values, points);
    EXPECT_EQ(values.values[0], -1.0) << "guide " << g;
  }
}

// Through the interface that every sweep shares the checker is the operator's, as for the other sweeps:
// a second call replaces the first, an input change and the removal take the last one, and the caller
// deletes none. Run in a fresh process, whose end the leak check of the sanitized build watches.
TEST(KORCanonicProfileSweepOptions, TheCheckerIsTheOperators)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORCanonSweepScene scene;
  KORFrFCompositeCurve* first = scene.Line(0, 0, 0, 10, 0, 0);
  KORFrFCompositeCurve* limits[2] = {first, scene.Line(0, 2, 1, 10, 3, -1)};
  {
    KORCanonSweepHandle sweep(CreateCanonicProfileSweep(scene.Factory(), first, 1, limits, 2, nullptr, nullptr,
                                                        nullptr, 0, nullptr, nullptr, BASIC));
    KORGeneralizedSweepSurface& shared = *sweep;
    ASSERT_NE(shared.GetSweepChecker(), nullptr);
    KORFrFSweepChecker* second = shared.GetSweepChecker();
    ASSERT_NE(second, nullptr);
    second->Run();
    // A new input returns the operator to its created state, checker gone; the next build makes another.
    sweep->SetLimitGuides(limits, 2);
    EXPECT_EQ(shared.GetSweepChecker(), nullptr);
    shared.Run();
    ASSERT_NE(shared.GetSweepChecker(), nullptr);
  }
}
