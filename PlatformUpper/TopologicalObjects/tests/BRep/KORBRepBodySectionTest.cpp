#include "Support/KORBRepTestSupport.h"

#include "KORBRepBodySection.h"
#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBRepVolume.h"
#include "KORBRepWire.h"
#include "KORMassProperties3D.h"
#include "KORMathAxis.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace
{
// A frame turned about (2, -1, 3) by 1.1 rad, far from the origin.
KORMathAxis KORBodySectionFrame()
{
  KORMathVector axis(2., -1., 3.);
  axis.Normalize();
  const double angle = 1.1, c = std::cos(angle), s = std::sin(angle);
  auto turn = [&](const KORMathVector& v) { return c * v + s * (axis ^ v) + ((1. - c) * (axis * v)) * axis; };
  return KORMathAxis(KORMathPoint(-75.25, 410.5, 12.), turn(KORMathVector(1., 0., 0.)), turn(KORMathVector(0., 1., 0.)),
                     turn(KORMathVector(0., 0., 1.)));
}

// The tilted 2 x 3 x 4 box with the edge between its base and its first side rounded by 0.5.
KORBRepBody* KORBodySectionFilletedBox(KORBRepFactory& ioFactory)
{
  KORBRepBody* box = KORBRepMakers::MakeBox(ioFactory, KORBodySectionFrame(), 2., 3., 4.);
  KORBRepOperations::FilletEdge(box, box->FindEdgeBetween(box->GetFaces()[0], box->GetFaces()[2]), 0.5, nullptr);
  return box;
}

std::vector<unsigned char> KORBodySectionSave(const std::vector<const KORBRepBody*>& iBodies)
{
  std::vector<unsigned char> bytes;
  EXPECT_EQ(KORSaveBodySection(iBodies, bytes), KORBRepSectionOk);
  return bytes;
}

// Bodies read from bytes, released at the end of the scope.
struct KORBodySectionRead
{
  std::vector<KORBRepBody*> bodies;
  int result = -1;

  explicit KORBodySectionRead(const std::vector<unsigned char>& iBytes)
    : result(KORLoadBodySection(iBytes.data(), iBytes.size(), bodies))
  {
  }
  ~KORBodySectionRead()
  {
    for (KORBRepBody* body : bodies)
      body->Release();
  }
  KORBodySectionRead(const KORBodySectionRead&) = delete;
  KORBodySectionRead& operator=(const KORBodySectionRead&) = delete;
};

template <class Cell>
std::vector<std::pair<unsigned long, short>> KORBodySectionTags(const std::vector<std::pair<Cell*, short>>& iUses)
{
  std::vector<std::pair<unsigned long, short>> tags;
  for (const auto& [cell, orientation] : iUses)
    tags.emplace_back(cell->GetPersistentTag(), orientation);
  return tags;
}

void KORBodySectionExpectPoint(const KORMathPoint& iRead, const KORMathPoint& iSaved)
{
  EXPECT_EQ(iRead.GetX(), iSaved.GetX());
  EXPECT_EQ(iRead.GetY(), iSaved.GetY());
  EXPECT_EQ(iRead.GetZ(), iSaved.GetZ());
}

void KORBodySectionExpectVector(const KORMathVector& iRead, const KORMathVector& iSaved)
{
  EXPECT_EQ(iRead.GetX(), iSaved.GetX());
  EXPECT_EQ(iRead.GetY(), iSaved.GetY());
  EXPECT_EQ(iRead.GetZ(), iSaved.GetZ());
}

// Same tags, kinds, geometry and adjacency, cell by cell, and the same upward neighbours.
void KORBodySectionExpectSame(const KORBRepBody& iRead, const KORBRepBody& iSaved)
{
  ASSERT_EQ(iRead.GetPersistentTag(), iSaved.GetPersistentTag());
  ASSERT_EQ(iRead.GetVertices().size(), iSaved.GetVertices().size());
  ASSERT_EQ(iRead.GetEdges().size(), iSaved.GetEdges().size());
  ASSERT_EQ(iRead.GetFaces().size(), iSaved.GetFaces().size());
  ASSERT_EQ(iRead.GetVolumes().size(), iSaved.GetVolumes().size());
  ASSERT_EQ(iRead.GetNumberOfShells(), iSaved.GetNumberOfShells());
  ASSERT_EQ(iRead.GetNumberOfWires(), iSaved.GetNumberOfWires());
  for (size_t i = 0; i < iSaved.GetVertices().size(); ++i)
  {
    const KORBRepVertex* read = iRead.GetVertices()[i];
    const KORBRepVertex* saved = iSaved.GetVertices()[i];
    EXPECT_EQ(read->GetPersistentTag(), saved->GetPersistentTag());
    EXPECT_EQ(read->IsInfinite(), saved->IsInfinite());
    KORBodySectionExpectPoint(read->GetPoint(), saved->GetPoint());
  }
  for (size_t i = 0; i < iSaved.GetEdges().size(); ++i)
  {
    const KORBRepEdge* read = iRead.GetEdges()[i];
    const KORBRepEdge* saved = iSaved.GetEdges()[i];
    EXPECT_EQ(read->GetPersistentTag(), saved->GetPersistentTag());
    EXPECT_EQ(read->IsInfinite(), saved->IsInfinite());
    for (short side : {1, -1})
      EXPECT_EQ(read->GetBRepVertex(side)->GetPersistentTag(), saved->GetBRepVertex(side)->GetPersistentTag());
    EXPECT_EQ(read->GetCurve().kind, saved->GetCurve().kind);
    KORBodySectionExpectPoint(read->GetCurve().center, saved->GetCurve().center);
    KORBodySectionExpectVector(read->GetCurve().axis, saved->GetCurve().axis);
    EXPECT_EQ(read->GetCurve().radius, saved->GetCurve().radius);
  }
  for (size_t i = 0; i < iSaved.GetFaces().size(); ++i)
  {
    const KORBRepFace* read = iRead.GetFaces()[i];
    const KORBRepFace* saved = iSaved.GetFaces()[i];
    EXPECT_EQ(read->GetPersistentTag(), saved->GetPersistentTag());
    EXPECT_EQ(read->IsInfinite(), saved->IsInfinite());
    EXPECT_EQ(read->GetOrientation(), saved->GetOrientation());
    EXPECT_EQ(read->GetSurface().kind, saved->GetSurface().kind);
    KORBodySectionExpectPoint(read->GetSurface().origin, saved->GetSurface().origin);
    KORBodySectionExpectVector(read->GetSurface().direction, saved->GetSurface().direction);
    EXPECT_EQ(read->GetSurface().radius, saved->GetSurface().radius);
    ASSERT_EQ(read->GetNumberOfLoops(), saved->GetNumberOfLoops());
    for (int l = 0; l < saved->GetNumberOfLoops(); ++l)
      EXPECT_EQ(KORBodySectionTags(read->GetLoop(l)->GetEdges()), KORBodySectionTags(saved->GetLoop(l)->GetEdges()));
    EXPECT_EQ(iRead.GetFaceOrientationInShell(read), iSaved.GetFaceOrientationInShell(saved));
  }
  for (size_t i = 0; i < iSaved.GetVolumes().size(); ++i)
  {
    EXPECT_EQ(iRead.GetVolumes()[i]->GetPersistentTag(), iSaved.GetVolumes()[i]->GetPersistentTag());
    EXPECT_EQ(iRead.GetVolumes()[i]->GetNumberOfShells(), iSaved.GetVolumes()[i]->GetNumberOfShells());
  }
  for (int s = 0; s < iSaved.GetNumberOfShells(); ++s)
  {
    EXPECT_EQ(KORBodySectionTags(iRead.GetShell(s)->GetFaces()), KORBodySectionTags(iSaved.GetShell(s)->GetFaces()));
    EXPECT_EQ(iRead.GetShell(s)->IsClosed(), iSaved.GetShell(s)->IsClosed());
  }
  for (int w = 0; w < iSaved.GetNumberOfWires(); ++w)
    EXPECT_EQ(KORBodySectionTags(iRead.GetWire(w)->GetEdges()), KORBodySectionTags(iSaved.GetWire(w)->GetEdges()));
  KORListPtrKORCell readCells, savedCells;
  iRead.GetCells(readCells);
  iSaved.GetCells(savedCells);
  ASSERT_EQ(readCells.Size(), savedCells.Size());
  for (int i = 1; i <= savedCells.Size(); ++i)
  {
    EXPECT_EQ(readCells[i]->GetDimension(), savedCells[i]->GetDimension());
    EXPECT_EQ(KORBodySectionTags(iRead.GetUpward(readCells[i])), KORBodySectionTags(iSaved.GetUpward(savedCells[i])))
      << "cell " << savedCells[i]->GetPersistentTag();
  }
}

struct KORBodySectionCase
{
  const char* name;
  std::function<KORBRepBody*(KORBRepFactory&)> make;
};

const std::vector<KORBodySectionCase>& KORBodySectionCases()
{
  static const std::vector<KORBodySectionCase> cases = {
    {"filleted box", KORBodySectionFilletedBox},
    {"cylinder (closed circles, seam used twice)",
     [](KORBRepFactory& f) { return KORBRepMakers::MakeCylinder(f, KORBodySectionFrame(), 1.5, 2.); }},
    {"prism without its top (open shell, no volume)",
     [](KORBRepFactory& f) {
       KORBRepBody* prism = KORBRepMakers::MakePrism(f, KORMathPoint(3., -4., 5.), 5, 2., 1.);
       KORBRepOperations::RemoveFace(prism, prism->GetFaces()[1], nullptr);
       return prism;
     }},
    {"wire", [](KORBRepFactory& f) {
       return KORBRepMakers::MakeWire(f, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.), KORMathPoint(-1., 5., 2.)});
     }},
    {"infinite plane",
     [](KORBRepFactory& f) {
       return KORBRepMakers::MakePlane(f, KORMathPoint(1., 1., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 0.6, 0.8));
     }},
    {"vertex", [](KORBRepFactory& f) { return KORBRepMakers::MakeVertex(f, KORMathPoint(-1e-300, 7., 1e300)); }},
  };
  return cases;
}
} // namespace

