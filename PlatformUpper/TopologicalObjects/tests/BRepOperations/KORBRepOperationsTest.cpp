#include "Support/KORBRepTestSupport.h"

#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBRepVolume.h"
#include "KORCell.h"
#include "KORError.h"
#include "KORTOVJournalInfo.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace
{
// The box's edge between its first side face (y = 0) and its top, and the body.
KORBRepEdge* KORBRepTopFrontEdge(const KORBRepBody& iBody)
{
  return iBody.FindEdgeBetween(iBody.GetFaces()[1], iBody.GetFaces()[2]);
}

std::set<KORGeometry*> KORBRepObjects(const KORListPtrKORGeometry* iList)
{
  std::set<KORGeometry*> objects;
  for (int i = 1; iList && i <= iList->Size(); ++i)
    objects.insert((*iList)[i]);
  return objects;
}
} // namespace

TEST(KORBRepOperationsTest, FilletOfABoxEdgeRoundsItAndJournalsEachCell)
{
  for (int sides : {4, 6})
  {
    SCOPED_TRACE(sides);
    KORBRepFactory factory;
    KORBRepBodyPtr body(sides == 4 ? KORBRepMakers::MakeBox(factory, KORMathPoint(1, 2, 3), 2, 3, 4)
                                   : KORBRepMakers::MakePrism(factory, KORMathPoint(1, 2, 3), sides, 2, 3));
    // A box: the edge between its top and first side; a hexagonal prism: a vertical edge.
    KORBRepEdge* edge = sides == 4 ? KORBRepTopFrontEdge(*body) : body->FindEdgeBetween(body->GetFaces()[2], body->GetFaces()[3]);
    ASSERT_NE(edge, nullptr);
    KORBRepVertex* start = edge->GetBRepVertex(1);
    KORBRepVertex* end = edge->GetBRepVertex(-1);
    const KORBaseUnknown_var keepEdge(edge), keepStart(start), keepEnd(end);
    const size_t vertices = body->GetVertices().size(), edges = body->GetEdges().size(), faces = body->GetFaces().size();
    KORTOVJournalList journal;
    KORCell* round = KORBRepOperations::FilletEdge(body.get(), edge, 0.5, &journal);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(body->GetVertices().size(), vertices + 2);
    EXPECT_EQ(body->GetEdges().size(), edges + 3);
    EXPECT_EQ(body->GetFaces().size(), faces + 1);
    EXPECT_EQ(KORBRepEuler(*body), 2);
    KORBRepExpectSound(*body);
    EXPECT_EQ(body->GetVolumes()[0]->GetNumberOfShells(), 1);
    EXPECT_EQ(KORBRepBody::FaceFrom(round)->GetSurface().kind, KORBRepSurface::Cylinder);
    EXPECT_TRUE(edge->IsNull() && start->IsNull() && end->IsNull());

    // The round meets its neighbours tangentially: its new edges lie at the radius from its axis.
    const KORBRepSurface& cylinder = KORBRepBody::FaceFrom(round)->GetSurface();
    for (const auto& use : KORBRepBody::FaceFrom(round)->GetLoop(0)->GetEdges())
    {
      const KORMathVector offset = use.first->GetBRepVertex(1)->GetPoint() - cylinder.origin;
      const KORMathVector radial = offset - (offset * cylinder.direction) * cylinder.direction;
      EXPECT_NEAR(radial.Norm(), 0.5, 1e-12);
    }

    const auto counts = KORBRepKindCounts(journal);
    EXPECT_EQ(counts.at(KORTOVJournal::Creation), 9);
    EXPECT_EQ(counts.at(KORTOVJournal::Modification), 8);
    EXPECT_EQ(counts.at(KORTOVJournal::Deletion), 3);
    long info = 0;
    std::set<KORGeometry*> deleted;
    for (KORTOVJournalItem* item : KORBRepItems(journal))
    {
      if (item->GetType() == KORTOVJournal::Creation)
      {
        EXPECT_EQ(KORBRepObjects(item->GetConstructionObjects()), (std::set<KORGeometry*>{edge, start, end}));
        EXPECT_EQ(item->GetAssociatedInfo()->GetNumber(), ++info);
        EXPECT_TRUE(body->Contains(static_cast<KORCell*>(item->GetConstructedObject())));
      }
      if (item->GetType() == KORTOVJournal::Modification)
      {
        auto* old = static_cast<KORCell*>((*item->GetOldObjects())[1]);
        auto* replacement = static_cast<KORCell*>((*item->GetNewObjects())[1]);
        EXPECT_TRUE(old->IsNull());
        EXPECT_TRUE(body->Contains(replacement));
        EXPECT_EQ(old->GetDimension(), replacement->GetDimension());
      }
      if (item->GetType() == KORTOVJournal::Deletion)
        deleted.merge(KORBRepObjects(item->GetDeletedObjects()));
    }
    EXPECT_EQ(deleted, (std::set<KORGeometry*>{edge, start, end}));
  }
}

