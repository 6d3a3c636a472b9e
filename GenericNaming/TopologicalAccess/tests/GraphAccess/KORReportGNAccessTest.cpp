#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpScope.h"
#include "KORReportErrors.h"
#include "KORReportLevels.h"
#include "KORReportGNAccess.h"
#include "KORReportNameProcCst.h"
#include "KORReportNodesSorter.h"
#include "KORReportNoteProcCst.h"
#include "KORReportNumTopoCst.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct KORGNAccessGraph
{
  KORBrpGraph* graph = new KORBrpGraph();
  ~KORGNAccessGraph() { graph->Release(); }
};

std::string KORGNAccessLetters(const std::vector<unsigned char>& iOctets)
{
  std::string letters;
  for (unsigned char octet : iOctets)
  {
    letters += static_cast<char>('A' + (octet >> 4));
    letters += static_cast<char>('A' + (octet & 0xF));
  }
  return letters;
}
} // namespace

TEST(KORReportGNAccessTest, LabelsAreBuiltAndTakenApart)
{
  std::unique_ptr<KORString> bare(KORReportGNAccess::BuildGNLabel(12, {}, ""));
  ASSERT_TRUE(bare);
  EXPECT_EQ(std::string(bare->CastToCharPtr()),
            KORGNAccessLetters({0x45, 0x62, 0x72, 0x50, 1, 0, 0, 0, 0x11, 0, 0, 0, 0x45, 4, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0}));
  long specId = 0;
  KORListValKORString labels;
  KORString name("stale");
  KORReportGNAccess::EditGNLabel(*bare, specId, labels, name);
  EXPECT_EQ(specId, 12);
  EXPECT_EQ(labels.Size(), 0);
  EXPECT_EQ(name.GetLengthInChar(), 0);

  std::unique_ptr<KORString> first(KORReportGNAccess::BuildGNLabel(3, {}, "Edge"));
  std::unique_ptr<KORString> full(KORReportGNAccess::BuildGNLabel(7, {*first, *bare}, "Face"));
  labels.Append("kept");
  KORReportGNAccess::EditGNLabel(*full, specId, labels, name);
  EXPECT_EQ(specId, 7);
  EXPECT_EQ(name, KORString("Face"));
  ASSERT_EQ(labels.Size(), 3) << "appended to what the list held";
  EXPECT_EQ(labels[2], *first);
  EXPECT_EQ(labels[3], *bare);

  EXPECT_THROW(KORReportGNAccess::BuildGNLabel(7, {"nonsense"}, ""), KORReportInputError);
  EXPECT_THROW(KORReportGNAccess::EditGNLabel("nonsense", specId, labels, name), KORReportInputError);
  KORBrpLocation* fiveOctets = new KORBrpLocation;
  fiveOctets->SetCreatingSpecId(_SEQUENCE_octet{9, 1, 0, 0, 0});
  const KORString odd = fiveOctets->GetString();
  fiveOctets->Erase();
  EXPECT_THROW(KORReportGNAccess::EditGNLabel(odd, specId, labels, name), KORReportInternalError);
}

TEST(KORReportGNAccessTest, NodeTypesAndConstraints)
{
  KORGNAccessGraph g;
  KORBrpScope* scope = g.graph->CreateScope(5, 4);
  KORBrpObject* created = KORReportGNAccess::CreateNode(g.graph, scope);
  KORBrpObject* modified = KORReportGNAccess::CreateNode(g.graph, scope);
  ASSERT_TRUE(created && modified);
  KORReportGNAccess::CreateGenerLinkBetweenNodes(created, {});
  EXPECT_EQ(KORReportGNAccess::GetNodeType(created), KORReportGNAccess::CreationNode);
  EXPECT_EQ(KORReportGNAccess::GetNodeType(modified), KORReportGNAccess::ModificationNode);
  KORReportNoteProcCst note("");
  EXPECT_EQ(KORReportNoteProcCst::BuildFrom(modified, note), E_FAIL);
  note.ApplyToNode(modified);
  EXPECT_EQ(modified->HasAnnotation(), 0) << "an empty note changes nothing";
  struct Case
  {
    const char* note;
    KORReportGNAccess::NodeType type;
  };
  for (const Case& test : {Case{"C", KORReportGNAccess::CoveringNode}, Case{"&C", KORReportGNAccess::CoveredNode},
                           Case{"X", KORReportGNAccess::ModificationNode}})
  {
    KORReportNoteProcCst(test.note).ApplyToNode(modified);
    EXPECT_EQ(KORReportGNAccess::GetNodeType(modified), test.type) << test.note;
    KORReportNoteProcCst read("");
    EXPECT_EQ(KORReportNoteProcCst::BuildFrom(modified, read), 0);
    EXPECT_EQ(read.GetCstNote(), KORString(test.note));
    KORReportNoteProcCst(test.note).ApplyToNode(created);
    EXPECT_EQ(KORReportGNAccess::GetNodeType(created), KORReportGNAccess::CreationNode);
  }
  EXPECT_THROW(KORReportGNAccess::GetNodeType(nullptr), KORReportInputError);

  KORBrpObject* numbered = KORReportGNAccess::CreateNode(g.graph, scope);
  const std::unique_ptr<KORReportCst> three(KORReportNumTopoCst(3).Copy());
  three->ApplyToNode(numbered);
  EXPECT_EQ(KORReportGNAccess::GetNodeType(numbered), KORReportGNAccess::CreationNode);
  ASSERT_NE(numbered->GetInfo(), nullptr);
  EXPECT_EQ(numbered->GetInfo()->GetLabel(), KORString("3"));
  KORReportNameProcCst("Top").ApplyToNode(numbered);
  EXPECT_EQ(numbered->GetInfo()->GetLabel(), KORString("Top"));
  EXPECT_STREQ(three->ClassName(), "KORReportNumTopoCst");
}

