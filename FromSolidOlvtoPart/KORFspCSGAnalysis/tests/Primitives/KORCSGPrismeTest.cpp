#include "KORCSGError.h"
#include "KORCSGExtrusion.h"
#include "KORCSGPrimitiveFixture.h"
#include "KORCSGPrisme.h"
#include "KORCSGSolid.h"
#include "KORImplementationKORVA.h"
#include "KORIPrism.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORISketchFactory.h"
#include "KORIQEFFactory.h"
#include "KORIQEFPlane.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORMmPartContainer.h"
#include "KORMmSketch.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReportTally.h"
#include "KORFormat.h"
#include "KORListPtrKORFormat.h"
#include "KORReportServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using KORPrismeXyz = KOROlvModelBuilder::Xyz;

KORPrismeXyz KORPrismeXyzOf(const KORMathVector& iV) { return {iV.GetX(), iV.GetY(), iV.GetZ()}; }

// A profile frame tilted off every world axis, far from the origin: origin, two unit directions and
// their normal (-2/3, 2/3, -1/3); the profile plane is n.x = -23.
const KORMathPoint KORPrismeOrigin(12.5, -7, 30);
const KORMathVector KORPrismeU(1. / 3, 2. / 3, 2. / 3);
const KORMathVector KORPrismeV(2. / 3, 1. / 3, -2. / 3);
const KORMathVector KORPrismeN(-2. / 3, 2. / 3, -1. / 3);
constexpr double KORPrismeLevel = -23.0;

KORMathPoint KORPrismeAt(double iA, double iB) { return KORPrismeOrigin + iA * KORPrismeU + iB * KORPrismeV; }

// A plane parallel to the profile, iHeight along its normal.
KOROlvModelBuilder::Equation KORPrismeParallel(double iHeight)
{
  return {KORPrismeN.GetX(), KORPrismeN.GetY(), KORPrismeN.GetZ(), KORPrismeLevel + iHeight};
}

// The legacy model, the part and the solid that converts a prism into it.
struct KORPrismeScene
{
  KOROlvModelBuilder model;
  KORMmPartContainer* part = new KORMmPartContainer;
  std::unique_ptr<KORCSGSolid> solid;

  KORPrismeScene();
  ~KORPrismeScene();
  KORPrismeScene(const KORPrismeScene&) = delete;
  KORPrismeScene& operator=(const KORPrismeScene&) = delete;

  int Line(const KORMathPoint& iFrom, const KORMathPoint& iTo)
  {
    KORMathVector along = iTo - iFrom;
    const double length = along.Norm();
    along.Normalize();
    return model.Line({iFrom.GetX(), iFrom.GetY(), iFrom.GetZ()}, KORPrismeXyzOf(along), 0.0, length);
  }
  // The rectangle of sides iA, iB about frame point (iC1, iC2): corners 0, 1, 3, 2 joined by lines 0-1,
  // 1-3, 3-2, 2-0.
  std::vector<int> Rectangle(double iC1, double iC2, double iA, double iB, std::vector<KORMathPoint>& oCorners)
  {
    oCorners.clear();
    for (int i = 0; i < 4; ++i)
      oCorners.push_back(KORPrismeAt(iC1 + (i & 1 ? 0.5 : -0.5) * iA, iC2 + (i & 2 ? 0.5 : -0.5) * iB));
    return {Line(oCorners[0], oCorners[1]), Line(oCorners[1], oCorners[3]), Line(oCorners[3], oCorners[2]),
            Line(oCorners[2], oCorners[0])};
  }
  int Circle(double iC1, double iC2, double iRadius)
  {
    const KORPrismeXyz origin{KORPrismeOrigin.GetX(), KORPrismeOrigin.GetY(), KORPrismeOrigin.GetZ()};
    return model.Conic(20, origin, KORPrismeXyzOf(KORPrismeU), KORPrismeXyzOf(KORPrismeV), 0.0, iRadius, iC1, iC2,
                       0.0, 0.0, 2.0 * std::acos(-1.0));
  }
  // The legacy solid of the prism alone, converted into the part.
  void MakeSolid(int iPrism);
  // The node of a primitive as the primitive creation makes it, owned by the solid.
  KORCSGExpression* Primitive(int iPrimitive);
  KORCSGPrisme* Node(int iPrism);
  // Every feature of the part of a type.
  std::vector<KORISpecObject*> Features(const char* iType) const;
};

