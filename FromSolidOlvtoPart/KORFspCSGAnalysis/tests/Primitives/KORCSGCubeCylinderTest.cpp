#include "KORCSGCube.h"
#include "KORCSGCylinderP.h"
#include "KORCSGPrimitiveFixture.h"
#include "KORMathLine.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using KORCSGXyz = KOROlvModelBuilder::Xyz;

// A node of a legacy primitive made by the factory in a solid of its own.
template <class Node>
struct KORCSGExtrudedScene
{
  explicit KORCSGExtrudedScene(const std::function<int(KOROlvModelBuilder&)>& iMake,
                               const KOROlvModelBuilder::Transformation& iPlacement)
    : placement(iPlacement.data())
  {
    element = iMake(scene.builder);
    scene.builder.Position(element, iPlacement);
    KORCSGSolid& solid = scene.Solid({element});
    node = static_cast<Node*>(KORCSGPrimitive::CreatePrimitive(element, &solid));
    solid.AdoptNode(node);
  }

  KORMathPoint Moved(const KORMathPoint& iPoint) const { return placement * iPoint; }
  KORMathVector Moved(const KORMathVector& iVector) const { return placement * iVector; }
  const KORMmSketch& SketchOf(KORISpecObject* iFeature) const
  {
    return *static_cast<const KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(iFeature, 1)->GetImpl());
  }
  // A feature's lengths and its direction.
  static void ExpectPrism(KORISpecObject* iFeature, const char* iType, double iLength, const KORMathVector& iDirection)
  {
    ASSERT_EQ(KORUnicodeString(iType), iFeature->GetType());
    EXPECT_NEAR(iLength, KORMmPartContainer::GetDoubleArgument(iFeature, 2), 1e-9);
    EXPECT_EQ(0.0, KORMmPartContainer::GetDoubleArgument(iFeature, 3));
    const KORMathVector direction(KORMmPartContainer::GetDoubleArgument(iFeature, 4),
                                  KORMmPartContainer::GetDoubleArgument(iFeature, 5),
                                  KORMmPartContainer::GetDoubleArgument(iFeature, 6));
    KORMathVector unit = iDirection;
    unit.Normalize();
    EXPECT_NEAR(0, (direction - unit).Norm(), 1e-12);
  }

  KORCSGPrimitiveScene scene;
  KORMathTransformation placement;
  int element = 0;
  Node* node = nullptr;
};

// Placements: none, and a turn about a tilted axis, scaled and off the origin.
const KOROlvModelBuilder::Transformation KORCSGExtrudedPlacements[] = {
  KOROlvModelBuilder::Identity(), KOROlvModelBuilder::Similitude({2, -1, 1}, 2.2, 1.75, {-6, 4, 9})};
const double KORCSGExtrudedScales[] = {1.0, 1.75};

// A box frame tilted off the world axes.
const KORMathTransformation KORCSGBoxFrame(0.6, KORMathLine(KORMathPoint(0, 0, 0), KORMathVector(1, 2, 2)));
} // namespace