TEST(KORBRepOperationsTest, RefusedFilletsChangeNothing)
{
  KORBRepFactory factory;
  KORBRepBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 0), 1, 1, 1));
  KORBRepBodyPtr cylinder(KORBRepMakers::MakeCylinder(factory, KORMathPoint(0, 0, 0), 1, 1));
  KORBRepBodyPtr wire(KORBRepMakers::MakeWire(factory, {{0, 0, 0}, {1, 0, 0}}));
  KORBRepEdge* edge = KORBRepTopFrontEdge(*box);
  const KORBaseUnknown_var keepEdge(edge);
  const unsigned long lastTag = factory.GetLastTag();
  struct Case
  {
    const char* why;
    KORBRepBody* body;
    KORCell* edge;
    double radius;
  };
  const Case cases[] = {
    {"no body", nullptr, edge, 0.1},
    {"no edge", box.get(), nullptr, 0.1},
    {"another body's edge", cylinder.get(), edge, 0.1},
    {"a face", box.get(), box->GetFaces()[0], 0.1},
    {"radius too large", box.get(), edge, 1.},
    {"radius not a number", box.get(), edge, std::nan("")},
    {"a circle", cylinder.get(), cylinder->GetEdges()[0], 0.1},
    {"a wire edge", wire.get(), wire->GetEdges()[0], 0.1},
  };
  for (const Case& test : cases)
  {
    KORTOVJournalList journal;
    EXPECT_THROW(KORBRepOperations::FilletEdge(test.body, test.edge, test.radius, &journal), KORInputError) << test.why;
    EXPECT_EQ(journal.Next(nullptr), nullptr) << test.why;
  }
  EXPECT_EQ(factory.GetLastTag(), lastTag);
  EXPECT_EQ(box->GetEdges().size(), 12u);
  // A removed edge is no longer the body's.
  KORBRepOperations::FilletEdge(box.get(), edge, 0.1, nullptr);
  EXPECT_THROW(KORBRepOperations::FilletEdge(box.get(), edge, 0.1, nullptr), KORInputError);
}