TEST(KORBRepBodySectionTest, BodiesComeBackWithTheirTagsGeometryAndAdjacency)
{
  for (const KORBodySectionCase& example : KORBodySectionCases())
  {
    SCOPED_TRACE(example.name);
    KORBRepFactory factory;
    KORBRepBodyPtr body(example.make(factory));
    const std::vector<unsigned char> bytes = KORBodySectionSave({body.get()});
    KORBodySectionRead read(bytes);
    ASSERT_EQ(read.result, KORBRepSectionOk);
    ASSERT_EQ(read.bodies.size(), 1u);
    KORBodySectionExpectSame(*read.bodies[0], *body);
    KORBRepExpectSound(*read.bodies[0]);
    // The bytes are the body's only form: saved again, the same bytes.
    EXPECT_EQ(KORBodySectionSave({read.bodies[0]}), bytes);
    EXPECT_EQ(KORBodySectionSave({body.get()}), bytes);
  }
}

TEST(KORBRepBodySectionTest, AFilletedBoxReadBackHasItsClosedFormsAndTakesNewTagsAfterTheSavedOnes)
{
  KORBRepFactory factory;
  KORBRepBodyPtr box(KORBRepMakers::MakeBox(factory, KORBodySectionFrame(), 2., 3., 4.));
  // The edge between the top and the second side, away from the round.
  const unsigned long kept = box->FindEdgeBetween(box->GetFaces()[1], box->GetFaces()[3])->GetPersistentTag();
  KORBRepOperations::FilletEdge(box.get(), box->FindEdgeBetween(box->GetFaces()[0], box->GetFaces()[2]), 0.5, nullptr);
  // A body made after the box in the same factory: its tags are above the box's.
  KORBRepBodyPtr later(KORBRepMakers::MakeVertex(factory, KORMathPoint(1., 2., 3.)));
  KORBRepBodyPtr wire(KORBRepMakers::MakeWire(factory, {KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 1.)}));
  const std::vector<unsigned char> bytes = KORBodySectionSave({box.get(), wire.get()});
  KORBodySectionRead read(bytes);
  ASSERT_EQ(read.result, KORBRepSectionOk);
  ASSERT_EQ(read.bodies.size(), 2u);
  KORBRepBody& box2 = *read.bodies[0];
  KORBodySectionExpectSame(box2, *box);
  KORBodySectionExpectSame(*read.bodies[1], *wire);
  // The two bodies read share one factory, which goes on after the last tag given before the save.
  EXPECT_EQ(box2.GetFactory().GetLastTag(), factory.GetLastTag());
  const double a = 2., b = 3., c = 4., r = 0.5, length = a;
  std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(&box2));
  ASSERT_NE(mass, nullptr);
  EXPECT_NEAR(mass->GetVolume(), a * b * c - r * r * (1. - std::numbers::pi / 4.) * length, 1e-11);
  // The box read back can be worked on: a second round takes tags no saved object holds.
  KORBRepEdge* edge = nullptr;
  for (KORBRepEdge* candidate : box2.GetEdges())
    edge = candidate->GetPersistentTag() == kept ? candidate : edge;
  ASSERT_NE(edge, nullptr);
  KORCell* round = KORBRepOperations::FilletEdge(&box2, edge, 0.25, nullptr);
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->GetPersistentTag() > factory.GetLastTag(), true);
  EXPECT_EQ(read.bodies[1]->GetFactory().GetLastTag(), box2.GetFactory().GetLastTag());
  KORBRepExpectSound(box2);
}

