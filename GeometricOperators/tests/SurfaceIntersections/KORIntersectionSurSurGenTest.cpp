#include "KORIntersectionSurSurGen.h"

#include "EdgeCurves/KOREdgeCurveDebug.h"
#include "KORChildProcess.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMK_NTOV.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"
#include "KORTOVTypeCodes.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultLoop.h"
#include "KORSurSurResultPoint.h"
#include "SurSurResults/KORSurSurTestCylinders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace
{
// The generic operator with its protected state within reach.
class KORSurSurGenProbe : public KORIntersectionSurSurGen
{
public:
  using KORIntersectionSurSurGen::KORIntersectionSurSurGen;
  using KORIntersectionSurSurGen::_borderCurves;
  using KORIntersectionSurSurGen::_borderCurvesBuiltOn;
  using KORIntersectionSurSurGen::_infiniteBorder;
  using KORIntersectionSurSurGen::_startingPointsMode;
  using KORIntersectionSurSurGen::ShowRunForDebug;
};

struct TwoPlanes
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* lower = container.PlaneZ0();
  KORSurface* tilted = container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.));
  KORSurface* stranger = container.Sphere(KORMathPoint(0., 0., 5.), 1.);
  KORSurSurGenProbe intersection{factory, lower, tilted};

  KORSurSurResultCurve* EmptyCurve() const { return new KORSurSurResultCurve(factory, lower, tilted, 1); }
};

KORSurLimits LimitsOf(double iU0, double iV0, double iU1, double iV1, const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  limits.SetLow(iSurface->CreateParam(iU0, iV0));
  limits.SetHigh(iSurface->CreateParam(iU1, iV1));
  return limits;
}

// Whether the factory still holds the object of that tag.
bool Holds(KORGeoFactory* iFactory, unsigned long iTag) { return iFactory->FindObjectFromTag(iTag) != nullptr; }

bool SameLimits(const KORSurLimits& iA, const KORSurLimits& iB)
{
  KORSurParam a[2];
  KORSurParam b[2];
  iA.GetLow(a[0]);
  iA.GetHigh(a[1]);
  iB.GetLow(b[0]);
  iB.GetHigh(b[1]);
  for (int k = 0; k < 2; ++k)
    if (a[k].GetParamU() != b[k].GetParamU() || a[k].GetParamV() != b[k].GetParamV())
      return false;
  return true;
}
} // namespace

TEST(KORIntersectionSurSurGen, WithoutResultsCountsAreZeroAndEveryGetterRaisesInvalidGetUse)
{
  TwoPlanes planes;
  KORSurSurGenProbe& op = planes.intersection;
  EXPECT_EQ(op.GetNumberOfPoints(), 0);
  EXPECT_EQ(op.GetNumberOfCurves(), 0);
  EXPECT_EQ(op.GetNumberOfCurveSolutions(), 0);
  EXPECT_EQ(op.GetNumberOfSurfaces(), 0);
  op.BeginningPoint();
  op.BeginningCurve();
  op.BeginningSurface();
  EXPECT_FALSE(op.NextPoint());
  EXPECT_FALSE(op.NextCurve());
  EXPECT_FALSE(op.NextSurface());

  KORSurParam p1;
  KORSurParam p2;
  long first = 0;
  long last = 0;
  KORMathSetOfPointsNDTwoTangents points(4);
  struct Case
  {
    const char* next;
    const char* getter;
    std::function<void()> call;
  };
  const Case cases[] = {
    {"NextPoint", "GetSurParam", [&] { op.GetSurParam(p1, p2); }},
    {"NextPoint", "GetPointOnSurface", [&] { op.GetPointOnSurface(planes.lower); }},
    {"NextPoint", "GetCartesianPoint", [&] { op.GetCartesianPoint(); }},
    {"NextCurve", "GetPCurve", [&] { op.GetPCurve(1L); }},
    {"NextCurve", "GetPCurve", [&] { op.GetPCurve(planes.lower); }},
    {"NextCurve", "GetCurve", [&] { op.GetCurve(); }},
    {"NextCurve", "GetEdgeCurve", [&] { op.GetEdgeCurve(); }},
    {"NextCurve", "GetSignatureOn", [&] { op.GetSignatureOn(planes.lower); }},
    {"NextCurve", "GetCrossingOn", [&] { op.GetCrossingOn(planes.lower); }},
    {"NextCurve", "GetStartingPointsIndex", [&] { op.GetStartingPointsIndex(first, last); }},
    {"NextCurve", "GetDefinitionPoints", [&] { op.GetDefinitionPoints(points); }},
    {"NextSurface", "GetSurfaceBoundaries", [&] { op.GetSurfaceBoundaries(static_cast<short**>(nullptr), nullptr, nullptr); }},
    {"NextSurface", "GetSurfaceBoundaries", [&] { op.GetSurfaceBoundaries(planes.lower, nullptr, nullptr); }},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedBy(c.call), (KORRaised{"KORGeoOpeInputError", 0x20005, {c.next, c.getter}})) << c.getter;

  // A point stored: valid after NextPoint, invalid again past the last.
  const double x[4] = {0.5, 0.5, 0.5, 0.5};
  op.StorePointSolution(x, 0);
  op.BeginningPoint();
  EXPECT_EQ(KORRaisedBy(cases[0].call).id, 0x20005) << "before the first NextPoint";
  ASSERT_TRUE(op.NextPoint());
  EXPECT_EQ(KORRaisedBy(cases[0].call), KORRaised{});
  EXPECT_FALSE(op.NextPoint());
  EXPECT_EQ(KORRaisedBy(cases[0].call).id, 0x20005) << "after the last NextPoint";
}