TEST(KORBRepOperationsTest, SplitThenMergeGivesAFaceBackAndJournalsBoth)
{
  KORBRepFactory factory;
  KORBRepBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 0), 2, 2, 2));
  KORBRepFace* top = box->GetFaces()[1];
  const auto& loop = top->GetLoop(0)->GetEdges();
  KORBRepEdge* first = loop[0].first;
  KORBRepEdge* opposite = loop[2].first;
  EXPECT_THROW(KORBRepOperations::SplitFace(box.get(), top, first, loop[1].first, nullptr), KORInputError)
    << "adjacent edges";

  KORTOVJournalList splitJournal;
  KORCell* split = KORBRepOperations::SplitFace(box.get(), top, first, opposite, &splitJournal);
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(box->GetFaces().size(), 7u);
  EXPECT_EQ(box->GetEdges().size(), 15u);
  EXPECT_EQ(box->GetVertices().size(), 10u);
  KORBRepExpectSound(*box);
  auto counts = KORBRepKindCounts(splitJournal);
  EXPECT_EQ(counts[KORTOVJournal::Subdivision], 3);
  EXPECT_EQ(counts[KORTOVJournal::Creation], 3);
  EXPECT_EQ(counts.size(), 2u);
  for (KORTOVJournalItem* item : KORBRepItems(splitJournal))
  {
    if (item->GetType() == KORTOVJournal::Subdivision)
    {
      EXPECT_EQ(item->GetNewObjects()->Size(), 2);
    }
  }
  // The split edge runs between the midpoints of the two edges.
  const KORMathPoint m1 = KORBRepBody::EdgeFrom(split)->GetBRepVertex(1)->GetPoint();
  const KORMathPoint m2 = KORBRepBody::EdgeFrom(split)->GetBRepVertex(-1)->GetPoint();
  EXPECT_NEAR(m1.GetZ(), 2., 1e-15);
  EXPECT_NEAR((m2 - m1).Norm(), 2., 1e-12);

  const auto& halves = box->GetUpward(split);
  ASSERT_EQ(halves.size(), 2u);
  auto* faceA = static_cast<KORBRepFace*>(halves[0].first);
  auto* faceB = static_cast<KORBRepFace*>(halves[1].first);
  KORTOVJournalList mergeJournal;
  KORCell* merged = KORBRepOperations::MergeFaces(box.get(), faceA, faceB, &mergeJournal);
  EXPECT_EQ(box->GetFaces().size(), 6u);
  EXPECT_EQ(box->GetEdges().size(), 14u);
  EXPECT_EQ(KORBRepEuler(*box), 2);
  KORBRepExpectSound(*box);
  EXPECT_TRUE(split->IsNull());
  EXPECT_EQ(KORBRepBody::FaceFrom(merged)->GetLoop(0)->GetEdges().size(), 6u);
  counts = KORBRepKindCounts(mergeJournal);
  EXPECT_EQ(counts[KORTOVJournal::Absorption], 1);
  EXPECT_EQ(counts[KORTOVJournal::Deletion], 1);
  EXPECT_EQ(counts.size(), 2u);
  // Two faces that share no edge, or lie on other planes, do not merge.
  EXPECT_THROW(KORBRepOperations::MergeFaces(box.get(), box->GetFaces()[0], merged, nullptr), KORInputError);
  EXPECT_THROW(KORBRepOperations::MergeFaces(box.get(), box->GetFaces()[1], merged, nullptr), KORInputError);
}

TEST(KORBRepOperationsTest, RemovingAFaceOpensTheShellAndKeepsTheRest)
{
  KORBRepFactory factory;
  KORBRepBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 0), 1, 1, 1));
  KORBRepFace* top = box->GetFaces()[1];
  KORBRepVolume* volume = box->GetVolumes()[0];
  const KORBaseUnknown_var keepTop(top), keepVolume(volume);
  KORTOVJournalList journal;
  KORBRepOperations::RemoveFace(box.get(), top, &journal);
  const auto counts = KORBRepKindCounts(journal);
  EXPECT_EQ(counts.at(KORTOVJournal::Deletion), 2 + 4) << "the face, the volume it closed and its edges";
  EXPECT_EQ(counts.at(KORTOVJournal::Keep), 5 + 8 + 8);
  EXPECT_EQ(counts.at(KORTOVJournal::Creation), 4) << "the edges of the opening";
  EXPECT_EQ(counts.count(KORTOVJournal::Modification), 0u);
  EXPECT_TRUE(top->IsNull() && volume->IsNull());
  EXPECT_EQ(box->GetFaces().size(), 5u);
  EXPECT_EQ(box->GetVolumes().size(), 0u);
  ASSERT_EQ(box->GetNumberOfShells(), 1);
  EXPECT_EQ(box->GetShell(0)->IsClosed(), 0);
  KORBRepExpectSound(*box);
  int free = 0;
  for (const KORBRepEdge* edge : box->GetEdges())
    free += box->GetUpward(edge).size() == 1 ? 1 : 0;
  EXPECT_EQ(free, 4);
}