TEST(KORBRepBodySectionTest, BadBytesAreRefusedAndMakeNothing)
{
  KORBRepFactory factory;
  KORBRepBodyPtr box(KORBodySectionFilletedBox(factory));
  const std::vector<unsigned char> bytes = KORBodySectionSave({box.get()});
  KORBRepBody* const held = box.get();
  // Every prefix and the whole with a byte more.
  for (size_t length = 0; length <= bytes.size(); ++length)
  {
    std::vector<unsigned char> cut = bytes;
    if (length < bytes.size())
      cut.resize(length);
    else
      cut.push_back(0);
    std::vector<KORBRepBody*> bodies = {held};
    ASSERT_EQ(KORLoadBodySection(cut.data(), cut.size(), bodies), KORBRepSectionBadBytes) << "length " << cut.size();
    ASSERT_EQ(bodies, std::vector<KORBRepBody*>{held});
  }
  std::vector<KORBRepBody*> none;
  EXPECT_EQ(KORLoadBodySection(nullptr, 100, none), KORBRepSectionBadBytes);
  EXPECT_TRUE(none.empty());
}

TEST(KORBRepBodySectionTest, FlippedBytesAreRefusedOrGiveASoundBodyOfThoseBytes)
{
  // Each byte turned over, or its low bit (an index then names a neighbour, a tag another's, an open
  // shell bounds a volume): refused with nothing made, or a sound body that writes those very bytes.
  for (const KORBodySectionCase& example : KORBodySectionCases())
  {
    for (unsigned char mask : {0xFF, 0x01})
    {
      SCOPED_TRACE(example.name);
      KORBRepFactory factory;
      KORBRepBodyPtr body(example.make(factory));
      const std::vector<unsigned char> bytes = KORBodySectionSave({body.get()});
      int accepted = 0;
      for (size_t i = 0; i < bytes.size(); ++i)
      {
        std::vector<unsigned char> flipped = bytes;
        flipped[i] ^= mask;
        KORBodySectionRead read(flipped);
        if (read.result != KORBRepSectionOk)
        {
          ASSERT_EQ(read.result, KORBRepSectionBadBytes);
          ASSERT_TRUE(read.bodies.empty()) << "byte " << i;
          continue;
        }
        ++accepted;
        ASSERT_EQ(read.bodies.size(), 1u) << "byte " << i;
        SCOPED_TRACE(i);
        KORBRepExpectSound(*read.bodies[0]);
        ASSERT_EQ(KORBodySectionSave({read.bodies[0]}), flipped) << "byte " << i;
      }
      // Reals may take other values (a point, a radius); most other flips are refused.
      EXPECT_GT(accepted, 0);
      EXPECT_LT(accepted, static_cast<int>(bytes.size()));
    }
  }
}