TEST(KORIntersectionSurSurGen, ASurfaceThatIsNeitherOperandIsAnInvalidArgument)
{
  TwoPlanes planes;
  KORSurSurGenProbe& op = planes.intersection;
  op.StoreCurveSolution(planes.EmptyCurve());
  op.BeginningCurve();
  ASSERT_TRUE(op.NextCurve());
  struct Case
  {
    const char* getter;
    std::function<void()> call;
  };
  const Case cases[] = {
    {"GetPCurve", [&] { op.GetPCurve(planes.stranger); }},
    {"GetSignatureOn", [&] { op.GetSignatureOn(planes.stranger); }},
    {"GetCrossingOn", [&] { op.GetCrossingOn(planes.stranger); }},
    {"ReachBoundaryOf", [&] { op.ReachBoundaryOf(planes.stranger); }},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedBy(c.call), (KORRaised{"KORGeoOpeInputError", 0x20003, {"KORSurface", c.getter, "KORIntersection"}}))
      << c.getter;
  EXPECT_EQ(op.GetReachBoundary(0) + op.GetReachBoundary(1), 0) << "nothing changes before a check fails";
  // The operands themselves pass: an empty curve has no signature yet.
  EXPECT_EQ(op.GetSignatureOn(planes.tilted), 0);
  EXPECT_EQ(op.GetCrossingOn(planes.lower), 5);
}

