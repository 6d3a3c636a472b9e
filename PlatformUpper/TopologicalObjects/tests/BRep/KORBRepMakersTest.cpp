#include "Support/KORBRepTestSupport.h"

#include "KORBRepMakers.h"
#include "KORBRepVolume.h"
#include "KORBRepWire.h"
#include "KORBody.h"
#include "KORBoundedCellsIterator.h"
#include "KORCell.h"
#include "KORDomain.h"
#include "KORError.h"
#include "KOREdge.h"
#include "KORFace.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORINamingContext.h"
#include "KORILinkableObject.h"
#include "KORTOVJournalInfo.h"
#include "KORVertex.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
struct KORBRepMakerCase
{
  const char* name;
  std::function<KORBRepBody*(KORBRepFactory&, KORTOVJournalList*)> make;
  size_t vertices, edges, faces;
};
} // namespace

TEST(KORBRepMakersTest, ClosedBodiesAreSoundAndJournalEveryCellInOrder)
{
  const KORMathPoint origin(1.5, -2., 0.25);
  const KORBRepMakerCase cases[] = {
    {"box", [&](KORBRepFactory& f, KORTOVJournalList* j) { return KORBRepMakers::MakeBox(f, origin, 2., 3., 4., j); },
     8, 12, 6},
    {"triangle prism", [&](KORBRepFactory& f, KORTOVJournalList* j) { return KORBRepMakers::MakePrism(f, origin, 3, 1., 2., j); },
     6, 9, 5},
    {"heptagon prism", [&](KORBRepFactory& f, KORTOVJournalList* j) { return KORBRepMakers::MakePrism(f, origin, 7, 1., 2., j); },
     14, 21, 9},
    {"cylinder", [&](KORBRepFactory& f, KORTOVJournalList* j) { return KORBRepMakers::MakeCylinder(f, origin, 1., 2., j); },
     2, 3, 3},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORBRepFactory factory;
    KORTOVJournalList journal;
    KORBRepBodyPtr body(test.make(factory, &journal));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->GetVertices().size(), test.vertices);
    EXPECT_EQ(body->GetEdges().size(), test.edges);
    EXPECT_EQ(body->GetFaces().size(), test.faces);
    EXPECT_EQ(KORBRepEuler(*body), 2);
    ASSERT_EQ(body->GetVolumes().size(), 1u);
    EXPECT_EQ(body->GetVolumes()[0]->GetNumberOfShells(), 1);
    KORBRepExpectSound(*body);

    // Creations only, faces then edges then vertices, informations numbered 1, 2, ...
    const auto items = KORBRepItems(journal);
    ASSERT_EQ(items.size(), test.vertices + test.edges + test.faces);
    std::vector<KORCell*> expected(body->GetFaces().begin(), body->GetFaces().end());
    expected.insert(expected.end(), body->GetEdges().begin(), body->GetEdges().end());
    expected.insert(expected.end(), body->GetVertices().begin(), body->GetVertices().end());
    for (size_t i = 0; i < items.size(); ++i)
    {
      EXPECT_EQ(items[i]->GetType(), KORTOVJournal::Creation);
      EXPECT_EQ(items[i]->GetConstructedObject(), static_cast<KORGeometry*>(expected[i]));
      ASSERT_NE(items[i]->GetAssociatedInfo(), nullptr);
      EXPECT_EQ(items[i]->GetAssociatedInfo()->GetNumber(), static_cast<long>(i + 1));
    }
  }
}

