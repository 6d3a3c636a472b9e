#include "KORCSGPipe.h"

#include "Primitives/KORCSGSweepFixture.h"

// The pipe's circle sits across the free end of its centre curve, normal to the tangent there, its
// radius scaled by the absolute ratio of a reflecting similitude; the centre curve is a sketch in its
// plane.
TEST(CSGPipe, ProfileCircleSitsAcrossTheFreeEnd)
{
  const double radius = 0.4;
  const KORMathPoint q1 = KORSweepS0 + 4.0 * KORSweepT, q2 = q1 + 3.0 * KORSweepA;
  struct Case
  {
    const char* name;
    KOROlvModelBuilder::Transformation positioning;
    double scale;
  } cases[] = {
    {"in place", KOROlvModelBuilder::Identity(), 1.0},
    {"reflected by -2", KOROlvModelBuilder::Similitude({1, 2, -0.5}, 0.9, -2.0, {6, -1, 4}), 2.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORSweepScene scene;
    const int pipe = scene.Pipe({scene.Line(KORSweepS0, q1), scene.Line(q1, q2)}, radius);
    scene.builder.Position(pipe, c.positioning);
    scene.Solid({pipe});
    auto* node = new KORCSGPipe(pipe, scene.solid);
    scene.solid->AdoptNode(node);
    node->InitInternalValues();
    ASSERT_EQ(1, node->Migre(-1));
    KORISpecObject* slot = scene.Features("Slot").at(0);
    const KORMathTransformation move(c.positioning.data());
    const KORMathPoint centre = move * q2;
    KORMathVector normal = move * KORSweepA;
    normal.Normalize();
    const auto* profile = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(slot, 1));
    ASSERT_NE(nullptr, profile);
    ASSERT_EQ(1, profile->GetElementCount());
    EXPECT_LT((KORSweepSketchNormal(*profile) ^ normal).Norm(), 1e-9);
    KORISpecObject* circle = profile->GetElement(1);
    ASSERT_EQ(3, KORMmPartContainer::GetArgumentCount(circle)); // centre (u, v), radius
    const KORMathPoint at = KORSweepSketchPoint(*profile, KORMmPartContainer::GetDoubleArgument(circle, 1),
                                                KORMmPartContainer::GetDoubleArgument(circle, 2));
    EXPECT_LT((at - centre).Norm(), 1e-9);
    EXPECT_NEAR(c.scale * radius, KORMmPartContainer::GetDoubleArgument(circle, 3), 1e-12);
    const auto* spine = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(slot, 2));
    ASSERT_NE(nullptr, spine);
    EXPECT_EQ(2, spine->GetElementCount());
    KORMathVector spineNormal = move * KORSweepN;
    spineNormal.Normalize();
    EXPECT_LT((KORSweepSketchNormal(*spine) ^ spineNormal).Norm(), 1e-9);
  }
}

