#include "KORCSGPrimitiveFixture.h"
#include "KORCSGSphere.h"
#include "KORCSGTorus.h"
#include "KORCSGVase.h"
#include "KORI2DCurve.h"
#include "KORIRevol.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using KORRevolXyz = KOROlvModelBuilder::Xyz;

KORRevolXyz KORRevolXyzOf(const KORMathVector& iV) { return {iV.GetX(), iV.GetY(), iV.GetZ()}; }
KORMathPoint KORRevolPointOf(const KORRevolXyz& iP) { return KORMathPoint(iP[0], iP[1], iP[2]); }

// A primitive's node in a solid of its own, and where its positioning puts things.
struct KORRevolScene
{
  explicit KORRevolScene(const KOROlvModelBuilder::Transformation& iPlacement) : placement(iPlacement.data()) {}

  // The node of the element as the tree builder makes it, placed; null when refused.
  template <class Node>
  Node* Make(int iElement, const KOROlvModelBuilder::Transformation& iPlacement)
  {
    scene.builder.Position(iElement, iPlacement);
    KORCSGSolid& solid = scene.Solid({iElement});
    before = scene.Snapshot();
    auto* node = static_cast<Node*>(KORCSGPrimitive::CreatePrimitive(iElement, &solid));
    solid.AdoptNode(node);
    return node;
  }
  KORMathPoint Placed(const KORMathPoint& iPoint) const { return placement * iPoint; }
  KORMathVector Placed(const KORMathVector& iVector) const { return placement * iVector; }
  // The features of the part of a type, in the order made.
  std::vector<KORISpecObject*> Features(const char* iType) const
  {
    std::vector<KORISpecObject*> found;
    for (KORISpecObject* feature : scene.container->GetToolFeatures(scene.container->GetCurrentTool()))
      if (feature->GetType() == KORUnicodeString(iType))
        found.push_back(feature);
    return found;
  }

  KORCSGPrimitiveScene scene;
  KORMathTransformation placement;
  std::map<int, std::pair<std::pair<int, int>, KORCSGPrimitiveScene::Blocks>> before;
};

const KORMmSketch& KORRevolSketchOf(KORISpecObject* iFeature)
{
  return *static_cast<const KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(iFeature, 1)->GetImpl());
}

// The point of space of the sketch coordinates held by arguments iFirst and iFirst + 1 of an element.
KORMathPoint KORRevolAt(const KORMmSketch& iSketch, KORISpecObject* iElement, int iFirst)
{
  const double u = KORMmPartContainer::GetDoubleArgument(iElement, iFirst);
  const double v = KORMmPartContainer::GetDoubleArgument(iElement, iFirst + 1);
  return KORMathPoint(iSketch.GetOrigin()) + u * KORMathVector(iSketch.GetFirstDirection()) +
         v * KORMathVector(iSketch.GetSecondDirection());
}

KORMathPoint KORRevolUV(const KORMmSketch& iSketch, const double iUV[2])
{
  return KORMathPoint(iSketch.GetOrigin()) + iUV[0] * KORMathVector(iSketch.GetFirstDirection()) +
         iUV[1] * KORMathVector(iSketch.GetSecondDirection());
}

// The centre line of a sketch: its point and direction in space, and its end points when placed.
struct KORRevolAxis
{
  KORMathPoint through;
  KORMathVector along;
  bool hasEnds = false;
  KORMathPoint start, end;
};

KORRevolAxis KORRevolAxisOf(const KORMmSketch& iSketch, KORISpecObject* iLine)
{
  KORRevolAxis axis;
  EXPECT_EQ(KORUnicodeString("CenterLine2D"), iLine->GetType());
  axis.through = KORRevolAt(iSketch, iLine, 1);
  axis.along = KORMmPartContainer::GetDoubleArgument(iLine, 3) * KORMathVector(iSketch.GetFirstDirection()) +
               KORMmPartContainer::GetDoubleArgument(iLine, 4) * KORMathVector(iSketch.GetSecondDirection());
  KORI2DCurve_var ends(static_cast<KORBaseUnknown*>(iLine));
  double start[2], end[2];
  if (ends && ends->GetStartPoint(start) && ends->GetEndPoint(end))
  {
    axis.hasEnds = true;
    axis.start = KORRevolUV(iSketch, start);
    axis.end = KORRevolUV(iSketch, end);
  }
  return axis;
}

