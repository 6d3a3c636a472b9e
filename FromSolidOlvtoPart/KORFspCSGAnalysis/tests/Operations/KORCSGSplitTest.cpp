#include "KORCSGError.h"
#include "KORCSGPlane.h"
#include "KORCSGSewing.h"
#include "KORCSGSplit.h"
#include "KORMfLabelBuilders.h"
#include "Operations/KORCSGBooleanBench.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
using KORCSGSplitTransformation = std::array<double, 12>;

const KORCSGSplitTransformation KORCSGSplitIdentity = KOROlvModelBuilder::Identity();
// A mirror in a tilted plane through a point off the origin: a turn times the reflection z -> -z.
KORCSGSplitTransformation KORCSGSplitMirror()
{
  KORCSGSplitTransformation mirror = KOROlvModelBuilder::Similitude({1, 2, 3}, 0.7, 1.5, {4, -5, 6});
  for (int i = 6; i < 9; ++i)
    mirror[static_cast<size_t>(i)] = -mirror[static_cast<size_t>(i)];
  return mirror;
}

// A legacy plane as the cutting element of a split: its orientation word, its own placement (block 2)
// and its parent's (block 34, none for the identity).
KORCSGPlane* KORCSGSplitPlane(KORCSGBooleanBench& ioBench, int16_t iOrientation, const KORCSGSplitTransformation& iOwn,
                              const KORCSGSplitTransformation& iParent)
{
  const int element = ioBench.builder.PlanePrimitive({1, 2, 3}, {1, 0, 0}, {0, 0.6, 0.8}, iOrientation);
  if (iOwn != KORCSGSplitIdentity)
    ioBench.builder.Position(element, iOwn);
  if (iParent != KORCSGSplitIdentity)
    ioBench.builder.Element(element).blocks[34] = std::vector<double>(iParent.begin(), iParent.end());
  return ioBench.Keep(new KORCSGPlane(element, ioBench.solid));
}
} // namespace

TEST(KORCSGSplitTest, SplitTypeKeepsThePlanesSideOrFollowsTheDeterminants)
{
  struct Case
  {
    int code, planeSide;
    double detSurf, detParents;
    int expected;
  } cases[] = {{4, 0, -1, -1, 0},  {4, 1, 1, 1, 1},    {104, 1, -1, 1, 1}, {8, 0, -1, 1, 1},   {108, 1, -1, 1, 1},
               {8, 0, -1, -1, 0},  {8, 0, 1, 1, 0},    {8, 1, 1, -1, 0},   {9, 0, 1, 1, 1},    {109, 0, 2.5, 0.5, 1},
               {9, 0, -1, 1, 0},   {9, 0, 1, -1, 0},   {9, 0, -1, -1, 0},  {1, 1, -1, 1, 0},   {0, 1, 1, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, KORCSGSplit::SplitType(c.code, c.planeSide, c.detSurf, c.detParents))
      << c.code << " " << c.planeSide << " " << c.detSurf << " " << c.detParents;
}

// The side a split passes to its feature, read from the legacy plane that cuts: its orientation
// word, its own mirror and its parents' mirror.
TEST(KORCSGSplitTest, MigratedSplitKeepsTheSideOfItsCuttingElement)
{
  const KORCSGSplitTransformation mirror = KORCSGSplitMirror();
  struct Case
  {
    int code;
    int16_t orientation;
    KORCSGSplitTransformation own, parent;
    long side;
  } cases[] = {{4, -1, KORCSGSplitIdentity, KORCSGSplitIdentity, 1}, {104, 1, KORCSGSplitIdentity, KORCSGSplitIdentity, 0},
               {4, -1, mirror, KORCSGSplitIdentity, 0},             {4, 0, KORCSGSplitIdentity, KORCSGSplitIdentity, 0},
               {8, 1, mirror, mirror, 1},                           {8, 1, mirror, KORCSGSplitIdentity, 0},
               {108, 1, KORCSGSplitIdentity, KORCSGSplitIdentity, 0}, {9, 1, KORCSGSplitIdentity, KORCSGSplitIdentity, 1},
               {9, 1, mirror, mirror, 0},                           {109, 1, mirror, KORCSGSplitIdentity, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.orientation) + " " + std::to_string(c.side));
    KORCSGBooleanBench bench;
    KORCSGPlane* plane = KORCSGSplitPlane(bench, c.orientation, c.own, c.parent);
    KORCSGBenchLeaf* cut = bench.Leaf();
    KORCSGBinaryOperation* node = bench.Operation(c.code, plane, cut);

    ASSERT_EQ(1, node->Migre(1));
    EXPECT_EQ(std::vector<int>{1}, cut->polarities);
    const KORISpecObject_var split = node->GetResult();
    EXPECT_EQ("Split.1", bench.Name(split));
    EXPECT_EQ(plane->GetResult().GetPointer(), KORMmPartContainer::GetFeatureArgument(split, 1));
    EXPECT_EQ(c.side, KORMmPartContainer::GetIntegerArgument(split, 2));
    // The cut solid first, then the plane, then the split, in the cut solid's body.
    const std::vector<std::string> features = bench.Features(bench.part->GetMainTool());
    ASSERT_EQ(4u, features.size());
    EXPECT_EQ("Pad.1", features[1]);
    EXPECT_EQ(bench.Name(plane->GetResult()), features[2]);
    EXPECT_EQ("Split.1", features[3]);
    EXPECT_EQ(0, bench.ReportLevel(node));
  }
}

