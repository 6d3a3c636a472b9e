#include "KORCSGError.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolid.h"
#include "KORFeature.h"
#include "KORImplementationKORVA.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A primitive kind that makes nothing: the base alone.
class KORCSGPrimitiveBaseKind : public KORCSGPrimitive
{
public:
  using KORCSGPrimitive::KORCSGPrimitive;
  int Migre(int) override { return 0; }
  KORUnicodeString BuildEtiquette(int, int) override { return KORUnicodeString(""); }
};

struct KORCSGPrimitiveBaseSolid
{
  KORCSGPrimitiveBaseSolid()
    : box(builder.Box({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {4, 5, 6})), jsol(builder.Solid({box}, {{0, 1, 0}})),
      solid(KOROlvModel::Instance().GetBoundObject(jsol))
  {
  }
  KOROlvModelBuilder builder;
  int box;
  int jsol;
  KORCSGSolid solid;
};
} // namespace

TEST(KORCSGPrimitiveBaseTest, PositioningRelativeToTheParentIsComposedOnce)
{
  KORCSGPrimitiveBaseSolid legacy;
  const auto own = KOROlvModelBuilder::Similitude({1, 0, 2}, 0.8, 1.0, {1, -2, 5});
  const auto parent = KOROlvModelBuilder::Similitude({0, 3, 1}, -1.3, 2.0, {-4, 0, 1});
  legacy.builder.Position(legacy.box, own);
  legacy.builder.Element(legacy.box).blocks[34].assign(parent.begin(), parent.end());
  KORCSGPrimitiveBaseKind node(legacy.box, &legacy.solid);
  EXPECT_EQ(node.GetITra(), 1);
  EXPECT_EQ(node.GetITrap(), 1);
  KORMathTransformation parentInverse;
  ASSERT_TRUE(KORMathTransformation(parent.data()).Inverse(parentInverse));
  const KORMathTransformation relative(node.GetTraSurCrv());
  for (const KORMathPoint& p : {KORMathPoint(0, 0, 0), KORMathPoint(3, -1, 2)})
    EXPECT_LT((KORMathTransformation(own.data()) * (parentInverse * p)).DistanceTo(relative * p), 1e-12);

  // Without positioning nothing moves.
  KORCSGPrimitiveBaseSolid still;
  KORCSGPrimitiveBaseKind plain(still.box, &still.solid);
  EXPECT_EQ(plain.GetITra(), 0);
  EXPECT_EQ(plain.GetITrap(), 0);
  EXPECT_EQ(plain.GetTraValues(), nullptr);
}

TEST(KORCSGPrimitiveBaseTest, LegacyDataAndTreeAnswers)
{
  KORCSGPrimitiveBaseSolid legacy;
  KORCSGPrimitiveBaseKind node(legacy.box, &legacy.solid);
  double centre[3] = {};
  node.GetOlvPoint(1, centre);
  EXPECT_EQ(KORMathPoint(centre[0], centre[1], centre[2]).DistanceTo(KORMathPoint(1, 2, 3)), 0.0);
  const KORMathDirection second = node.GetOlvDirection(2);
  EXPECT_EQ(second.GetZ(), 1.0);
  EXPECT_EQ(node.GetOlvValue(3), 6.0);
  EXPECT_THROW(node.GetOlvValue(9), KORCSGError);
  legacy.builder.Element(legacy.box).blocks[64][0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(node.GetOlvValue(1), KORCSGError);

  EXPECT_EQ(node.Check(1), 0);
  EXPECT_EQ(node.FindByAddress(legacy.box), &node);
  EXPECT_EQ(node.FindByAddress(legacy.box + 1), nullptr);
  EXPECT_EQ(node.GetChildren(), nullptr);
  const KORRawCollint active = node.GetListFC();
  ASSERT_EQ(active.Size(), 1);
  EXPECT_EQ(active[1], legacy.box);

  legacy.builder.Element(legacy.box).blocks[73] = {1.0};
  KORCSGPrimitiveBaseKind inactive(legacy.box, &legacy.solid);
  EXPECT_EQ(inactive.GetListFC().Size(), 0);

  KORFeature* line = new KORFeature("Line2D", "line");
  EXPECT_EQ(node.AddSketchElement(KORISpecObject_var(line)), 1);
  line->Release();
  EXPECT_TRUE(node.GetSketchElement(1));
  EXPECT_FALSE(node.GetSketchElement(2));
  EXPECT_FALSE(node.GetSketchElement(0));
}
