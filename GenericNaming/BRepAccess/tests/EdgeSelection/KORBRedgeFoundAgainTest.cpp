#include "KORBRepLoop.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORCell.h"
#include "KORFaceSceneTestSupport.h"
#include "KORReportBRedge.h"
#include "KORReportIRedge.h"
#include "KORReportSelect.h"
#include "KORReportVertex.h"

#include <memory>
#include <set>
#include <string>

namespace
{
// An element whose naming covers the body's edges as well as its faces: a free edge of the opened box
// keeps the node it was given when the box was made, where the plain element names it only when the
// removal opens the border.
class KORBRedgeEdgesNamed : public KORReportAppliElt
{
public:
  using KORReportAppliElt::KORReportAppliElt;
  int ConsistentType(const KORBaseUnknown_var& iCell) const override
  {
    const KORCell_var cell(iCell);
    return (cell && cell->GetDimension() == 1) || KORReportAppliElt::ConsistentType(iCell);
  }
};

double KORBRedgeLength(const KORBRepEdge* iEdge)
{
  return iEdge->GetBRepVertex(1)->GetPoint().DistanceTo(iEdge->GetBRepVertex(-1)->GetPoint());
}
} // namespace

class KORBRedgeFoundAgainTest : public KORFaceDocumentScene
{
protected:
  std::unique_ptr<KORReportAppliElt> Element(long iId) const override
  {
    if (!_edgesNamed)
      return KORFaceDocumentScene::Element(iId);
    return std::make_unique<KORBRedgeEdgesNamed>(iId, KORBaseUnknown_var(_body), 1);
  }
  // The named box with a face removed as feature 2: an edge of the opening, and one between two faces.
  void OpenBox(KORBRepEdge*& oBorder, KORBRepEdge*& oInner)
  {
    NameBox();
    KORBRepFace* removed = _body->GetShell(0)->GetFaces()[2].first;
    Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::RemoveFace(_body, removed, iJournal); });
    for (KORBRepEdge* edge : _body->GetEdges())
      (FacesAround(edge).size() == 1 ? oBorder : oInner) = edge;
  }
  std::set<unsigned long> EdgeTags() const
  {
    std::set<unsigned long> tags;
    for (const KORBRepEdge* edge : _body->GetEdges())
      tags.insert(edge->GetPersistentTag());
    return tags;
  }
  void SelectOpenedBorderAndFindItAgain();

  // Whether the features' elements name every edge of the body rather than only its free ones.
  bool _edgesNamed = true;
};