// The cells whose faces a removal changes are the edges that bounded the face (found on the body
// before): each is deleted and gives a new edge on the same vertices that bounds as many faces fewer
// as it had uses in the face, journaled as created from the old edge and the face with an information
// of its own; every other cell left is kept, and nothing else changes.
TEST(KORBRepOperationsTest, RemovingAFaceRenewsTheEdgesThatBoundedIt)
{
  struct Case
  {
    const char* name;
    std::function<KORBRepBody*(KORBRepFactory&)> make;
    size_t face;
  };
  const KORMathPoint origin(2.5, -1., 4.);
  auto cylinder = [&](KORBRepFactory& f) { return KORBRepMakers::MakeCylinder(f, origin, 1., 2.); };
  const Case cases[] = {
    {"box", [&](KORBRepFactory& f) { return KORBRepMakers::MakeBox(f, origin, 2., 3., 4.); }, 3},
    {"prism", [&](KORBRepFactory& f) { return KORBRepMakers::MakePrism(f, origin, 5, 1., 2.); }, 1},
    {"cylinder", cylinder, 0},
    {"cylinder", cylinder, 1},
    {"cylinder", cylinder, 2},
  };
  for (const Case& entry : cases)
  {
    SCOPED_TRACE(std::string(entry.name) + " face " + std::to_string(entry.face));
    KORBRepFactory factory;
    KORBRepBodyPtr body(entry.make(factory));
    ASSERT_LT(entry.face, body->GetFaces().size());
    KORBRepFace* removed = body->GetFaces()[entry.face];
    // Per edge: its uses by the removed face and by any face.
    auto faceUses = [&body](const KORCell* iEdge, const KORCell* iOnly) {
      int count = 0;
      for (const auto& up : body->GetUpward(iEdge))
        count += up.first->GetDimension() == 2 && (!iOnly || up.first == iOnly) ? 1 : 0;
      return count;
    };
    std::map<const KORGeometry*, std::pair<int, int>> uses;
    std::map<const KORGeometry*, std::pair<KORBRepVertex*, KORBRepVertex*>> ends;
    for (KORBRepEdge* edge : body->GetEdges())
    {
      uses[edge] = {faceUses(edge, removed), faceUses(edge, nullptr)};
      ends[edge] = {edge->GetBRepVertex(1), edge->GetBRepVertex(-1)};
    }
    std::set<KORGeometry*> bounding;
    for (const auto& [edge, count] : uses)
    {
      if (count.first > 0)
        bounding.insert(const_cast<KORGeometry*>(edge));
    }
    ASSERT_FALSE(bounding.empty());
    KORListPtrKORCell before;
    body->GetCells(before);
    const size_t volumes = body->GetVolumes().size();
    const KORBaseUnknown_var keepRemoved(removed);
    KORTOVJournalList journal;
    KORBRepOperations::RemoveFace(body.get(), removed, &journal);
    KORBRepExpectSound(*body);

    std::set<KORGeometry*> modified;
    std::set<KORGeometry*> kept;
    std::set<KORGeometry*> deleted;
    std::set<KORGeometry*> replacements;
    std::set<long> informations;
    for (KORTOVJournalItem* item : KORBRepItems(journal))
    {
      KORListPtrKORGeometry from, to;
      item->GetFirstObjs(from);
      item->GetLastObjs(to);
      if (item->GetType() == KORTOVJournal::Keep)
        kept.insert(from[1]);
      if (item->GetType() == KORTOVJournal::Deletion)
        deleted.insert(from[1]);
      EXPECT_NE(item->GetType(), KORTOVJournal::Modification);
      if (item->GetType() != KORTOVJournal::Creation)
        continue;
      ASSERT_EQ(from.Size(), 2);
      ASSERT_EQ(to.Size(), 1);
      EXPECT_EQ(from[2], static_cast<KORGeometry*>(removed)) << "created from the old edge and the face";
      ASSERT_TRUE(item->GetAssociatedInfo());
      informations.insert(item->GetAssociatedInfo()->GetNumber());
      modified.insert(from[1]);
      replacements.insert(to[1]);
      const auto* old = static_cast<KORBRepEdge*>(KORBRepBody::CellFrom(from[1]));
      const auto* edge = static_cast<KORBRepEdge*>(KORBRepBody::CellFrom(to[1]));
      ASSERT_TRUE(old && edge);
      EXPECT_TRUE(old->IsNull() && !edge->IsNull());
      EXPECT_EQ(std::make_pair(edge->GetBRepVertex(1), edge->GetBRepVertex(-1)), ends[old]);
      EXPECT_EQ(faceUses(edge, nullptr), uses[old].second - uses[old].first);
    }
    EXPECT_EQ(modified, bounding);
    EXPECT_EQ(replacements.size(), bounding.size());
    EXPECT_EQ(informations.size(), bounding.size()) << "each new edge has an information of its own";
    for (KORGeometry* edge : bounding)
      EXPECT_EQ(deleted.count(edge), 1u) << "the old edge is deleted";
    EXPECT_EQ(deleted.size(), bounding.size() + 1 + volumes);
    KORListPtrKORCell after;
    body->GetCells(after);
    for (KORCell* cell : after)
      EXPECT_EQ(kept.count(cell) + replacements.count(cell), 1u) << "every cell left is kept or a replacement";
    EXPECT_EQ(kept.size() + modified.size() + 1 + volumes, static_cast<size_t>(before.Size()))
      << "every cell but the face and its volume is journaled once";
  }
}

