#include "KORBrpError.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpScopeTable.h"

#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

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