// The sine of the angle between two vectors.
double KORRevolSine(const KORMathVector& iA, const KORMathVector& iB) { return (iA ^ iB).Norm() / (iA.Norm() * iB.Norm()); }

const KOROlvModelBuilder::Transformation KORRevolTilted =
  KOROlvModelBuilder::Similitude({0.3, 1, -0.7}, 1.1, 2.5, {-4, 9, 2});
} // namespace

TEST(KORCSGRevolutionKindsTest, SphereIsTheHalfCircleOfEachRadiusAboutItsCentreLine)
{
  const KORRevolXyz centre{3, -5, 8};
  const double scale = 2.5, outer = 3.0;
  for (const double inner : {0.0, 1.2})
  {
    KORRevolScene sphere(KORRevolTilted);
    const int element = sphere.scene.builder.Primitive(5, {centre}, {}, {outer, inner});
    auto* node = sphere.Make<KORCSGSphere>(element, KORRevolTilted);
    ASSERT_EQ(1, node->Migre(1));
    const std::vector<KORISpecObject*> shafts = sphere.Features("Shaft");
    const std::vector<KORISpecObject*> grooves = sphere.Features("Groove");
    ASSERT_EQ(1u, shafts.size());
    ASSERT_EQ(inner > 0.0 ? 1u : 0u, grooves.size());
    // A full turn each.
    for (KORISpecObject* made : {shafts.front(), grooves.empty() ? nullptr : grooves.front()})
    {
      if (!made)
        continue;
      KORIRevol_var revolution(static_cast<KORBaseUnknown*>(made));
      EXPECT_EQ(0.0, revolution->GetStartAngle());
      EXPECT_EQ(360.0, revolution->GetEndAngle());
    }
    ASSERT_EQ(inner > 0.0 ? 2 : 1, node->GetNbSketchElements());

    const KORMathPoint c = sphere.Placed(KORRevolPointOf(centre));
    const KORMathVector up = sphere.Placed(KORMathVector(0, 0, 1));
    for (size_t k = 0; k < 1 + grooves.size(); ++k)
    {
      const double radius = scale * (k == 0 ? outer : inner);
      const KORMmSketch& sketch = KORRevolSketchOf(k == 0 ? shafts.front() : grooves.front());
      ASSERT_EQ(2, sketch.GetElementCount());
      // The centre line through the bottom, along the placed z.
      const KORRevolAxis axis = KORRevolAxisOf(sketch, sketch.GetElement(1));
      EXPECT_NEAR(0, axis.through.DistanceTo(c - (radius / up.Norm()) * up), 1e-9);
      EXPECT_NEAR(0, KORRevolSine(axis.along, up), 1e-12);
      EXPECT_GT(axis.along * up, 0.0);
      // The arc from the top through the side to the bottom, every point at the radius from the centre.
      KORISpecObject* arc = sketch.GetElement(2);
      ASSERT_EQ(KORUnicodeString("Arc2D"), arc->GetType());
      EXPECT_EQ(arc, node->GetSketchElement(static_cast<int>(k) + 1).GetPointer());
      EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(arc, 7));
      const KORMathPoint top = KORRevolAt(sketch, arc, 1), side = KORRevolAt(sketch, arc, 3),
                         bottom = KORRevolAt(sketch, arc, 5);
      for (const KORMathPoint& p : {top, side, bottom})
        EXPECT_NEAR(radius, p.DistanceTo(c), 1e-9);
      EXPECT_NEAR(0, top.DistanceTo(c + (radius / up.Norm()) * up), 1e-9);
      EXPECT_NEAR(0, (side - c) * up, 1e-9);
    }
  }
}