TEST(KORCSGSplitTest, SewingSideFollowsTheCodeAndTheDeterminants)
{
  struct Case
  {
    int code;
    double detSurf, detParents;
    int expected;
  } cases[] = {{18, 1, 1, 1},  {18, 2.5, 0.5, 1}, {18, -1, 1, 0}, {18, 1, -1, 0}, {18, -1, -1, 0}, {19, 1, 1, 0},
               {19, -1, 1, 1}, {19, -1, -1, 0},   {19, 1, -1, 0}, {8, -1, 1, 0},  {9, 1, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, KORCSGSewing::SewingSide(c.code, c.detSurf, c.detParents))
      << c.code << " " << c.detSurf << " " << c.detParents;
}

// The sewn surface is the legacy plane; its side comes from its own mirror and its parents' one.
TEST(KORCSGSplitTest, MigratedSewingSewsTheSurfaceOnTheSolidsBodyWithItsSide)
{
  const KORCSGSplitTransformation mirror = KORCSGSplitMirror();
  struct Case
  {
    int code;
    KORCSGSplitTransformation own, parent;
    long side;
  } cases[] = {{18, KORCSGSplitIdentity, KORCSGSplitIdentity, 1}, {19, KORCSGSplitIdentity, KORCSGSplitIdentity, 0},
               {18, mirror, KORCSGSplitIdentity, 0},             {19, mirror, mirror, 1},
               {18, mirror, mirror, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.side));
    KORCSGBooleanBench bench;
    KORCSGPlane* plane = KORCSGSplitPlane(bench, 1, c.own, c.parent);
    KORCSGBenchLeaf* solid = bench.Leaf();
    KORCSGBinaryOperation* node = bench.Operation(c.code, plane, solid);

    ASSERT_EQ(1, node->Migre(-1));
    EXPECT_EQ(std::vector<int>{-1}, solid->polarities);
    const KORISpecObject_var sewing = node->GetResult();
    EXPECT_EQ(plane->GetResult().GetPointer(), KORMmPartContainer::GetFeatureArgument(sewing, 1));
    EXPECT_EQ(c.side, KORMmPartContainer::GetIntegerArgument(sewing, 2));
    // The solid first, then the surface, then the sewing, in the solid's body.
    const std::vector<std::string> features = bench.Features(bench.part->GetMainTool());
    ASSERT_EQ(4u, features.size());
    EXPECT_EQ("Pocket.1", features[1]);
    EXPECT_EQ(bench.Name(plane->GetResult()), features[2]);
    EXPECT_EQ("Sewing.1", features[3]);
    EXPECT_EQ(0, bench.ReportLevel(node));
  }
}

TEST(KORCSGSplitTest, FailuresLeaveTheSplitOrSewingKOOrTheCutSolidPartial)
{
  struct Case
  {
    const char* scripted; // the call that answers nothing
    int continueOn;
    int planeMigrated;
    const char* result;
    int level;
  } cases[] = {{"Pad", 0, 0, "<none>", 3},
               {"Pad", 1, 1, "<none>", 3},
               {"Split", 0, 1, "<none>", 3},
               {"Split", 1, 1, "Pad.1", 4},
               {"Plane", 1, 0, "Pad.1", 4}};
  for (const int code : {4, 18})
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::to_string(code) + " " + c.scripted + " " + std::to_string(c.continueOn));
      KORCSGBooleanBench bench;
      if (c.continueOn)
        KORCSGContinueOn();
      KORCSGPlane* plane = KORCSGSplitPlane(bench, 1, KORCSGSplitIdentity, KORCSGSplitIdentity);
      KORCSGBinaryOperation* node = bench.Operation(code, plane, bench.Leaf());
      const std::string scripted = c.scripted;
      bench.part->ScriptNullAnswer(scripted != "Split" ? c.scripted : code == 4 ? "Split" : "Sewing", 1);

      EXPECT_EQ(0, node->Migre(1));
      EXPECT_EQ(c.planeMigrated, plane->GetNbResult());
      EXPECT_EQ(c.result, bench.Name(node->GetResult()));
      EXPECT_EQ(c.level, bench.ReportLevel(node));
    }

  // A split by a half-space whose cutting element is no plane cannot tell its side.
  KORCSGBooleanBench bench;
  KORCSGBinaryOperation* node = bench.Operation(104, bench.Leaf(), bench.Leaf());
  EXPECT_EQ(0, node->Migre(1));
  EXPECT_EQ(nullptr, node->GetResult().GetPointer());
  EXPECT_EQ(3, bench.ReportLevel(node));
}

TEST(KORCSGSplitTest, LabelOfTheResultWithTheKeptLabelAndDatumAnswerOfTheCutSolid)
{
  KORCSGBooleanBench bench;
  KORCSGBenchLeaf* cut = bench.Leaf();
  auto* split = static_cast<KORCSGSplit*>(bench.Operation(8, bench.Leaf(), cut));
  EXPECT_THROW(split->BuildEtiquette(1, 2), KORCSGError);
  EXPECT_EQ(0, split->IsADatum());
  cut->datum = 1;
  EXPECT_EQ(1, split->IsADatum());

  ASSERT_EQ(1, split->Migre(1));
  split->SetEtiquette(KORUnicodeString("Top"));
  split->SetEtiquette(KORUnicodeString(""));
  EXPECT_STREQ("Top", split->GetEtiquette().ConvertToChar());
  KORUnicodeString expected;
  KORBuildSplitEtiquette(split->GetResult(), KORUnicodeString("Top"), expected);
  EXPECT_STREQ(expected.ConvertToChar(), split->BuildEtiquette(7, 9).ConvertToChar());
}
