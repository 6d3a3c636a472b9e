#include "KORCSGBinaryOperation.h"
#include "KORCSGError.h"
#include "KORCSGExpression.h"
#include "KORCSGSolid.h"
#include "KORMathTransformation.h"
#include "KORFormat.h"
#include "KORIQEFFactory.h"
#include "KORINavigateProcedural.h"
#include "KORImplementationKORVA.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A leaf of the tree at a legacy address.
class KORCSGExpressionLeaf : public KORCSGExpression
{
public:
  KORCSGExpressionLeaf(int iAddress, KORCSGSolid* iSolid)
  {
    SetSolid(iSolid);
    SetAddressOlv(iAddress);
  }
  KORListValKORBaseUnknown_var* GetChildren() override { return nullptr; }
  int Migre(int) override { return 0; }
  KORCSGStatusTypeEnum Check(int) override { return 0; }
  KORCSGExpression* FindByAddress(int) override { return nullptr; }
  int Contains(KORCSGExpression* iNode) override { return iNode == this; }
  KORCSGExpression* FindCommonExpression(KORCSGExpression*, KORCSGExpression*) override { return nullptr; }
  KORRawCollint GetListFC() override { return KORRawCollint(); }
};

bool KORCSGExpressionRaises(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORCSGError& error)
  {
    return std::string(error.GetMsgId()) == "Impossible";
  }
  return false;
}

struct KORCSGExpressionSolid
{
  KORCSGExpressionSolid()
    : primitive(builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1})),
      jsol(builder.Solid({primitive}, {{0, 1, 0}}, 1, "BLOCK")), solid(KOROlvModel::Instance().GetBoundObject(jsol)),
      node(primitive, &solid)
  {
  }
  KOROlvModelBuilder builder;
  int primitive;
  int jsol;
  KORCSGSolid solid;
  KORCSGExpressionLeaf node;
};

std::string KORCSGExpressionIdOf(KORCSGExpression& iNode)
{
  std::unique_ptr<KORListValKORUnicodeString> list(iNode.GetIdentificators());
  EXPECT_EQ(list->Size(), 1);
  return list->Size() == 1 ? (*list)[1].GetText() : std::string();
}
} // namespace

TEST(KORCSGExpressionTest, PositioningIsReadWithinItsBlock)
{
  KORCSGExpressionSolid legacy;
  int moving = -1;
  EXPECT_EQ(legacy.node.GetTra(moving), nullptr);
  EXPECT_EQ(moving, 0);

  const KOROlvModelBuilder::Transformation identity = KOROlvModelBuilder::Identity();
  legacy.builder.Position(legacy.primitive, identity);
  std::unique_ptr<double[]> read(legacy.node.GetTra(moving));
  ASSERT_TRUE(read);
  EXPECT_EQ(moving, 0);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(read[i], identity[i]);

  // A tilted similitude off the origin, and the inverse of the parent's.
  const auto tilted = KOROlvModelBuilder::Similitude({1, 2, 3}, 0.7, 2.5, {4, -5, 6});
  legacy.builder.Position(legacy.primitive, tilted);
  legacy.builder.Element(legacy.primitive).blocks[34].assign(tilted.begin(), tilted.end());
  read.reset(legacy.node.GetTra(moving));
  EXPECT_EQ(moving, 1);
  int parentMoving = 0;
  std::unique_ptr<double[]> parent(legacy.node.GetTraParent(parentMoving));
  EXPECT_EQ(parentMoving, 1);
  const KORMathTransformation product = KORMathTransformation(read.get()) * KORMathTransformation(parent.get());
  EXPECT_TRUE(product.IsIdentity(1e-12));

  struct Case
  {
    const char* what;
    std::vector<double> block;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> refused = {
    {"short", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}},
    {"one value", {1}},
    {"not a number", {1, 0, 0, 0, nan, 0, 0, 0, 1, 0, 0, 0}},
    {"infinite", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, std::numeric_limits<double>::infinity(), 0}},
  };
  for (const Case& c : refused)
  {
    legacy.builder.Element(legacy.primitive).blocks[2] = c.block;
    EXPECT_TRUE(KORCSGExpressionRaises([&] { delete[] legacy.node.GetTra(moving); })) << c.what;
  }
  // A singular parent positioning has no inverse.
  legacy.builder.Element(legacy.primitive).blocks[34] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(KORCSGExpressionRaises([&] { delete[] legacy.node.GetTraParent(moving); }));
}

TEST(KORCSGExpressionTest, InclusionAnswersTheNodeHoldingTheOther)
{
  KORCSGExpressionSolid legacy;
  KORCSGExpressionLeaf a(1, &legacy.solid), b(2, &legacy.solid), c(3, &legacy.solid), d(4, &legacy.solid);
  KORCSGBinaryOperation inner(&legacy.solid), root(&legacy.solid);
  inner.SetLeftOperand(&b);
  inner.SetRightOperand(&c);
  root.SetLeftOperand(&a);
  root.SetRightOperand(&inner);

  struct Case
  {
    KORCSGExpression* a;
    KORCSGExpression* b;
    KORCSGExpression* answer;
  };
  const Case cases[] = {{&a, &b, nullptr},        {&root, &b, &root}, {&b, &root, &root}, {&inner, &c, &inner},
                        {&a, nullptr, &a},        {nullptr, &c, &c},  {&d, &a, nullptr},  {&inner, &inner, &inner}};
  for (const Case& k : cases)
    EXPECT_EQ(d.Inclusion(k.a, k.b), k.answer);
  EXPECT_TRUE(KORCSGExpressionRaises([&] { d.Inclusion(nullptr, nullptr); }));
}

