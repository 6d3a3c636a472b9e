#include "KORBrpBuffer.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpScopeTable.h"

#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

namespace
{
KORBrpObject* KORMadeNode(KORBrpScope* iScope, const char* iName)
{
  KORBrpObject* node = iScope->CreateNode();
  node->CreateInfo();
  node->SetLabel(KORString(iName));
  return node;
}
} // namespace

TEST(KORBrpScope, ListingsCountForTheCreatingScope)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* a = graph->CreateScope(1, 1);
  KORBrpScope* b = graph->CreateScope(2, 1);
  KORBrpObject* node = a->CreateNode();
  b->AddToScope(node, KORBrpRoot::Check);
  EXPECT_EQ(a->GetCtr(), 2u);
  b->AddRef();
  const int transaction = graph->NewTransaction();
  graph->DeleteScope(b);
  EXPECT_TRUE(b->IsDeleted());
  EXPECT_EQ(a->GetCtr(), 1u);
  EXPECT_EQ(graph->GetNbScopes(), 1);
  graph->AbortTransaction(transaction);
  EXPECT_EQ(a->GetCtr(), 2u);
  EXPECT_EQ(graph->GetScope(2), b);
  KORExpectMembershipCounts(*graph, {a, b});
  b->RemoveFromScope(node);
  EXPECT_EQ(a->GetCtr(), 1u);
  KORExpectMembershipCounts(*graph, {a, b});
  b->Release();
}

TEST(KORBrpScope, AnUnreferencedScopeIsErasedAndComesBackByUndo)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* first = graph->CreateScope(1, 1);
  KORBrpScope* scope = graph->CreateScope(2, 1);
  graph->CreateScope(3, 1);
  scope->CreateNode();
  const int transaction = graph->NewTransaction();
  graph->DeleteScope(scope);
  EXPECT_EQ(graph->GetNbScopes(), 2);
  EXPECT_EQ(graph->GetScopeTable()->KeyLocate(2), nullptr);
  EXPECT_EQ(graph->GetNbNodes(), 0);
  graph->AbortTransaction(transaction);
  ASSERT_EQ(graph->GetNbScopes(), 3);
  EXPECT_EQ(graph->GetScope(3), scope);
  EXPECT_FALSE(scope->IsPassive());
  EXPECT_EQ(graph->FindScope(2), scope);
  EXPECT_EQ(graph->GetNbNodes(), 1);
  KORExpectMembershipCounts(*graph, {first, scope, graph->FindScope(3)});
}

TEST(KORBrpScope, LocateFindsDerivedAndTakenOverCells)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* make = graph->CreateScope(1, 3);
  KORBrpObject* top = KORMadeNode(make, "top");
  KORBrpObject* side = KORMadeNode(make, "side");
  KORBrpObject* bottom = KORMadeNode(make, "bottom");
  KORBrpScope* fillet = graph->CreateScope(2, 4);
  KORBrpObject* cutTop = fillet->CreateNode();
  cutTop->SetFather(top);
  fillet->AddToScope(bottom, KORBrpRoot::Check);
  KORBrpObject* round = KORMadeNode(fillet, "round");
  round->SetFather(side);
  KORTestLabel topLabel(top->GetLocation());
  KORTestLabel bottomLabel(bottom->GetLocation());
  KORTestLabel sideLabel(side->GetLocation());
  KORTestLabel roundLabel(round->GetLocation());
  const struct
  {
    const KORBrpLocation* label;
    KORBrpObject* expected;
  } cases[] = {{topLabel.get(), cutTop}, {bottomLabel.get(), bottom}, {sideLabel.get(), nullptr}, {roundLabel.get(), round}};
  for (const auto& testCase : cases)
  {
    KORListPtrKORBrpObject found;
    fillet->Locate(testCase.label, found);
    if (!testCase.expected)
    {
      EXPECT_EQ(found.Size(), 0);
      continue;
    }
    ASSERT_EQ(found.Size(), 1);
    EXPECT_EQ(found[1], testCase.expected);
  }
  KORTestLabel both = KORTestModification({topLabel.get(), bottomLabel.get()});
  KORListPtrKORBrpObject found;
  fillet->Locate(both.get(), found);
  EXPECT_EQ(found.Size(), 2);
  KORTestLabel nobody = KORTestIdentity(1, "nobody");
  KORListPtrKORBrpObject none;
  fillet->Locate(nobody.get(), none);
  fillet->Locate(nullptr, none);
  EXPECT_EQ(none.Size(), 0);
}

