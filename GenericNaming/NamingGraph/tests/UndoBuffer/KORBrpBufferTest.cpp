#include "KORBrpBuffer.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpScopeActivation.h"
#include "KORBrpScopePassivation.h"
#include "KORBrpTransaction.h"

#include "KORChildProcess.h"
#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

TEST(KORBrpBuffer, NamesInterleaveAcrossGraphs)
{
  KORTestGraph a(new KORBrpGraph());
  KORTestGraph b(new KORBrpGraph());
  const int first = a->NewTransaction();
  EXPECT_EQ(b->NewTransaction(), first + 1);
  EXPECT_EQ(a->NewTransaction(), first + 2);
  EXPECT_EQ(a->IsAnEmptyTransaction(), 1);
  EXPECT_EQ(a->IsEmptyTransaction(first), 1);
  EXPECT_EQ(a->IsEmptyTransaction(first + 1), 1);
  KORTestGraph none(new KORBrpGraph());
  EXPECT_EQ(none->IsEmptyTransaction(1), 1);
  none->Abort();
  none->Redo();
  none->Commit();
}

TEST(KORBrpBuffer, UndoRedoAndCommitOfScopesKeepMembershipCounts)
{
  KORTestGraph graph(new KORBrpGraph());
  const int t1 = graph->NewTransaction();
  KORBrpScope* make = graph->CreateScope(1, 2);
  KORBrpObject* face = make->CreateNode();
  face->CreateInfo();
  face->SetInfo(1L);
  make->AddRef();
  std::vector<KORBrpScope*> scopes{make};
  KORExpectMembershipCounts(*graph, scopes);

  const int t2 = graph->NewTransaction();
  // The items of the transaction below the open one are frozen.
  EXPECT_EQ(make->Modifiable(), 0);
  KORBrpScope* fillet = graph->CreateScope(2, 2);
  fillet->AddRef();
  scopes.push_back(fillet);
  KORBrpObject* modified = fillet->CreateNode();
  modified->SetFather(face);
  graph->DeleteScope(make);
  EXPECT_EQ(graph->GetNbScopes(), 2);
  EXPECT_TRUE(make->IsPassive());
  KORExpectMembershipCounts(*graph, scopes);

  graph->AbortTransaction(t2);
  EXPECT_FALSE(make->IsPassive());
  EXPECT_TRUE(fillet->IsDeleted());
  EXPECT_EQ(graph->GetNbScopes(), 1);
  EXPECT_EQ(graph->GetScope(1), make);
  EXPECT_EQ(graph->FindScope(2), nullptr);
  EXPECT_EQ(make->Modifiable(), 1);
  KORExpectMembershipCounts(*graph, scopes);

  graph->Redo();
  EXPECT_FALSE(fillet->IsDeleted());
  EXPECT_TRUE(make->IsPassive());
  EXPECT_EQ(graph->FindScope(2), fillet);
  EXPECT_EQ(graph->GetNbScopes(), 2);
  KORExpectMembershipCounts(*graph, scopes);

  graph->AbortTransaction(t1);
  EXPECT_EQ(graph->GetNbScopes(), 0);
  EXPECT_EQ(graph->GetNbNodes(), 0);
  KORExpectMembershipCounts(*graph, scopes);
  // Redoing T1 by name redoes the transactions undone after it: T1 only.
  graph->RedoTransaction(t1);
  EXPECT_EQ(graph->GetNbScopes(), 1);
  KORExpectMembershipCounts(*graph, scopes);
  graph->RedoTransaction(t2);
  EXPECT_EQ(graph->GetNbScopes(), 2);
  EXPECT_EQ(graph->GetNbNodes(), 2);
  KORExpectMembershipCounts(*graph, scopes);

  graph->CommitTransaction(t2);
  EXPECT_EQ(graph->GetBuffer()->GetNbUndo(), 1);
  graph->AbortTransaction(t1);
  EXPECT_EQ(graph->GetNbScopes(), 0);
  KORExpectMembershipCounts(*graph, scopes);
  graph->Redo();
  EXPECT_EQ(graph->GetNbScopes(), 2);
  KORExpectMembershipCounts(*graph, scopes);
  graph->Commit();
  EXPECT_EQ(graph->GetBuffer()->GetNbUndo(), 0);
  // A modification without an open transaction discards the buffer.
  graph->CreateScope(3, 1);
  EXPECT_EQ(graph->GetBuffer(), nullptr);
  make->Release();
  fillet->Release();
}

TEST(KORBrpBuffer, UndoByNameRedoOneAndEmptyTransactionsAbove)
{
  KORTestGraph graph(new KORBrpGraph());
  const int t1 = graph->NewTransaction();
  graph->CreateScope(1, 1);
  const int t2 = graph->NewTransaction();
  graph->CreateScope(2, 1);
  graph->AbortTransaction(t1);
  KORBrpBuffer* buffer = graph->GetBuffer();
  ASSERT_EQ(buffer->GetNbRedo(), 2);
  EXPECT_EQ(buffer->GetRedo(1)->GetName(), t2);
  EXPECT_EQ(buffer->GetRedo(2)->GetName(), t1);
  graph->Redo();
  EXPECT_EQ(graph->GetNbScopes(), 1);
  EXPECT_EQ(buffer->GetResumeName(), t1);
  // T3 opened without changes is closed when T2 is redone.
  const int t3 = graph->NewTransaction();
  graph->RedoTransaction(t2);
  EXPECT_EQ(graph->GetNbScopes(), 2);
  EXPECT_EQ(buffer->LocateName(t3), 0);
  EXPECT_EQ(buffer->GetNbUndo(), 2);
  EXPECT_EQ(graph->IsEmptyTransaction(t2), 0);
  // Undo, redo and commit on an empty undo list do nothing.
  graph->Abort();
  graph->Abort();
  graph->Abort();
  graph->Commit();
  EXPECT_EQ(buffer->GetNbUndo(), 0);
  EXPECT_EQ(graph->GetNbScopes(), 0);
  graph->RedoTransaction(t2);
  EXPECT_EQ(graph->GetNbScopes(), 2);
  graph->CommitTransaction(999999);
}

TEST(KORBrpBuffer, ActivationAndPassivationCancelWithTass)
{
  KORTestEnvironment environment({{"KORBRP_TASS", "1"}});
  const KORChildRun run = KORRunInChildProcess([] {
      KORTestGraph graph(new KORBrpGraph());
      graph->NewTransaction();
      KORBrpScope* scope = graph->CreateScope(1, 1);
      graph->CreateScope(2, 1)->CreateNode()->SetFather(scope->CreateNode());
      graph->DeleteScope(scope);
      const KORBrpTransaction* top = graph->GetBuffer()->GetUndo(1);
      std::cout << "modifs " << top->GetNbModifs() << std::endl;
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  // Creation and activation of scope 1, then of scope 2; the passivation of 1 cancels its activation.
  EXPECT_NE(run.out.find("modifs 3"), std::string::npos) << run.Report();
}

TEST(KORBrpBuffer, ActivationAndPassivationStayWithoutTass)
{
  KORTestGraph graph(new KORBrpGraph());
  graph->NewTransaction();
  KORBrpScope* scope = graph->CreateScope(1, 1);
  graph->CreateScope(2, 1)->CreateNode()->SetFather(scope->CreateNode());
  graph->DeleteScope(scope);
  EXPECT_EQ(graph->GetBuffer()->GetUndo(1)->GetNbModifs(), 5);
}
