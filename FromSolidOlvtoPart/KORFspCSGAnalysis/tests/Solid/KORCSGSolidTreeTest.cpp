#include "KORCSGBinaryOperation.h"
#include "KORCSGDatum.h"
#include "KORCSGError.h"
#include "KORCSGExpression.h"
#include "KORCSGSolid.h"
#include "KORCSGSplit.h"
#include "KORListValKORUnicodeString.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using KORCSGTreeHistory = std::vector<std::array<int, 3>>;

// The solid with its tree building opened to the tests.
class KORCSGTreeProbe : public KORCSGSolid
{
public:
  using KORCSGSolid::FindRoot;
  using KORCSGSolid::KORCSGSolid;
  using KORCSGSolid::ReadHistory;
};

// A node that only counts its release.
class KORCSGTreeCountedNode : public KORCSGExpression
{
public:
  explicit KORCSGTreeCountedNode(int& ioReleased) : _released(ioReleased) {}
  ~KORCSGTreeCountedNode() override { ++_released; }
  KORListValKORBaseUnknown_var* GetChildren() override { return nullptr; }
  int Migre(int) override { return 0; }
  KORCSGStatusTypeEnum Check(int) override { return 0; }
  KORCSGExpression* FindByAddress(int) override { return nullptr; }
  int Contains(KORCSGExpression* iNode) override { return iNode == this; }
  KORCSGExpression* FindCommonExpression(KORCSGExpression*, KORCSGExpression*) override { return nullptr; }
  KORRawCollint GetListFC() override { return KORRawCollint(); }

private:
  int& _released;
};

// A legacy solid of a history over primitives that give no node (isolated solids): what the tree
// building reads and counts is seen without any node kind.
struct KORCSGTreeSolid
{
  KORCSGTreeSolid(const KORCSGTreeHistory& iHistory, int iParents = 2)
  {
    std::vector<int> parents;
    for (int i = 0; i < iParents; ++i)
      parents.push_back(builder.Primitive(0, {}, {}, {}));
    jsol = builder.Solid(parents, iHistory);
    solid = new KORCSGTreeProbe(KOROlvModel::Instance().GetBoundObject(jsol));
  }
  ~KORCSGTreeSolid() { solid->Release(); }
  KORCSGTreeSolid(const KORCSGTreeSolid&) = delete;
  KORCSGTreeSolid& operator=(const KORCSGTreeSolid&) = delete;

  std::map<int, std::map<int, std::vector<double>>> Blocks() const
  {
    std::map<int, std::map<int, std::vector<double>>> blocks;
    for (int element : KOROlvModel::Instance().GetElements(builder.Model()))
      blocks[element] = KOROlvModel::Instance().FindElement(element)->blocks;
    return blocks;
  }

  KOROlvModelBuilder builder;
  int jsol = 0;
  KORCSGTreeProbe* solid = nullptr;
};

int KORCSGTreeRootOf(const KORCSGTreeHistory& iHistory)
{
  KORCSGTreeSolid legacy(iHistory);
  EXPECT_TRUE(legacy.solid->ReadHistory());
  return legacy.solid->FindRoot();
}
} // namespace