// A box opened by removing a face: each edge of the opening bounds one face and is selected as a
// boundary edge, found again as itself alone in the scope that selected it and in the graph saved
// and read back; split across, it is found again as its two halves, one chain. An edge still between
// two faces cannot be oriented as a boundary.
void KORBRedgeFoundAgainTest::SelectOpenedBorderAndFindItAgain()
{
  KORBRepEdge* border = nullptr;
  KORBRepEdge* inner = nullptr;
  OpenBox(border, inner);
  ASSERT_TRUE(border && inner);
  RegisterCells();

  struct Stored
  {
    KORBRepEdge* edge;
    std::string text;
    std::unique_ptr<_SEQUENCE_octet> octets;
  };
  std::vector<Stored> opening;
  for (KORBRepEdge* edge : _body->GetEdges())
  {
    if (FacesAround(edge).size() != 1)
      continue;
    KORReportBRedge picked(KORBaseUnknown_var(edge), Scope());
    EXPECT_EQ(Tags(picked.GetTopoElts()), Tags({edge}));
    EXPECT_EQ(picked.GetFlag(), KORReportPartition::None);
    EXPECT_EQ(picked.GetConnexity(), KORReportSelect::Connex);
    EXPECT_EQ(std::unique_ptr<KORRawCollint>(picked.GetOrientations(nullptr))->Size(), 1);
    opening.push_back({edge, std::unique_ptr<KORString>(picked.GetExtendedLabel())->GetText(),
                       std::unique_ptr<_SEQUENCE_octet>(picked.GetExtendedLabelSequence())});
  }
  ASSERT_EQ(opening.size(), 4u);
  const std::unique_ptr<KORBrpGraph, void (*)(KORBrpGraph*)> read(SavedAndRead(),
                                                                  [](KORBrpGraph* iGraph) { iGraph->Release(); });
  for (auto [graph, scope] : {std::pair{_graph, Scope()}, std::pair{read.get(), read->FindScope(2L)}})
  {
    ASSERT_TRUE(scope);
    for (const Stored& stored : opening)
    {
      KORString label(stored.text);
      std::unique_ptr<KORReportSelect> fromText(KORReportSelect::GetSelect(&label));
      std::unique_ptr<KORReportSelect> fromOctets(KORReportSelect::GetSelect(stored.octets.get()));
      for (KORReportSelect* select : {fromText.get(), fromOctets.get()})
      {
        std::unique_ptr<KORListValKORBaseUnknown_var> cells(select->GetBrep(scope, graph));
        EXPECT_EQ(Tags(cells.get()), Tags({stored.edge})) << (graph == read.get() ? "read back" : "same graph");
        EXPECT_EQ(select->GetConnexity(), KORReportSelect::Connex);
      }
    }
  }
  // The first of them goes on below.
  border = opening[0].edge;
  const std::string text = opening[0].text;
  const std::unique_ptr<_SEQUENCE_octet> octets = std::move(opening[0].octets);

  // An inner edge: named, it is refused as no boundary; unnamed, it has no node to select.
  int listed = -1;
  auto selectInner = [&] {
    try
    {
      KORReportBRedge select(KORBaseUnknown_var(inner), Scope());
    }
    catch (const KORReportConnexityError& iError)
    {
      listed = iError.GetList().Size();
      throw;
    }
  };
  if (_edgesNamed)
  {
    EXPECT_EQ(KORFaceRaised<KORReportConnexityError>(selectInner), 0x20003u);
    EXPECT_EQ(listed, 1);
  }
  else
    EXPECT_EQ(KORFaceRaised<KORReportGNGraphError>(selectInner), 0x20001u);

  // Split the face of the border edge across it: the edge is cut in two.
  KORBRepFace* face = FacesAround(border)[0];
  const auto& loop = face->GetLoop(0)->GetEdges();
  ASSERT_EQ(loop.size(), 4u);
  size_t k = 0;
  while (loop[k].first != border)
    ++k;
  KORCell* across = loop[(k + 2) % 4].first;
  const double length = KORBRedgeLength(border);
  const std::set<unsigned long> before = EdgeTags();
  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::SplitFace(_body, face, border, across, iJournal); });
  std::vector<const KORGeometry*> halves;
  double halvesLength = 0.;
  for (KORBRepEdge* edge : _body->GetEdges())
    if (!before.count(edge->GetPersistentTag()) && FacesAround(edge).size() == 1)
    {
      halves.push_back(edge);
      halvesLength += KORBRedgeLength(edge);
    }
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_NEAR(halvesLength, length, 1e-9);

  KORString label(text);
  std::unique_ptr<KORReportSelect> fromText(KORReportSelect::GetSelect(&label));
  std::unique_ptr<KORReportSelect> fromOctets(KORReportSelect::GetSelect(octets.get()));
  for (KORReportSelect* stored : {fromText.get(), fromOctets.get()})
  {
    ASSERT_STREQ(stored->IsA(), "KORReportBRedge");
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(stored->GetBrep(Scope(), _graph));
    EXPECT_EQ(Tags(cells.get()), Tags({halves[0], halves[1]}));
    EXPECT_EQ(stored->GetConnexity(), KORReportSelect::Connex);
    EXPECT_EQ(std::unique_ptr<KORRawCollint>(stored->GetOrientations(nullptr))->Size(), 2);
  }
}

// The removal makes the opening's edges anew: the plain element, which names free edges only, names
// each of them then, under a name of its own.
TEST_F(KORBRedgeFoundAgainTest, AnEdgeOfTheOpenedBorderIsSelectedUnderThePlainElement)
{
  _edgesNamed = false;
  SelectOpenedBorderAndFindItAgain();
}

TEST_F(KORBRedgeFoundAgainTest, AnEdgeOfTheOpenedBorderUnderAnElementNamingEveryEdge)
{
  SelectOpenedBorderAndFindItAgain();
}

