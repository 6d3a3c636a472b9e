#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepOperations.h"
#include "KORBRepVertex.h"
#include "KORBrpBridge.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpLocation.h"
#include "KORChildProcess.h"
#include "KORMkTopReport.h"
#include "KORProcEvent.h"
#include "KORProcReport.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"
#include "KORReportNamingStructure.h"
#include "KORReportTestSupport.h"
#include "KORTOVJournalList.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace
{
class KORProcReportTest : public KORReportBoxTest
{
protected:
  // The box named by its creations as the feature 1, every cell named.
  KORBrpScope* NameBox()
  {
    KORProcReport report(_graph, nullptr, 0);
    MakeBox(Journal(report));
    _box = std::make_unique<KORReportEveryCellElement>(1L, Body(), 1);
    report.Store(_box.get(), nullptr, 0);
    return _graph->FindScope(1L);
  }
  static KORTOVJournalList* Journal(KORProcReport& iReport) { return iReport.GetTOVJournal()->CastToReportList(); }

  // The nodes of the scope that carry the cell.
  static std::vector<KORBrpObject*> NodesOf(KORBrpScope* iScope, KORBaseUnknown* iCell)
  {
    KORListPtrKORBrpObject found;
    iScope->FindNodesAssociatedToObject(KORBaseUnknown_var(iCell), found);
    return std::vector<KORBrpObject*>(found.begin(), found.end());
  }
  static KORBrpObject* NodeOf(KORBrpScope* iScope, KORBaseUnknown* iCell)
  {
    const std::vector<KORBrpObject*> nodes = NodesOf(iScope, iCell);
    EXPECT_EQ(nodes.size(), 1u);
    return nodes.empty() ? nullptr : nodes.front();
  }
  // The cells that the label of a node finds in a scope.
  static std::set<KORBaseUnknown*> Located(KORBrpObject* iNode, KORBrpScope* iScope)
  {
    KORBrpLocation* label = iNode->GetLocation();
    KORListPtrKORBrpObject found;
    iScope->Locate(label, found);
    if (label)
      label->Erase();
    std::set<KORBaseUnknown*> cells;
    for (KORBrpObject* node : found)
    {
      for (int i = 1; i <= node->GetNbAssociatedObjects(); ++i)
        cells.insert(node->GetAssociatedObject(i));
    }
    return cells;
  }
  static std::set<KORBrpObject*> FathersOf(KORBrpObject* iNode)
  {
    std::set<KORBrpObject*> fathers;
    for (int i = 1; i <= iNode->GetNbParents(); ++i)
      fathers.insert(iNode->GetParent(i));
    return fathers;
  }

  // A topological event of the report from one face of the box to another.
  void AddTopEvent(KORProcReport& iReport, TypeEventCst iType, int iOperand, int iResult)
  {
    const auto& faces = _body->GetFaces();
    iReport.GetTopReport()->CreateTopEvent(iType, nullptr, KORListValKORBaseUnknown_var{faces[static_cast<size_t>(iOperand)]},
                                           iResult < 0 ? nullptr : faces[static_cast<size_t>(iResult)]);
  }

  std::unique_ptr<KORReportAppliElt> _box;
};

} // namespace

// Without operands only creations are translated: one creation node per cell, named by the journal's
// information (faces 1 to 6, edges 7 to 18, vertices 19 to 26).
TEST_F(KORProcReportTest, CreationsOfANewBodyNameItsCells)
{
  KORBrpScope* scope = NameBox();
  ASSERT_NE(scope, nullptr);
  ASSERT_EQ(scope->GetNbNodes(), 26);
  std::set<std::string> names;
  for (int i = 1; i <= 26; ++i)
  {
    KORBrpObject* node = scope->GetNode(i);
    EXPECT_FALSE(node->IsAModification());
    EXPECT_EQ(node->GetNbParents(), 0);
    EXPECT_EQ(node->GetCreatingScope(), scope);
    names.insert(KORReportInfoText(node));
  }
  for (int i = 1; i <= 26; ++i)
    EXPECT_EQ(names.count(std::to_string(i)), 1u) << i;
  EXPECT_EQ(KORReportInfoText(NodeOf(scope, _body->GetFaces()[0])), "1");
  EXPECT_EQ(KORReportInfoText(NodeOf(scope, _body->GetVertices()[7])), "26");
  EXPECT_FALSE(scope->IsMarked());
}