TEST(KORCSGRevolutionKindsTest, TorusTubeFollowsThePlacementAndItsRatio)
{
  const KORRevolXyz origin{2, -3, 5};
  const KORMathVector normal(1, 2, -2);
  const double distance = 4.0, tube = 1.5;
  struct Case
  {
    const char* name;
    KOROlvModelBuilder::Transformation placement;
    double ratio;
  };
  const Case cases[] = {{"turned", KOROlvModelBuilder::Similitude({1, -1, 0.4}, 0.8, 1.0, {7, 1, -3}), 1.0},
                        {"scaled", KOROlvModelBuilder::Similitude({0, 0, 1}, 0.0, 2.0, {0, 0, 0}), 2.0},
                        {"turned and scaled", KORRevolTilted, 2.5},
                        {"reflected", KOROlvModelBuilder::Similitude({2, 1, 1}, -0.6, -1.5, {1, 4, -2}), 1.5}};
  for (const Case& c : cases)
  {
    KORRevolScene torus(c.placement);
    const int element = torus.scene.builder.Primitive(11, {origin}, {KORRevolXyzOf(normal)}, {distance, tube});
    auto* node = torus.Make<KORCSGTorus>(element, c.placement);
    ASSERT_EQ(1, node->Migre(-1)) << c.name;
    ASSERT_EQ(1u, torus.Features("Groove").size()) << c.name;
    const KORMmSketch& sketch = KORRevolSketchOf(torus.Features("Groove").front());
    ASSERT_EQ(2, sketch.GetElementCount()) << c.name;

    const KORMathPoint o = torus.Placed(KORRevolPointOf(origin));
    const KORMathVector n = torus.Placed(normal);
    KORISpecObject* circle = sketch.GetElement(1);
    ASSERT_EQ(KORUnicodeString("Circle2D"), circle->GetType()) << c.name;
    const KORMathPoint tubeCentre = KORRevolAt(sketch, circle, 1);
    EXPECT_NEAR(c.ratio * tube, KORMmPartContainer::GetDoubleArgument(circle, 3), 1e-9) << c.name;
    EXPECT_NEAR(c.ratio * distance, tubeCentre.DistanceTo(o), 1e-9) << c.name;
    EXPECT_NEAR(0, (tubeCentre - o) * n, 1e-9) << c.name;

    // The axis from the centre to the point at the distance along the normal.
    const KORRevolAxis axis = KORRevolAxisOf(sketch, sketch.GetElement(2));
    ASSERT_TRUE(axis.hasEnds) << c.name;
    EXPECT_NEAR(0, axis.through.DistanceTo(o), 1e-9) << c.name;
    EXPECT_NEAR(0, axis.start.DistanceTo(o), 1e-9) << c.name;
    EXPECT_NEAR(0, axis.end.DistanceTo(o + (c.ratio * distance / n.Norm()) * n), 1e-9) << c.name;
    EXPECT_NEAR(0, KORRevolSine(axis.along, n), 1e-12) << c.name;
  }
}

TEST(KORCSGRevolutionKindsTest, BadSphereOrTorusMakesNoFeatureAndLeavesTheModel)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KOROlvModelBuilder::Transformation sheared = KOROlvModelBuilder::Identity();
  sheared[3] = 0.5;
  struct Case
  {
    int kind;
    std::vector<double> reals;
    KOROlvModelBuilder::Transformation placement;
  };
  const Case cases[] = {{5, {0.0, 0.0}, KORRevolTilted},   {5, {-2.0, 0.0}, KORRevolTilted},
                        {5, {nan, 0.0}, KORRevolTilted},   {5, {}, KORRevolTilted},
                        {11, {4.0, 4.5}, KORRevolTilted},  {11, {4.0, 0.0}, KORRevolTilted},
                        {11, {nan, 1.0}, KORRevolTilted},  {11, {4.0}, KORRevolTilted},
                        {11, {4.0, 1.0}, sheared}};
  for (const Case& c : cases)
  {
    KORRevolScene revolution(c.placement);
    const int element = revolution.scene.builder.Primitive(c.kind, {{1, 2, 3}}, {{0, 1, 1}}, c.reals);
    auto* node = revolution.Make<KORCSGRevol>(element, c.placement);
    EXPECT_EQ(0, node->Migre(1)) << c.kind;
    EXPECT_TRUE(revolution.Features("Shaft").empty()) << c.kind;
    EXPECT_TRUE(revolution.Features("Groove").empty()) << c.kind;
    EXPECT_EQ(revolution.before, revolution.scene.Snapshot()) << c.kind;
  }
}

