#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KOREdgeCrvSimplify.h"
#include "KORIntCurve.h"
#include "KORLine.h"
#include "KORListPtrKORCurve.h"
#include "KORMergedCurve.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSimCurve.h"
#include "KORSurParam.h"

#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
// The segment from (0, 0, 0) to (10, 0, 0) as a 3D line and as p-lines on the floor (z = 0) and the
// wall (y = 0); every curve runs from x = 0 to x = 10 with its parameter.
struct SimplifyScene
{
  explicit SimplifyScene(KOROperatorTestContainer& iContainer) : factory(iContainer.Factory())
  {
    KORPlane* floor = iContainer.PlaneZ0();
    KORPlane* wall = iContainer.Plane(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0));
    onFloor = PLine(floor, 0.0);
    onWall = PLine(wall, 0.0);
    aboveOnWall = PLine(wall, 1.0);
    line = factory->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  }

  KORPCurve* PLine(KORPlane* iPlane, double iHeight) const
  {
    KORSurParam start, end;
    iPlane->GetParam(KORMathPoint(0.0, 0.0, iHeight), start);
    iPlane->GetParam(KORMathPoint(10.0, 0.0, iHeight), end);
    return factory->CreatePLine(start, end, iPlane);
  }

  // The point of an edge curve at x on one of its curves; null for a NaN x.
  KORPointOnEdgeCurve* At(KOREdgeCurve* iEdgeCurve, const KORCurve* iOn, double iX) const
  {
    if (std::isnan(iX))
      return nullptr;
    KORCrvLimits limits;
    iOn->GetLimits(limits);
    return factory->CreatePointOnEdgeCurve(iOn, KORCrvParam(iX / 10.0, limits), iEdgeCurve);
  }

  KOREdgeCurve* Merged(KORCurve* iCurve1, KORCurve* iCurve2) const
  {
    return factory->CreateMergedCurve(iCurve1, iCurve2);
  }

  KOREdgeCurve* Simulated(KORCurve* iCurve1, KORCurve* iCurve2) const
  {
    KORListPtrKORCurve curves;
    curves.Append(iCurve1);
    curves.Append(iCurve2);
    return factory->CreateSimCurve(curves, 0.0);
  }

  KORGeoFactory* factory;
  KORPCurve* onFloor;
  KORPCurve* onWall;
  KORPCurve* aboveOnWall;
  KORCurve* line;
};

// An entry: the edge curve and its points at x = start and x = end on the curve iOn (NaN: no point).
struct EntrySpec
{
  KOREdgeCurve* edgeCurve;
  const KORCurve* on;
  double start = 0.0;
  double end = 10.0;
};

// The operator, counting its confusion searches.
class SimplifyWithConfusion : public KOREdgeCrvSimplify
{
public:
  using KOREdgeCrvSimplify::KOREdgeCrvSimplify;

  int searches = 0;

protected:
  KOREdgeCurve* MergeByConfusion(KORCurve* iCurve1, const KORCrvLimits& iLimits1, KORCurve* iCurve2,
                                 const KORCrvLimits& iLimits2, double iTolerance, KORCrvLimits& oConfusion1,
                                 KORCrvLimits& oConfusion2) override
  {
    ++searches;
    return KOREdgeCrvSimplify::MergeByConfusion(iCurve1, iLimits1, iCurve2, iLimits2, iTolerance, oConfusion1,
                                                oConfusion2);
  }
};

void Fill(KOREdgeCrvSimplify& ioSimplify, const SimplifyScene& iScene, const std::vector<EntrySpec>& iEntries)
{
  for (const EntrySpec& entry : iEntries)
    ioSimplify.AddMergedCurve(entry.edgeCurve, iScene.At(entry.edgeCurve, entry.on, entry.start),
                              iScene.At(entry.edgeCurve, entry.on, entry.end));
  ioSimplify.SetEntries(iScene.onFloor, nullptr, iScene.onWall, nullptr);
}

KORMathPoint Where(const KORPointOnEdgeCurve* iPoint)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return point;
}

constexpr double kNoPoint = NAN;
} // namespace