TEST(KORIntersectionSurSurGen, ConstructionDefaultsAndOptions)
{
  TwoPlanes planes;
  KORSurSurGenProbe& op = planes.intersection;
  EXPECT_EQ(op.GetLoopSearch(), 1);
  EXPECT_EQ(op.GetConfusionSearch(), 1);
  EXPECT_EQ(op.GetIndexSearch(), 1);
  EXPECT_EQ(op.GetExtrapol(), 0);
  EXPECT_TRUE(op.GetSearchBox().IsEmpty());
  EXPECT_EQ(op.GetResolution(), planes.factory->GetResolution());
  EXPECT_EQ(op.GetRepresentation(1), planes.tilted->GetGeometricRep());
  KORSurLimits own;
  planes.tilted->GetLimits(own);
  EXPECT_TRUE(SameLimits(op.GetWorkingDomain(1), own));

  op.SetExtrapol(0);
  EXPECT_EQ(op.GetExtrapol(), 1) << "any value switches it on";
  op.SetLoopSearch(0);
  op.SetConfusionSearch(0);
  op.SetIndexSearch(0);
  EXPECT_EQ(op.GetLoopSearch() + op.GetConfusionSearch() + op.GetIndexSearch(), 0);

  op.ReachBoundaryOf(7L);
  EXPECT_EQ(op.GetReachBoundary(0), 0);
  EXPECT_EQ(op.GetReachBoundary(1), 1);
  op.ReachBoundaryOf(planes.lower);
  EXPECT_EQ(op.GetReachBoundary(0), 1);

  // Holding only the second domain clears both infinite-border flags.
  op._infiniteBorder[0] = op._infiniteBorder[1] = 1;
  const KORSurLimits firstBefore = op.GetWorkingDomain(0);
  KORSurLimits held = LimitsOf(-1., -2., 3., 4., planes.tilted);
  op.HoldDomain(nullptr, &held);
  EXPECT_TRUE(SameLimits(op.GetWorkingDomain(0), firstBefore));
  EXPECT_TRUE(SameLimits(op.GetWorkingDomain(1), held));
  EXPECT_EQ(op.GetInfiniteBorder(0) + op.GetInfiniteBorder(1), 0);

  // SetLimits goes through HoldDomain.
  KORSurLimits firstHeld = LimitsOf(0., 0., 1., 1., planes.lower);
  op.SetLimits(&firstHeld, nullptr);
  EXPECT_TRUE(SameLimits(op.GetWorkingDomain(0), firstHeld));
  EXPECT_TRUE(SameLimits(op.GetWorkingDomain(1), held));

  // A new second surface brings its own representation and domain and clears its infinite flag only.
  op._infiniteBorder[0] = op._infiniteBorder[1] = 1;
  op.SetSurface(planes.stranger);
  EXPECT_EQ(op.GetSurface(1), planes.stranger);
  EXPECT_EQ(op.GetRepresentation(1), planes.stranger->GetGeometricRep());
  KORSurLimits strangerLimits;
  planes.stranger->GetLimits(strangerLimits);
  EXPECT_TRUE(SameLimits(op.GetWorkingDomain(1), strangerLimits));
  EXPECT_EQ(op.GetInfiniteBorder(0), 1);
  EXPECT_EQ(op.GetInfiniteBorder(1), 0);
}

TEST(KORIntersectionSurSurGen, APointWithinTheRelativeToleranceOfAStoredOneIsNotStoredAgain)
{
  struct Case
  {
    const char* name;
    double stored[4];
    double offered[4];
    unsigned char mode;
    long expectedCount;
  };
  // The tolerance on each surface is (u^2 + v^2 + 1) KORSquareEpsg in squared parameter distance.
  const Case cases[] = {
    {"same point", {1., 2., 3., 4.}, {1., 2., 3., 4.}, 0, 1},
    {"inside near the origin", {0., 0., 0., 0.}, {5e-14, 0., 0., 5e-14}, 0, 1},
    {"outside near the origin", {0., 0., 0., 0.}, {2e-13, 0., 0., 0.}, 0, 2},
    {"off on the second surface only", {0., 0., 0., 0.}, {0., 0., 2e-13, 0.}, 0, 2},
    {"inside thanks to large parameters", {1e3, 0., 0., 0.}, {1e3 + 5e-11, 0., 0., 0.}, 0, 1},
    {"starting-points mode 2 keeps both", {1., 2., 3., 4.}, {1., 2., 3., 4.}, 2, 2},
  };
  for (const Case& c : cases)
  {
    TwoPlanes planes;
    KORSurSurGenProbe& op = planes.intersection;
    op._startingPointsMode = c.mode;
    op.StorePointSolution(c.stored, 1);
    op.StorePointSolution(c.offered, 2);
    EXPECT_EQ(op.GetNumberOfPoints(), c.expectedCount) << c.name;
  }
}

