#include "KORCSGIntersection.h"
#include "KORCSGSubstract.h"
#include "KORCSGUnion.h"
#include "Operations/KORCSGBooleanBench.h"

#include <gtest/gtest.h>

namespace
{
using Names = std::vector<std::string>;

struct KORCSGBooleanKindCase
{
  int code;
  const char* rightPrimitive; // what a primitive right operand becomes
  int rightPolarity;
  const char* join; // the boolean joining a right body
};

const KORCSGBooleanKindCase KORCSGBooleanKinds[] = {{1, "Pad.2", 1, "Assemble.1"}, {3, "Pocket.1", -1, "Remove.1"}};
} // namespace

TEST(KORCSGBooleanMigrationTest, PrimitiveRightOperandGoesIntoTheCurrentBodyWithTheKindsPolarity)
{
  for (const auto& kind : KORCSGBooleanKinds)
  {
    SCOPED_TRACE(kind.code);
    KORCSGBooleanBench bench;
    KORCSGBenchLeaf* left = bench.Leaf();
    KORCSGBenchLeaf* right = bench.Leaf();
    KORCSGBinaryOperation* node = bench.Operation(kind.code, left, right);

    EXPECT_EQ(1, node->Migre(1));
    EXPECT_EQ(std::vector<int>{1}, left->polarities);
    EXPECT_EQ(std::vector<int>{kind.rightPolarity}, right->polarities);
    KORISpecObject* mainTool = bench.part->GetMainTool();
    EXPECT_EQ((Names{"Sketch.1", "Pad.1", "Sketch.2", kind.rightPrimitive}), bench.Features(mainTool));
    EXPECT_EQ(kind.rightPrimitive, bench.Name(node->GetResult()));
    EXPECT_EQ(mainTool, bench.part->GetCurrentTool());
    EXPECT_EQ(0, bench.ReportLevel(node));
    EXPECT_EQ(1, bench.solid->GetMigratedNb());
  }
}

TEST(KORCSGBooleanMigrationTest, OperationRightOperandGoesIntoANewBodyJoinedToTheLeftOne)
{
  for (const auto& kind : KORCSGBooleanKinds)
  {
    SCOPED_TRACE(kind.code);
    KORCSGBooleanBench bench;
    KORCSGBenchLeaf* left = bench.Leaf();
    KORCSGBenchLeaf* first = bench.Leaf();
    KORCSGBenchLeaf* second = bench.Leaf();
    KORCSGBinaryOperation* right = bench.Operation(1, first, second);
    KORCSGBinaryOperation* node = bench.Operation(kind.code, left, right);

    EXPECT_EQ(1, node->Migre(1));
    // The right operation keeps the polarity: its pads stay pads, in the new body.
    EXPECT_EQ(std::vector<int>{1}, first->polarities);
    EXPECT_EQ(std::vector<int>{1}, second->polarities);
    KORISpecObject* mainTool = bench.part->GetMainTool();
    EXPECT_EQ((Names{"Sketch.1", "Pad.1", kind.join}), bench.Features(mainTool));
    const KORISpecObject_var join = node->GetResult();
    ASSERT_NE(nullptr, join.GetPointer());
    EXPECT_EQ(kind.join, bench.Name(join));
    KORISpecObject* body = KORMmPartContainer::GetFeatureArgument(join, 2);
    EXPECT_EQ(left->GetResult().GetPointer(), KORMmPartContainer::GetFeatureArgument(join, 1));
    EXPECT_EQ((Names{"Sketch.2", "Pad.2", "Sketch.3", "Pad.3"}), bench.Features(body));
    EXPECT_EQ(mainTool, bench.part->GetCurrentTool());
    EXPECT_EQ(0, bench.ReportLevel(node));
  }
}

