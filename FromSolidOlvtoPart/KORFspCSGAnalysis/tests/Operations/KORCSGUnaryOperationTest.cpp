#include "KORCSGError.h"
#include "KORISpecObject.h"
#include "KORFeature.h"
#include "KORCSGPath.h"
#include "KORCSGUnaryOperation.h"
#include "KOROlvRoutines.h"
#include "Operations/KORCSGBooleanBench.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
// A unary kind whose own features are a pad, nothing, or an error, as the test asks. It records when
// it ran against the operand's migrations.
class KORCSGUnaryTestNode : public KORCSGUnaryOperation
{
public:
  enum class Outcome
  {
    Pad,
    Nothing,
    Raise
  };
  KORCSGUnaryTestNode(KORCSGSolid* iSolid, KORMmPartContainer* iPart) : KORCSGUnaryOperation(0, iSolid), _part(iPart) {}

  int MigrePrimitive(int) override
  {
    ran = 1;
    if (outcome == Outcome::Raise)
      KORCSGRaiseImpossible();
    if (outcome == Outcome::Nothing)
      return 0;
    const double origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
    const KORISpecObject_var sketch = KORCSGBenchLeaf::Held(_part->CreateSketch(origin, first, second));
    PutResult(KORCSGBenchLeaf::Held(_part->CreatePad(sketch, 5, 0, nullptr)));
    return 1;
  }
  KORUnicodeString BuildEtiquette(int, int) override { return KORUnicodeString(""); }
  KORCSGStatusTypeEnum CheckOp() override { return ownStatus; }

  Outcome outcome = Outcome::Pad;
  int ran = 0;
  KORCSGStatusTypeEnum ownStatus = 0;

private:
  KORMmPartContainer* _part;
};

KORCSGUnaryTestNode* KORCSGUnaryTestOver(KORCSGBooleanBench& ioBench, KORCSGExpression* iOperand)
{
  auto* node = ioBench.Keep(new KORCSGUnaryTestNode(ioBench.solid, ioBench.part));
  node->SetAddressOlv(ioBench.builder.Point({0, 0, 7}));
  node->SetOperand(iOperand);
  return node;
}

int KORCSGUnaryTestStatus(KORCSGExpression* iNode)
{
  int status = 0, second = 0;
  iNode->GetStatus(status, second);
  return status;
}
} // namespace

// The operand (a pocket: polarity -1) migrates first; a node that makes nothing stands on the operand's shape, reported
// partial; one whose operand made nothing is KO.
TEST(KORCSGUnaryOperationTest, MigrationFrameKeepsTheOperandsShapeWhenTheOperationFails)
{
  using Outcome = KORCSGUnaryTestNode::Outcome;
  struct Case
  {
    Outcome outcome;
    int operandFails, continueOn, inactive;
    int rc, ran;
    const char* result;
    int nodeStatus, level;
  } cases[] = {{Outcome::Pad, 0, 0, 0, 1, 1, "Pad.1", 0, 0},        {Outcome::Nothing, 0, 0, 0, 0, 1, "Pocket.1", 2, 4},
               {Outcome::Raise, 0, 0, 0, 0, 1, "Pocket.1", 2, 4},   {Outcome::Raise, 0, 0, 1, 1, 1, "Pocket.1", 0, 4},
               {Outcome::Pad, 1, 0, 0, 0, 0, "<none>", 2, 3},       {Outcome::Pad, 1, 1, 0, 0, 1, "Pad.1", 2, 4}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.outcome)) + " operandFails " + std::to_string(c.operandFails) +
                 " continue " + std::to_string(c.continueOn) + " inactive " + std::to_string(c.inactive));
    KORCSGBooleanBench bench;
    if (c.continueOn)
      KORCSGContinueOn();
    KORCSGBenchLeaf* operand = bench.Leaf();
    KORCSGUnaryTestNode* node = KORCSGUnaryTestOver(bench, operand);
    node->outcome = c.outcome;
    node->PutInactivated(static_cast<short>(c.inactive));
    if (c.operandFails)
      bench.part->ScriptNullAnswer("Pocket", 1);

    EXPECT_EQ(c.rc, node->Migre(-1));
    EXPECT_EQ(std::vector<int>{-1}, operand->polarities);
    EXPECT_EQ(c.ran, node->ran);
    EXPECT_EQ(c.result, bench.Name(node->GetResult()));
    EXPECT_EQ(c.nodeStatus, KORCSGUnaryTestStatus(node));
    EXPECT_EQ(c.level, bench.ReportLevel(node));
  }
}

TEST(KORCSGUnaryOperationTest, MigrationWithoutOperandIsImpossible)
{
  KORCSGBooleanBench bench;
  KORCSGUnaryTestNode* node = KORCSGUnaryTestOver(bench, nullptr);
  EXPECT_THROW(node->Migre(1), KORCSGError);
  EXPECT_EQ(0, node->ran);
  EXPECT_EQ(0, node->GetNbResult());
}

