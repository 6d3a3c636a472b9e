#include "KORBrpError.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpScopeTable.h"

#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

TEST(KORBrpGraph, ElementNumbersAndTheChainOfGraphs)
{
  KORTestGraph first(new KORBrpGraph());
  KORTestGraph second(new KORBrpGraph());
  EXPECT_EQ(KORBrpGraph::First(), second.get());
  EXPECT_EQ(second->Next(), first.get());
  EXPECT_EQ(first->GetBrpEle(), 0u);
  KORBrpScope* scope = first->CreateScope(5, 4);
  EXPECT_EQ(scope->GetBrpEle(), 1u);
  EXPECT_EQ(first->CreateNode(5L)->GetBrpEle(), 2u);
  EXPECT_EQ(first->CreateNode(6L), nullptr);
  first.reset();
  EXPECT_EQ(KORBrpGraph::First(), second.get());
  EXPECT_EQ(second->Next(), nullptr);
}

TEST(KORBrpGraph, NumbersAreUniqueExceptZero)
{
  KORTestGraph a(new KORBrpGraph());
  KORTestGraph b(new KORBrpGraph());
  EXPECT_EQ(KORBrpGraph::FindGraph(0), nullptr);
  a->SetNumber(41);
  KORBrpOutputCapture capture;
  b->SetNumber(41);
  EXPECT_EQ(b->GetNumber(), 0);
  EXPECT_EQ(capture.Text(), "WARNING in KORBrpGraph::SetNumber : the number 41 is already associated to a graph\n");
  EXPECT_EQ(KORBrpGraph::FindGraph(41), a.get());
  b->SetNumber(0);
  EXPECT_EQ(KORBrpGraph::FindGraph(0), nullptr);
}

TEST(KORBrpGraph, FindingScopesActiveAndPassive)
{
  KORTestGraph graph(new KORBrpGraph());
  KORTestGraph other(new KORBrpGraph());
  KORBrpScope* base = graph->CreateScope(1, 1);
  KORBrpScope* scope = graph->CreateScope(7, 1);
  // Keep scope 7 alive while passive: a node of another scope derives from one of its nodes.
  KORBrpObject* node = scope->CreateNode();
  base->CreateNode()->SetFather(node);
  auto* shared = new KORBaseUnknown();
  scope->AddAssociatedObject(KORBaseUnknown_var(shared));
  base->AddAssociatedObject(KORBaseUnknown_var(shared));
  EXPECT_EQ(graph->FindScopeAssociatedTo(KORBaseUnknown_var(shared)), scope);
  EXPECT_EQ(graph->FindScope(7), scope);
  graph->DeleteScope(7L);
  EXPECT_TRUE(scope->IsPassive());
  EXPECT_EQ(graph->GetNbScopes(), 2);
  EXPECT_EQ(graph->FindScope(7), nullptr);
  EXPECT_EQ(graph->GetScopeTable()->KeyLocate(7), scope);
  EXPECT_EQ(graph->GetScopeTable()->KeyLocateActive(7), nullptr);
  EXPECT_EQ(graph->FindScopeAssociatedTo(KORBaseUnknown_var(shared)), scope);
  graph->DeleteScope(scope);
  EXPECT_EQ(scope->GetCtr(), 1u);
  KORBrpScope* again = graph->CreateScope(7, 1);
  EXPECT_EQ(graph->FindScope(7), again);
  EXPECT_EQ(graph->GetScopeTable()->KeyLocateActive(7), again);
  graph->SetCurrentScope(again);
  EXPECT_EQ(graph->GetCurrentScope(), again);
  graph->SetCurrentScope(other->CreateScope(7, 1));
  EXPECT_EQ(graph->GetCurrentScope(), nullptr);
  shared->Release();
}

TEST(KORBrpGraph, FindNodeAssociatedTo)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(3, 2);
  KORBrpObject* a = scope->CreateNode();
  KORBrpObject* b = scope->CreateNode();
  auto* cell = new KORBaseUnknown();
  b->AddAssociatedObject(KORBaseUnknown_var(cell));
  a->AddAssociatedObject(KORBaseUnknown_var(cell));
  KORListValKORBaseUnknown_var objects;
  objects.Append(KORBaseUnknown_var());
  EXPECT_EQ(graph->FindNodeAssociatedTo(objects, nullptr).Size(), 0);
  objects.Append(KORBaseUnknown_var(cell));
  const KORListPtrKORBrpObject found = graph->FindNodeAssociatedTo(objects, scope);
  ASSERT_EQ(found.Size(), 2);
  EXPECT_EQ(found[1], a);
  KORListPtrKORBrpObject inScope;
  EXPECT_EQ(scope->FindNodesAssociatedToObject(KORBaseUnknown_var(cell), inScope), 2);
  cell->Release();
}

