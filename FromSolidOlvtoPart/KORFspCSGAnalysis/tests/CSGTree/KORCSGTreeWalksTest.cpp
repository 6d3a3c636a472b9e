#include "KORCSGBinaryOperation.h"
#include "KORCSGError.h"
#include "Operations/KORCSGBooleanBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int KORCSGDeep = 100000;

// A chain of unions as deep as iDepth: each node unites the one below with a leaf of its own.
struct KORCSGDeepChain
{
  KORCSGBooleanBench bench;
  std::vector<KORCSGBenchLeaf*> leaves;
  std::vector<KORCSGBinaryOperation*> nodes;

  explicit KORCSGDeepChain(int iDepth, int iCode = 1)
  {
    leaves.push_back(bench.Leaf());
    KORCSGExpression* below = leaves.back();
    for (int i = 0; i < iDepth; ++i)
    {
      leaves.push_back(bench.Leaf());
      nodes.push_back(bench.Operation(iCode, below, leaves.back()));
      below = nodes.back();
    }
  }
  KORCSGBinaryOperation& Root() { return *nodes.back(); }
};
} // namespace

// The check of a deep tree visits every node once, after its operands, on the default stack: a leaf
// that cannot be converted marks every node above it.
TEST(KORCSGTreeWalksTest, ADeepTreeIsCheckedOnceEveryNodeBelowItsUsers)
{
  KORCSGDeepChain chain(KORCSGDeep);
  chain.leaves[3]->checkStatus = 2;
  EXPECT_EQ(1, KORCSGExpression::CheckTree(chain.Root(), 1));
  EXPECT_EQ(1, chain.Root().Check(1));
  for (size_t i = 0; i < chain.nodes.size(); ++i)
    ASSERT_EQ(i >= 2 ? 1 : 0, chain.nodes[i]->GetExpressionStatus()) << i;
  EXPECT_EQ(2, chain.leaves[3]->GetExpressionStatus());

  chain.leaves[3]->checkStatus = 0;
  EXPECT_EQ(0, KORCSGExpression::CheckTree(chain.Root(), 1));
  EXPECT_EQ(0, chain.nodes.back()->GetExpressionStatus());
}

// The searches of a deep tree: by address (the lowest first), containment, the smallest common
// sub-tree and whether it stands on a datum.
TEST(KORCSGTreeWalksTest, ADeepTreeIsSearchedOnTheDefaultStack)
{
  KORCSGDeepChain chain(KORCSGDeep);
  KORCSGBinaryOperation& root = chain.Root();
  KORCSGBenchLeaf* deepest = chain.leaves[0];
  deepest->SetAddressOlv(7);
  chain.leaves[KORCSGDeep]->SetAddressOlv(7);
  EXPECT_EQ(deepest, root.FindByAddress(7));
  EXPECT_EQ(nullptr, root.FindByAddress(-3));
  // An operation never answers for its own address.
  EXPECT_EQ(nullptr, root.FindByAddress(root.GetAddressOlv()));

  EXPECT_EQ(1, root.Contains(deepest));
  EXPECT_EQ(1, root.Contains(&root));
  EXPECT_EQ(0, chain.nodes[5]->Contains(chain.leaves[7]));
  // The common sub-tree is asked of every node on the way down (a containment each): a shorter chain.
  KORCSGDeepChain shorter(200);
  KORCSGBinaryOperation& top = shorter.Root();
  EXPECT_EQ(shorter.nodes[0], top.FindCommonExpression(shorter.leaves[0], shorter.leaves[1]));
  EXPECT_EQ(shorter.nodes[9], top.FindCommonExpression(shorter.leaves[0], shorter.leaves[10]));
  EXPECT_EQ(shorter.nodes[4], top.FindCommonExpression(shorter.nodes[4], shorter.leaves[0]));
  EXPECT_EQ(nullptr, shorter.nodes[5]->FindCommonExpression(shorter.leaves[0], shorter.leaves[7]));

  EXPECT_EQ(0, root.IsADatum());
  deepest->datum = 1;
  EXPECT_EQ(1, root.IsADatum());
  EXPECT_EQ(0, chain.nodes[0]->SupportOperation());
}