// The operation's own refusal wins; a failing operand only makes the node doubtful (status 1).
TEST(KORCSGUnaryOperationTest, CheckCombinesTheOperationAndItsOperand)
{
  struct Case
  {
    KORCSGStatusTypeEnum own, operand, expected, nodeStatus;
  } cases[] = {{0, 0, 0, 0}, {0, 2, 1, 1}, {0, 1, 1, 1}, {2, 2, 2, 0}, {2, 0, 2, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.operand));
    KORCSGBooleanBench bench;
    KORCSGBenchLeaf* operand = bench.Leaf();
    operand->checkStatus = c.operand;
    KORCSGUnaryTestNode* node = KORCSGUnaryTestOver(bench, operand);
    node->ownStatus = c.own;
    EXPECT_EQ(c.expected, node->Check(0));
    EXPECT_EQ(c.nodeStatus, KORCSGUnaryTestStatus(node));
  }
}

TEST(KORCSGUnaryOperationTest, TreeQueriesAskTheOperandFirst)
{
  KORCSGBooleanBench bench;
  KORCSGBenchLeaf* operand = bench.Leaf();
  KORCSGBenchLeaf* other = bench.Leaf();
  KORCSGUnaryTestNode* lonely = KORCSGUnaryTestOver(bench, nullptr);
  EXPECT_EQ(nullptr, lonely->GetChildren());
  EXPECT_EQ(0, lonely->Contains(lonely));
  EXPECT_EQ(0, lonely->IsADatum());

  KORCSGUnaryTestNode* node = KORCSGUnaryTestOver(bench, operand);
  // A node below with the node's own address is the one found.
  operand->SetAddressOlv(node->GetAddressOlv());
  EXPECT_EQ(operand, node->FindByAddress(node->GetAddressOlv()));
  operand->SetAddressOlv(bench.builder.Point({1, 0, 0}));
  EXPECT_EQ(node, node->FindByAddress(node->GetAddressOlv()));
  EXPECT_EQ(operand, node->FindByAddress(operand->GetAddressOlv()));

  EXPECT_EQ(1, node->Contains(node));
  EXPECT_EQ(0, node->Contains(other));
  EXPECT_EQ(node, node->GetLocalRoot(node, operand));
  EXPECT_EQ(node, node->GetLocalRoot(operand, node));
  EXPECT_EQ(nullptr, node->GetLocalRoot(operand, other));
  // A null operand leaves the operand as it was.
  node->SetOperand(nullptr);
  EXPECT_EQ(operand, node->GetOperand());
}

// A chain asked again after its nodes changed: the lowest node of an address wins, a node above the one
// asking or cut off the chain is not found, the first operand of another kind wins over the chain.
TEST(KORCSGUnaryOperationTest, FindByAddressFollowsTheChainAsItChanges)
{
  KORCSGBooleanBench bench;
  KORCSGBenchLeaf* leaf = bench.Leaf();
  leaf->SetAddressOlv(bench.builder.Point({1, 0, 0}));
  std::vector<KORCSGUnaryTestNode*> chain;
  KORCSGExpression* below = leaf;
  for (int i = 0; i < 4; ++i)
    below = chain.emplace_back(KORCSGUnaryTestOver(bench, below));
  KORCSGUnaryTestNode* top = chain.back();
  const auto address = [](KORCSGExpression* iNode) { return iNode->GetAddressOlv(); };
  const int second = address(chain[1]);
  EXPECT_EQ(chain[1], top->FindByAddress(second));
  EXPECT_EQ(nullptr, chain[0]->FindByAddress(second));
  EXPECT_EQ(leaf, top->FindByAddress(address(leaf)));
  EXPECT_EQ(nullptr, top->FindByAddress(bench.builder.Point({9, 9, 9})));

  chain[3]->SetAddressOlv(address(chain[0]));
  EXPECT_EQ(chain[0], top->FindByAddress(address(chain[0])));
  chain[0]->SetAddressOlv(bench.builder.Point({2, 0, 0}));
  EXPECT_EQ(chain[3], top->FindByAddress(address(chain[3])));
  EXPECT_EQ(chain[0], chain[2]->FindByAddress(address(chain[0])));

  KORCSGBenchLeaf* other = bench.Leaf();
  other->SetAddressOlv(second);
  chain[2]->SetOperand(other);
  EXPECT_EQ(other, top->FindByAddress(second));
  EXPECT_EQ(nullptr, top->FindByAddress(address(leaf)));
  EXPECT_EQ(chain[1], chain[1]->FindByAddress(second));
  EXPECT_EQ(leaf, chain[1]->FindByAddress(address(leaf)));
  leaf->SetAddressOlv(address(chain[1]));
  EXPECT_EQ(leaf, chain[1]->FindByAddress(second));
}