// On the opened box every kind of the factory has a cell to select: the class it builds for each.
TEST_F(KORBRedgeFoundAgainTest, TheFactoryBuildsEachKindFromACell)
{
  KORBRepEdge* border = nullptr;
  KORBRepEdge* inner = nullptr;
  OpenBox(border, inner);
  // A corner away from the opening: three faces around it.
  KORBRepVertex* corner = nullptr;
  for (KORBRepVertex* vertex : _body->GetVertices())
  {
    bool onBorder = false;
    for (const auto& up : _body->GetUpward(vertex))
      onBorder = onBorder || FacesAround(static_cast<KORBRepEdge*>(up.first)).size() == 1;
    if (!onBorder)
      corner = vertex;
  }
  ASSERT_TRUE(border && inner && corner);
  KORBRepFace* face = FacesAround(inner)[0];
  struct Case
  {
    int kind;
    KORGeometry* cell;
    const char* type;
  };
  const Case cases[] = {{1, face, "KORReportRsur"},    {2, inner, "KORReportIRedge"}, {3, border, "KORReportBRedge"},
                        {7, inner, "KORReportIRedge"}, {8, face, "KORReportRsur"},    {9, corner, "KORReportVertex"}};
  for (const Case& entry : cases)
  {
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(Scope(), KORBaseUnknown_var(entry.cell), entry.kind));
    ASSERT_TRUE(select) << entry.kind;
    EXPECT_STREQ(select->IsA(), entry.type) << entry.kind;
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(select->GetBrep(Scope(), _graph));
    EXPECT_EQ(Tags(cells.get()), Tags({entry.cell})) << entry.kind;
    // Edges and vertices print the result of a comparison whatever the trace level.
    testing::internal::CaptureStdout();
    const int equal = select->IsEqual(select.get());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(equal, 1) << entry.kind;
    if (std::string(entry.type) != "KORReportRsur")
    {
      EXPECT_NE(printed.find(std::string("-----> ") + entry.type + "::IsEqual : 1\n"), std::string::npos) << printed;
    }
  }
}

// Bad input to the edge and vertex selections: the error of each, and a stored selection asked
// without a scope stays unresolved.
TEST_F(KORBRedgeFoundAgainTest, BadInputIsRefused)
{
  NameBox();
  KORBRepEdge* edge = _body->GetEdges()[0];
  KORBRepVertex* vertex = _body->GetVertices()[0];
  KORBRepFactory other;
  KORBRepBody* foreign = KORBRepMakers::MakeBox(other, KORMathPoint(0., 0., 0.), 1., 1., 1.);
  const KORBaseUnknown_var foreignEdge(foreign->GetEdges()[0]);
  const KORBaseUnknown_var foreignVertex(foreign->GetVertices()[0]);
  enum Kind
  {
    IRedge,
    BRedge,
    Vertex
  };
  auto make = [](Kind iKind, const KORBaseUnknown_var& iCell, KORBrpScope* iScope) {
    if (iKind == IRedge)
      KORReportIRedge select(iCell, iScope);
    else if (iKind == BRedge)
      KORReportBRedge select(iCell, iScope);
    else
      KORReportVertex select(iCell, iScope);
  };
  enum Error
  {
    Input,
    Graph,
    Connexity
  };
  struct Case
  {
    Kind kind;
    KORBaseUnknown_var cell;
    bool scope;
    Error error;
    unsigned int id;
  };
  // A foreign edge bounds no two faces of the body: no intersection edge there.
  const Case cases[] = {
      {IRedge, KORBaseUnknown_var(), true, Input, 0x20001},  {IRedge, KORBaseUnknown_var(edge), false, Input, 0x20001},
      {IRedge, foreignEdge, true, Connexity, 0x20003},       {BRedge, KORBaseUnknown_var(), true, Input, 0x20001},
      {BRedge, KORBaseUnknown_var(edge), false, Input, 0x20001}, {BRedge, foreignEdge, true, Graph, 0x20001},
      {Vertex, KORBaseUnknown_var(), true, Input, 0x20001},  {Vertex, KORBaseUnknown_var(vertex), false, Input, 0x20001},
      {Vertex, foreignVertex, true, Graph, 0x20001},
  };
  for (const Case& entry : cases)
  {
    KORBrpScope* scope = entry.scope ? Scope() : nullptr;
    auto call = [&] { make(entry.kind, entry.cell, scope); };
    const unsigned int id = entry.error == Input   ? KORFaceRaised<KORReportInputError>(call)
                            : entry.error == Graph ? KORFaceRaised<KORReportGNGraphError>(call)
                                                   : KORFaceRaised<KORReportConnexityError>(call);
    EXPECT_EQ(id, entry.id) << entry.kind << " " << entry.scope << " " << entry.error;
  }
  KORReportIRedge picked(KORBaseUnknown_var(edge), Scope());
  const KORString text(std::unique_ptr<KORString>(picked.GetExtendedLabel())->GetText());
  KORReportIRedge stored(&text);
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { delete stored.GetBrep(nullptr, nullptr); }), 0x20001u);
  EXPECT_EQ(stored.GetTopoElts(), nullptr);
  EXPECT_EQ(stored.GetOrientations(nullptr), nullptr);
  foreign->Release();
}