// The legacy model's elements of a model, as comparable values.
std::map<int, std::string> KORPrismeSnapshot(int iModel);
} // namespace

namespace
{
KORPrismeScene::KORPrismeScene() = default;

KORPrismeScene::~KORPrismeScene()
{
  solid.reset();
  part->Release();
}

void KORPrismeScene::MakeSolid(int iPrism)
{
  const int element = model.Solid({iPrism}, {{0, 1, 0}});
  solid = std::make_unique<KORCSGSolid>(static_cast<KORBaseUnknown*>(KOROlvModel::Instance().GetBoundObject(element)));
  KORBaseUnknown* container = part;
  solid->SetPrtContainer(KORIPrtContainer_var(container));
  solid->SetPrtFactory(KORIPrtFactory_var(container));
  solid->SetWF3DFactory(KORIQEFFactory_var(container));
  solid->SetSketchFactory(KORISketchFactory_var(container));
  solid->SetGeoFactory(part->GetGeometricContainer());
}

KORCSGExpression* KORPrismeScene::Primitive(int iPrimitive)
{
  if (!solid)
    MakeSolid(iPrimitive);
  KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(iPrimitive, solid.get());
  solid->AdoptNode(node);
  return node;
}

KORCSGPrisme* KORPrismeScene::Node(int iPrism) { return dynamic_cast<KORCSGPrisme*>(Primitive(iPrism)); }

std::vector<KORISpecObject*> KORPrismeScene::Features(const char* iType) const
{
  return KORCSGFeaturesOfType(*part, iType);
}

std::map<int, std::string> KORPrismeSnapshot(int iModel)
{
  std::map<int, std::string> snapshot;
  KOROlvModel& legacy = KOROlvModel::Instance();
  for (int number : legacy.GetElements(iModel))
  {
    const KOROlvElement& element = *legacy.FindElement(number);
    std::string text = std::to_string(element.type) + "/" + std::to_string(element.subtype) + ":";
    for (int parent : element.parents)
      text += std::to_string(parent) + ",";
    for (const auto& [kind, values] : element.blocks)
    {
      text += "|" + std::to_string(kind) + ":";
      for (double value : values)
        text += std::to_string(value) + ",";
    }
    snapshot[number] = text;
  }
  return snapshot;
}

// The 3D point of 2D coordinates of a sketch.
KORMathPoint KORPrismeSketchPoint(const KORMmSketch& iSketch, double iU, double iV)
{
  const double* o = iSketch.GetOrigin();
  const double* h = iSketch.GetFirstDirection();
  const double* v = iSketch.GetSecondDirection();
  return KORMathPoint(o[0] + iU * h[0] + iV * v[0], o[1] + iU * h[1] + iV * v[1], o[2] + iU * h[2] + iV * v[2]);
}

void KORPrismeExpectPoint(const KORMathPoint& iExpected, const KORMathPoint& iActual, const std::string& iWhat)
{
  EXPECT_LT((iActual - iExpected).Norm(), 1e-9) << iWhat << ": (" << iActual.GetX() << ", " << iActual.GetY()
                                               << ", " << iActual.GetZ() << ") expected (" << iExpected.GetX()
                                               << ", " << iExpected.GetY() << ", " << iExpected.GetZ() << ")";
}

KORMmSketch* KORPrismeSketchOf(KORISpecObject* iFeature)
{
  return dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(iFeature, 1));
}

struct KORPrismePlacement
{
  const char* name;
  KOROlvModelBuilder::Transformation positioning;
  bool moves;
};

std::vector<KORPrismePlacement> KORPrismePlacements()
{
  return {{"identity", KOROlvModelBuilder::Identity(), false},
          {"turned and moved", KOROlvModelBuilder::Similitude({1, -2, 0.5}, 0.7, 1.0, {3, -4, 11}), true},
          {"turned, moved and scaled", KOROlvModelBuilder::Similitude({-0.3, 1, 2}, 2.1, 2.0, {-5, 8, 1}), true}};
}
} // namespace