TEST(KORBrpGraph, CheckRaisesAfterItsFindingsInsteadOfEndingTheProcess)
{
  KORTestGraph graph(new KORBrpGraph());
  graph->CreateScope(4, 1)->CreateNode();
  graph->CreateScope(4, 1)->CreateNode();
  KORBrpOutputCapture capture(true);
  try
  {
    graph->CheckItAll();
    ADD_FAILURE() << "two active scopes of one feature";
  }
  catch (const KORBrpError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20002u);
  }
  const std::string text = capture.Text();
  EXPECT_EQ(text.find(" Warning That Scope has no associated object(fr) #1\nWarning during BrpGraphchecking\n"), 0u)
    << text;
  EXPECT_NE(text.find("That Scope shares its feature with another one #3\n Scope #3 uses a feature already in use F4\n"),
            std::string::npos);
  EXPECT_NE(text.find("BrpGraph invalid  1 errors, 4 warnings\n"), std::string::npos);
  EXPECT_NE(text.find(" Generic Naming Graph invalid , cannot be saved. Aborting... \n"), std::string::npos);
}

TEST(KORBrpGraph, LiveItemsAreCountedUntilTheGraphEnds)
{
  const int nodes = KORBrpObject::GetNodeCtr();
  const int scopes = KORBrpScope::GetScopeCtr();
  const int modifs = KORBrpGraph::GetModifCtr();
  {
    KORTestGraph graph(new KORBrpGraph());
    graph->NewTransaction();
    KORBrpScope* a = graph->CreateScope(1, 1);
    KORBrpScope* b = graph->CreateScope(2, 1);
    b->CreateNode()->SetFather(a->CreateNode());
    a->AddToScope(b->GetNode(1), KORBrpRoot::Check);
    EXPECT_EQ(KORBrpObject::GetNodeCtr(), nodes + 2);
    EXPECT_EQ(KORBrpScope::GetScopeCtr(), scopes + 2);
    EXPECT_GT(KORBrpGraph::GetModifCtr(), modifs);
  }
  EXPECT_EQ(KORBrpObject::GetNodeCtr(), nodes);
  EXPECT_EQ(KORBrpScope::GetScopeCtr(), scopes);
  EXPECT_EQ(KORBrpGraph::GetModifCtr(), modifs);
}

namespace
{
// Graphs for the consistency check: each scope and node gets an object of its own, so that only the
// fault a case builds is reported; the objects are released with the fixture.
class KORCheckedGraphs
{
public:
  KORCheckedGraphs() : other(new KORBrpGraph()), graph(new KORBrpGraph()) {}
  ~KORCheckedGraphs()
  {
    graph.reset();
    other.reset();
    for (KORBaseUnknown* object : _objects)
      object->Release();
  }
  KORBaseUnknown* NewObject()
  {
    _objects.push_back(new KORBaseUnknown());
    return _objects.back();
  }
  KORBrpScope* Scope(KORBrpGraph& ioGraph, long iFeature)
  {
    KORBrpScope* scope = ioGraph.CreateScope(iFeature, 2);
    scope->AddAssociatedObject(KORBaseUnknown_var(NewObject()));
    return scope;
  }
  KORBrpObject* Node(KORBrpScope* iScope)
  {
    KORBrpObject* node = iScope->CreateNode();
    node->AddAssociatedObject(KORBaseUnknown_var(NewObject()));
    return node;
  }

  // The graph under check; the other graph lends foreign items. Released first.
  KORTestGraph other;
  KORTestGraph graph;

private:
  std::vector<KORBaseUnknown*> _objects;
};
} // namespace