// A solid names its faces only: the edges and vertices two or more faces share carry no node.
TEST_F(KORProcReportTest, PlainElementNamesTheFacesOfASolid)
{
  KORProcReport report(_graph, nullptr, 0);
  MakeBox(Journal(report));
  KORReportAppliElt result(1L, Body(), 1);
  report.Store(&result, nullptr, 0);
  KORBrpScope* scope = _graph->FindScope(1L);
  ASSERT_EQ(scope->GetNbNodes(), 6);
  for (KORBRepFace* face : _body->GetFaces())
    EXPECT_EQ(NodesOf(scope, face).size(), 1u);
}

// The translation rules that Store switches off, by the operands given and the no-copy ones.
TEST_F(KORProcReportTest, StoreRulesFollowTheOperands)
{
  NameBox();
  KORReportAppliElt* operands[] = {_box.get()};
  struct Case
  {
    int operands;
    int noCopy;
    std::vector<KORTOVJournal::Type> off;
  };
  const std::vector<Case> cases = {
      {0, 0,
       {KORTOVJournal::Modification, KORTOVJournal::Subdivision, KORTOVJournal::Absorption, KORTOVJournal::Deletion,
        KORTOVJournal::Keep}},
      {1, 0, {KORTOVJournal::Keep}},
      {1, 1, {KORTOVJournal::Deletion}}};
  // The results are other bodies, so that no result is found in the box's scope by its geometry.
  KORBRepBody* other = KORBRepMakers::MakeBox(_factory, KORMathPoint(), 1., 1., 1.);
  long feature = 10;
  for (const Case& item : cases)
  {
    KORProcReport report(_graph, item.operands ? operands : nullptr, item.operands);
    KORReportEveryCellElement result(++feature, KORBaseUnknown_var(other), 1);
    report.Store(&result, item.noCopy ? operands : nullptr, item.noCopy);
    for (KORTOVJournal::Type kind : {KORTOVJournal::Creation, KORTOVJournal::Modification, KORTOVJournal::Subdivision,
                                     KORTOVJournal::Absorption, KORTOVJournal::Deletion, KORTOVJournal::Keep})
    {
      TypeEventCst type = GENER;
      report.GetTopReport()->GetTranslateRule(kind, type);
      const bool off = std::find(item.off.begin(), item.off.end(), kind) != item.off.end();
      EXPECT_EQ(type == static_cast<TypeEventCst>(-1), off) << item.operands << item.noCopy << " kind " << kind;
    }
    // Nothing happened: the operand is carried over unless it is a no-copy operand.
    KORBrpScope* scope = _graph->FindScope(feature);
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->GetNbNodes(), item.operands && !item.noCopy ? 26 : 0);
  }
  other->Release();
}