TEST(KORBRepBodySectionTest, BodiesThatCannotBeReadBackAreNotSaved)
{
  KORBRepFactory first, second;
  KORBRepBodyPtr one(KORBRepMakers::MakeVertex(first, KORMathPoint(0., 0., 0.)));
  KORBRepBodyPtr other(KORBRepMakers::MakeVertex(second, KORMathPoint(1., 0., 0.)));
  std::vector<unsigned char> bytes = {1, 2, 3};
  // Two factories that gave the same tags: read back, one tag would name two objects.
  EXPECT_EQ(KORSaveBodySection({one.get(), other.get()}, bytes), KORBRepSectionBadBody);
  EXPECT_TRUE(bytes.empty());
  bytes = {1};
  EXPECT_EQ(KORSaveBodySection({one.get(), nullptr}, bytes), KORBRepSectionBadBody);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(KORSaveBodySection({one.get(), one.get()}, bytes), KORBRepSectionBadBody);
  // A shell that still bounds its volume with a face taken out: its edges are used once.
  KORBRepBodyPtr open(KORBRepMakers::MakeBox(first, KORMathPoint(0., 0., 0.), 1., 1., 1.));
  open->Remove(open->GetFaces()[0]);
  ASSERT_TRUE(open->GetShell(0)->IsClosed());
  EXPECT_EQ(KORSaveBodySection({open.get()}, bytes), KORBRepSectionBadBody);
  // No body at all is a section too.
  ASSERT_EQ(KORSaveBodySection({}, bytes), KORBRepSectionOk);
  KORBodySectionRead read(bytes);
  EXPECT_EQ(read.result, KORBRepSectionOk);
  EXPECT_TRUE(read.bodies.empty());
}