TEST(KORBrpGraph, CheckFindings)
{
  struct Case
  {
    const char* name;
    std::function<void(KORCheckedGraphs&)> build;
    // The first finding's lines, as written (addresses cut off), and the totals.
    std::string first;
    int errors;
    int warnings;
  };
  const Case cases[] = {
    {"sound", [](KORCheckedGraphs& g) { g.Node(g.Scope(*g.graph, 1)); }, "", 0, 0},
    {"no feature", [](KORCheckedGraphs& g) { g.Node(g.Scope(*g.graph, 0)); },
     "That Scope has no associated feature #1\nError during BrpGraphchecking\n", 1, 0},
    {"feature of an active scope twice",
     [](KORCheckedGraphs& g) {
       g.Node(g.Scope(*g.graph, 4));
       g.Node(g.Scope(*g.graph, 4));
     },
     "That Scope shares its feature with another one #3\nError during BrpGraphchecking\n", 1, 0},
    {"feature of a passive scope again",
     [](KORCheckedGraphs& g) {
       KORBrpScope* old = g.Scope(*g.graph, 4);
       KORBrpObject* kept = g.Node(old);
       KORBrpScope* now = g.Scope(*g.graph, 4);
       g.Node(now)->SetFather(kept);
       g.graph->DeleteScope(old);
     },
     "", 0, 0},
    {"object of two scopes",
     [](KORCheckedGraphs& g) {
       KORBrpScope* first = g.Scope(*g.graph, 1);
       KORBrpScope* second = g.Scope(*g.graph, 2);
       g.Node(first);
       g.Node(second);
       second->AddAssociatedObject(KORBaseUnknown_var(first->GetAssociatedObject(1)));
     },
     "That Scope shares its fr with another one #2\nError during BrpGraphchecking\n", 1, 0},
    {"scope without node", [](KORCheckedGraphs& g) { g.Scope(*g.graph, 1); },
     " Warning That Scope contains no Nodes(fr) #1\nWarning during BrpGraphchecking\n", 0, 1},
    {"node without object", [](KORCheckedGraphs& g) { g.Scope(*g.graph, 1)->CreateNode(); },
     " Warning That Node has no associated object #2\nWarning during BrpGraphchecking\n", 0, 1},
    {"object of two nodes",
     [](KORCheckedGraphs& g) {
       KORBrpScope* scope = g.Scope(*g.graph, 1);
       KORBrpObject* first = g.Node(scope);
       g.Node(scope)->AddAssociatedObject(KORBaseUnknown_var(first->GetAssociatedObject(1)));
     },
     " Warning That Node shares its geom with another one #3\nWarning during BrpGraphchecking\n", 0, 1},
    {"father of another graph",
     [](KORCheckedGraphs& g) {
       KORBrpObject* foreign = g.Node(g.Scope(*g.other, 1));
       g.Node(g.Scope(*g.graph, 1))->SetFather(foreign);
     },
     "That node has an Unknown father  #2\nError during BrpGraphchecking\n", 1, 0},
  };
  for (const Case& entry : cases)
  {
    KORCheckedGraphs graphs;
    entry.build(graphs);
    KORBrpOutputCapture capture(true);
    int errors = 0;
    try
    {
      EXPECT_EQ(graphs.graph->CheckItAll(), 0) << entry.name;
    }
    catch (const KORBrpError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20002u) << entry.name;
      errors = 1;
    }
    const std::string text = capture.Text();
    EXPECT_EQ(errors, entry.errors ? 1 : 0) << entry.name;
    EXPECT_EQ(text.rfind(entry.first, 0), 0u) << entry.name << "\n" << text;
    const std::string summary = "BrpGraph invalid  " + std::to_string(entry.errors) + " errors, " +
                                std::to_string(entry.warnings) + " warnings\n";
    EXPECT_EQ(text.find(summary) != std::string::npos, entry.errors > 0) << entry.name << "\n" << text;
    EXPECT_EQ(text.empty(), entry.errors + entry.warnings == 0) << entry.name << "\n" << text;
  }
}

TEST(KORBrpGraph, CheckFindingDetails)
{
  // The detail line follows the finding, or the header and dump of a first finding.
  KORCheckedGraphs graphs;
  KORBrpObject* foreign = graphs.Node(graphs.Scope(*graphs.other, 1));
  KORBrpScope* scope = graphs.Scope(*graphs.graph, 7);
  KORBrpObject* node = graphs.Node(scope);
  KORBrpScope* second = graphs.Scope(*graphs.graph, 7);
  graphs.Node(second)->SetFather(KORListPtrKORBrpObject{node, foreign});
  KORBrpOutputCapture capture(true);
  EXPECT_THROW(graphs.graph->CheckItAll(), KORBrpError);
  const std::string text = capture.Text();
  const std::string details[] = {
    "That Scope shares its feature with another one #3\n",
    "\n Scope #3 uses a feature already in use F7\n",
    "That node has an Unknown father  #4\n Node #4 has an Unknown father #2\n",
    "BrpGraph invalid  2 errors, 0 warnings\n Generic Naming Graph invalid , cannot be saved. Aborting... \n",
  };
  size_t at = 0;
  for (const std::string& detail : details)
  {
    const size_t found = text.find(detail, at);
    ASSERT_NE(found, std::string::npos) << detail << "\n" << text;
    at = found + detail.size();
  }
}