namespace
{
// A vase's frame, tilted off every world axis and far from the origin: the axis through the origin
// along U, the profile on the plane of U and V (normal N, level N.x = -23).
const KORMathPoint KORVaseOrigin(12.5, -7, 30);
const KORMathVector KORVaseU(1. / 3, 2. / 3, 2. / 3);
const KORMathVector KORVaseV(2. / 3, 1. / 3, -2. / 3);
const KOROlvModelBuilder::Equation KORVasePlane{-2. / 3, 2. / 3, -1. / 3, -23.0};

// The point iA along the axis and iB off it.
KORMathPoint KORVaseAt(double iA, double iB) { return KORVaseOrigin + iA * KORVaseU + iB * KORVaseV; }

// Lines joining the points in turn.
std::vector<int> KORVasePolyline(KOROlvModelBuilder& ioBuilder, const std::vector<KORMathPoint>& iPoints)
{
  std::vector<int> lines;
  for (size_t i = 0; i + 1 < iPoints.size(); ++i)
  {
    KORMathVector along = iPoints[i + 1] - iPoints[i];
    const double length = along.Norm();
    along.Normalize();
    lines.push_back(ioBuilder.Line(KORRevolXyzOf(iPoints[i] - KORMathPoint()), KORRevolXyzOf(along), 0.0, length));
  }
  return lines;
}
} // namespace

TEST(KORCSGRevolutionKindsTest, VaseProfileIsClosedOntoItsAxis)
{
  struct Case
  {
    const char* name;
    std::vector<KORMathPoint> profile;
    int16_t domains;
    int closings;
    KORMathPoint axisStart, axisEnd;
  };
  const Case cases[] = {
    {"ends off the axis", {KORVaseAt(0, 2), KORVaseAt(2, 3), KORVaseAt(4, 2)}, 0, 2, KORVaseAt(0, 0), KORVaseAt(4, 0)},
    {"drawn the other way", {KORVaseAt(4, 2), KORVaseAt(2, 3), KORVaseAt(0, 2)}, 0, 2, KORVaseAt(0, 0), KORVaseAt(4, 0)},
    {"ends on the axis", {KORVaseAt(0, 0), KORVaseAt(2, 3), KORVaseAt(4, 0)}, 0, 0, KORVaseAt(0, 0), KORVaseAt(4, 0)},
    {"one end off", {KORVaseAt(-1, 0), KORVaseAt(2, 3), KORVaseAt(5, 1)}, 0, 1, KORVaseAt(-1, 0), KORVaseAt(5, 0)},
    {"closed", {KORVaseAt(0, 1), KORVaseAt(4, 1), KORVaseAt(2, 3), KORVaseAt(0, 1)}, 1, 0, KORVaseAt(0, 0),
     KORVaseAt(1, 0)}};
  for (const Case& c : cases)
  {
    KORRevolScene vase(KORRevolTilted);
    const std::vector<int> curves = KORVasePolyline(vase.scene.builder, c.profile);
    const int element = vase.scene.builder.Vase(curves, KORVasePlane, KORRevolXyzOf(KORVaseOrigin - KORMathPoint()),
                                                KORRevolXyzOf(KORVaseU), 0.3, 2.0, c.domains);
    auto* node = vase.Make<KORCSGVase>(element, KORRevolTilted);
    ASSERT_NE(nullptr, node) << c.name;
    ASSERT_EQ(1, node->Migre(1)) << c.name;
    ASSERT_EQ(1u, vase.Features("Shaft").size()) << c.name;
    // The legacy angles in degrees; the start is set turned back.
    KORIRevol_var revolution(node->GetResult());
    EXPECT_NEAR(-0.3 / KORDegreeToRadian, revolution->GetStartAngle(), 1e-9) << c.name;
    EXPECT_NEAR(2.0 / KORDegreeToRadian, revolution->GetEndAngle(), 1e-9) << c.name;

    const KORMmSketch& sketch = KORRevolSketchOf(node->GetResult());
    const int contour = static_cast<int>(curves.size());
    ASSERT_EQ(contour + c.closings + 1, sketch.GetElementCount()) << c.name;
    ASSERT_EQ(contour + c.closings, node->GetNbSketchElements()) << c.name;
    const KORMathVector axis = vase.Placed(KORVaseU);
    const KORMathPoint o = vase.Placed(KORVaseOrigin);
    // A closing segment runs from a free end square to the axis, onto it.
    for (int k = 1; k <= c.closings; ++k)
    {
      KORISpecObject* segment = sketch.GetElement(contour + k);
      ASSERT_EQ(KORUnicodeString("Line2D"), segment->GetType()) << c.name;
      const KORMathPoint from = KORRevolAt(sketch, segment, 1), to = KORRevolAt(sketch, segment, 3);
      EXPECT_NEAR(0, (to - from) * axis, 1e-9) << c.name;
      EXPECT_NEAR(0, ((to - o) ^ axis).Norm() / axis.Norm(), 1e-9) << c.name;
      const bool atAnEnd = from.DistanceTo(vase.Placed(c.profile.front())) < 1e-9 ||
                           from.DistanceTo(vase.Placed(c.profile.back())) < 1e-9;
      EXPECT_TRUE(atAnEnd) << c.name;
    }
    // The centre line joins the feet, along the axis whichever way the profile was drawn.
    const KORRevolAxis centre = KORRevolAxisOf(sketch, sketch.GetElement(sketch.GetElementCount()));
    ASSERT_TRUE(centre.hasEnds) << c.name;
    EXPECT_NEAR(0, centre.start.DistanceTo(vase.Placed(c.axisStart)), 1e-9) << c.name;
    EXPECT_NEAR(0, centre.end.DistanceTo(vase.Placed(c.axisEnd)), 1e-9) << c.name;
    EXPECT_NEAR(0, centre.through.DistanceTo(centre.start), 1e-9) << c.name;
    EXPECT_NEAR(0, KORRevolSine(centre.along, axis), 1e-9) << c.name;
    EXPECT_GT(centre.along * axis, 0.0) << c.name;
  }
}