TEST(KORCSGSolidTreeTest, RootIsTheLastOfTheChainOfUsersOfTheFirstEntry)
{
  struct Case
  {
    KORCSGTreeHistory history;
    int root;
  };
  const std::vector<Case> cases = {
    {{{0, 1, 0}}, -1},
    // Entry 0 used by 2, 2 by 3; entry 1 is used by 2 too but does not lead.
    {{{0, 1, 0}, {0, 2, 0}, {1, -1, -2}, {3, -3, 1}}, -4},
    // No entry uses the first one: the first entry is the root.
    {{{0, 1, 0}, {0, 2, 0}, {1, -2, 2}}, -1},
    // Two users of entry 0: the first in the table leads, whatever its position in the chain.
    {{{0, 1, 0}, {1, 2, -1}, {3, -1, 1}, {1, -3, -2}}, -4},
    // Used through its right reference.
    {{{0, 1, 0}, {0, 2, 0}, {3, -2, -1}}, -3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORCSGTreeRootOf(c.history), c.root) << c.history.size();
}

TEST(KORCSGSolidTreeTest, OneEntryCountsItsPrimitiveAndProgressStaysFinite)
{
  KORCSGTreeSolid legacy({{0, 1, 0}}, 2);
  EXPECT_EQ(legacy.solid->Tree(), 0); // an isolated solid gives no node
  EXPECT_EQ(legacy.solid->GetNbPrimOpe(), 1 + 2 - 1);
  EXPECT_EQ(legacy.solid->GetMigratedNb(), 0);

  KORCSGTreeSolid none({}, 0);
  EXPECT_EQ(none.solid->Tree(), 0);
  EXPECT_EQ(none.solid->GetNbPrimOpe(), 0);
  EXPECT_EQ(none.solid->GetPercentage(), 0.0);
  none.solid->Increment();
  EXPECT_EQ(none.solid->GetPercentage(), 100.0);
}

TEST(KORCSGSolidTreeTest, CorruptHistoryIsRefusedWithTheModelUnchanged)
{
  struct Case
  {
    const char* what;
    KORCSGTreeHistory history;
  };
  const std::vector<Case> cases = {
    {"left entry past the table", {{0, 1, 0}, {1, -5, 1}}},
    {"right entry past the table", {{0, 1, 0}, {1, -1, -3}}},
    {"left reference 0", {{0, 1, 0}, {1, 0, 1}}},
    {"right reference 0", {{0, 1, 0}, {1, -1, 0}}},
    {"parent rank past the parents", {{0, 3, 0}}},
    {"primitive of an entry reference", {{0, -1, 0}}},
    {"parent rank of an operation past the parents", {{0, 1, 0}, {1, -1, 7}}},
    {"limited operand past the table", {{0, 1, 0}, {21, -1, -9}}},
    {"cycle through the users", {{1, -2, 1}, {1, -1, 2}}},
    {"entry using itself", {{1, -1, 1}}},
    {"cycle below the root", {{0, 1, 0}, {1, -1, -3}, {1, -3, 1}}},
    {"entry used twice", {{0, 1, 0}, {1, -1, -1}}},
    {"entry reference far below the table", {{0, 1, 0}, {1, -2147483647, 1}}},
  };
  for (const Case& c : cases)
  {
    KORCSGTreeSolid legacy(c.history);
    const auto before = legacy.Blocks();
    EXPECT_EQ(legacy.solid->Tree(), 0) << c.what;
    EXPECT_EQ(legacy.solid->GetRootExpression(), nullptr) << c.what;
    EXPECT_EQ(legacy.solid->GetNonSupportedType(), 0) << c.what;
    EXPECT_EQ(legacy.Blocks(), before) << c.what;
  }
}

TEST(KORCSGSolidTreeTest, RefusedOperationIsReportedByItsKOType)
{
  for (int code : {15, 23, 29})
  {
    KORCSGTreeSolid legacy({{0, 1, 0}, {code, -1, 2}});
    EXPECT_EQ(legacy.solid->Tree(), 0);
    EXPECT_EQ(legacy.solid->GetNonSupportedCode(), code);
    EXPECT_EQ(legacy.solid->GetNonSupportedType(), 1);
  }
  KORCSGTreeSolid pattern({{0, 1, 0}, {23, -1, 2}});
  pattern.solid->Tree();
  KORListValKORUnicodeString messages;
  EXPECT_EQ(pattern.solid->GetKOType(messages), 1);
  ASSERT_EQ(messages.Size(), 2);
  EXPECT_NE(messages[2].GetText().find("Pattern"), std::string::npos);
}

TEST(KORCSGSolidTreeTest, LongChainIsWalkedWithoutRecursion)
{
  // Each entry unites the one before with a primitive: the root is the last one, 1e4 deep.
  const int count = 10000;
  KORCSGTreeHistory history{{0, 1, 0}};
  for (int i = 1; i < count; ++i)
    history.push_back({1, -i, 2});
  KORCSGTreeSolid legacy(history);
  ASSERT_TRUE(legacy.solid->ReadHistory());
  EXPECT_EQ(legacy.solid->FindRoot(), -count);
  EXPECT_EQ(legacy.solid->Tree(), 0);
  EXPECT_EQ(legacy.solid->GetNbPrimOpe(), count + 2 - 1);
}

namespace
{
// A solid of real primitives: a box, a cylinder, a plane and an isolated solid (no node), ranked 1 to 4.
struct KORCSGTreeOfNodes
{
  explicit KORCSGTreeOfNodes(const KORCSGTreeHistory& iHistory)
  {
    box = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {4, 3, 2});
    cylinder = builder.Cylinder({0, 0, -2}, {0, 0, 2}, 1.0);
    plane = builder.PlanePrimitive({0, 0, 0.5}, {1, 0, 0}, {0, 1, 0}, 1);
    isolated = builder.Primitive(0, {}, {}, {});
    jsol = builder.Solid({box, cylinder, plane, isolated}, iHistory);
    solid = new KORCSGTreeProbe(KOROlvModel::Instance().GetBoundObject(jsol));
  }
  ~KORCSGTreeOfNodes() { solid->Release(); }
  KORCSGTreeOfNodes(const KORCSGTreeOfNodes&) = delete;
  KORCSGTreeOfNodes& operator=(const KORCSGTreeOfNodes&) = delete;
  KORCSGBinaryOperation* RootOperation() const
  {
    KORCSGExpression* root = solid->GetRootExpression();
    return root && root->IsAKindOf("KORCSGBinaryOperation") ? static_cast<KORCSGBinaryOperation*>(root) : nullptr;
  }

  KOROlvModelBuilder builder;
  int box = 0, cylinder = 0, plane = 0, isolated = 0, jsol = 0;
  KORCSGTreeProbe* solid = nullptr;
};
} // namespace

