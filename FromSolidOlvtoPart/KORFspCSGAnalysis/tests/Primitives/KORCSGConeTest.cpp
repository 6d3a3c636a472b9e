#include "KORCSGCone.h"
#include "KORCSGPrimitiveFixture.h"
#include "KORIRevol.h"
#include "KORMathPlane.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// A legacy cone placed by a positioning, and its node in a solid of its own.
struct KORCSGConeScene
{
  KORCSGConeScene(double iBaseRadius, double iTopRadius, const KOROlvModelBuilder::Transformation& iPlacement)
    : placement(iPlacement.data())
  {
    element = scene.builder.Cone(bottom, top, iBaseRadius, iTopRadius);
    scene.builder.Position(element, iPlacement);
    KORCSGSolid& solid = scene.Solid({element});
    node = static_cast<KORCSGCone*>(KORCSGPrimitive::CreatePrimitive(element, &solid));
    solid.AdoptNode(node);
  }

  KORMathPoint Moved(const KOROlvModelBuilder::Xyz& iPoint) const
  {
    return placement * KORMathPoint(iPoint[0], iPoint[1], iPoint[2]);
  }
  // The sketch that the migrated feature was made on.
  const KORMmSketch& Sketch() const
  {
    return *static_cast<const KORMmSketch*>(
      KORMmPartContainer::GetFeatureArgument(node->GetResult(), 1)->GetImpl());
  }

  KORCSGPrimitiveScene scene;
  KORMathTransformation placement;
  const KOROlvModelBuilder::Xyz bottom{1, -2, 3};
  const KOROlvModelBuilder::Xyz top{2, 1, 7};
  int element = 0;
  KORCSGCone* node = nullptr;
};

KORMathPoint KORCSGConeSketchPoint(const KORMmSketch& iSketch, double iU, double iV)
{
  return KORMathPoint(iSketch.GetOrigin()) + iU * KORMathVector(iSketch.GetFirstDirection()) +
         iV * KORMathVector(iSketch.GetSecondDirection());
}

const KOROlvModelBuilder::Transformation KORCSGConePlacement =
  KOROlvModelBuilder::Similitude({0.3, 1, -0.7}, 1.1, 2.5, {-4, 9, 2});
} // namespace

TEST(KORCSGConeTest, ProfilesJoinTheCentresAndRimsOfThePlacedCone)
{
  struct Case
  {
    double base, top;
  };
  for (const Case c : {Case{2.0, 1.0}, Case{2.0, 0.0}, Case{0.0, 1.5}})
  {
    KORCSGConeScene cone(c.base, c.top, KORCSGConePlacement);
    ASSERT_EQ(1, cone.node->Migre(1));
    KORISpecObject_var shaft = cone.node->GetResult();
    ASSERT_EQ(KORUnicodeString("Shaft"), shaft->GetType());
    KORIRevol_var revolution(shaft);
    EXPECT_EQ(0.0, revolution->GetStartAngle());
    EXPECT_EQ(360.0, revolution->GetEndAngle());
    EXPECT_EQ(1, cone.scene.solid->GetMigratedNb());

    // The profile runs from the centre with a rim, out to the rim(s), to the apex or other centre.
    const double scale = 2.5;
    const KORMathPoint b = cone.Moved(cone.bottom), t = cone.Moved(cone.top);
    const bool apexAtBase = c.base == 0.0;
    const KORMathPoint from = apexAtBase ? t : b, to = apexAtBase ? b : t;
    const double fromRadius = apexAtBase ? c.top : c.base;
    const int lines = c.base > 0.0 && c.top > 0.0 ? 3 : 2;
    const KORMmSketch& sketch = cone.Sketch();
    ASSERT_EQ(lines + 1, sketch.GetElementCount());
    ASSERT_EQ(lines, cone.node->GetNbSketchElements());
    std::vector<KORMathPoint> vertices;
    for (int i = 1; i <= lines; ++i)
    {
      KORISpecObject* line = sketch.GetElement(i);
      ASSERT_EQ(KORUnicodeString("Line2D"), line->GetType());
      EXPECT_EQ(line, cone.node->GetSketchElement(i).GetPointer());
      const KORMathPoint start = KORCSGConeSketchPoint(sketch, KORMmPartContainer::GetDoubleArgument(line, 1),
                                                       KORMmPartContainer::GetDoubleArgument(line, 2));
      if (i > 1)
        EXPECT_NEAR(0, start.DistanceTo(vertices.back()), 1e-9);
      else
        vertices.push_back(start);
      vertices.push_back(KORCSGConeSketchPoint(sketch, KORMmPartContainer::GetDoubleArgument(line, 3),
                                               KORMmPartContainer::GetDoubleArgument(line, 4)));
    }
    const KORMathVector axis = t - b;
    const KORMathVector rim = vertices[1] - vertices[0];
    EXPECT_NEAR(0, vertices[0].DistanceTo(from), 1e-9);
    EXPECT_NEAR(scale * fromRadius, rim.Norm(), 1e-9);
    EXPECT_NEAR(0, rim * axis, 1e-9);
    if (lines == 3)
    {
      EXPECT_NEAR(0, vertices[2].DistanceTo(to + (c.top / c.base) * rim), 1e-9);
    }
    EXPECT_NEAR(0, vertices.back().DistanceTo(to), 1e-9);

    // The axis of the revolution: through the top along the cone's axis, in the sketch.
    KORISpecObject* centre = sketch.GetElement(lines + 1);
    ASSERT_EQ(KORUnicodeString("CenterLine2D"), centre->GetType());
    auto argument = [&](int iIndex) { return KORMmPartContainer::GetDoubleArgument(centre, iIndex); };
    const KORMathPoint through = KORCSGConeSketchPoint(sketch, argument(1), argument(2));
    const KORMathVector along = argument(3) * KORMathVector(sketch.GetFirstDirection()) +
                                argument(4) * KORMathVector(sketch.GetSecondDirection());
    EXPECT_NEAR(0, through.DistanceTo(to), 1e-9);
    EXPECT_NEAR(0, (along ^ axis).Norm() / (along.Norm() * axis.Norm()), 1e-12);
    EXPECT_GT(along * (from - to), 0.0);
  }
}