TEST(KORReportGNAccessTest, ScopesNodesAndTheirCells)
{
  KORGNAccessGraph g;
  KORBRepFactory factory;
  KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 0), 1, 1, 1);
  const KORBaseUnknown_var body(box);
  box->Release();
  EXPECT_THROW(KORReportGNAccess::GetScope(g.graph, 0), KORReportInternalError);
  EXPECT_THROW(KORReportGNAccess::GetScope(nullptr, 4), KORReportInternalError);
  EXPECT_EQ(KORReportGNAccess::GetScope(g.graph, 4), nullptr);
  KORBrpScope* scope = g.graph->CreateScope(4, 4);
  EXPECT_EQ(KORReportGNAccess::GetScope(g.graph, 4), scope);
  EXPECT_EQ(KORReportGNAccess::GetNodesFromScope(scope), nullptr) << "an empty scope gives no list";
  KORReportGNAccess::SetFeature(scope, body);
  EXPECT_EQ(KORReportGNAccess::GetFeature(scope).GetPointer(), body.GetPointer());
  EXPECT_EQ(KORReportGNAccess::FindScope(g.graph, body), scope);
  scope->AddAssociatedObject(KORBaseUnknown_var(box->GetFaces()[0]));
  try
  {
    KORReportGNAccess::GetFeature(scope);
    ADD_FAILURE() << "two associated objects";
  }
  catch (const KORReportGNGraphError& error)
  {
    EXPECT_EQ(error.IsTopo(), 1);
  }

  const KORBaseUnknown_var top(box->GetFaces()[1]);
  const KORBaseUnknown_var side(box->GetFaces()[2]);
  KORBrpObject* first = KORReportGNAccess::CreateNode(g.graph, scope);
  KORBrpObject* second = KORReportGNAccess::CreateNode(g.graph, scope);
  KORReportGNAccess::SetTopoElts(first, {top});
  KORReportGNAccess::SetTopoElts(second, {side, top});
  KORReportGNAccess::PutInfoNameOnNode(first, "1");
  KORReportGNAccess::PutInfoNameOnNode(second, "2");
  std::unique_ptr<KORListPtrKORBrpObject> nodes(KORReportGNAccess::GetNodesFromScope(scope));
  ASSERT_EQ(nodes->Size(), 2);
  std::unique_ptr<KORListValKORBaseUnknown_var> cells(KORReportGNAccess::GetTopoElts(*nodes));
  EXPECT_EQ(cells->Size(), 3);
  EXPECT_EQ(KORReportGNAccess::IsAssociatedTo(side, second), 1);
  EXPECT_EQ(KORReportGNAccess::IsAssociatedTo(side, first), 0);
  EXPECT_EQ(KORReportGNAccess::IsIncluded(second, *nodes), 2);
  EXPECT_EQ(KORReportGNAccess::IsIncluded(second, {first}), 0);

  KORListPtrKORBrpObject found;
  EXPECT_EQ(KORReportGNAccess::FindNodes(scope, top, found), 2);
  EXPECT_EQ(KORReportGNAccess::FindFsurNodes(scope, top), first) << "the smallest element number";
  EXPECT_EQ(KORReportGNAccess::GetFsur(static_cast<const KORBrpObject*>(nullptr)), nullptr);

  const KORString label = KORReportGNAccess::GetEtiquette(second);
  KORListPtrKORBrpObject located;
  EXPECT_GE(KORReportGNAccess::SearchNodeFromLabel(label, scope, g.graph, located), 1);
  EXPECT_NE(located.Locate(second), 0);
  EXPECT_THROW(KORReportGNAccess::SearchNodeFromLabel(label, scope, nullptr, located), KORReportInternalError);
  EXPECT_THROW(KORReportGNAccess::SearchNodeFromLabel("nonsense", scope, g.graph, located), KORReportInputError);
  EXPECT_THROW(KORReportGNAccess::PutInScope(first, nullptr), KORReportInternalError);
  EXPECT_THROW(KORReportGNAccess::CreateNode(g.graph, nullptr), KORReportInternalError);
  EXPECT_THROW(KORReportGNAccess::DeleteScope(nullptr), KORReportInternalError);
  KORReportGNAccess::DeleteScope(scope);
  EXPECT_EQ(KORReportGNAccess::GetScope(g.graph, 4), nullptr);
}