// Box named, an edge filleted, then a face split: creation, modification, carried-over and
// suppressed nodes, and where the labels of the box's cells lead.
TEST_F(KORProcReportTest, FilletAndSplitOnANamedBox)
{
  KORBrpScope* boxScope = NameBox();
  KORBRepEdge* edge = _body->GetEdges()[0];
  KORBRepVertex* start = edge->GetBRepVertex(1);
  KORBRepVertex* end = edge->GetBRepVertex(-1);
  KORBrpObject* edgeNode = NodeOf(boxScope, edge);
  const std::set<KORBrpObject*> cornerNodes = {edgeNode, NodeOf(boxScope, start), NodeOf(boxScope, end)};
  std::set<KORBaseUnknown*> touchedFaces;
  for (const auto& [face, sense] : _body->GetUpward(edge))
    touchedFaces.insert(face);
  const std::vector<KORBRepFace*> oldFaces = _body->GetFaces();

  KORReportAppliElt* boxOperand[] = {_box.get()};
  KORReportEveryCellElement filleted(2L, Body(), 1);
  KORCell* filletFace = nullptr;
  {
    KORProcReport report(_graph, boxOperand, 1);
    filletFace = KORBRepOperations::FilletEdge(_body, edge, 0.25, Journal(report));
    report.Store(&filleted, nullptr, 0);
  }
  KORBrpScope* filletScope = _graph->FindScope(2L);
  ASSERT_NE(filletScope, nullptr);
  // The body changed in place: its scope found by geometry is the operand's, which stays.
  EXPECT_EQ(_graph->FindScope(1L), boxScope);

  KORBrpObject* filletNode = NodeOf(filletScope, filletFace);
  ASSERT_NE(filletNode, nullptr);
  EXPECT_FALSE(filletNode->IsAModification());
  EXPECT_EQ(filletNode->GetCreatingScope(), filletScope);
  EXPECT_EQ(FathersOf(filletNode), cornerNodes);

  std::set<KORBaseUnknown*> newFaces;
  for (KORBRepFace* face : _body->GetFaces())
  {
    if (face != filletFace)
      newFaces.insert(face);
  }
  std::set<KORBaseUnknown*> images;
  for (KORBRepFace* old : oldFaces)
  {
    KORBrpObject* oldNode = NodeOf(boxScope, old);
    const std::set<KORBaseUnknown*> located = Located(oldNode, filletScope);
    ASSERT_EQ(located.size(), 1u) << old->GetPersistentTag();
    KORBaseUnknown* image = *located.begin();
    EXPECT_EQ(newFaces.count(image), 1u);
    images.insert(image);
    KORBrpObject* imageNode = NodeOf(filletScope, image);
    if (touchedFaces.count(old))
    {
      EXPECT_TRUE(imageNode->IsAModification()) << old->GetPersistentTag();
      EXPECT_EQ(FathersOf(imageNode), std::set<KORBrpObject*>{oldNode});
    }
    else if (!old->IsNull())
    {
      EXPECT_EQ(imageNode, oldNode) << "carried over: " << old->GetPersistentTag();
    }
  }
  EXPECT_EQ(images, newFaces);
  EXPECT_TRUE(Located(edgeNode, filletScope).empty());
  EXPECT_TRUE(NodesOf(filletScope, edge).empty());

  // A face away from the fillet, split between two opposite edges: its label finds both halves.
  KORBRepFace* away = nullptr;
  for (KORBRepFace* face : oldFaces)
  {
    if (!face->IsNull() && NodeOf(filletScope, face) == NodeOf(boxScope, face) && face->GetLoop(0)->GetEdges().size() == 4)
      away = face;
  }
  ASSERT_NE(away, nullptr);
  KORBrpObject* awayNode = NodeOf(boxScope, away);
  const auto& loop = away->GetLoop(0)->GetEdges();
  KORReportAppliElt* filletOperand[] = {&filleted};
  KORReportEveryCellElement split(3L, Body(), 1);
  {
    KORProcReport report(_graph, filletOperand, 1);
    KORBRepOperations::SplitFace(_body, away, loop[0].first, loop[2].first, Journal(report));
    report.Store(&split, nullptr, 0);
  }
  KORBrpScope* splitScope = _graph->FindScope(3L);
  ASSERT_NE(splitScope, nullptr);
  const std::set<KORBaseUnknown*> halves = Located(awayNode, splitScope);
  EXPECT_EQ(halves.size(), 2u);
  for (KORBaseUnknown* half : halves)
  {
    EXPECT_NE(half, static_cast<KORBaseUnknown*>(away));
    EXPECT_FALSE(half->IsNull());
  }
  EXPECT_EQ(Located(filletNode, splitScope), std::set<KORBaseUnknown*>{filletFace});
  EXPECT_TRUE(Located(edgeNode, splitScope).empty());
}

// An operand that names its cells itself gives no operand node: a replacement of such a cell is a
// creation named by the operand, and a keep of it makes no event.
TEST_F(KORProcReportTest, ExternalNamesTurnReplacementsIntoNamedCreations)
{
  NameBox();
  KORReportNamingStructure names(1L, Body(), 1);
  names.SetAssociatedObject("Lid", _body->GetFaces()[0]);
  KORReportAppliElt* operands[] = {&names};
  KORProcReport report(_graph, operands, 1);
  AddTopEvent(report, REPLACE, 0, 1);
  AddTopEvent(report, KEEP, 0, -1);
  KORReportEveryCellElement result(2L, Body(), 1);
  report.Translate(&result, KORProcReport::StandardNaming);
  ASSERT_EQ(report.GetEvents().Size(), 1);
  KORProcEvent* event = report.GetEvents()[1];
  EXPECT_STREQ(event->IsA(), "GenerEvent");
  EXPECT_EQ(event->GetOperands()->Size(), 0);
}

// A result that a creation and replacements share keeps the creation; the replacements become
// suppressions in place. Two creations of one result are both kept, with a warning.
TEST_F(KORProcReportTest, CreationPrevailsOverReplacementsOfTheSameResult)
{
  NameBox();
  KORReportAppliElt* operands[] = {_box.get()};
  KORProcReport report(_graph, operands, 1);
  AddTopEvent(report, REPLACE, 0, 1);
  AddTopEvent(report, GENER, 2, 1);
  AddTopEvent(report, REPLACE, 3, 1);
  AddTopEvent(report, GENER, 4, 5);
  AddTopEvent(report, GENER, 3, 5);
  KORReportEveryCellElement result(2L, Body(), 1);
  testing::internal::CaptureStdout();
  report.Translate(&result, KORProcReport::StandardNaming);
  const std::string text = testing::internal::GetCapturedStdout();
  EXPECT_NE(text.find("-------> 2 evenements GENER sur:"), std::string::npos) << text;
  const KORListPtrKORProcEvent& events = report.GetEvents();
  ASSERT_EQ(events.Size(), 5);
  int geners = 0, suppressions = 0;
  for (KORProcEvent* event : events)
  {
    if (std::string(event->IsA()) == "GenerEvent")
      ++geners;
    else if (!event->GetResult())
      ++suppressions;
  }
  EXPECT_EQ(geners, 3);
  EXPECT_EQ(suppressions, 2);
}