TEST(KOREdgeCrvSimplify, KeepsTheMostSpecificEdgeCurveElseMergesThePCurves)
{
  KOROperatorTestContainer container;
  SimplifyScene scene(container);
  KORPCurve* floor = scene.onFloor;
  KORPCurve* wall = scene.onWall;
  constexpr int kNew = 0, kNone = -1;
  struct SimplifyCase
  {
    const char* name;
    std::function<std::vector<EntrySpec>()> entries;
    int run;
    int resultEntry; // the entry (from 1) whose edge curve is kept, kNew or kNone
    short created;
    int searches;
    double startX = 0.0; // where the points of the result lie
    double endX = 10.0;
  };
  const SimplifyCase cases[] = {
    {"an intersection curve holding both is kept and ends the search",
     [&] {
       return std::vector<EntrySpec>{{scene.factory->CreateIntCurve(floor, wall), floor},
                                     {scene.Simulated(floor, wall), floor}};
     },
     1, 1, 0, 0},
    {"a simulated curve beats a merged curve, and its entry limits both p-curves",
     [&] {
       return std::vector<EntrySpec>{{scene.Merged(floor, wall), floor},
                                     {scene.Simulated(wall, floor), floor, 2.0, 7.0}};
     },
     1, 2, 0, 0, 2.0, 7.0},
    {"of two merged curves the first wins",
     [&] { return std::vector<EntrySpec>{{scene.Merged(floor, wall), floor}, {scene.Merged(wall, floor), floor}}; },
     1, 1, 0, 0},
    {"both in one entry but not side by side: the entry's exact mapping",
     [&] { return std::vector<EntrySpec>{{scene.Merged(scene.Merged(floor, scene.line), wall), floor}}; }, 1, kNew,
     1, 0},
    {"a later entry holding one p-curve does not take it from the entry holding both",
     [&] {
       return std::vector<EntrySpec>{{scene.Merged(scene.Merged(floor, scene.line), wall), floor},
                                     {scene.Merged(floor, scene.line), floor, 4.0, 6.0}};
     },
     1, kNew, 1, 0},
    {"p-curves of different entries: merged from their confusion",
     [&] {
       return std::vector<EntrySpec>{{scene.Merged(floor, scene.line), floor}, {scene.Merged(wall, scene.line), wall}};
     },
     1, kNew, 1, 1},
    {"a p-curve in no entry", [&] { return std::vector<EntrySpec>{{scene.Merged(floor, scene.line), floor}}; }, 0,
     kNone, 0, 0},
  };
  for (const SimplifyCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    const std::vector<EntrySpec> entries = item.entries();
    SimplifyWithConfusion simplify(scene.factory);
    Fill(simplify, scene, entries);
    EXPECT_EQ(simplify.Run(), item.run);
    short orientation = 7, created = 7;
    KOREdgeCurve* result = simplify.GetResult(&orientation, &created);
    EXPECT_EQ(created, item.created);
    EXPECT_EQ(simplify.searches, item.searches);
    if (item.resultEntry == kNone)
    {
      EXPECT_EQ(result, nullptr);
      EXPECT_EQ(orientation, 0);
      continue;
    }
    ASSERT_NE(result, nullptr);
    if (item.resultEntry == kNew)
    {
      EXPECT_TRUE(result->IsAKindOf("KORMergedCurve"));
      EXPECT_TRUE(result->IsContaining(floor) && result->IsContaining(wall));
    }
    else
    {
      EXPECT_EQ(result, entries[item.resultEntry - 1].edgeCurve);
    }
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(simplify.GetResult(nullptr, &created), result);
    EXPECT_EQ(created, item.created);
    KORPointOnEdgeCurve *start = nullptr, *end = nullptr;
    ASSERT_EQ(simplify.GetPoecs(start, end), 1);
    EXPECT_LT(Where(start).DistanceTo(KORMathPoint(item.startX, 0.0, 0.0)), 1e-9);
    EXPECT_LT(Where(end).DistanceTo(KORMathPoint(item.endX, 0.0, 0.0)), 1e-9);
  }
}

TEST(KOREdgeCrvSimplify, CurvesThatAreNotConfusedGiveNoResult)
{
  KOROperatorTestContainer container;
  SimplifyScene scene(container);
  SimplifyWithConfusion simplify(scene.factory);
  for (KOREdgeCurve* entry : {scene.Merged(scene.onFloor, scene.line), scene.Merged(scene.aboveOnWall, scene.line)})
    simplify.AddMergedCurve(entry, scene.At(entry, scene.line, 0.0), scene.At(entry, scene.line, 10.0));
  // The second p-curve runs 1 above the first.
  simplify.SetEntries(scene.onFloor, nullptr, scene.aboveOnWall, nullptr);
  ASSERT_EQ(simplify.Run(), 1);
  short created = 7;
  EXPECT_EQ(simplify.GetResult(nullptr, &created), nullptr);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(simplify.searches, 1);
  KORPointOnEdgeCurve* untouched = reinterpret_cast<KORPointOnEdgeCurve*>(&simplify);
  KORPointOnEdgeCurve *start = untouched, *end = untouched;
  EXPECT_EQ(simplify.GetPoecs(start, end), 0);
  EXPECT_EQ(start, untouched);
  EXPECT_EQ(end, untouched);
}