TEST(KORCSGExpressionTest, StatusTextIsKeptWhenNoneIsGiven)
{
  KORCSGExpressionSolid legacy;
  legacy.node.SetStatus(2, "cannot");
  legacy.node.SetStatus(1, "");
  KORUnicodeString text;
  legacy.node.GetTextStatus(text);
  int status = -1, second = -1;
  legacy.node.GetStatus(status, second);
  EXPECT_EQ(text.GetText(), "cannot");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(legacy.node.GetExpressionStatus(), 1);
}

TEST(KORCSGExpressionTest, IdentifierComesFromTheNameBlockElseFromTheSolid)
{
  KORCSGExpressionSolid legacy;
  // Without a name block the solid names its primitive by rank.
  EXPECT_EQ(KORCSGExpressionIdOf(legacy.node), "BLOCK_1");

  struct Case
  {
    std::string block;
    std::string id;
  };
  const std::string seventy(70, 'x');
  const std::vector<Case> cases = {
    {"CUBE.3", "CUBE.3"},
    {"HOLE" + std::string(60, ' '), "HOLE"},                 // trailing blanks dropped
    {seventy + "yz", seventy},                               // 9 words: at most 70 characters
    {std::string(65, 'a') + "  b" + std::string(4, ' '), std::string(65, 'a') + "  b"},
    {std::string(72, ' '), "UnknownElement"},
  };
  for (const Case& c : cases)
  {
    legacy.builder.SetCsgIdentifier(legacy.primitive, c.block);
    EXPECT_EQ(KORCSGExpressionIdOf(legacy.node), c.id) << c.block;
    EXPECT_EQ(legacy.node.GetId().GetText(), c.id);
  }
  KORCSGExpressionLeaf nowhere(0, &legacy.solid);
  EXPECT_EQ(KORCSGExpressionIdOf(nowhere), "null");
}

TEST(KORCSGExpressionTest, PlaneFeatureOfALegacyPlaneFollowsThePositioning)
{
  KORCSGExpressionSolid legacy;
  KORMmPartContainer* container = new KORMmPartContainer;
  legacy.solid.SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(container)));
  // The plane 2x - y + 2z = 9, moved by a tilted similitude.
  double equation[4] = {2, -1, 2, 9};
  auto move = KOROlvModelBuilder::Similitude({1, 1, 0}, -0.6, 1.0, {2, 0, -3});
  const KORISpecObject_var plane = legacy.node.CreatePlanSpec(equation, 1, move.data(), 1);
  ASSERT_TRUE(plane);
  auto argument = [&](int iFirst) {
    return KORMathVector(KORMmPartContainer::GetDoubleArgument(plane, iFirst),
                         KORMmPartContainer::GetDoubleArgument(plane, iFirst + 1),
                         KORMmPartContainer::GetDoubleArgument(plane, iFirst + 2));
  };
  const KORMathTransformation placement(move.data());
  const KORMathPoint nearest(2.0, -1.0, 2.0); // 9 / |n|^2 n
  const KORMathPoint origin = KORMathPoint(0, 0, 0) + argument(1);
  EXPECT_LT(origin.DistanceTo(placement * nearest), 1e-12);
  const KORMathVector normal = placement * KORMathVector(2, -1, 2);
  EXPECT_LT(std::fabs(argument(4) * normal), 1e-12);
  EXPECT_LT(std::fabs(argument(7) * normal), 1e-12);
  EXPECT_LT(std::fabs(argument(4) * argument(7)), 1e-12);
  container->Release();
}

TEST(KORCSGExpressionTest, NavigationAndDatumOfNothing)
{
  KORCSGExpressionSolid legacy;
  legacy.builder.SetCsgIdentifier(legacy.primitive, "CUBE.1");
  KORINavigateProcedural_var navigation(static_cast<KORBaseUnknown*>(&legacy.node));
  ASSERT_TRUE(navigation);
  std::unique_ptr<KORListValKORUnicodeString> ids(navigation->GetIdentificators());
  EXPECT_EQ((*ids)[1].GetText(), "CUBE.1");
  EXPECT_EQ(navigation->GetChildren(), nullptr);

  // An element that does not convert itself pastes nothing and leaves the error on the solid.
  KORFormat::RegisterFormat("KORVA_SPEC");
  const int unknown = legacy.primitive + 100000;
  EXPECT_FALSE(legacy.node.CreateDatum(unknown, 0, nullptr));
  EXPECT_EQ(legacy.solid.GetError().GetText(), " : Olv topology corrupted ");
}
