#include "KORBRepBodySection.h"
#include "KORBrpGraphSection.h"
#include "KORCell.h"
#include "KORFaceSceneTestSupport.h"
#include "KORFeatureDocument.h"
#include "KORINamingContext.h"
#include "KORListPtrKORCell.h"
#include "KORReportSelect.h"
#include "KORString.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using KORBodyAndGraphSectionsTest = KORFaceDocumentScene;
} // namespace

// A box named and filleted in a document; its body and graph saved as a document's sections and read
// into a new document: the body comes back with its tags, and the faces and the edge whose labels were
// stored before the save are found again, as cells of the body read back.
TEST_F(KORBodyAndGraphSectionsTest, AFilletedBoxAndItsGraphComeBackAndItsLabelsFindTheirCellsAgain)
{
  NameBox();
  RegisterCells();
  KORCell* round = nullptr;
  Operate([&](KORTOVJournalList* iJournal) {
    KORBRepEdge* edge = SharedEdge(_body->GetFaces()[1], _body->GetFaces()[2]);
    round = KORBRepOperations::FilletEdge(_body, edge, 2., iJournal);
  });
  RegisterCells();
  ASSERT_NE(round, nullptr);
  KORBRepEdge* tangent = nullptr;
  for (KORBRepEdge* edge : _body->GetEdges())
    tangent = !tangent && edge->GetCurve().kind == KORBRepCurve::Line && FacesAround(edge).size() == 2 &&
                  (FacesAround(edge)[0] == round || FacesAround(edge)[1] == round)
                ? edge
                : tangent;
  ASSERT_NE(tangent, nullptr);
  struct Stored
  {
    std::string text;
    unsigned long tag;
  };
  std::vector<Stored> stored;
  for (auto [kind, cell] : {std::pair<int, KORGeometry*>{1, static_cast<KORGeometry*>(round)},
                            {1, _body->GetFaces()[0]}, {2, tangent}})
  {
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(Scope(), KORBaseUnknown_var(cell), kind));
    ASSERT_TRUE(select) << kind;
    stored.push_back({std::unique_ptr<KORString>(select->GetExtendedLabel())->CastToCharPtr(), cell->GetPersistentTag()});
  }

  std::vector<unsigned char> bodyBytes, graphBytes;
  ASSERT_EQ(KORSaveBodySection({_body}, bodyBytes), KORBRepSectionOk);
  ASSERT_EQ(KORSaveNamingGraphSection(*_graph, graphBytes), 0);

  auto* document = new KORFeatureDocument;
  KORINamingContext_var context(static_cast<KORBaseUnknown*>(document));
  std::vector<KORBRepBody*> bodies;
  ASSERT_EQ(KORLoadBodySection(bodyBytes.data(), bodyBytes.size(), bodies), KORBRepSectionOk);
  ASSERT_EQ(bodies.size(), 1u);
  KORBRepBody* body = bodies[0];
  EXPECT_EQ(body->GetPersistentTag(), _body->GetPersistentTag());
  document->RegisterLinkable(body);
  KORListPtrKORCell cells;
  body->GetCells(cells);
  for (KORCell* cell : cells)
    document->RegisterLinkable(cell);
  auto* graph = new KORBrpGraph(context, context);
  ASSERT_EQ(KORLoadNamingGraphSection(graphBytes.data(), graphBytes.size(), *graph), 0);
  EXPECT_EQ(graph->GetNbScopes(), _graph->GetNbScopes());
  EXPECT_EQ(graph->GetNbNodes(), _graph->GetNbNodes());

  for (const Stored& entry : stored)
  {
    KORString label(entry.text);
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(&label));
    ASSERT_TRUE(select) << entry.text;
    std::unique_ptr<KORListValKORBaseUnknown_var> found(select->GetBrep(graph->FindScope(2L), graph));
    ASSERT_TRUE(found) << entry.text;
    ASSERT_EQ(found->Size(), 1) << entry.text;
    EXPECT_EQ(KORGeometry_var((*found)[1])->GetPersistentTag(), entry.tag) << entry.text;
    EXPECT_EQ(KORBRepBody::BodyOf((*found)[1]), body) << entry.text;
  }
  graph->Release();
  body->Release();
  context = nullptr;
  document->Release();
}