// A rectangle profile between two limiting planes parallel to it, extruded along a direction oblique
// to it: the sketch holds the rectangle's sides and the pad or pocket spans the planes along the
// direction, in every placement of the prism.
TEST(CSGPrisme, RectangleBetweenParallelPlanesGivesItsSketchAndLengths)
{
  const KORMathVector obliqueRaw = KORPrismeN + 0.3 * KORPrismeU - 0.2 * KORPrismeV;
  KORMathVector oblique = obliqueRaw;
  oblique.Normalize();
  const double cosine = KORPrismeN * oblique;
  const double above = 5.0, below = 1.5;
  for (const KORPrismePlacement& placement : KORPrismePlacements())
    for (int polarity : {1, -1})
    {
      SCOPED_TRACE(std::string(placement.name) + (polarity == 1 ? " pad" : " pocket"));
      KORPrismeScene scene;
      std::vector<KORMathPoint> corners;
      const std::vector<int> sides = scene.Rectangle(1.0, 0.5, 6.0, 4.0, corners);
      const int prism = scene.model.Prism(sides, {4}, KORPrismeParallel(0.0), KORPrismeXyzOf(obliqueRaw),
                                          KORPrismeParallel(above), KORPrismeParallel(-below));
      if (placement.moves)
        scene.model.Position(prism, placement.positioning);
      const KORMathTransformation move(placement.positioning.data());
      double scale = 1.0;
      if (placement.moves)
      {
        ASSERT_TRUE(move.IsSimilitude(scale));
      }

      KORCSGPrisme* node = scene.Node(prism);
      EXPECT_EQ(1, node->IsOffset());
      ASSERT_EQ(1, node->Migre(polarity));

      const std::vector<KORISpecObject*> made = scene.Features(polarity == 1 ? "Pad" : "Pocket");
      ASSERT_EQ(1u, made.size());
      EXPECT_EQ(1u, scene.Features("ProfileMark").size());
      EXPECT_EQ(1, scene.solid->GetMigratedNb());
      EXPECT_EQ(made[0], node->GetResult().GetPointer());
      EXPECT_NEAR(scale * above / cosine, KORMmPartContainer::GetDoubleArgument(made[0], 2), 1e-9);
      EXPECT_NEAR(scale * below / cosine, KORMmPartContainer::GetDoubleArgument(made[0], 3), 1e-9);
      KORMathVector direction = move * oblique;
      direction.Normalize();
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(KORPrismeXyzOf(direction)[k], KORMmPartContainer::GetDoubleArgument(made[0], 4 + k), 1e-12);

      const KORMmSketch* sketch = KORPrismeSketchOf(made[0]);
      ASSERT_NE(nullptr, sketch);
      ASSERT_EQ(4, sketch->GetElementCount());
      const int joins[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
      for (int k = 0; k < 4; ++k)
      {
        KORISpecObject* line = sketch->GetElement(k + 1);
        ASSERT_EQ(4, KORMmPartContainer::GetArgumentCount(line));
        const auto arg = [line](int i) { return KORMmPartContainer::GetDoubleArgument(line, i); };
        KORPrismeExpectPoint(move * corners[joins[k][0]], KORPrismeSketchPoint(*sketch, arg(1), arg(2)),
                             "start of side " + std::to_string(k));
        KORPrismeExpectPoint(move * corners[joins[k][1]], KORPrismeSketchPoint(*sketch, arg(3), arg(4)),
                             "end of side " + std::to_string(k));
      }
    }
}

// A circle alone, and a rectangle with a circular hole (two domains of 4 and 1 curves): every point the
// sketch gives of the circle lies on it, and the lateral faces map to their domains.
TEST(CSGPrisme, CircleAndHoledProfilesGiveTheirDomains)
{
  const KOROlvModelBuilder::Transformation positioning =
    KOROlvModelBuilder::Similitude({0.4, 1, -0.7}, -1.2, 1.0, {7, 2, -9});
  const KORMathTransformation move(positioning.data());
  const double radius = 1.25;
  const KORMathPoint centre = move * KORPrismeAt(2.0, -0.5);
  for (bool holed : {false, true})
  {
    SCOPED_TRACE(holed ? "holed rectangle" : "circle");
    KORPrismeScene scene;
    std::vector<KORMathPoint> corners;
    std::vector<int> curves = holed ? scene.Rectangle(1.0, 0.5, 6.0, 4.0, corners) : std::vector<int>{};
    curves.push_back(scene.Circle(2.0, -0.5, radius));
    const std::vector<int> counts = holed ? std::vector<int>{4, 1} : std::vector<int>{1};
    const int prism = scene.model.Prism(curves, counts, KORPrismeParallel(0.0), KORPrismeXyzOf(KORPrismeN),
                                        KORPrismeParallel(3.0), KORPrismeParallel(0.0));
    scene.model.Position(prism, positioning);

    KORCSGPrisme* node = scene.Node(prism);
    EXPECT_EQ(holed ? 1 : 0, node->IsNecessaryToHaveARoot());
    ASSERT_EQ(1, node->Migre(1));
    const std::vector<KORISpecObject*> pads = scene.Features("Pad");
    ASSERT_EQ(1u, pads.size());
    EXPECT_NEAR(3.0, KORMmPartContainer::GetDoubleArgument(pads[0], 2), 1e-9);
    EXPECT_NEAR(0.0, KORMmPartContainer::GetDoubleArgument(pads[0], 3), 1e-9);

    const KORMmSketch* sketch = KORPrismeSketchOf(pads[0]);
    ASSERT_NE(nullptr, sketch);
    ASSERT_EQ(holed ? 5 : 1, sketch->GetElementCount());
    KORISpecObject* arc = sketch->GetElement(sketch->GetElementCount());
    ASSERT_EQ(6, KORMmPartContainer::GetArgumentCount(arc));
    for (int i = 1; i <= 5; i += 2)
    {
      const KORMathPoint point = KORPrismeSketchPoint(*sketch, KORMmPartContainer::GetDoubleArgument(arc, i),
                                                      KORMmPartContainer::GetDoubleArgument(arc, i + 1));
      EXPECT_NEAR(radius, (point - centre).Norm(), 1e-9) << "point " << i / 2;
      EXPECT_NEAR(0.0, (point - centre) * (move * KORPrismeN), 1e-9) << "point " << i / 2;
    }
    if (holed)
    {
      const int domains[] = {0, 1, 1, 1, 1, 2, 0};
      for (int face = 1; face <= 6; ++face)
        EXPECT_EQ(domains[face], node->GetDomainOfFace(face)) << "face " << face;
    }
  }
}

// A limiting plane tilted off the profile: the prism is made on the sketch alone, limited by the two
// planes, whose origins lie on them where the axis through the profile's first point meets them.
TEST(CSGPrisme, TiltedLimitMakesThePrismUpToBothPlanes)
{
  KORPrismeScene scene;
  std::vector<KORMathPoint> corners;
  const std::vector<int> sides = scene.Rectangle(-1.0, 2.0, 3.0, 5.0, corners);
  KORMathVector tilted = KORPrismeN + 0.4 * KORPrismeU;
  tilted.Normalize();
  const KORMathPoint through = KORPrismeAt(0.0, 0.0) + 6.0 * KORPrismeN;
  const KOROlvModelBuilder::Equation plane1{tilted.GetX(), tilted.GetY(), tilted.GetZ(),
                                            tilted * (through - KORMathPoint(0, 0, 0))};
  const int prism = scene.model.Prism(sides, {4}, KORPrismeParallel(0.0), KORPrismeXyzOf(KORPrismeN), plane1,
                                      KORPrismeParallel(-2.0));
  KORCSGPrisme* node = scene.Node(prism);
  EXPECT_EQ(0, node->IsOffset());
  ASSERT_EQ(1, node->Migre(1));

  const std::vector<KORISpecObject*> pads = scene.Features("Pad");
  ASSERT_EQ(1u, pads.size());
  KORIPrism_var limited(pads[0]);
  ASSERT_NE(nullptr, limited);
  EXPECT_EQ(4, limited->GetStartLimitType());
  EXPECT_EQ(4, limited->GetEndLimitType());
  double direction[3];
  limited->GetDirection(direction);
  EXPECT_LT((KORMathVector(direction[0], direction[1], direction[2]) - KORPrismeN).Norm(), 1e-12);
  // The axis runs through the profile's first point (corner 0) along the normal.
  const struct
  {
    KORISpecObject* plane;
    KORMathVector normal;
    double level;
  } limits[] = {{limited->GetEndLimitObject(), tilted, plane1[3]},
                {limited->GetStartLimitObject(), KORPrismeN, KORPrismeLevel - 2.0}};
  for (const auto& limit : limits)
  {
    ASSERT_NE(nullptr, limit.plane);
    const KORMathPoint origin(KORMmPartContainer::GetDoubleArgument(limit.plane, 1),
                              KORMmPartContainer::GetDoubleArgument(limit.plane, 2),
                              KORMmPartContainer::GetDoubleArgument(limit.plane, 3));
    EXPECT_NEAR(limit.level, limit.normal * (origin - KORMathPoint(0, 0, 0)), 1e-9);
    EXPECT_LT(((origin - corners[0]) ^ KORPrismeN).Norm(), 1e-9);
  }
}

// Moved onto its first limiting plane, the sketch keeps its profile translated with it; where the first
// plane's origin lies across the direction from the profile's, no distance along it exists: refused.
TEST(CSGPrisme, SketchOffsetMovesTheProfileOntoTheFirstPlaneOrIsRefused)
{
  KORMathVector oblique = KORPrismeN - 0.5 * KORPrismeV;
  oblique.Normalize();
  const double cosine = KORPrismeN * oblique;
  {
    KORPrismeScene scene;
    std::vector<KORMathPoint> corners;
    const std::vector<int> sides = scene.Rectangle(0.5, 0.5, 2.0, 3.0, corners);
    const int prism = scene.model.Prism(sides, {4}, KORPrismeParallel(0.0), KORPrismeXyzOf(oblique),
                                        KORPrismeParallel(4.0), KORPrismeParallel(-1.0));
    KORCSGPrisme* node = scene.Node(prism);
    EXPECT_EQ(1, node->ModifySketchOffset(1));
    EXPECT_NEAR(4.0 / cosine, node->GetOffset(0), 1e-9);
    ASSERT_EQ(1, node->Migre(1));
    const KORMmSketch* sketch = KORPrismeSketchOf(scene.Features("Pad").at(0));
    ASSERT_NE(nullptr, sketch);
    ASSERT_EQ(4, sketch->GetElementCount());
    const KORMathVector shift = (4.0 / cosine) * oblique;
    KORISpecObject* first = sketch->GetElement(1);
    KORPrismeExpectPoint(corners[0] + shift,
                         KORPrismeSketchPoint(*sketch, KORMmPartContainer::GetDoubleArgument(first, 1),
                                              KORMmPartContainer::GetDoubleArgument(first, 2)),
                         "moved corner 0");
    const double* origin = sketch->GetOrigin();
    EXPECT_NEAR(KORPrismeLevel + 4.0, KORPrismeN * KORMathVector(origin[0], origin[1], origin[2]), 1e-9);
  }
  {
    // Plane 1 tilted 45 degrees so that its point nearest the world origin lies across the normal from
    // the profile plane's.
    KORPrismeScene scene;
    std::vector<KORMathPoint> corners;
    const std::vector<int> sides = scene.Rectangle(0.5, 0.5, 2.0, 3.0, corners);
    KORMathVector tilted = KORPrismeN + KORPrismeU;
    tilted.Normalize();
    const double level = KORPrismeLevel * std::sqrt(2.0);
    const int prism = scene.model.Prism(sides, {4}, KORPrismeParallel(0.0), KORPrismeXyzOf(KORPrismeN),
                                        {tilted.GetX(), tilted.GetY(), tilted.GetZ(), level},
                                        KORPrismeParallel(-1.0));
    KORCSGPrisme* node = scene.Node(prism);
    node->ModifySketchOffset(1);
    EXPECT_THROW(node->GetOffset(0), KORCSGError);
    const std::map<int, std::string> before = KORPrismeSnapshot(scene.model.Model());
    EXPECT_THROW(node->Migre(1), KORCSGError);
    EXPECT_EQ(before, KORPrismeSnapshot(scene.model.Model()));
    EXPECT_TRUE(scene.Features("Sketch").empty());
    EXPECT_TRUE(scene.Features("Pad").empty());
  }
}

// A prism whose data do not hold together is refused before anything is drawn: every prefix of each of
// its data blocks, a NaN in any of their values, domains that claim more curves than the profile has,
// an empty domain, counts that disagree with the curve elements. The legacy model and the part are
// left as they were.
TEST(CSGPrisme, DataThatDoNotHoldTogetherAreRefusedWithNothingChanged)
{
  struct Corruption
  {
    std::string name;
    std::function<void(KOROlvElement&)> apply;
  };
  std::vector<Corruption> corruptions;
  // The data blocks of a rectangle with a circular hole: direction, limiting planes, profile, domains.
  const std::map<int, size_t> sizes = {{62, 3}, {63, 8}, {65, 6}, {66, 2}};
  for (const auto& [kind, size] : sizes)
  {
    const int block = kind;
    corruptions.push_back({"block " + std::to_string(block) + " missing",
                           [block](KOROlvElement& e) { e.blocks.erase(block); }});
    for (size_t length = 0; length < size; ++length)
      corruptions.push_back({"block " + std::to_string(block) + " cut to " + std::to_string(length),
                             [block, length](KOROlvElement& e) { e.blocks[block].resize(length); }});
    for (size_t at = 0; at < size; ++at)
      corruptions.push_back({"NaN at " + std::to_string(at) + " of block " + std::to_string(block),
                             [block, at](KOROlvElement& e) { e.blocks[block][at] = std::nan(""); }});
  }
  const auto set = [](int iBlock, size_t iAt, double iValue) {
    return [iBlock, iAt, iValue](KOROlvElement& e) { e.blocks[iBlock][iAt] = iValue; };
  };
  corruptions.push_back({"domains claim more curves than the profile has", set(66, 1, 2.0)});
  corruptions.push_back({"an empty domain", set(66, 1, 0.0)});
  corruptions.push_back({"a negative count", set(66, 0, -1.0)});
  corruptions.push_back({"no domain", set(65, 1, 0.0)});
  corruptions.push_back({"more domains than counts", set(65, 1, 3.0)});
  corruptions.push_back({"more curves counted than elements", set(65, 0, 6.0)});
  corruptions.push_back({"fewer curves counted than elements", set(65, 0, 4.0)});
  corruptions.push_back({"no curve", set(65, 0, 0.0)});
  corruptions.push_back({"a flat profile plane", [](KOROlvElement& e) { e.blocks[65].assign({5, 2, 0, 0, 0, 1}); }});
  corruptions.push_back({"a null direction", [](KOROlvElement& e) { e.blocks[62].assign({0, 0, 0}); }});
  corruptions.push_back({"a flat limiting plane",
                         [](KOROlvElement& e) { std::fill_n(e.blocks[63].begin() + 4, 3, 0.0); }});
  corruptions.push_back({"a direction along the profile",
                         [](KOROlvElement& e) { e.blocks[62].assign({1. / 3, 2. / 3, 2. / 3}); }});

  for (const Corruption& corruption : corruptions)
  {
    SCOPED_TRACE(corruption.name);
    KORPrismeScene scene;
    std::vector<KORMathPoint> corners;
    std::vector<int> curves = scene.Rectangle(1.0, 0.5, 6.0, 4.0, corners);
    curves.push_back(scene.Circle(2.0, -0.5, 0.5));
    const int prism = scene.model.Prism(curves, {4, 1}, KORPrismeParallel(0.0), KORPrismeXyzOf(KORPrismeN),
                                        KORPrismeParallel(2.0), KORPrismeParallel(0.0));
    corruption.apply(scene.model.Element(prism));
    scene.MakeSolid(prism);
    const std::map<int, std::string> before = KORPrismeSnapshot(scene.model.Model());
    EXPECT_THROW(
      {
        KORCSGPrisme* node = scene.Node(prism);
        node->Migre(1);
      },
      KORCSGError);
    EXPECT_EQ(before, KORPrismeSnapshot(scene.model.Model()));
    EXPECT_TRUE(scene.Features("Sketch").empty());
    EXPECT_TRUE(scene.Features("Pad").empty());
  }
}

// After the migration an "until" operation moves the prism's limits by its cap faces: face 2 is the
// start, any other cap the end; a face of another node, or no swapping object for the face, changes
// nothing.
TEST(CSGPrisme, UntilOperationsMoveTheLimitsOfTheirCaps)
{
  KORPrismeScene scene;
  std::vector<KORMathPoint> corners;
  const std::vector<int> sides = scene.Rectangle(1.0, 0.5, 6.0, 4.0, corners);
  const int prism = scene.model.Prism(sides, {4}, KORPrismeParallel(0.0), KORPrismeXyzOf(KORPrismeN),
                                      KORPrismeParallel(2.0), KORPrismeParallel(0.0));
  KORCSGPrisme* node = scene.Node(prism);
  ASSERT_EQ(1, node->Migre(1));
  KORIPrism_var made(node->GetResult());
  ASSERT_NE(nullptr, made);
  KOROlvModel& legacy = KOROlvModel::Instance();
  // The face a path element names, as the kernel answers it (answers are taken in the order scripted).
  const auto face = [&](int iNode, int iType, int iNumber) {
    legacy.Script("solep0", {0, {-5, 1, iNode, iType, iNumber}, {}});
    return scene.model.Path(-5);
  };
  KORRawCollint caps;
  caps.Append(face(prism, 10, 2));
  caps.Append(face(prism, 10, 1));
  EXPECT_EQ(1, node->UntilModification(caps, 5));
  EXPECT_EQ(1, made->GetStartLimitType());
  EXPECT_EQ(1, made->GetEndLimitType());
  EXPECT_THROW(node->UntilModification(caps, 7), KORCSGError);

  KORRawCollint foreign;
  foreign.Append(face(prism + 1000, 10, 1));
  EXPECT_EQ(0, node->UntilModification(foreign, 6));
  KORRawCollint lateral;
  lateral.Append(face(prism, 3, 1));
  EXPECT_EQ(0, node->UntilModification(lateral, 6));
  EXPECT_EQ(1, made->GetEndLimitType());

  KORRawCollint bottom;
  bottom.Append(face(prism, 10, 2));
  EXPECT_EQ(0, node->UntilModification(bottom, KORListValKORISpecObject_var(), 0));
  EXPECT_EQ(1, made->GetStartLimitType());
  EXPECT_EQ(nullptr, made->GetStartLimitObject());

  const double origin[3] = {1, 2, 3}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
  KORIQEFFactory_var shapes(static_cast<KORBaseUnknown*>(scene.part));
  KORIQEFPlane* madePlane = shapes->AddNewPlane(origin, first, second);
  ASSERT_NE(nullptr, madePlane);
  KORISpecObject_var plane(madePlane);
  madePlane->Release();
  KORListValKORISpecObject_var swapping;
  swapping.Append(plane);
  EXPECT_EQ(1, node->UntilModification(bottom, swapping, 0));
  EXPECT_EQ(3, made->GetStartLimitType());
  EXPECT_EQ(plane.GetPointer(), made->GetStartLimitObject());

  EXPECT_THROW(node->UntilModif(bottom[1], KORISpecObject_var(), 1), KORCSGError);
  EXPECT_EQ(1, node->UntilModif(face(prism, 10, 1), plane, 1));
  EXPECT_EQ(4, made->GetEndLimitType());
  EXPECT_EQ(plane.GetPointer(), made->GetEndLimitObject());

  // A cylinder starts on its cap 1 instead.
  KORPrismeScene other;
  const int bar = other.model.Cylinder({1, 2, 3}, {4, 6, 3}, 1.5);
  auto* cylinder = dynamic_cast<KORCSGExtrusion*>(other.Primitive(bar));
  ASSERT_NE(nullptr, cylinder);
  ASSERT_EQ(1, cylinder->Migre(1));
  KORIPrism_var barPrism(cylinder->GetResult());
  ASSERT_NE(nullptr, barPrism);
  KORRawCollint barCap;
  barCap.Append(face(bar, 10, 1));
  EXPECT_EQ(1, cylinder->UntilModification(barCap, 6));
  EXPECT_EQ(2, barPrism->GetStartLimitType());
  EXPECT_EQ(0, barPrism->GetEndLimitType());
}

// Face 2 of the caps is the bottom and every other cap the top; each side is labelled by the sketch
// line it was extruded from. Without a migrated prism there is nothing to label.
TEST(CSGPrisme, CapsAndSidesAreLabelledApart)
{
  KORPrismeScene scene;
  std::vector<KORMathPoint> corners;
  const std::vector<int> sides = scene.Rectangle(1.0, 0.5, 6.0, 4.0, corners);
  const int prism = scene.model.Prism(sides, {4}, KORPrismeParallel(0.0), KORPrismeXyzOf(KORPrismeN),
                                      KORPrismeParallel(2.0), KORPrismeParallel(0.0));
  KORCSGPrisme* node = scene.Node(prism);
  EXPECT_THROW(node->BuildEtiquette(10, 1), KORCSGError);
  ASSERT_EQ(1, node->Migre(1));
  const KORUnicodeString top = node->BuildEtiquette(10, 1);
  EXPECT_EQ(top, node->BuildEtiquette(10, 3));
  std::vector<KORUnicodeString> labels{top, node->BuildEtiquette(10, 2)};
  for (int side = 1; side <= 4; ++side)
    labels.push_back(node->BuildEtiquette(3, side));
  for (size_t i = 0; i < labels.size(); ++i)
  {
    EXPECT_NE(KORUnicodeString(), labels[i]) << i;
    for (size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_NE(labels[i], labels[j]) << i << " " << j;
  }
}

// A rectangle with a circular hole whose circle cannot be drawn (its block cut short): the pad stands on
// the rectangle alone, and the prism's migration ends partial with one message naming the circle; with
// the circle intact it ends OK and tells nothing. A profile of which no contour can be drawn is refused.
TEST(CSGPrisme, AContourThatCannotBeDrawnMakesThePrismPartialAndIsNamed)
{
  struct Case
  {
    bool holeDamaged;
    bool outlineDamaged;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{true, true}})
  {
    SCOPED_TRACE(testing::Message() << c.holeDamaged << c.outlineDamaged);
    KORPrismeScene scene;
    std::vector<KORMathPoint> corners;
    std::vector<int> curves = scene.Rectangle(1.0, 0.5, 6.0, 4.0, corners);
    const int hole = scene.Circle(2.0, -0.5, 0.5);
    curves.push_back(hole);
    if (c.holeDamaged)
      scene.model.Element(hole).blocks[2].resize(3);
    if (c.outlineDamaged)
      for (size_t i = 0; i < 4; ++i)
        scene.model.Element(curves[i]).blocks[2].resize(2);
    const int prism = scene.model.Prism(curves, {4, 1}, KORPrismeParallel(0.0), KORPrismeXyzOf(KORPrismeN),
                                        KORPrismeParallel(3.0), KORPrismeParallel(0.0));
    KORCSGPrisme* node = scene.Node(prism);
    const KOROlvNuvReportTally reports;
    if (c.outlineDamaged)
    {
      EXPECT_THROW(node->Migre(1), KORCSGError);
      EXPECT_TRUE(scene.Features("Pad").empty());
      continue;
    }
    ASSERT_EQ(1, node->Migre(1));
    const std::vector<KORISpecObject*> pads = scene.Features("Pad");
    ASSERT_EQ(1u, pads.size());
    const KORMmSketch* sketch = KORPrismeSketchOf(pads[0]);
    ASSERT_NE(nullptr, sketch);
    EXPECT_EQ(c.holeDamaged ? 4 : 5, sketch->GetElementCount());
    EXPECT_EQ(c.holeDamaged ? KOROlvNuvTransactionStatus::Partial : KOROlvNuvTransactionStatus::OK, reports.GetWorst());
    if (!c.holeDamaged)
    {
      EXPECT_EQ(0, scene.part->GetMessageCount());
      continue;
    }
    KORUnicodeString circle;
    GetOlvIdForFeature(scene.model.Model(), hole, hole, &circle);
    ASSERT_EQ(1, scene.part->GetMessageCount());
    EXPECT_NE(std::string(scene.part->GetMessageText(0)).find(circle.GetText()), std::string::npos)
      << scene.part->GetMessageText(0) << " / " << circle.GetText();
  }
}

// A solid of that prism converts with its hole left out: its line in the space report is partial (4),
// not converted (2).
TEST(CSGPrisme, ASolidWhosePrismLostAContourIsReportedPartial)
{
  for (bool damaged : {false, true})
  {
    SCOPED_TRACE(damaged);
    GetStaticSpaceReport()->Clear();
    KORPrismeScene scene;
    std::vector<KORMathPoint> corners;
    std::vector<int> curves = scene.Rectangle(1.0, 0.5, 6.0, 4.0, corners);
    const int hole = scene.Circle(2.0, -0.5, 0.5);
    curves.push_back(hole);
    if (damaged)
      scene.model.Element(hole).blocks[2].resize(3);
    const int prism = scene.model.Prism(curves, {4, 1}, KORPrismeParallel(0.0), KORPrismeXyzOf(KORPrismeN),
                                        KORPrismeParallel(3.0), KORPrismeParallel(0.0));
    scene.MakeSolid(prism);
    KORFormat format("KORVA_SPEC");
    KORListPtrKORFormat formats;
    formats.Append(&format);
    scene.solid->ConvertEntity(&formats, scene.part);
    EXPECT_EQ(1u, scene.Features("Pad").size());
    std::vector<int> levels;
    for (const KORSpaceReport::Line& line : GetStaticSpaceReport()->GetLines())
      if (line.id == std::to_string(scene.solid->GetJsol()))
        levels.push_back(line.level);
    EXPECT_EQ(levels, std::vector<int>{damaged ? 4 : 2});
  }
  GetStaticSpaceReport()->Clear();
}