// The pipe's decision: one straight element at once; a planar or (without the switch) 3D chain
// unless its tangent breaks; a count past the parents is carried as a datum.
TEST(CSGPipe, SpecDecidesBetweenSweepAndDatum)
{
  const KORMathPoint q1 = KORSweepS0 + 4.0 * KORSweepT;
  enum Shape
  {
    Straight,
    Collinear,
    Broken,
    OffPlane,
    CountPastParents
  };
  const struct
  {
    const char* name;
    Shape shape;
    int expected;
  } cases[] = {{"straight", Straight, 1},
               {"collinear", Collinear, 1},
               {"broken", Broken, 0},
               {"off the plane", OffPlane, 1},
               {"count past the parents", CountPastParents, 0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORSweepScene scene;
    std::vector<int> centre{scene.Line(KORSweepS0, q1)};
    if (c.shape == Collinear || c.shape == CountPastParents)
      centre.push_back(scene.Line(q1, q1 + 2.0 * KORSweepT));
    else if (c.shape == Broken)
      centre.push_back(scene.Line(q1, q1 + 2.0 * KORSweepA));
    else if (c.shape == OffPlane)
      centre.push_back(scene.OffPlaneCubic(q1, KORSweepT));
    const int pipe = scene.Pipe(centre, 0.5);
    if (c.shape == CountPastParents)
      scene.builder.Element(pipe).blocks[KOROlvBlock::Profile][0] = 1e9;
    KORCSGSolid& solid = scene.Solid({pipe});
    EXPECT_EQ(c.expected, KORCSGPipeSpec(&solid, pipe));
    KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(pipe, &solid);
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(c.expected == 1, node->IsAKindOf("KORCSGPipe") != 0);
    node->Release();
  }
}

namespace
{
// Pipes along planar centre curves with composite curves at their ends: each composite a chain of
// straight pieces on the reference plane, laid over the polyline of its pieces.
struct KORPipeCompositeScene : KORSweepScene
{
  struct Composite
  {
    int curve = 0;
    std::vector<int> pieces;
    int polyline = 0;
  };
  Composite MakeComposite(const std::vector<KORMathPoint>& iCorners)
  {
    Composite made;
    std::vector<std::vector<KOROlvModelBuilder::Xyz>> arcs;
    for (size_t i = 0; i + 1 < iCorners.size(); ++i)
    {
      made.pieces.push_back(Line(iCorners[i], iCorners[i + 1]));
      arcs.push_back({KORSweepXyzOf(iCorners[i]), KORSweepXyzOf(iCorners[i + 1])});
    }
    made.polyline = builder.BezierCurve(arcs);
    made.curve = builder.CompositeCurve(made.pieces, plane, made.polyline);
    return made;
  }
  KORCSGPipe* Node(int iPipe)
  {
    if (!solid)
      Solid({iPipe});
    auto* node = new KORCSGPipe(iPipe, solid);
    solid->AdoptNode(node);
    node->InitInternalValues();
    return node;
  }
};

// The centre curve of the tests below: a composite of two pieces, a line, a composite of two pieces
// (or of one straight run, or leaving the plane at its end), all but the last on the reference plane.
const KORMathPoint KORPipeQ1 = KORSweepS0 + 4.0 * KORSweepT, KORPipeQ2 = KORPipeQ1 + 3.0 * KORSweepA,
                   KORPipeQ3 = KORPipeQ2 + 2.0 * KORSweepB, KORPipeQ4 = KORPipeQ3 + 5.0 * KORSweepT;
} // namespace

// Between composite curves the centre sketch lies on the plane the last composite gives: through its
// start, along its start tangent, across it towards its bend; when the last composite runs straight, on
// the plane through the first piece's start and tangent and that composite's start. The profile circle
// sits across the last composite's start. The positioning moves and reflects it all.
TEST(CSGPipe, CompositeEndsDrawTheCentreCurveOnTheLastCompositesPlane)
{
  const KORMathVector across = (1.0 / std::sqrt(2.0)) * (KORSweepA - KORSweepB);
  enum Shape
  {
    One,
    Both,
    StraightLast
  };
  struct Case
  {
    const char* name;
    Shape shape;
    KORMathPoint origin, circle;
    KORMathVector second;
  } cases[] = {
    {"one composite", One, KORSweepS0, KORSweepS0, across},
    {"composites at both ends", Both, KORPipeQ3, KORPipeQ3, -1.0 * across},
    {"last composite straight", StraightLast, KORSweepS0, KORPipeQ3, across},
  };
  const struct
  {
    const char* name;
    KOROlvModelBuilder::Transformation positioning;
    double scale;
  } placements[] = {{"in place", KOROlvModelBuilder::Identity(), 1.0},
                    {"reflected by -2", KOROlvModelBuilder::Similitude({1, 2, -0.5}, 0.9, -2.0, {6, -1, 4}), 2.0}};
  const double radius = 0.4;
  for (const Case& c : cases)
    for (const auto& placement : placements)
    {
      SCOPED_TRACE(std::string(c.name) + ", " + placement.name);
      KORPipeCompositeScene scene;
      std::vector<int> centre{scene.MakeComposite({KORSweepS0, KORPipeQ1, KORPipeQ2}).curve};
      if (c.shape != One)
      {
        centre.push_back(scene.Line(KORPipeQ2, KORPipeQ3));
        const KORMathPoint bend = c.shape == Both ? KORPipeQ4 + 2.0 * KORSweepB : KORPipeQ4 + 2.0 * KORSweepT;
        centre.push_back(scene.MakeComposite({KORPipeQ3, KORPipeQ4, bend}).curve);
      }
      const int pipe = scene.Pipe(centre, radius);
      scene.builder.Position(pipe, placement.positioning);
      KORCSGPipe* node = scene.Node(pipe);
      ASSERT_EQ(1, node->GetCenterPlanar());
      ASSERT_EQ(1, node->Migre(1));
      KORISpecObject* rib = scene.Features("Rib").at(0);
      const KORMathTransformation move(placement.positioning.data());
      auto unit = [&](const KORMathVector& iV) {
        KORMathVector moved = move * iV;
        moved.Normalize();
        return moved;
      };

      const auto* spine = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(rib, 2));
      ASSERT_NE(nullptr, spine);
      // A sketch keeps its plane's directions swapped and its origin at the foot of the world origin.
      const KORMathVector normal = unit(KORSweepN);
      const KORMathVector through = move * c.origin - KORMathPoint(0.0, 0.0, 0.0);
      const KORMathPoint foot = KORMathPoint(0.0, 0.0, 0.0) + (through * normal) * normal;
      EXPECT_LT((KORMathPoint(spine->GetOrigin()) - foot).Norm(), 1e-9);
      EXPECT_LT((KORMathVector(spine->GetFirstDirection()) - unit(c.second)).Norm(), 1e-9);
      EXPECT_LT((KORMathVector(spine->GetSecondDirection()) - unit(KORSweepT)).Norm(), 1e-9);
      EXPECT_LT((KORSweepSketchNormal(*spine) ^ normal).Norm(), 1e-9);
      EXPECT_EQ(spine->GetElementCount(), node->GetNbCenter());
      EXPECT_LE(int(centre.size()), node->GetNbCenter());

      const auto* profile = dynamic_cast<KORMmSketch*>(KORMmPartContainer::GetFeatureArgument(rib, 1));
      ASSERT_NE(nullptr, profile);
      EXPECT_LT((KORSweepSketchNormal(*profile) ^ unit(KORSweepT)).Norm(), 1e-9);
      KORISpecObject* circle = profile->GetElement(1);
      const KORMathPoint at = KORSweepSketchPoint(*profile, KORMmPartContainer::GetDoubleArgument(circle, 1),
                                                  KORMmPartContainer::GetDoubleArgument(circle, 2));
      EXPECT_LT((at - move * c.circle).Norm(), 1e-9);
      EXPECT_NEAR(placement.scale * radius, KORMmPartContainer::GetDoubleArgument(circle, 3), 1e-12);
    }
}