TEST(KORBRepOperationsTest, CopyMakesNewCellsAndJournalsEachCopy)
{
  KORBRepFactory factory;
  KORBRepBodyPtr cylinder(KORBRepMakers::MakeCylinder(factory, KORMathPoint(0, 0, 0), 1, 1));
  KORTOVJournalList journal;
  KORBRepBodyPtr copy(KORBRepOperations::Copy(cylinder.get(), &journal));
  EXPECT_EQ(KORBRepEuler(*copy), 2);
  KORBRepExpectSound(*copy);
  EXPECT_GT(copy->GetFaces()[0]->GetPersistentTag(), cylinder->GetPersistentTag());
  const auto items = KORBRepItems(journal);
  ASSERT_EQ(items.size(), 1u + 3 + 3 + 2 + 1);
  for (size_t i = 0; i + 1 < items.size(); ++i)
  {
    EXPECT_EQ(items[i]->GetType(), KORTOVJournal::Copy);
    KORListPtrKORGeometry before, after;
    items[i]->GetFirstObjs(before);
    items[i]->GetLastObjs(after);
    ASSERT_EQ(before.Size(), 1);
    ASSERT_EQ(after.Size(), 1);
    auto* old = static_cast<KORCell*>(before[1]);
    auto* made = static_cast<KORCell*>(after[1]);
    EXPECT_TRUE(cylinder->Contains(old));
    EXPECT_TRUE(copy->Contains(made));
    EXPECT_EQ(old->GetDimension(), made->GetDimension());
  }
  EXPECT_EQ(items.back()->GetType(), KORTOVJournal::NoCopy);
  // The seam is still used twice by the copied lateral face.
  EXPECT_EQ(copy->GetUpward(copy->GetEdges()[2]).size(), 2u);
}