// A right body that fails, or a join that gives nothing, leaves the node KO in the main tool; with the
// continue switch the left result stands in and the node is partial.
TEST(KORCSGBooleanMigrationTest, FailedRightBodyOrJoinReportsKOOrPartialOnFallback)
{
  struct Case
  {
    const char* scripted;
    int continueOn;
    int rc;
    const char* result;
    int level;
  } cases[] = {{"Pad", 0, 0, "<none>", 3},
               {"Pad", 1, 0, "Pad.1", 4},
               {"Join", 0, 1, "<none>", 3},
               {"Join", 1, 1, "Pad.1", 4}};
  for (const auto& kind : KORCSGBooleanKinds)
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::to_string(kind.code) + " " + c.scripted + " " + std::to_string(c.continueOn));
      KORCSGBooleanBench bench;
      if (c.continueOn)
        KORCSGContinueOn();
      KORCSGBenchLeaf* left = bench.Leaf();
      KORCSGBinaryOperation* right = bench.Operation(1, bench.Leaf(), bench.Leaf());
      KORCSGBinaryOperation* node = bench.Operation(kind.code, left, right);
      // The right operation's first pad, or the join, answers nothing.
      bench.part->ScriptNullAnswer(std::string(c.scripted) == "Pad" ? "Pad" : kind.code == 1 ? "Assemble" : "Remove",
                                   std::string(c.scripted) == "Pad" ? 2 : 1);

      EXPECT_EQ(c.rc, node->Migre(1));
      EXPECT_EQ(c.result, bench.Name(node->GetResult()));
      EXPECT_EQ(c.level, bench.ReportLevel(node));
      EXPECT_EQ(bench.part->GetMainTool(), bench.part->GetCurrentTool());
      EXPECT_EQ((Names{"Sketch.1", "Pad.1"}), bench.Features(bench.part->GetMainTool()));
    }
}

TEST(KORCSGBooleanMigrationTest, EmptyDittoOnTheLeftLeavesTheRightResultOKForAUnionKOForASubtraction)
{
  for (const auto& kind : KORCSGBooleanKinds)
  {
    SCOPED_TRACE(kind.code);
    KORCSGBooleanBench bench;
    KORCSGBinaryOperation* right = bench.Operation(1, bench.Leaf(), bench.Leaf());
    KORCSGBinaryOperation* node = bench.Operation(kind.code, bench.Ditto(), right);

    EXPECT_EQ(1, node->Migre(1));
    EXPECT_EQ(bench.Name(right->GetResult()), bench.Name(node->GetResult()));
    EXPECT_EQ(kind.code == 1 ? 0 : 3, bench.ReportLevel(node));
  }
}

// Going on after a failed left operand, a union still builds its primitive in place (its own step
// succeeded); a subtraction takes the body path, whose body has nothing to be removed from.
TEST(KORCSGBooleanMigrationTest, FailedLeftOperandStopsUnlessTheConversionGoesOn)
{
  struct Case
  {
    int code;
    int continueOn;
    const char* result;
    int level;
    std::vector<int> rightPolarities;
  } cases[] = {{1, 0, "<none>", 3, {}}, {1, 1, "Pad.1", 0, {1}}, {3, 0, "<none>", 3, {}}, {3, 1, "<none>", 3, {1}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.continueOn));
    KORCSGBooleanBench bench;
    if (c.continueOn)
      KORCSGContinueOn();
    KORCSGBenchLeaf* right = bench.Leaf();
    KORCSGBinaryOperation* node = bench.Operation(c.code, bench.Leaf(), right);
    bench.part->ScriptNullAnswer("Pad", 1);

    EXPECT_EQ(0, node->Migre(1));
    EXPECT_EQ(c.result, bench.Name(node->GetResult()));
    EXPECT_EQ(c.level, bench.ReportLevel(node));
    EXPECT_EQ(c.rightPolarities, right->polarities);
    EXPECT_EQ(bench.part->GetMainTool(), bench.part->GetCurrentTool());
  }
}

