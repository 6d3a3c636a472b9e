#include "KORCSGError.h"
#include "Operations/KORCSGBooleanBench.h"

#include <gtest/gtest.h>

#include <memory>

TEST(KORCSGBinaryOperationTest, CreateBinaryOpMakesTheKindOfEachCodeAndRecordsTheRefusedOnes)
{
  const std::pair<int, const char*> made[] = {{1, "KORCSGUnion"},     {101, "KORCSGUnion"}, {3, "KORCSGSubstract"},
                                              {103, "KORCSGSubstract"}, {4, "KORCSGSplit"}, {8, "KORCSGSplit"},
                                              {9, "KORCSGSplit"},       {104, "KORCSGSplit"}, {108, "KORCSGSplit"},
                                              {109, "KORCSGSplit"},     {2, "KORCSGIntersection"},
                                              {102, "KORCSGIntersection"}, {18, "KORCSGSewing"},
                                              {19, "KORCSGSewing"}};
  KORCSGBooleanBench bench;
  for (const auto& [code, kind] : made)
  {
    SCOPED_TRACE(code);
    KORCSGBinaryOperation* node = bench.Keep(KORCSGBinaryOperation::CreateBinaryOp(code, bench.solid, 7));
    EXPECT_STREQ(kind, node->IsA());
    EXPECT_EQ(bench.solid, node->GetSolid());
  }
  EXPECT_EQ(0, bench.solid->GetNonSupportedCode());

  for (int code : {0, 5, 7, 10, 17, 20, 23, 105, 107, -1})
  {
    SCOPED_TRACE(code);
    EXPECT_THROW(KORCSGBinaryOperation::CreateBinaryOp(code, bench.solid, 7), KORCSGError);
    EXPECT_EQ(code, bench.solid->GetNonSupportedCode());
    EXPECT_EQ(KORCSGSolidStatus::BinaryNonSupported, bench.solid->GetNonSupportedType());
    EXPECT_THROW(KORCSGBinaryOperation::CreateBinaryOp(code, nullptr, 7), KORCSGError);
  }
}

TEST(KORCSGBinaryOperationTest, IdentificatorsAreTheOperatorSigns)
{
  KORCSGBooleanBench bench;
  for (const auto& [code, sign] : {std::pair{1, "+"}, std::pair{3, "-"}, std::pair{8, "/"}, std::pair{2, "&"}, std::pair{18, "%"}})
  {
    const std::unique_ptr<KORListValKORUnicodeString> identificators(
      bench.Operation(code, bench.Leaf(), bench.Leaf())->GetIdentificators());
    ASSERT_EQ(1, identificators->Size());
    EXPECT_STREQ(sign, (*identificators)[1].ConvertToChar());
  }
}

// (a + b) - (c + d): the walks over the operands.
TEST(KORCSGBinaryOperationTest, TreeWalksCheckFindAndListTheOperands)
{
  KORCSGBooleanBench bench;
  KORCSGBenchLeaf* a = bench.Leaf();
  KORCSGBenchLeaf* b = bench.Leaf();
  KORCSGBenchLeaf* c = bench.Leaf();
  KORCSGBenchLeaf* d = bench.Leaf();
  KORCSGBinaryOperation* ab = bench.Operation(1, a, b);
  KORCSGBinaryOperation* cd = bench.Operation(1, c, d);
  KORCSGBinaryOperation* root = bench.Operation(3, ab, cd);
  KORCSGBenchLeaf* outside = bench.Leaf();
  int address = 10;
  for (KORCSGBenchLeaf* leaf : {a, b, c, d, outside})
    leaf->SetAddressOlv(address++);

  EXPECT_EQ(0, root->Check(0));
  d->checkStatus = 2;
  EXPECT_EQ(1, root->Check(0));
  EXPECT_EQ(1, cd->GetExpressionStatus());
  EXPECT_EQ(0, ab->GetExpressionStatus());

  EXPECT_EQ(c, root->FindByAddress(12));
  EXPECT_EQ(nullptr, root->FindByAddress(14));
  EXPECT_EQ(root, root->FindCommonExpression(b, c));
  EXPECT_EQ(root, root->FindCommonExpression(d, a));
  EXPECT_EQ(cd, root->FindCommonExpression(c, d));
  EXPECT_EQ(cd, root->FindCommonExpression(cd, d));
  EXPECT_EQ(a, root->FindCommonExpression(a, a));
  EXPECT_EQ(nullptr, root->FindCommonExpression(a, outside));

  const KORRawCollint list = root->GetListFC();
  ASSERT_EQ(4, list.Size());
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(9 + i, list[i]);

  // Only a right operand: one child; none: no list.
  KORCSGBinaryOperation* lone = bench.Operation(1, nullptr, d);
  const std::unique_ptr<KORListValKORBaseUnknown_var> children(lone->GetChildren());
  ASSERT_NE(nullptr, children);
  EXPECT_EQ(1, children->Size());
  EXPECT_EQ(nullptr, bench.Operation(1, nullptr, nullptr)->GetChildren());
}