TEST(KORCSGConeTest, PolarityAndReflectionDecideTheFeatureAndItsAngles)
{
  // Removed material: a groove. A reflection turns the revolution round: the angles come out
  // exchanged and negated before the start is set negated, so 360 and 0.
  KORCSGConeScene groove(2.0, 1.0, KOROlvModelBuilder::Similitude({1, 2, 3}, 0.4, -1.5, {3, 0, -1}));
  ASSERT_EQ(1, groove.node->Migre(-1));
  ASSERT_EQ(KORUnicodeString("Groove"), groove.node->GetResult()->GetType());
  KORIRevol_var revolution(groove.node->GetResult());
  EXPECT_EQ(360.0, revolution->GetStartAngle());
  EXPECT_EQ(0.0, revolution->GetEndAngle());

  // Labels need the feature; the caps and the slant face are told apart.
  KORCSGConeScene labelled(2.0, 1.0, KORCSGConePlacement);
  KORCSGExpectImpossible([&] { labelled.node->BuildEtiquette(10, 1); });
  ASSERT_EQ(1, labelled.node->Migre(1));
  const KORUnicodeString bottom = labelled.node->BuildEtiquette(10, 1);
  const KORUnicodeString top = labelled.node->BuildEtiquette(10, 2);
  const KORUnicodeString side = labelled.node->BuildEtiquette(5, 1);
  EXPECT_NE(KORUnicodeString(""), bottom);
  EXPECT_NE(bottom, top);
  EXPECT_NE(top, side);
  EXPECT_NE(bottom, side);

  // Any other polarity makes nothing; the migration still counts.
  KORCSGConeScene none(2.0, 1.0, KORCSGConePlacement);
  KORMmPartContainer& part = *none.scene.container;
  const size_t features = part.GetToolFeatures(part.GetCurrentTool()).size();
  EXPECT_EQ(0, none.node->Migre(0));
  EXPECT_EQ(nullptr, none.node->GetResult().GetPointer());
  EXPECT_EQ(1, none.scene.solid->GetMigratedNb());
  // Only the profile's sketch was made.
  EXPECT_EQ(features + 1, part.GetToolFeatures(part.GetCurrentTool()).size());
}

TEST(KORCSGConeTest, BadConeDataMakesNoFeatureAndLeavesTheModel)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    double base, top;
    KOROlvModelBuilder::Xyz topCentre;
    bool shortData;
  };
  const Case cases[] = {{nan, 1.0, {2, 1, 7}, false}, {2.0, 1.0, {2, nan, 7}, false}, {0.0, 0.0, {2, 1, 7}, false},
                        {-1.0, 1.0, {2, 1, 7}, false}, {2.0, 1.0, {1, -2, 3}, false}, {2.0, 1.0, {2, 1, 7}, true}};
  for (const Case& c : cases)
  {
    KORCSGPrimitiveScene scene;
    const int element = c.shortData ? scene.builder.Primitive(9, {{1, -2, 3}, c.topCentre}, {}, {c.base})
                                    : scene.builder.Cone({1, -2, 3}, c.topCentre, c.base, c.top);
    KORCSGSolid& solid = scene.Solid({element});
    auto* node = static_cast<KORCSGCone*>(KORCSGPrimitive::CreatePrimitive(element, &solid));
    solid.AdoptNode(node);
    const auto before = scene.Snapshot();
    const size_t features = scene.container->GetToolFeatures(scene.container->GetCurrentTool()).size();
    EXPECT_EQ(0, node->Migre(1));
    EXPECT_EQ(nullptr, node->GetResult().GetPointer());
    EXPECT_EQ(before, scene.Snapshot());
    // No shaft, whatever sketch was begun.
    for (KORISpecObject* feature : scene.container->GetToolFeatures(scene.container->GetCurrentTool()))
      EXPECT_NE(KORUnicodeString("Shaft"), feature->GetType());
    EXPECT_LE(features, scene.container->GetToolFeatures(scene.container->GetCurrentTool()).size());
  }
}