TEST(KORCSGBooleanMigrationTest, IntersectionBuildsTheRightOperandInANewBodyIntersectedWithTheLeftOne)
{
  for (const int code : {2, 102})
  {
    SCOPED_TRACE(code);
    KORCSGBooleanBench bench;
    KORCSGBenchLeaf* left = bench.Leaf();
    KORCSGBenchLeaf* right = bench.Leaf();
    KORCSGBinaryOperation* node = bench.Operation(code, left, right);

    EXPECT_EQ(1, node->Migre(-1));
    // Neither operand's polarity is turned: a primitive on the right still goes into a body of its own.
    EXPECT_EQ(std::vector<int>{-1}, left->polarities);
    EXPECT_EQ(std::vector<int>{-1}, right->polarities);
    KORISpecObject* mainTool = bench.part->GetMainTool();
    EXPECT_EQ((Names{"Sketch.1", "Pocket.1", "Intersect.1"}), bench.Features(mainTool));
    const KORISpecObject_var join = node->GetResult();
    ASSERT_EQ("Intersect.1", bench.Name(join));
    EXPECT_EQ(left->GetResult().GetPointer(), KORMmPartContainer::GetFeatureArgument(join, 1));
    KORISpecObject* body = KORMmPartContainer::GetFeatureArgument(join, 2);
    EXPECT_EQ((Names{"Sketch.2", "Pocket.2"}), bench.Features(body));
    EXPECT_EQ(mainTool, bench.part->GetCurrentTool());
    EXPECT_EQ(0, bench.ReportLevel(node));
    EXPECT_EQ(1, bench.solid->GetMigratedNb());
  }
}

// A failed left operand stops the intersection unless the conversion goes on; an intersection that
// cannot be made is a failed node, which the left result stands in for when the conversion goes on. A
// macro primitive on the right gets no body: its solid lands in the left body, where nothing can be
// intersected.
TEST(KORCSGBooleanMigrationTest, IntersectionFailuresAreKOOrPartialWithTheLeftResult)
{
  struct Case
  {
    const char* scripted;
    int continueOn;
    int macroRight;
    const char* result;
    int level;
    std::vector<int> rightPolarities;
    Names mainFeatures;
  } cases[] = {{"LeftPad", 0, 0, "<none>", 3, {}, {}},
               {"LeftPad", 1, 0, "<none>", 3, {1}, {}},
               {"Intersect", 0, 0, "<none>", 3, {1}, {"Sketch.1", "Pad.1"}},
               {"Intersect", 1, 0, "Pad.1", 4, {1}, {"Sketch.1", "Pad.1"}},
               {"", 0, 1, "<none>", 3, {1}, {"Sketch.1", "Pad.1", "Sketch.2", "Pad.2"}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.scripted) + " " + std::to_string(c.continueOn) + " " + std::to_string(c.macroRight));
    KORCSGBooleanBench bench;
    if (c.continueOn)
      KORCSGContinueOn();
    KORCSGBenchLeaf* right = bench.Leaf();
    if (c.macroRight)
      right->SetAMacroPrim();
    KORCSGBinaryOperation* node = bench.Operation(2, bench.Leaf(), right);
    const std::string scripted = c.scripted;
    if (!scripted.empty())
      bench.part->ScriptNullAnswer(scripted == "LeftPad" ? "Pad" : c.scripted, 1);

    EXPECT_EQ(0, node->Migre(1));
    EXPECT_EQ(c.result, bench.Name(node->GetResult()));
    EXPECT_EQ(c.level, bench.ReportLevel(node));
    EXPECT_EQ(c.rightPolarities, right->polarities);
    EXPECT_EQ(bench.part->GetMainTool(), bench.part->GetCurrentTool());
    if (!c.mainFeatures.empty())
    {
      EXPECT_EQ(c.mainFeatures, bench.Features(bench.part->GetMainTool()));
    }
  }
}