TEST(KORCSGSolidTreeTest, NodesAreLinkedAsTheHistorySays)
{
  KORCSGTreeOfNodes single({{0, 1, 0}});
  ASSERT_EQ(single.solid->Tree(), 1);
  EXPECT_EQ(single.solid->GetRootExpression()->GetAddressOlv(), single.box);
  EXPECT_EQ(single.solid->GetNbPrimOpe(), 1 + 4 - 1);

  // Box minus cylinder, entry 1 the root.
  KORCSGTreeOfNodes minus({{0, 1, 0}, {3, -1, 2}});
  ASSERT_EQ(minus.solid->Tree(), 1);
  const KORCSGBinaryOperation* operation = minus.RootOperation();
  ASSERT_NE(operation, nullptr);
  EXPECT_EQ(operation->GetOperatorCode(), 3);
  EXPECT_EQ(operation->GetOperationReference(), -2);
  EXPECT_EQ(operation->GetLeftOperand()->GetAddressOlv(), minus.box);
  EXPECT_EQ(operation->GetRightOperand()->GetAddressOlv(), minus.cylinder);

  // Code 7 with an operand that gives no node answers the other one, two fewer to migrate.
  KORCSGTreeOfNodes replaced({{0, 1, 0}, {7, -1, 4}});
  ASSERT_EQ(replaced.solid->Tree(), 1);
  EXPECT_EQ(replaced.solid->GetRootExpression()->GetAddressOlv(), replaced.box);
  EXPECT_EQ(replaced.solid->GetNbPrimOpe(), 2 + 4 - 1 - 2);

  // A trimmed operation whose right entry is no limited operand has no node.
  KORCSGTreeOfNodes untrimmed({{0, 1, 0}, {0, 2, 0}, {21, -1, -2}});
  EXPECT_EQ(untrimmed.solid->Tree(), 0);

  // A split hands itself to its cut datum.
  KORCSGTreeOfNodes split({{0, 3, 0}, {4, -1, 1}});
  ASSERT_EQ(split.solid->Tree(), 1);
  KORCSGBinaryOperation* cut = split.RootOperation();
  ASSERT_NE(cut, nullptr);
  ASSERT_TRUE(cut->GetLeftOperand()->IsAKindOf("KORCSGDatum"));
  EXPECT_EQ(static_cast<KORCSGBinaryOperation*>(static_cast<KORCSGExpression*>(
              static_cast<KORCSGDatum*>(cut->GetLeftOperand())->GetSplit())),
            cut);
}

TEST(KORCSGSolidTreeTest, NewTreeReleasesTheFormerOne)
{
  KORCSGTreeOfNodes legacy({{0, 1, 0}});
  int released = 0;
  legacy.solid->AdoptNode(new KORCSGTreeCountedNode(released));
  ASSERT_EQ(legacy.solid->Tree(), 1);
  EXPECT_EQ(released, 1);
  legacy.solid->AdoptNode(new KORCSGTreeCountedNode(released));
  EXPECT_EQ(legacy.solid->Tree(), 1);
  EXPECT_EQ(released, 2);
}

TEST(KORCSGSolidTreeTest, SolidAnswersTheNavigationAsTheRootOfItsTree)
{
  KORCSGTreeSolid legacy({{0, 1, 0}});
  std::unique_ptr<KORListValKORUnicodeString> ids(legacy.solid->GetIdentificators());
  ASSERT_EQ(ids->Size(), 1);
  EXPECT_EQ((*ids)[1].GetText(), "SOLID");
  EXPECT_EQ(legacy.solid->GetChildren(), nullptr);
  int status = 7, second = 8;
  legacy.solid->GetStatus(status, second);
  EXPECT_EQ(status, 7);
  EXPECT_EQ(second, 8);

  KORCSGSolid blind;
  ids.reset(blind.GetIdentificators());
  EXPECT_EQ((*ids)[1].GetText(), "null");
  EXPECT_THROW(blind.GetModel(), KORCSGError);
  EXPECT_EQ(blind.Tree(), 0);
}