TEST(KORBRepMakersTest, TagsFollowCreationAndCellsAnswerTheirInterfacesByQuery)
{
  KORBRepFactory factory;
  KORBRepBodyPtr first(KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 0), 1, 1, 1));
  KORBRepBodyPtr second(KORBRepMakers::MakeBox(factory, KORMathPoint(3, 0, 0), 1, 1, 1));
  KORListPtrKORCell cells;
  first->GetCells(cells);
  second->GetCells(cells);
  std::vector<unsigned long> tags;
  for (KORCell* cell : cells)
    tags.push_back(cell->GetPersistentTag());
  std::sort(tags.begin(), tags.end());
  EXPECT_EQ(std::adjacent_find(tags.begin(), tags.end()), tags.end()) << "tags are unique across bodies";
  EXPECT_LT(first->GetPersistentTag(), second->GetPersistentTag());
  EXPECT_LT(first->GetVertices()[0]->GetPersistentTag(), first->GetFaces()[0]->GetPersistentTag());

  KORBaseUnknown_var face(first->GetFaces()[0]);
  KORBaseUnknown_var edge(first->GetEdges()[0]);
  KORBaseUnknown_var vertex(first->GetVertices()[0]);
  EXPECT_TRUE(KORFace_var(face));
  EXPECT_FALSE(KORFace_var(edge));
  EXPECT_TRUE(KOREdge_var(edge));
  EXPECT_FALSE(KOREdge_var(vertex));
  EXPECT_TRUE(KORVertex_var(vertex));
  for (const KORBaseUnknown_var& cell : {face, edge, vertex})
  {
    KORCell_var asCell(cell);
    ASSERT_TRUE(asCell);
    KORGeometry_var geometry(cell);
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->GetPersistentTag(), asCell->GetPersistentTag());
    KORILinkableObject_var linkable(cell);
    ASSERT_TRUE(linkable);
    _SEQUENCE_octet identifier;
    bool uuid = true;
    linkable->GetIdentifier(identifier, uuid);
    const unsigned long tag = asCell->GetPersistentTag();
    EXPECT_EQ(identifier, (_SEQUENCE_octet{KORLinkableBRepObject, static_cast<unsigned char>(tag),
                                           static_cast<unsigned char>(tag >> 8), 0, 0}));
    EXPECT_FALSE(uuid);
  }
  // An adapter resolves to the cell it serves.
  KOREdge_var edgeInterface(edge);
  EXPECT_EQ(KORBRepBody::CellFrom(edgeInterface), static_cast<KORCell*>(first->GetEdges()[0]));
  KORVertex* start = edgeInterface->GetVertex(1);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(KORBRepBody::CellFrom(start), static_cast<KORCell*>(first->GetEdges()[0]->GetBRepVertex(1)));
  KORBody_var body(KORBaseUnknown_var(first.get()));
  ASSERT_TRUE(body);
  EXPECT_EQ(KORBRepBody::From(body), first.get());
  EXPECT_EQ(body->GetNumberOfDomains(), 1);
  EXPECT_EQ(body->GetDomain(1)->GetKind(), KORDomain::ShellKind);
}

TEST(KORBRepMakersTest, UpwardWalksListEachUseWithItsOrientation)
{
  KORBRepFactory factory;
  KORBRepBodyPtr cylinder(KORBRepMakers::MakeCylinder(factory, KORMathPoint(0, 0, 0), 1, 1));
  KORBody_var body(KORBaseUnknown_var(cylinder.get()));
  KORBRepEdge* seam = cylinder->GetEdges()[2];
  ASSERT_FALSE(seam->IsClosed());
  std::unique_ptr<KORBoundedCellsIterator> up(seam->CreateBoundedCellsIterator(body));
  ASSERT_TRUE(up);
  short first = 0, second = 0;
  KORCell* lateral = up->Next(&first);
  EXPECT_EQ(up->Next(&second), lateral) << "the seam bounds the lateral face twice";
  EXPECT_EQ(first + second, 0);
  EXPECT_EQ(up->Next(), nullptr);
  EXPECT_TRUE(cylinder->GetEdges()[0]->IsClosed());
  EXPECT_EQ(cylinder->GetUpward(cylinder->GetVertices()[0]).size(), 3u) << "circle twice, seam once";
  // Faces bound the volume with their orientation in the shell.
  for (KORBRepFace* face : cylinder->GetFaces())
  {
    ASSERT_EQ(cylinder->GetUpward(face).size(), 1u);
    EXPECT_EQ(cylinder->GetUpward(face)[0].second, cylinder->GetFaceOrientationInShell(face));
  }
  // Not this body's cell: no walk.
  KORBRepBodyPtr other(KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 0), 1, 1, 1));
  EXPECT_EQ(std::unique_ptr<KORBoundedCellsIterator>(seam->CreateBoundedCellsIterator(KORBody_var(KORBaseUnknown_var(other.get())))), nullptr);
  // A twin from another factory has cells of the same tags: they are still not this body's.
  KORBRepFactory otherFactory;
  KORBRepBodyPtr twin(KORBRepMakers::MakeCylinder(otherFactory, KORMathPoint(0, 0, 0), 1, 1));
  ASSERT_EQ(twin->GetEdges()[2]->GetPersistentTag(), seam->GetPersistentTag());
  EXPECT_EQ(twin->GetUpward(twin->GetEdges()[2]).size(), 2u);
  EXPECT_TRUE(cylinder->GetUpward(twin->GetEdges()[2]).empty());
  EXPECT_TRUE(cylinder->GetUpward(twin->GetFaces()[0]).empty());
  EXPECT_TRUE(cylinder->GetUpward(nullptr).empty());
}