TEST(KORCSGRevolutionKindsTest, DamagedVaseIsRefusedWithoutReadingPastItsData)
{
  // Each case damages the data of a sound open vase.
  using Damage = std::function<void(KOROlvElement&)>;
  std::vector<std::pair<std::string, Damage>> damages;
  // Every prefix of the profile (6 words), the angles (2) and the block whose 16th word holds the
  // domain word.
  for (const std::pair<int, int>& block : {std::pair{65, 6}, std::pair{67, 2}, std::pair{14, 16}})
    for (int length = 0, kind = block.first; length < block.second; ++length)
      damages.emplace_back("block " + std::to_string(kind) + " cut to " + std::to_string(length),
                           [kind, length](KOROlvElement& ioVase) {
                             ioVase.blocks[kind].resize(static_cast<size_t>(length));
                           });
  for (const double count : {-1.0, -2147483648.0, 3.0, 1e9, 2147483647.0})
    damages.emplace_back("count " + std::to_string(count),
                         [count](KOROlvElement& ioVase) { ioVase.blocks[65][0] = count; });
  damages.emplace_back("no curves", [](KOROlvElement& ioVase) {
    ioVase.parents.clear();
    ioVase.blocks[65][0] = 0.0;
  });
  damages.emplace_back("angle not finite",
                       [](KOROlvElement& ioVase) { ioVase.blocks[67][1] = std::numeric_limits<double>::infinity(); });

  for (const auto& [name, damage] : damages)
  {
    KORRevolScene vase(KORRevolTilted);
    const std::vector<int> curves =
      KORVasePolyline(vase.scene.builder, {KORVaseAt(0, 2), KORVaseAt(2, 3), KORVaseAt(4, 2)});
    const int element = vase.scene.builder.Vase(curves, KORVasePlane, KORRevolXyzOf(KORVaseOrigin - KORMathPoint()),
                                                KORRevolXyzOf(KORVaseU), 0.3, 2.0, 0);
    damage(vase.scene.builder.Element(element));
    vase.scene.builder.Position(element, KORRevolTilted);
    KORCSGSolid& solid = vase.scene.Solid({element});
    const auto before = vase.scene.Snapshot();
    KORCSGExpression* node = nullptr;
    try
    {
      node = KORCSGPrimitive::CreatePrimitive(element, &solid);
    }
    catch (const KORCSGError&)
    {
    }
    if (node)
    {
      solid.AdoptNode(node);
      EXPECT_EQ(0, node->Migre(1)) << name;
    }
    else
      EXPECT_NE(KORUnicodeString(""), solid.GetError()) << name;
    EXPECT_TRUE(vase.Features("Shaft").empty()) << name;
    EXPECT_EQ(before, vase.scene.Snapshot()) << name;
  }
}