TEST(KORIntersectionSurSurGen, StorageGrowsAsTwicePlusOneAndRedundantCurvesLeave)
{
  TwoPlanes planes;
  KORSurSurGenProbe& op = planes.intersection;
  const long flags[5] = {0, 1, 2, 0, 1};
  KORSurSurResultCurve* curves[5];
  for (int k = 0; k < 5; ++k)
  {
    curves[k] = planes.EmptyCurve();
    curves[k]->SetCurveFlag(flags[k]);
    curves[k]->SetIndexes(k, k);
    op.StoreCurveSolution(curves[k]);
  }
  EXPECT_EQ(op.GetNumberOfCurves(), 5);
  EXPECT_EQ(op.GetCurveCapacity(), 7);

  // The curve of flag 2 belongs to its face's loop from now on.
  KORSurSurResultCurve* bounding[1] = {curves[2]};
  op.StoreSurfaceSolution(new KORSurSurResultLoop(planes.factory, planes.lower, planes.tilted, bounding, 1));
  op.RemoveRedundantCurves();
  ASSERT_EQ(op.GetNumberOfCurves(), 2);
  EXPECT_EQ(op.GetCurveSolution(0), curves[0]);
  EXPECT_EQ(op.GetCurveSolution(1), curves[3]);
  EXPECT_EQ(op.GetNumberOfSurfaces(), 1);
  EXPECT_EQ(op.GetSurfaceSolution(0)->GetCurve(0), curves[2]);

  // Every run starts here, from nothing.
  op.Reset();
  EXPECT_EQ(op.GetNumberOfCurves(), 0);
  EXPECT_EQ(op.GetNumberOfSurfaces(), 0);
  EXPECT_EQ(op.GetCurveCapacity(), 0);
  EXPECT_FALSE(op.NextCurve());
}

TEST(KORIntersectionSurSurGen, ResetRemovesBorderCurvesBuiltForAnotherRepresentation)
{
  TwoPlanes planes;
  KORSurSurGenProbe& op = planes.intersection;
  KORGeoFactory* implicitFactory = planes.factory->GetImplicitGeoFactory();
  op._borderCurves[0][1] = implicitFactory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
  op._borderCurvesBuiltOn[0] = op.GetRepresentation(0);
  op._borderCurves[1][3] = implicitFactory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 1., 0.));
  op._borderCurvesBuiltOn[1] = nullptr;
  const unsigned long kept = op._borderCurves[0][1]->GetPersistentTag();
  const unsigned long removed = op._borderCurves[1][3]->GetPersistentTag();
  op.Reset();
  EXPECT_NE(op._borderCurves[0][1], nullptr) << "still the curves of the current representation";
  EXPECT_EQ(op._borderCurves[1][3], nullptr);
  EXPECT_TRUE(Holds(implicitFactory, kept));
  EXPECT_FALSE(Holds(implicitFactory, removed));

  // Destruction removes every border curve left.
  unsigned long left = 0;
  {
    KORSurSurGenProbe other(planes.factory, planes.lower, planes.tilted);
    other._borderCurves[1][2] = implicitFactory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 1.));
    other._borderCurvesBuiltOn[1] = other.GetRepresentation(1);
    left = other._borderCurves[1][2]->GetPersistentTag();
  }
  EXPECT_FALSE(Holds(implicitFactory, left));
}

// The switches are read once when the library loads: each case runs in a process started with it set.
TEST(KORIntersectionSurSurGen, IsoparDebugKeepsBorderCurves)
{
  const KORTestEnvironment environment{{"KORIsoparInitDebug", "0"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    EXPECT_TRUE(KORIntersectionSurSurGen::IsoparInitDebug());
    EXPECT_FALSE(KORIntersectionSurSurGen::MarchingDebug());
    TwoPlanes planes;
    KORGeoFactory* implicitFactory = planes.factory->GetImplicitGeoFactory();
    unsigned long tag = 0;
    {
      KORSurSurGenProbe op(planes.factory, planes.lower, planes.tilted);
      op._borderCurves[1][0] = implicitFactory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
      tag = op._borderCurves[1][0]->GetPersistentTag();
      op.Reset();
      EXPECT_NE(op._borderCurves[1][0], nullptr);
    }
    EXPECT_TRUE(Holds(implicitFactory, tag)) << "not even at destruction";
  });
}

