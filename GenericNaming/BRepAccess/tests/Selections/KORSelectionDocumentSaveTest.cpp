#include "KORBRepShell.h"
#include "KORBrpObject.h"
#include "KORBrpStream.h"
#include "KORCell.h"
#include "KORFaceSceneTestSupport.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORINamingContext.h"
#include "KORListPtrKORCell.h"
#include "KORReportSelect.h"
#include "KORString.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The scene's graph in a document of 40 features: feature ids and B-rep tags both count from 1.
class KORSelectionDocumentSaveTest : public KORFaceDocumentScene
{
protected:
  void SetUp() override
  {
    KORFaceDocumentScene::SetUp();
    for (int i = 1; i <= 40; ++i)
      _document->CreateFeature("Pad", ("Pad." + std::to_string(i)).c_str());
  }
  // The implementations of the objects each graph item (scope or node) carries, by element number.
  static std::map<unsigned long, std::vector<KORBaseUnknown*>> Carried(const KORBrpGraph& iGraph)
  {
    std::map<unsigned long, std::vector<KORBaseUnknown*>> carried;
    auto add = [&carried](const auto* iItem) {
      std::vector<KORBaseUnknown*>& objects = carried[iItem->GetBrpEle()];
      for (int j = 1; j <= iItem->GetNbAssociatedObjects(); ++j)
      {
        KORBaseUnknown* object = iItem->GetAssociatedObject(j);
        objects.push_back(object ? object->GetImpl(0) : nullptr);
      }
    };
    for (int i = 1; i <= iGraph.GetNbScopes(); ++i)
      add(iGraph.GetScope(i));
    for (int i = 1; i <= iGraph.GetNbNodes(); ++i)
      add(iGraph.GetNode(i));
    return carried;
  }
};
} // namespace

// A box named, then opened by a removal, in a document whose features have the ids of its cells'
// tags. Saved and read with the document as context, every scope gets its body back and every node
// its cells, not the features of the same numbers; a face and an edge stored before the save are
// found again in the graph read back.
TEST_F(KORSelectionDocumentSaveTest, ReadGraphGetsItsCellsBackNotTheFeaturesOfTheirTags)
{
  NameBox();
  RegisterCells();
  KORBRepFace* removed = _body->GetShell(0)->GetFaces()[2].first;
  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::RemoveFace(_body, removed, iJournal); });
  RegisterCells();
  ASSERT_LE(_factory.GetLastTag(), 40u) << "every tag is also a feature id";

  KORBRepFace* face = _body->GetFaces()[0];
  KORBRepEdge* inner = nullptr;
  for (KORBRepEdge* edge : _body->GetEdges())
    inner = !inner && FacesAround(edge).size() == 2 ? edge : inner;
  ASSERT_TRUE(inner);
  struct Stored
  {
    std::string text;
    const KORGeometry* cell;
  };
  std::vector<Stored> stored;
  for (auto [kind, cell] : {std::pair<int, KORGeometry*>{1, face}, {2, inner}})
  {
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(Scope(), KORBaseUnknown_var(cell), kind));
    ASSERT_TRUE(select) << kind;
    stored.push_back({std::unique_ptr<KORString>(select->GetExtendedLabel())->CastToCharPtr(), cell});
  }

  KORBrpGraph* read = SavedAndRead();
  const auto before = Carried(*_graph);
  const auto after = Carried(*read);
  ASSERT_EQ(after, before);
  int nodes = 0;
  for (const auto& [element, objects] : before)
    nodes += objects.empty() ? 0 : 1;
  EXPECT_EQ(nodes, 2 + 6 + 4) << "both scopes, the box's faces and the edges of the opening";
  EXPECT_EQ(read->FindScope(2L)->GetNbAssociatedObjects(), 1);

  for (const Stored& entry : stored)
  {
    KORString label(entry.text);
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(&label));
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(select->GetBrep(read->FindScope(2L), read));
    EXPECT_EQ(Tags(cells.get()), Tags({entry.cell})) << entry.text;
  }
  read->Release();
}