// The first p-curve running backwards between the points of its entry reverses the orientation.
TEST(KOREdgeCrvSimplify, OrientationFollowsTheFirstPCurveBetweenItsPoints)
{
  KOROperatorTestContainer container;
  SimplifyScene scene(container);
  KOREdgeCurve* intersection = scene.factory->CreateIntCurve(scene.onFloor, scene.onWall);
  const struct
  {
    double start, end;
    short orientation;
  } cases[] = {{0.0, 10.0, 1}, {10.0, 0.0, -1}, {2.0, 7.0, 1}, {7.0, 2.0, -1}};
  for (const auto& item : cases)
  {
    SCOPED_TRACE(testing::Message() << item.start << " to " << item.end);
    SimplifyWithConfusion simplify(scene.factory);
    Fill(simplify, scene, {{intersection, scene.onFloor, item.start, item.end}});
    ASSERT_EQ(simplify.Run(), 1);
    short orientation = 0;
    EXPECT_EQ(simplify.GetResult(&orientation, nullptr), intersection);
    EXPECT_EQ(orientation, item.orientation);
    KORPointOnEdgeCurve *start = nullptr, *end = nullptr;
    ASSERT_EQ(simplify.GetPoecs(start, end), 1);
    EXPECT_NEAR(Where(start).GetX(), item.start, 1e-9);
    EXPECT_NEAR(Where(end).GetX(), item.end, 1e-9);
  }
}

// An entry without a start point borrows that of another entry holding the p-curve; with no lender
// the p-curve has no limits and no points are made.
TEST(KOREdgeCrvSimplify, AMissingStartPointIsBorrowedFromAnEntryHoldingThePCurve)
{
  KOROperatorTestContainer container;
  SimplifyScene scene(container);
  KOREdgeCurve* kept = scene.Merged(scene.onFloor, scene.onWall);
  KOREdgeCurve* lender = scene.Merged(scene.Merged(scene.onFloor, scene.onWall), scene.line);
  const struct
  {
    bool withLender;
    short made;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& item : cases)
  {
    SCOPED_TRACE(item.withLender ? "with a lender" : "without a lender");
    std::vector<EntrySpec> entries{{kept, scene.onFloor, kNoPoint, 8.0}};
    if (item.withLender)
      entries.push_back({lender, scene.onFloor, 2.0, 9.0});
    SimplifyWithConfusion simplify(scene.factory);
    Fill(simplify, scene, entries);
    ASSERT_EQ(simplify.Run(), 1);
    EXPECT_EQ(simplify.GetResult(nullptr, nullptr), kept);
    KORPointOnEdgeCurve* sentinel = reinterpret_cast<KORPointOnEdgeCurve*>(&simplify);
    KORPointOnEdgeCurve *start = sentinel, *end = sentinel;
    ASSERT_EQ(simplify.GetPoecs(start, end), item.made);
    if (!item.made)
    {
      EXPECT_EQ(start, nullptr);
      EXPECT_EQ(end, nullptr);
      continue;
    }
    EXPECT_LT(Where(start).DistanceTo(KORMathPoint(2.0, 0.0, 0.0)), 1e-9);
    EXPECT_LT(Where(end).DistanceTo(KORMathPoint(8.0, 0.0, 0.0)), 1e-9);
  }
}