TEST(KORIntersectionSurSurGen, MarchingDebugShowsTheDefinitionPointsOnTheFirstSurface)
{
  const KORTestEnvironment environment{{"KORMarchingDebug", ""}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    EXPECT_TRUE(KORIntersectionSurSurGen::MarchingDebug());
    TwoPlanes planes;
    KORSurSurGenProbe& op = planes.intersection;
    auto* points = new KORMathSetOfPointsNDWithVectors(4);
    for (int k = 0; k < 3; ++k)
    {
      const double x[4] = {double(k), 1., 1., double(k)};
      points->AddPoint(x);
    }
    op.StoreCurveSolution(new KORSurSurResultCurve(planes.factory, planes.lower, planes.tilted, points, 1, nullptr,
                                                   nullptr));
    const long pointsBefore = KORTestCountOf(planes.factory, KORPointOnSurfaceType);
    const long linesBefore = KORTestCountOf(planes.factory, KORPCurveType);
    op.ShowRunForDebug();
    EXPECT_EQ(KORTestCountOf(planes.factory, KORPointOnSurfaceType), pointsBefore + 3);
    EXPECT_EQ(KORTestCountOf(planes.factory, KORPCurveType), linesBefore + 2);
  });
}

// Automatic saving is switched on by the environment when the library loads: a process of its own.
TEST(KORIntersectionSurSurGen, SavesTheSurfacesWithinTheWorkingDomainsAndGivesTheirLimitsBack)
{
  char directory[] = "/tmp/kor_sursur_save_XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const KORTestEnvironment environment{{"KORMK_NTOV", directory}};
  const std::string path = directory;
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] {
    TwoPlanes planes;
    KORSurSurGenProbe& op = planes.intersection;
    KORSurLimits before[2];
    planes.lower->GetLimits(before[0]);
    planes.tilted->GetLimits(before[1]);
    KORSurLimits held = LimitsOf(-1., -2., 3., 4., planes.lower);
    op.HoldDomain(&held, nullptr);
    const int savesBefore = KORMK_NTOV::_NumberOfSaveDone;
    op.SaveSurfacesForDebug();
    EXPECT_EQ(KORMK_NTOV::_NumberOfSaveDone, savesBefore + 1);
    KORSurLimits after[2];
    planes.lower->GetLimits(after[0]);
    planes.tilted->GetLimits(after[1]);
    EXPECT_TRUE(SameLimits(after[0], before[0]));
    EXPECT_TRUE(SameLimits(after[1], before[1]));
  });
  std::filesystem::remove_all(path);
}

// "KOREdgeCurveDebug" is read when the library loads: set later it changes nothing; set before, the
// edge curve is checked on its way out and comes out as it was made.
TEST(KORIntersectionSurSurGen, EdgeCurveDebugIsReadAtLoadAndLeavesTheEdgeCurveAsMade)
{
  {
    const KORTestEnvironment late{{"KOREdgeCurveDebug", "1"}};
    EXPECT_FALSE(KOREdgeCurveDebug());
  }
  const KORTestEnvironment environment{{"KOREdgeCurveDebug", "1"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    EXPECT_TRUE(KOREdgeCurveDebug());
    KORSurSurTestCylinders cylinders;
    KORIntersectionSurSurGen op(cylinders.container.Factory(), cylinders.big, cylinders.small);
    auto* curve = new KORSurSurResultCurve(cylinders.container.Factory(), cylinders.big, cylinders.small,
                                           cylinders.March(), 1, cylinders.system.get(), cylinders.domain.get());
    op.StoreCurveSolution(curve);
    ASSERT_TRUE(op.NextCurve());
    KOREdgeCurve* edge = op.GetEdgeCurve();
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge, curve->GetEdgeCurve(1));
    KORCrvLimits limits;
    edge->GetLimits(limits);
    for (int k = 0; k <= 20; ++k)
    {
      const KORMathPoint point = KORPointAt(edge, KORCrvParam(k / 20., limits));
      EXPECT_LT(KORSurSurTestCylinders::OffBig(point), 1e-3) << k;
      EXPECT_LT(KORSurSurTestCylinders::OffSmall(point), 1e-3) << k;
    }
  });
}