TEST(KORBRepMakersTest, AWireIsAnOpenChainOfFreeEdges)
{
  KORBRepFactory factory;
  KORTOVJournalList journal;
  KORBRepBodyPtr wire(KORBRepMakers::MakeWire(factory, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, &journal));
  EXPECT_EQ(wire->GetEdges().size(), 3u);
  EXPECT_EQ(wire->GetFaces().size(), 0u);
  ASSERT_EQ(wire->GetNumberOfDomains(), 1);
  const KORDomain* domain = wire->GetDomain(1);
  EXPECT_EQ(domain->GetKind(), KORDomain::WireKind);
  EXPECT_EQ(domain->IsClosed(), 0);
  short orientation = 0;
  EXPECT_NE(domain->GetCell(2, orientation), nullptr);
  EXPECT_EQ(orientation, 1);
  EXPECT_EQ(wire->GetUpward(wire->GetVertices()[0]).size(), 1u);
  EXPECT_EQ(wire->GetUpward(wire->GetVertices()[1]).size(), 2u);
  EXPECT_EQ(wire->GetUpward(wire->GetEdges()[0]).size(), 0u);
  EXPECT_EQ(KORBRepItems(journal).size(), 7u);
}

TEST(KORBRepMakersTest, BadSizesAreRefused)
{
  KORBRepFactory factory;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::function<void()> calls[] = {
    [&] { KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 0), 0, 1, 1); },
    [&] { KORBRepMakers::MakeBox(factory, KORMathPoint(nan, 0, 0), 1, 1, 1); },
    [&] { KORBRepMakers::MakePrism(factory, KORMathPoint(0, 0, 0), 2, 1, 1); },
    [&] { KORBRepMakers::MakeCylinder(factory, KORMathPoint(0, 0, 0), -1, 1); },
    [&] { KORBRepMakers::MakeWire(factory, {{0, 0, 0}}); },
    [&] { KORBRepMakers::MakeWire(factory, {{0, 0, 0}, {0, 0, 0}}); },
  };
  for (const auto& call : calls)
    EXPECT_THROW(call(), KORInputError);
  EXPECT_EQ(factory.GetLastTag(), 0u) << "nothing made";
}

// Tags count from 1 like the document's feature ids: each identifier finds its own object, whichever
// kind the document looks at first.
TEST(KORBRepMakersTest, ADocumentFindsRegisteredCellsAndFeaturesByTheirIdentifiers)
{
  KORBRepFactory factory;
  KORBRepBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 0), 1, 1, 1));
  auto* document = new KORFeatureDocument;
  KORINamingContext_var context(static_cast<KORBaseUnknown*>(document));
  std::vector<KORBaseUnknown*> objects{box.get()};
  KORListPtrKORCell cells;
  box->GetCells(cells);
  for (KORCell* cell : cells)
    objects.push_back(cell);
  for (KORBaseUnknown* object : objects)
    document->RegisterLinkable(object);
  // A feature for every tag given out: each B-rep id is also a feature id.
  for (unsigned long tag = 1; tag <= factory.GetLastTag(); ++tag)
    objects.push_back(document->CreateFeature("Pad", ("Pad." + std::to_string(tag)).c_str()));

  auto identifierOf = [](KORBaseUnknown* iObject) {
    _SEQUENCE_octet identifier;
    bool uuid = false;
    KORILinkableObject_var(KORBaseUnknown_var(iObject))->GetIdentifier(identifier, uuid);
    return identifier;
  };
  for (KORBaseUnknown* object : objects)
  {
    KORBaseUnknown* found = context->GetObject_B(identifierOf(object), nullptr, "KORILinkableObject");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetImpl(0), object->GetImpl(0));
    found->Release();
  }
  KORBaseUnknown* face = box->GetFaces()[4];
  KORBaseUnknown* found = context->GetObject_B(identifierOf(face), nullptr, "KORFace");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(KORBRepBody::CellFrom(found), static_cast<KORCell*>(box->GetFaces()[4]));
  found->Release();
  EXPECT_EQ(context->GetObject_B(identifierOf(face), nullptr, "KOREdge"), nullptr) << "not served";
  // Ids past either kind's last, and kinds nobody hands out, find nothing.
  const auto past = static_cast<unsigned char>(factory.GetLastTag() + 1);
  for (const _SEQUENCE_octet& identifier :
       {_SEQUENCE_octet{KORLinkableFeature, past, 0, 0, 0}, _SEQUENCE_octet{KORLinkableBRepObject, past, 0, 0, 0},
        _SEQUENCE_octet{8, 1, 0, 0, 0}, _SEQUENCE_octet{KORLinkableFeature, 1, 0, 0}, _SEQUENCE_octet{}})
    EXPECT_EQ(context->GetObject_B(identifier, nullptr, nullptr), nullptr);
  context = nullptr;
  document->Release();
}