// Bad input raises the report errors and leaves the graph as it was.
TEST_F(KORProcReportTest, BadInputChangesNothing)
{
  NameBox();
  KORBrpGraph* other = new KORBrpGraph;
  KORReportAppliElt* operands[] = {_box.get()};
  KORReportAppliElt unknown(77L, KORBaseUnknown_var(), 1);
  KORReportAppliElt* noScope[] = {&unknown};
  KORReportAppliElt* nullOperand[] = {nullptr};
  KORReportEveryCellElement result(2L, Body(), 1);
  const int scopes = _graph->GetNbScopes();
  const int nodes = _graph->GetNbNodes();
  EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] { KORProcReport(_graph, nullOperand, 1); }), 0x20001u);
  EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] { KORProcReport(_graph, noScope, 1); }), 0x20001u);
  {
    KORProcReport report(_graph, operands, 1);
    EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] { report.Store(nullptr, nullptr, 0); }), 0x20001u);
    EXPECT_EQ(KORReportRaised<KORReportInputError>([&] { report.Store(&result, nullptr, 1); }), 0x20001u);
    EXPECT_EQ(KORReportRaised<KORReportInputError>(
                  [&] { report.StoreInCopy(&result, other, KORProcReport::StandardNaming); }),
              0x20001u);
    EXPECT_EQ(KORReportRaised<KORReportInputError>([&] { report.Translate(nullptr, KORProcReport::StandardNaming); }),
              0u);
  }
  EXPECT_EQ(_graph->GetNbScopes(), scopes);
  EXPECT_EQ(_graph->GetNbNodes(), nodes);
  EXPECT_NE(_graph->FindScope(1L), nullptr);
  other->Release();
}

// A keep needs the kept cell's node: a cell of another body has none.
TEST_F(KORProcReportTest, KeepOfACellWithoutNodeIsAnInternalError)
{
  NameBox();
  KORBRepBody* stranger = KORBRepMakers::MakeBox(_factory, KORMathPoint(), 1., 1., 1.);
  KORReportAppliElt* operands[] = {_box.get()};
  KORProcReport report(_graph, operands, 1);
  Journal(report)->ReportKeeping(stranger->GetFaces()[0]);
  KORReportEveryCellElement result(2L, Body(), 1);
  EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] { report.Store(&result, operands, 1); }), 0x20001u);
  stranger->Release();
}

// A copy names only creations; any other event is refused with a warning.
TEST_F(KORProcReportTest, CopyNamingRefusesModifications)
{
  NameBox();
  KORReportAppliElt* operands[] = {_box.get()};
  KORProcReport report(_graph, operands, 1);
  AddTopEvent(report, REPLACE, 0, 1);
  KORReportEveryCellElement result(2L, Body(), 1);
  KORReportLevelScope trace(ReportTrace, 1);
  testing::internal::CaptureStdout();
  report.Translate(&result, KORProcReport::CopyNaming);
  const std::string text = testing::internal::GetCapturedStdout();
  EXPECT_EQ(report.GetEvents().Size(), 0);
  EXPECT_NE(text.find(">>>>> Warning evenement incompatibleavec le contexte de copie "), std::string::npos) << text;
}

// Without topological report, Store fills the result as a leave scope of numbered nodes.
TEST(KORProcReportLeaveTest, InactiveReportStoresALeaveScope)
{
  KORTestEnvironment environment{{"NOTOPOREPORT", "1"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    KORBRepFactory factory;
    KORBrpGraph* graph = new KORBrpGraph;
    KORBRepBody* body = KORBRepMakers::MakeBox(factory, KORMathPoint(1., 1., 1.), 2., 2., 2.);
    {
      KORProcReport report(graph, nullptr, 0);
      EXPECT_FALSE(report.GetTopReport()->IsActive());
      KORReportAppliElt result(1L, KORBaseUnknown_var(body), 1);
      report.Store(&result, nullptr, 0);
    }
    KORBrpScope* scope = graph->FindScope(1L);
    ASSERT_NE(scope, nullptr);
    ASSERT_EQ(scope->GetNbNodes(), 26);
    for (int i = 1; i <= 26; ++i)
      EXPECT_EQ(KORReportInfoText(scope->GetNode(i)), std::to_string(i));
    body->Release();
    graph->Release();
  });
}