// The primitive lists of a tree, each node's made once from its operands': a deep chain of unions
// lists its leaves from the lowest up.
TEST(KORCSGTreeWalksTest, PrimitiveListsAreMadeBelowFirstWithoutRecursion)
{
  constexpr int depth = 4000;
  KORCSGDeepChain chain(depth);
  for (size_t i = 0; i < chain.leaves.size(); ++i)
    chain.leaves[i]->SetAddressOlv(static_cast<int>(i) + 1);
  const KORRawCollint list = chain.Root().GetListFC();
  ASSERT_EQ(depth + 1, list.Size());
  for (int i = 1; i <= list.Size(); ++i)
    ASSERT_EQ(i, list[i]) << i;
  EXPECT_EQ(2, chain.nodes[0]->GetListFCSave().Size());
}

namespace
{
// How a chain of unions or subtractions of depth 3 migrates: its answer, the polarities each leaf
// was given, the main tool's features and each node's report.
struct KORCSGMigrated
{
  int rc = 0;
  std::vector<std::vector<int>> polarities;
  std::vector<std::string> features;
  std::vector<int> levels;
  bool operator==(const KORCSGMigrated&) const = default;
};

KORCSGMigrated KORCSGMigrateChain(int iCode, bool iWalked, const char* iRefused)
{
  KORCSGDeepChain chain(3, iCode);
  // A failed operand stops its user (the bench gives the switch back off).
  KORCSGContinueOff();
  if (iRefused)
    chain.bench.part->ScriptNullAnswer(iRefused, 1);
  KORCSGMigrated out;
  out.rc = iWalked ? KORCSGExpression::MigreTree(chain.Root(), 1) : chain.Root().Migre(1);
  for (KORCSGBenchLeaf* leaf : chain.leaves)
    out.polarities.push_back(leaf->polarities);
  out.features = chain.bench.Features(chain.bench.part->GetMainTool());
  for (KORCSGBinaryOperation* node : chain.nodes)
    out.levels.push_back(KORCSGBooleanBench::ReportLevel(node));
  return out;
}
} // namespace

// A migration taken ahead by the walk is the one its user would have made: the lowest leaf first,
// each leaf with its polarity, the features in the history's order; a refused feature below fails
// every node above it, each reporting KO.
TEST(KORCSGTreeWalksTest, AMigrationMadeAheadIsTheOneItsUserWouldHaveMade)
{
  using Names = std::vector<std::string>;
  const KORCSGMigrated unions = KORCSGMigrateChain(1, true, nullptr);
  EXPECT_EQ(1, unions.rc);
  EXPECT_EQ((std::vector<std::vector<int>>{{1}, {1}, {1}, {1}}), unions.polarities);
  EXPECT_EQ((Names{"Sketch.1", "Pad.1", "Sketch.2", "Pad.2", "Sketch.3", "Pad.3", "Sketch.4", "Pad.4"}),
            unions.features);
  EXPECT_EQ((std::vector<int>{0, 0, 0}), unions.levels);

  const KORCSGMigrated holes = KORCSGMigrateChain(3, true, nullptr);
  EXPECT_EQ(1, holes.rc);
  EXPECT_EQ((std::vector<std::vector<int>>{{1}, {-1}, {-1}, {-1}}), holes.polarities);
  EXPECT_EQ((Names{"Sketch.1", "Pad.1", "Sketch.2", "Pocket.1", "Sketch.3", "Pocket.2", "Sketch.4", "Pocket.3"}),
            holes.features);

  // Called on the root itself, the node takes its operands through the walk too.
  const KORCSGMigrated direct = KORCSGMigrateChain(3, false, nullptr);
  EXPECT_EQ(holes, direct);

  const KORCSGMigrated refused = KORCSGMigrateChain(3, true, "Pad");
  EXPECT_EQ(0, refused.rc);
  EXPECT_EQ((std::vector<std::vector<int>>{{1}, {}, {}, {}}), refused.polarities);
  EXPECT_EQ((Names{"Sketch.1"}), refused.features);
  EXPECT_EQ((std::vector<int>{3, 3, 3}), refused.levels);
}