TEST(KORReportGNAccessTest, TheSorterOrdersNodesByTheScopeThatCoversThem)
{
  KORGNAccessGraph g;
  KORBrpScope* early = g.graph->CreateScope(4, 4);
  KORBrpScope* late = g.graph->CreateScope(9, 4);
  KORBrpScope* result = g.graph->CreateScope(12, 4);
  // Creation nodes of two scopes, and modification nodes of a third that they father.
  KORBrpObject* createdLate = late->CreateNode();
  KORBrpObject* createdEarly = early->CreateNode();
  createdLate->SetModificationNode(0);
  createdEarly->SetModificationNode(0);
  KORBrpObject* a = result->CreateNode();
  KORBrpObject* b = result->CreateNode();
  KORBrpObject* c = result->CreateNode();
  a->SetFather(createdLate);
  b->SetFather(createdEarly);
  c->SetFather(createdLate);
  KORReportNoteProcCst("&C").ApplyToNode(c);
  const int lateKey = static_cast<int>(late->GetBrpEle());
  const int earlyKey = static_cast<int>(early->GetBrpEle());
  ASSERT_LT(earlyKey, lateKey);

  KORReportNodesSorter sorter;
  KORListPtrKORBrpObject nodes{a, b, c};
  KORRawCollint keys;
  sorter.SortCoveringNodes(nodes, keys);
  ASSERT_EQ(keys.Size(), 3);
  EXPECT_EQ(nodes[1], b);
  EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), (std::vector<int>{earlyKey, lateKey, lateKey}));
  // Two nodes keep their order and append their keys.
  KORListPtrKORBrpObject two{a, b};
  KORRawCollint appended{7};
  sorter.SortCoveringNodes(two, appended);
  EXPECT_EQ(two[1], a);
  EXPECT_EQ(std::vector<int>(appended.begin(), appended.end()), (std::vector<int>{7, lateKey, earlyKey}));
}

TEST(KORReportGNAccessTest, TheScopeDumpMarksTheCellsAReportMayName)
{
  KORGNAccessGraph g;
  KORBRepFactory factory;
  KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 0), 1, 1, 1);
  const KORBaseUnknown_var body(box);
  box->Release();
  KORBrpScope* scope = g.graph->CreateScope(6, 2);
  KORReportGNAccess::SetFeature(scope, body);
  KORBrpObject* node = KORReportGNAccess::CreateNode(g.graph, scope);
  const KORBaseUnknown_var face(box->GetFaces()[0]);
  KORReportGNAccess::SetTopoElts(node, {face});
  KORReportNoteProcCst("C").ApplyToNode(node);
  const int saved = ReportTrace(-1);
  ReportTrace(5);
  testing::internal::CaptureStdout();
  KORReportGNAccess::Dump(scope);
  const std::string text = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ReportTrace(-1), 5) << "the level comes back";
  ReportTrace(saved);
  const std::string tag = std::to_string(box->GetFaces()[0]->GetPersistentTag());
  EXPECT_NE(text.find("  Scope #" + std::to_string(scope->GetBrpEle()) + " <Associated Spec : 6 Associated Object : " +
                      std::to_string(box->GetPersistentTag()) + " >"),
            std::string::npos)
    << text;
  EXPECT_NE(text.find("  Nodes Number : 1\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  Node  < Associated Objects : " + tag + "(X)  >"), std::string::npos) << text;
  EXPECT_NE(text.find("        Annotation : C\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("KORReportTopoAccess"), std::string::npos) << "no trace of the calls it makes";
}