// A copy of the named box, reported as one creation per cell from its source: in the same graph the
// copies take their sources' names; in another graph they are named by their sources' labels, and
// made in that graph.
TEST_F(KORProcReportTest, CopiesOfANamedBox)
{
  KORBrpScope* boxScope = NameBox();
  KORBrpGraph* other = new KORBrpGraph;
  KORBRepBody* copy = KORBRepOperations::Copy(_body, nullptr);
  std::vector<std::pair<KORGeometry*, KORGeometry*>> pairs;
  for (size_t i = 0; i < _body->GetFaces().size(); ++i)
    pairs.emplace_back(_body->GetFaces()[i], copy->GetFaces()[i]);
  for (size_t i = 0; i < _body->GetEdges().size(); ++i)
    pairs.emplace_back(_body->GetEdges()[i], copy->GetEdges()[i]);
  for (size_t i = 0; i < _body->GetVertices().size(); ++i)
    pairs.emplace_back(_body->GetVertices()[i], copy->GetVertices()[i]);
  ASSERT_EQ(pairs.size(), 26u);

  KORReportAppliElt* operands[] = {_box.get()};
  for (const bool external : {false, true})
  {
    KORBrpGraph* target = external ? other : _graph;
    KORReportEveryCellElement result(external ? 3L : 2L, KORBaseUnknown_var(copy), 1);
    {
      KORProcReport report(_graph, operands, 1);
      for (const auto& [source, made] : pairs)
        Journal(report)->ReportCreation({source}, made, nullptr);
      report.StoreInCopy(&result, target,
                         external ? KORProcReport::ExternalCopyNaming : KORProcReport::CopyNaming);
    }
    KORBrpScope* scope = target->FindScope(external ? 3L : 2L);
    ASSERT_NE(scope, nullptr);
    ASSERT_EQ(scope->GetNbNodes(), 26);
    EXPECT_EQ(scope->GetGraph(), target);
    for (const auto& [source, made] : pairs)
    {
      KORBrpObject* sourceNode = NodeOf(boxScope, source);
      KORBrpObject* node = NodeOf(scope, made);
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->GetGraph(), target);
      EXPECT_FALSE(node->IsAModification());
      if (external)
      {
        KORBrpLocation* label = sourceNode->GetLocation();
        EXPECT_EQ(node->GetName(), label->GetSequence());
        label->Erase();
      }
      else
      {
        EXPECT_EQ(KORReportInfoText(node), KORReportInfoText(sourceNode));
      }
    }
  }
  EXPECT_EQ(boxScope->GetNbNodes(), 26);
  copy->Release();
  other->Release();
}

// A copy with link keys its nodes by the bridge that the copy makes from the operand's scope: each
// node is a creation node named by the 4-octet form of its key.
TEST_F(KORProcReportTest, CopyWithLinkNamesNodesByBridgeKeys)
{
  NameBox();
  KORBRepBody* copy = KORBRepOperations::Copy(_body, nullptr);
  KORReportAppliElt* operands[] = {_box.get()};
  KORReportEveryCellElement result(2L, KORBaseUnknown_var(copy), 1);
  {
    KORProcReport report(_graph, operands, 1);
    for (size_t i = 0; i < _body->GetFaces().size(); ++i)
      Journal(report)->ReportCreation({_body->GetFaces()[i]}, copy->GetFaces()[i], nullptr);
    for (size_t i = 0; i < _body->GetEdges().size(); ++i)
      Journal(report)->ReportCreation({_body->GetEdges()[i]}, copy->GetEdges()[i], nullptr);
    for (size_t i = 0; i < _body->GetVertices().size(); ++i)
      Journal(report)->ReportCreation({_body->GetVertices()[i]}, copy->GetVertices()[i], nullptr);
    report.StoreInCopy(&result, _graph, KORProcReport::CopyWithLinkNaming);
  }
  KORBrpScope* scope = _graph->FindScope(2L);
  ASSERT_NE(scope, nullptr);
  ASSERT_EQ(scope->GetNbNodes(), 26);
  KORBrpBridge* bridge = _graph->GetBridge(scope);
  ASSERT_NE(bridge, nullptr);
  std::set<long> keys;
  for (int i = 1; i <= 26; ++i)
  {
    KORBrpObject* node = scope->GetNode(i);
    EXPECT_FALSE(node->IsAModification());
    long key = 0;
    EXPECT_EQ(KORBrpRead(node->GetName(), key), 0);
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), 26u);
  copy->Release();
}