// A last composite leaving the plane past its first piece (which the contour analysis does not see), and
// every prefix of each block read on the way: the node fails with no feature, the legacy model
// unchanged.
TEST(CSGPipe, CompositeEndsThatGiveNoPlaneFailTheNode)
{
  struct Scene : KORPipeCompositeScene
  {
    Composite first, last;
    int pipe = 0;
    explicit Scene(bool iLeaving)
    {
      first = MakeComposite({KORSweepS0, KORPipeQ1, KORPipeQ2});
      const KORMathPoint q5 = KORPipeQ4 + 2.0 * KORSweepB;
      std::vector<KORMathPoint> corners{KORPipeQ3, KORPipeQ4, q5};
      if (iLeaving)
        corners.push_back(q5 + 2.0 * KORSweepN);
      last = MakeComposite(corners);
      pipe = Pipe({first.curve, Line(KORPipeQ2, KORPipeQ3), last.curve}, 0.4);
      Solid({pipe});
    }
    // Migrates a new node: 1, 0, or -1 when the legacy data is refused while read.
    int Migrate()
    {
      auto* node = new KORCSGPipe(pipe, solid);
      solid->AdoptNode(node);
      try
      {
        node->InitInternalValues();
      }
      catch (const KORCSGError&)
      {
        return -1;
      }
      return node->Migre(1);
    }
  };
  {
    Scene scene(true);
    const auto before = scene.Snapshot();
    EXPECT_EQ(0, scene.Migrate());
    EXPECT_TRUE(scene.Features("Rib").empty());
    EXPECT_EQ(before, scene.Snapshot());
  }
  // The values read of each block: all of it, but the two limits of a line's three values.
  struct Block
  {
    const char* name;
    int kind;
    std::function<int(const Scene&)> element;
    size_t read;
  } blocks[] = {
    {"first composite's first piece", 2, [](const Scene& s) { return s.first.pieces[0]; }, 0},
    {"first composite's first piece", 3, [](const Scene& s) { return s.first.pieces[0]; }, 2},
    {"last composite", 2, [](const Scene& s) { return s.last.curve; }, 0},
    {"last composite's first piece", 2, [](const Scene& s) { return s.last.pieces[0]; }, 0},
    {"last composite's second piece", 3, [](const Scene& s) { return s.last.pieces[1]; }, 2},
    {"last composite's polyline", 2, [](const Scene& s) { return s.last.polyline; }, 0},
    {"pipe's radius", KOROlvBlock::Reals, [](const Scene& s) { return s.pipe; }, 0},
    {"pipe's profile", KOROlvBlock::Profile, [](const Scene& s) { return s.pipe; }, 0},
  };
  for (const Block& block : blocks)
  {
    size_t full = block.read;
    {
      Scene scene(false);
      if (!full)
        full = scene.builder.Element(block.element(scene)).blocks[block.kind].size();
      ASSERT_EQ(1, scene.Migrate()) << block.name;
    }
    for (size_t prefix = 0; prefix < full; ++prefix)
    {
      SCOPED_TRACE(std::string(block.name) + " block " + std::to_string(block.kind) + " prefix " +
                   std::to_string(prefix));
      Scene scene(false);
      KOROlvElement& element = scene.builder.Element(block.element(scene));
      element.blocks[block.kind].resize(prefix);
      KOROlvModel::Instance().Touch(element);
      const auto before = scene.Snapshot();
      EXPECT_NE(1, scene.Migrate());
      EXPECT_TRUE(scene.Features("Rib").empty());
      EXPECT_EQ(before, scene.Snapshot());
    }
  }
}