TEST(KORCSGCubeCylinderTest, BoxSketchJoinsTheFaceCornersAndPadsItsLength)
{
  const KORMathPoint c(3, -1, 5);
  const KORMathVector d[3] = {KORCSGBoxFrame * KORMathVector(1, 0, 0), KORCSGBoxFrame * KORMathVector(0, 1, 0),
                              KORCSGBoxFrame * KORMathVector(0, 0, 1)};
  const double l[3] = {4, 6, 2.5};
  auto xyz = [](const KORMathVector& iV) { return KORCSGXyz{iV.GetX(), iV.GetY(), iV.GetZ()}; };
  for (int p = 0; p < 2; ++p)
  {
    KORCSGExtrudedScene<KORCSGCube> box(
      [&](KOROlvModelBuilder& iBuilder) {
        return iBuilder.Box({c.GetX(), c.GetY(), c.GetZ()}, xyz(d[0]), xyz(d[1]), xyz(d[2]), {l[0], l[1], l[2]});
      },
      KORCSGExtrudedPlacements[p]);
    ASSERT_TRUE(box.node->IsAKindOf("KORCSGCube"));
    EXPECT_EQ(0, box.node->SeveralSketchNeeded());
    ASSERT_EQ(1, box.node->Migre(1));
    KORISpecObject_var pad = box.node->GetResult();
    box.ExpectPrism(pad, "Pad", KORCSGExtrudedScales[p] * l[0], box.Moved(d[0]));
    // Corner k = 4 i1 + 2 i2 + i3 at C + (s1 L1 D1 + s2 L2 D2 + s3 L3 D3) / 2; the sketch holds the face
    // at -L1/2 along D1: lines 0-1, 1-3, 3-2, 2-0.
    auto corner = [&](int iK) {
      KORMathPoint at = c;
      for (int a = 0; a < 3; ++a)
        at = at + (0.5 * ((iK >> (2 - a)) & 1 ? 1.0 : -1.0) * l[a]) * d[a];
      return box.Moved(at);
    };
    const KORMmSketch& sketch = box.SketchOf(pad);
    ASSERT_EQ(4, sketch.GetElementCount());
    const int sides[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    for (int i = 0; i < 4; ++i)
    {
      KORISpecObject* line = sketch.GetElement(i + 1);
      EXPECT_EQ(line, box.node->GetSketchElement(i + 1).GetPointer());
      for (int end = 0; end < 2; ++end)
      {
        double expected[2];
        KORCSGSketchCoordinates(sketch, corner(sides[i][end]), expected);
        EXPECT_NEAR(expected[0], KORMmPartContainer::GetDoubleArgument(line, 1 + 2 * end), 1e-9) << p << i;
        EXPECT_NEAR(expected[1], KORMmPartContainer::GetDoubleArgument(line, 2 + 2 * end), 1e-9) << p << i;
      }
    }
    // The face labels of the pad are told apart.
    EXPECT_NE(box.node->BuildEtiquette(10, 1), box.node->BuildEtiquette(10, 4));
    EXPECT_NE(box.node->BuildEtiquette(5, 2), box.node->BuildEtiquette(5, 3));
  }
}

TEST(KORCSGCubeCylinderTest, BoxWallsPadTheOuterBoxAndPocketTheInnerOne)
{
  for (const double thickness : {2.0, -2.0})
  {
    KORCSGExtrudedScene<KORCSGCube> box(
      [&](KOROlvModelBuilder& iBuilder) {
        return iBuilder.Primitive(3, {{1, 2, 3}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {10, 8, 6, thickness});
      },
      KORCSGExtrudedPlacements[1]);
    EXPECT_EQ(1, box.node->SeveralSketchNeeded());
    ASSERT_EQ(1, box.node->Migre(1));
    ASSERT_EQ(2, box.node->GetNbResult());
    // The walls grow the box outwards (thickness 2) or inwards (-2), on both sides of each edge.
    const double scale = KORCSGExtrudedScales[1];
    const double outer = thickness > 0 ? 4.0 : 0.0, inner = thickness > 0 ? 0.0 : -4.0;
    const KORMathVector along = box.Moved(KORMathVector(1, 0, 0));
    box.ExpectPrism(box.node->GetResult(1), "Pad", scale * (10 + outer), along);
    box.ExpectPrism(box.node->GetResult(2), "Pocket", scale * (10 + inner), along);
    const double grown[2] = {outer, inner};
    for (int feature = 0; feature < 2; ++feature)
    {
      const KORMmSketch& sketch = box.SketchOf(box.node->GetResult(feature + 1));
      auto length = [&](int iLine) {
        KORISpecObject* line = sketch.GetElement(iLine);
        auto argument = [&](int iIndex) { return KORMmPartContainer::GetDoubleArgument(line, iIndex); };
        return std::hypot(argument(3) - argument(1), argument(4) - argument(2));
      };
      // Lines 0-1 and 1-3 run along D3 and D2.
      EXPECT_NEAR(scale * (6 + grown[feature]), length(1), 1e-9);
      EXPECT_NEAR(scale * (8 + grown[feature]), length(2), 1e-9);
    }
  }
}

TEST(KORCSGCubeCylinderTest, CylinderSketchIsItsCirclesAboutTheBottomPaddedToTheTop)
{
  const KORMathPoint bottom(2, -3, 1), top(5, 1, 13);
  for (int p = 0; p < 2; ++p)
    for (const double innerRadius : {0.0, 1.5})
    {
      KORCSGExtrudedScene<KORCSGCylinderP> cylinder(
        [&](KOROlvModelBuilder& iBuilder) {
          return iBuilder.Primitive(7, {{2, -3, 1}, {5, 1, 13}}, {}, {2.5, innerRadius});
        },
        KORCSGExtrudedPlacements[p]);
      ASSERT_TRUE(cylinder.node->IsAKindOf("KORCSGCylinderP"));
      ASSERT_EQ(1, cylinder.node->Migre(-1));
      const double scale = KORCSGExtrudedScales[p];
      KORMathVector axis = cylinder.Moved(top - bottom);
      axis.Normalize();
      KORISpecObject_var pocket = cylinder.node->GetResult();
      cylinder.ExpectPrism(pocket, "Pocket", scale * (top - bottom).Norm(), axis);
      const KORMmSketch& sketch = cylinder.SketchOf(pocket);
      const KORMathVector normal =
        KORMathVector(sketch.GetFirstDirection()) ^ KORMathVector(sketch.GetSecondDirection());
      EXPECT_NEAR(0, (normal ^ axis).Norm(), 1e-12);
      double centre[2];
      KORCSGSketchCoordinates(sketch, cylinder.Moved(bottom), centre);
      const std::vector<double> radii = innerRadius > 0 ? std::vector<double>{2.5, 1.5} : std::vector<double>{2.5};
      ASSERT_EQ(static_cast<int>(radii.size()), sketch.GetElementCount());
      for (size_t i = 0; i < radii.size(); ++i)
      {
        KORISpecObject* circle = sketch.GetElement(static_cast<int>(i + 1));
        ASSERT_EQ(KORUnicodeString("Circle2D"), circle->GetType());
        EXPECT_NEAR(centre[0], KORMmPartContainer::GetDoubleArgument(circle, 1), 1e-9);
        EXPECT_NEAR(centre[1], KORMmPartContainer::GetDoubleArgument(circle, 2), 1e-9);
        EXPECT_NEAR(scale * radii[i], KORMmPartContainer::GetDoubleArgument(circle, 3), 1e-9);
      }
    }
}

TEST(KORCSGCubeCylinderTest, BadDataOrPlacementsAreRefusedAndLeaveTheModel)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Shearing placement: a box or cylinder would not stay one.
  KOROlvModelBuilder::Transformation shear = KOROlvModelBuilder::Identity();
  shear[3] = 0.5;
  struct Case
  {
    int kind;
    std::vector<KORCSGXyz> points;
    std::vector<KORCSGXyz> vectors;
    std::vector<double> reals;
    KOROlvModelBuilder::Transformation placement;
  };
  const std::vector<KORCSGXyz> axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const KOROlvModelBuilder::Transformation identity = KOROlvModelBuilder::Identity();
  const Case cases[] = {
    {3, {{0, 0, 0}}, axes, {1, 2, nan, 0}, identity},       {3, {{0, 0, 0}}, axes, {1, 2, 3}, identity},
    {3, {{0, 0, 0}}, axes, {1, 2, 0, 0}, identity},         {3, {{0, 0, 0}}, axes, {4, 4, 4, -2}, identity},
    {3, {{0, nan, 0}}, axes, {1, 2, 3, 0}, identity},       {3, {{0, 0, 0}}, axes, {1, 2, 3, 0}, shear},
    {7, {{0, 0, 0}, {0, 0, nan}}, {}, {1, 0}, identity},    {7, {{0, 0, 0}}, {}, {1, 0}, identity},
    {7, {{0, 0, 0}, {0, 0, 5}}, {}, {-1, 0}, identity},     {7, {{1, 1, 1}, {1, 1, 1}}, {}, {1, 0}, identity},
    {7, {{0, 0, 0}, {0, 0, 5}}, {}, {1}, identity},         {7, {{0, 0, 0}, {0, 0, 5}}, {}, {1, 0}, shear}};
  int refused = 0;
  for (const Case& c : cases)
  {
    KORCSGPrimitiveScene scene;
    const int element = scene.builder.Primitive(c.kind, c.points, c.vectors, c.reals);
    scene.builder.Position(element, c.placement);
    KORCSGSolid& solid = scene.Solid({element});
    const auto before = scene.Snapshot();
    try
    {
      KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(element, &solid);
      solid.AdoptNode(node);
      EXPECT_THROW(node->Migre(1), KORCSGError) << refused;
    }
    catch (const KORCSGError&)
    {
    }
    EXPECT_EQ(before, scene.Snapshot()) << refused;
    ++refused;
  }
}