TEST(KORCSGBinaryOperationTest, CheckWithoutSolidAnswers2AndKeepsTheStatus)
{
  KORCSGBooleanBench bench;
  KORCSGBenchLeaf* left = bench.Leaf();
  left->checkStatus = 2;
  KORCSGBinaryOperation* node = bench.Operation(1, left, bench.Leaf());
  node->SetStatus(1, KORUnicodeString("kept"));
  node->SetSolid(nullptr);
  EXPECT_EQ(2, node->Check(0));
  EXPECT_EQ(1, node->GetExpressionStatus());
  EXPECT_EQ(0, left->GetExpressionStatus());
}

TEST(KORCSGBinaryOperationTest, BooleanFeaturesNeedARightBodyAndANewToolBecomesCurrent)
{
  KORCSGBooleanBench bench;
  KORCSGBenchLeaf* left = bench.Leaf();
  ASSERT_EQ(1, left->Migre(1));
  KORCSGBinaryOperation* node = bench.Operation(1, left, bench.Leaf());
  const KORISpecObject_var pad = left->GetResult();

  EXPECT_THROW(node->CreateAssemblyOperation(pad, KORISpecObject_var()), KORCSGError);
  EXPECT_THROW(node->CreateAssemblyOperation(KORISpecObject_var(), pad), KORCSGError);
  // A right feature in no body (the part itself) gives no feature.
  const KORISpecObject_var part(bench.part->GetPart());
  EXPECT_EQ(nullptr, node->CreateSubstractOperation(pad, part).GetPointer());
  EXPECT_EQ(nullptr, node->CreateIntersectOperation(pad, KORISpecObject_var()).GetPointer());

  const KORISpecObject_var tool = node->CreateTool();
  ASSERT_NE(nullptr, tool.GetPointer());
  EXPECT_EQ(tool.GetPointer(), bench.part->GetCurrentTool());
  EXPECT_EQ(bench.part->GetPart(), bench.part->GetFather(tool));
  KORCSGBenchLeaf* right = bench.Leaf();
  ASSERT_EQ(1, right->Migre(1));
  const KORISpecObject_var intersection = node->CreateIntersectOperation(pad, right->GetResult());
  EXPECT_EQ("Intersect.1", KORCSGBooleanBench::Name(intersection));
  EXPECT_EQ(tool.GetPointer(), KORMmPartContainer::GetFeatureArgument(intersection, 2));
  // The boolean lands in the left feature's body, which is current again.
  EXPECT_EQ(bench.part->GetMainTool(), bench.part->GetFather(intersection));
  EXPECT_EQ(bench.part->GetMainTool(), bench.part->GetCurrentTool());

  bench.part->ScriptNullAnswer("Body", 2);
  EXPECT_THROW(node->CreateTool(), KORCSGError);
  bench.solid->SetPrtContainer(KORIPrtContainer_var());
  EXPECT_THROW(node->CreateTool(), KORCSGError);
}

// A node missing an operand (a history the tree building should not give) migrates nothing and ends KO.
TEST(KORCSGBinaryOperationTest, MigrationWithAMissingOperandEndsKO)
{
  for (int code : {1, 3, 8})
    for (int missing : {0, 1})
    {
      SCOPED_TRACE(std::to_string(code) + " " + std::to_string(missing));
      KORCSGBooleanBench bench;
      KORCSGBenchLeaf* leaf = bench.Leaf();
      KORCSGBinaryOperation* node = missing ? bench.Operation(code, leaf, nullptr) : bench.Operation(code, nullptr, leaf);
      EXPECT_EQ(0, node->Migre(1));
      EXPECT_EQ(nullptr, node->GetResult().GetPointer());
      EXPECT_EQ(3, KORCSGBooleanBench::ReportLevel(node));
      EXPECT_TRUE(leaf->polarities.empty());
    }
}