// The orientation of an edge between two faces: their nodes' ranks in the solid, or their relation
// keys on one node; a negative reference inverts it unless the two are equal.
TEST(KORCSGUnaryOperationTest, EdgeOrientationComparesTheTwoFaces)
{
  struct Case
  {
    const char* name;
    int type;
    bool sameNode, swapped;
    std::vector<int> keys;
    int direct, inverted;
  } cases[] = {{"ranks in order", -249, false, false, {}, 1, -1},
               {"ranks swapped", -249, false, true, {}, -1, 1},
               {"keys in order", -249, true, false, {3, 8}, 1, -1},
               {"keys swapped", -249, true, false, {8, 3}, -1, 1},
               {"equal keys", -249, true, false, {4, 4}, 1, 1},
               {"no edge", -5, false, false, {}, 0, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCSGBooleanBench bench;
    const int first = bench.builder.Point({1, 0, 0});
    const int second = bench.builder.Point({2, 0, 0});
    bench.builder.Element(bench.jsol).parents = {first, second};
    KORCSGUnaryTestNode* node = KORCSGUnaryTestOver(bench, bench.Leaf());
    const int path = bench.builder.Path(c.type);
    bench.builder.Element(node->GetAddressOlv()).parents = {path};
    const int a = c.sameNode ? first : (c.swapped ? second : first);
    const int b = c.sameNode ? first : (c.swapped ? first : second);
    KOROlvModel& model = KOROlvModel::Instance();
    for (int reference : {1, -1})
    {
      model.Script("solep0", {0, {c.type, 2, a, 1, 1, b, 1, 2}, {}});
      for (int key : c.keys)
        model.Script("soljrf", {0, {key}, {}});
      EXPECT_EQ(reference > 0 ? c.direct : c.inverted, node->CalculOrientation(reference)) << reference;
    }
  }
}

TEST(KORCSGUnaryOperationTest, OrientationQueriesRefusedByTheLegacyModelAreImpossible)
{
  KORCSGBooleanBench bench;
  KORCSGUnaryTestNode* node = KORCSGUnaryTestOver(bench, bench.Leaf());
  KOROlvModel& model = KOROlvModel::Instance();
  const int workArrays = KOROlvWorkArrayCount();
  // No referenced element of that rank, an unreadable path, an edge naming one face only.
  EXPECT_THROW(node->CalculOrientation(3), KORCSGError);
  EXPECT_THROW(node->CalculOrientation(INT_MIN), KORCSGError);
  const int path = bench.builder.Path(-249);
  bench.builder.Element(node->GetAddressOlv()).parents = {path};
  model.Script("solep0", {9, {}, {}});
  EXPECT_THROW(node->CalculOrientation(1), KORCSGError);
  model.Script("solep0", {0, {-249, 1, 1, 1, 1}, {}});
  EXPECT_THROW(node->CalculOrientation(-1), KORCSGError);
  EXPECT_EQ(workArrays, KOROlvWorkArrayCount());

  model.Script("sofitop", {0, {1}, {}});
  EXPECT_EQ(1, node->IsOriented());
  model.Script("sofitop", {0, {2}, {}});
  EXPECT_EQ(0, node->IsOriented());
  model.Script("sofitop", {4, {1}, {}});
  EXPECT_THROW(node->IsOriented(), KORCSGError);
  model.ClearScripts();
}

// Supporting elements: a legacy plane becomes a plane feature placed like the node, an element of a
// kind not handled nothing, a face path without registered path is impossible.
TEST(KORCSGUnaryOperationTest, SupportingElementsBecomeFeaturesByKind)
{
  KORCSGBooleanBench bench;
  KORCSGUnaryTestNode* node = KORCSGUnaryTestOver(bench, bench.Leaf());
  const int plane = bench.builder.Plane({1, 2, 3}, {0, 0.6, 0.8}, {1, 0, 0});
  const KORISpecObject_var made = node->MigreFond(plane, nullptr, 0);
  ASSERT_NE(nullptr, made);
  // At the legacy plane's origin, along its directions: the node has no positioning of its own.
  const double expected[9] = {1, 2, 3, 0, 0.6, 0.8, 1, 0, 0};
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(expected[i], KORMmPartContainer::GetDoubleArgument(made.operator->(), i + 1), 1e-12) << i;
  // A plane whose data is shorter than a frame.
  const int shortPlane = bench.builder.Plane({1, 2, 3}, {0, 0.6, 0.8}, {1, 0, 0});
  bench.builder.Element(shortPlane).blocks[2].resize(8);
  EXPECT_THROW(node->MigreFond(shortPlane, nullptr, 0), KORCSGError);

  const int point = bench.builder.Point({0, 0, 0});
  EXPECT_EQ(nullptr, node->MigreFond(point, nullptr, 0));
  const int path = bench.builder.Path(KORCSGPath::FaceType);
  EXPECT_THROW(node->MigreFond(path, nullptr, 0), KORCSGError);
  EXPECT_THROW(node->MigreFond(path, nullptr, 1), KORCSGError);
}