TEST(KORBrpScope, BadInputChangesNothing)
{
  KORTestGraph graph(new KORBrpGraph());
  KORTestGraph other(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(1, 1);
  KORBrpObject* foreign = other->CreateScope(1, 1)->CreateNode();
  KORBrpObject* node = scope->CreateNode();
  scope->AddToScope(nullptr, KORBrpRoot::Check);
  scope->AddToScope(foreign, KORBrpRoot::Check);
  scope->RemoveFromScope(nullptr);
  scope->RemoveFromScope(foreign);
  scope->AddAssociatedObject(KORBaseUnknown_var());
  scope->RemoveAssociatedObject(KORBaseUnknown_var());
  node->SetFather(static_cast<KORBrpObject*>(nullptr));
  node->RemoveFather(nullptr);
  node->AddAssociatedObject(KORBaseUnknown_var());
  graph->DeleteScope(static_cast<KORBrpScope*>(nullptr));
  graph->SetCurrentScope(nullptr);
  EXPECT_EQ(graph->CreateNode(static_cast<KORBrpScope*>(nullptr)), nullptr);
  EXPECT_EQ(scope->GetNbNodes(), 1);
  EXPECT_EQ(foreign->GetCtr(), 1u);
  EXPECT_EQ(graph->GetNbNodes(), 1);
  EXPECT_EQ(scope->GetNbAssociatedObjects(), 0);
  EXPECT_EQ(graph->FindScopeAssociatedTo(KORBaseUnknown_var()), nullptr);
  KORExpectMembershipCounts(*graph, {scope});
}

TEST(KORBrpScope, RemovedObjectsComeBackByUndoOnce)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(1, 1);
  auto* first = new KORBaseUnknown();
  auto* second = new KORBaseUnknown();
  scope->AddAssociatedObject(KORBaseUnknown_var(first));
  scope->AddAssociatedObject(KORBaseUnknown_var(second));
  const int below = graph->NewTransaction();
  const int removal = graph->NewTransaction();
  scope->RemoveAssociatedObject(KORBaseUnknown_var(first));
  EXPECT_EQ(scope->GetNbAssociatedObjects(), 1);
  graph->AbortTransaction(removal);
  ASSERT_EQ(scope->GetNbAssociatedObjects(), 2);
  EXPECT_EQ(scope->GetAssociatedObject(2), first);
  graph->Redo();
  EXPECT_EQ(scope->GetNbAssociatedObjects(), 1);
  // The redo recorded nothing into the transaction below.
  EXPECT_EQ(graph->IsEmptyTransaction(below), 1);
  first->Release();
  second->Release();
}

TEST(KORBrpScope, ANewFeatureMovesTheScopeInTheTable)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(5, 1);
  scope->SetAssociatedFeature(7L);
  EXPECT_EQ(graph->FindScope(7), scope);
  EXPECT_EQ(graph->FindScope(5), nullptr);
  EXPECT_EQ(graph->GetScopeTable()->Size(), 1);
  auto* feature = new KORBaseUnknown();
  scope->SetAssociatedFeature(feature);
  EXPECT_EQ(scope->GetAssociatedFeature(), 0);
  EXPECT_EQ(graph->GetScopeTable()->Size(), 1);
  EXPECT_EQ(graph->FindScope(KORBaseUnknown_var(feature)), scope);
  graph->DeleteScope(scope);
  EXPECT_EQ(graph->GetScopeTable()->Size(), 0);
  feature->Release();
}