// Before Run nothing is made. P-curves of different entries are merged along the stretch where they
// lie on each other: the floor's p-line from x = 0 to 10 and the wall's from 3 to 8 give a merged curve
// on the x axis from 3 to 8, holding both.
TEST(KOREdgeCrvSimplify, WithoutRunNothingElseTheConfusionMergesTheSharedStretch)
{
  KOROperatorTestContainer container;
  SimplifyScene scene(container);
  KOREdgeCrvSimplify simplify(scene.factory);
  Fill(simplify, scene, {{scene.Merged(scene.onFloor, scene.line), scene.onFloor},
                         {scene.Merged(scene.onWall, scene.line), scene.onWall, 3.0, 8.0}});
  short orientation = 7;
  EXPECT_EQ(simplify.GetResult(&orientation, nullptr), nullptr);
  EXPECT_EQ(orientation, 0);
  ASSERT_EQ(simplify.Run(), 1);
  short created = 0;
  KOREdgeCurve* merged = simplify.GetResult(&orientation, &created);
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(orientation, 1);
  EXPECT_TRUE(merged->IsAKindOf("KORMergedCurve"));
  EXPECT_TRUE(merged->IsContaining(scene.onFloor) && merged->IsContaining(scene.onWall));
  KORCrvLimits limits;
  merged->GetLimits(limits);
  for (int k = 0; k <= 10; ++k)
  {
    KORMathPoint point;
    merged->Eval(KORCrvParam(k / 10.0, limits), KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    EXPECT_LT(point.DistanceTo(KORMathPoint(3.0 + 0.5 * k, 0.0, 0.0)), 1e-6) << k;
  }
}

namespace
{
// Ends the child process with iCode unless iText holds (or, with iPresent false, lacks) iFragment.
void RequireText(const std::string& iText, const std::string& iFragment, bool iPresent, int iCode)
{
  EXPECT_EQ(iText.find(iFragment) != std::string::npos, iPresent)
    << "check " << iCode << ": " << (iPresent ? "missing" : "unexpected") << " fragment \"" << iFragment << "\" in:\n"
    << iText;
}

// In the child: what the standard output receives while iBody runs.
std::string StandardOutputOf(const std::function<void()>& iBody)
{
  std::fflush(stdout);
  FILE* capture = std::tmpfile();
  const int saved = dup(STDOUT_FILENO);
  dup2(fileno(capture), STDOUT_FILENO);
  iBody();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::rewind(capture);
  std::string text;
  for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture))
    text.push_back(static_cast<char>(c));
  std::fclose(capture);
  return text;
}

std::string Tagged(const char* iFormat, unsigned long iTag)
{
  char text[128];
  std::snprintf(text, sizeof(text), iFormat, static_cast<int>(iTag));
  return text;
}

// The trace of a search that keeps an intersection curve: the lines up to level iLevel, and the second
// entry never searched.
void TraceInAFreshProcess(int iLevel)
{
  KOROperatorTestContainer container;
  SimplifyScene scene(container);
  KOREdgeCurve* intersection = scene.factory->CreateIntCurve(scene.onFloor, scene.onWall);
  KOREdgeCurve* merged = scene.Merged(scene.onFloor, scene.onWall);
  KORPointOnEdgeCurve* start = scene.At(intersection, scene.onFloor, 0.0);
  const std::string text = StandardOutputOf([&] {
    SimplifyWithConfusion simplify(scene.factory);
    simplify.AddMergedCurve(intersection, start, nullptr);
    simplify.AddMergedCurve(merged, nullptr, nullptr);
    simplify.SetEntries(scene.onFloor, nullptr, scene.onWall, nullptr);
    simplify.Run();
  });
  const bool deep = iLevel >= 4;
  RequireText(text, "--->KOREdgeCrvSimplify : constructor\n", true, 10);
  RequireText(text, "<---KOREdgeCrvSimplify : destructor\n", true, 11);
  const std::string added = "KOREdgeCrvSimplify::AddMergedCurve(EC(" +
                            std::to_string(intersection->GetPersistentTag()) + "), StartPOEC(" +
                            std::to_string(start->GetPersistentTag()) + "), EndPOEC(0))\n";
  RequireText(text, added, deep, 12);
  RequireText(text,
              "KOREdgeCrvSimplify::SetEntries(PC(" + std::to_string(scene.onFloor->GetPersistentTag()) + "), PC(" +
                std::to_string(scene.onWall->GetPersistentTag()) + "))\n",
              deep, 13);
  RequireText(text, "--->KOREdgeCrvSimplify::Run\n", deep, 14);
  RequireText(text, Tagged("Recherche des PCrvs sur EC(%d)\n", intersection->GetPersistentTag()), deep, 15);
  // The lines of the tree search have the level of their depth.
  RequireText(text, Tagged("  (PC)%d(trouve PC1)\n", scene.onFloor->GetPersistentTag()), true, 16);
  RequireText(text, Tagged("  (PC)%d(trouve PC2)\n", scene.onWall->GetPersistentTag()), true, 17);
  RequireText(text, Tagged("Une EC convient : %d", intersection->GetPersistentTag()), deep, 18);
  RequireText(text, Tagged("Recherche des PCrvs sur EC(%d)\n", merged->GetPersistentTag()), false, 19);
}

void TraceLevelInChild(int iLevel)
{
  const std::string level = std::to_string(iLevel);
  const KORTestEnvironment trace{{"ECSimplDump", level.c_str()}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([iLevel] { TraceInAFreshProcess(iLevel); });
}
} // namespace

// The trace is made when the library loads, from its environment variable: a fresh process each time.
TEST(KOREdgeCrvSimplify, TheTraceWritesTheStepsUpToItsLevel)
{
  TraceLevelInChild(4);
  TraceLevelInChild(2);
}
