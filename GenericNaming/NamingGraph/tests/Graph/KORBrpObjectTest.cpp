#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"

#include "KORChildProcess.h"
#include "KORGngGraphTestTools.h"

#include <sys/resource.h>

#include <gtest/gtest.h>

namespace
{
KORBrpBytes KORNodeLabelBytes(const KORBrpObject* iNode)
{
  KORTestLabel label(iNode->GetLocation());
  return label ? KORTestBytes(label->GetSequence()) : KORBrpBytes{};
}

KORBrpObject* KORCreationNode(KORBrpScope* iScope, const char* iName)
{
  KORBrpObject* node = iScope->CreateNode();
  node->CreateInfo();
  node->SetLabel(KORString(iName));
  return node;
}
} // namespace

TEST(KORBrpObject, NewNodeAndItsLabel)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(7, 1);
  KORBrpObject* node = scope->CreateNode();
  EXPECT_TRUE(node->IsAModification());
  EXPECT_EQ(node->Modifiable(), 1);
  EXPECT_EQ(node->GetCtr(), 1u);
  EXPECT_FALSE(node->HasFathersList());
  EXPECT_EQ(node->IsALeaf(), 1);
  KORTestLabel label(node->GetLocation());
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->IsAnIdentity());
  EXPECT_EQ(KORTestBytes(*label->GetCreatingSpecId()), (KORBrpBytes{7, 0, 0, 0}));
  EXPECT_EQ(KORTestBytes(scope->GetSpecId()), (KORBrpBytes{7, 0, 0, 0}));
  EXPECT_EQ(scope->GetAssociatedFeature(), 7);
  EXPECT_EQ(scope->GetSpecObject(), nullptr);
}

TEST(KORBrpObject, FathersAreSetOnceAndCountedAcrossScopes)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* a = graph->CreateScope(1, 1);
  KORBrpScope* b = graph->CreateScope(2, 1);
  KORBrpObject* f = a->CreateNode();
  KORBrpObject* g = a->CreateNode();
  KORBrpObject* n = b->CreateNode();
  KORBrpOutputCapture capture(true);
  n->SetFather(f);
  EXPECT_EQ(a->GetCtr(), 2u);
  n->SetFather(g);
  EXPECT_EQ(n->GetParent(1), f);
  EXPECT_EQ(n->GetNbParents(), 1);
  EXPECT_NE(capture.Text().find("WARNING : _fathers has already been set, modification ignored"), std::string::npos);
  n->RemoveFather(f);
  EXPECT_EQ(a->GetCtr(), 1u);
  EXPECT_EQ(f->GetNbChildren(), 0);
  n->SetFather(g);
  EXPECT_EQ(n->GetNbParents(), 0);
  n->ChangeFather(g);
  EXPECT_EQ(n->GetParent(1), g);
  EXPECT_EQ(g->GetChild(1), n);
  EXPECT_EQ(a->GetCtr(), 2u);
  KORExpectMembershipCounts(*graph, {a, b});
}

TEST(KORBrpObject, ErasingReordersTheGraphsNodes)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(1, 3);
  KORBrpObject* first = scope->CreateNode();
  KORBrpObject* second = scope->CreateNode();
  KORBrpObject* third = scope->CreateNode();
  first->AddRef();
  scope->RemoveFromScope(first);
  EXPECT_TRUE(first->IsDeleted());
  ASSERT_EQ(graph->GetNbNodes(), 2);
  EXPECT_EQ(graph->GetNode(1), third);
  EXPECT_EQ(graph->GetNode(2), second);
  scope->RemoveFromScope(first);
  scope->AddToScope(first, KORBrpRoot::Check);
  EXPECT_EQ(graph->GetNode(3), first);
  EXPECT_FALSE(first->IsDeleted());
  scope->AddToScope(first, KORBrpRoot::Check);
  EXPECT_EQ(scope->GetNbNodes(), 3);
  scope->AddToScope(first, KORBrpRoot::NoCheck);
  EXPECT_EQ(first->GetCtr(), 2u);
  first->Release();
  KORExpectMembershipCounts(*graph, {scope});
}

TEST(KORBrpObject, LabelsFollowTheDerivation)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* make = graph->CreateScope(1, 4);
  KORBrpScope* modify = graph->CreateScope(2, 4);
  KORBrpObject* p = KORCreationNode(make, "p");
  KORBrpObject* q = KORCreationNode(make, "q");
  // Two modifications of p, merged: the merge is named after p alone.
  KORBrpObject* p1 = modify->CreateNode();
  p1->SetFather(p);
  KORBrpObject* p2 = modify->CreateNode();
  p2->SetFather(p);
  KORBrpObject* merged = modify->CreateNode();
  merged->SetFather(KORListPtrKORBrpObject{p1, p2});
  EXPECT_EQ(KORNodeLabelBytes(merged), KORNodeLabelBytes(p));
  // Fathers from two creation nodes: a modification label with both, in father order.
  KORBrpObject* both = modify->CreateNode();
  both->SetFather(KORListPtrKORBrpObject{q, p1});
  KORTestLabel label(both->GetLocation());
  ASSERT_TRUE(label->IsAModification());
  ASSERT_EQ(label->GetNbParents(), 2);
  EXPECT_EQ(KORTestBytes(label->GetParent(1)->GetSequence()), KORNodeLabelBytes(q));
  EXPECT_EQ(KORTestBytes(label->GetParent(2)->GetSequence()), KORNodeLabelBytes(p));
  // A creation node with two fathers matches its label with the identifiers in either order.
  KORBrpObject* made = KORCreationNode(modify, "m");
  made->SetFather(KORListPtrKORBrpObject{p, q});
  KORTestLabel pLabel(p->GetLocation());
  KORTestLabel qLabel(q->GetLocation());
  KORTestLabel reversed = KORTestIdentity(2, "m", {qLabel.get(), pLabel.get()});
  EXPECT_EQ(made->MatchLocation(reversed.get()), 1);
  EXPECT_EQ(made->CompareName(&made->GetName()), 1);
  EXPECT_EQ(made->MatchLocation(nullptr), 0);
  KORString etiquette;
  made->GetEtiquette(etiquette);
  KORTestLabel fromEtiquette(KORBrpLocation::BuildFrom(etiquette));
  EXPECT_EQ(made->MatchLocation(fromEtiquette.get()), 1);
  KORExpectMembershipCounts(*graph, {make, modify});
}

TEST(KORBrpObject, GreedyNodeMatchingAgainstTheLabelsPairing)
{
  // Fathers F1, F2; identifiers I1 (F2 only) and I2 (a modification of both): the label pairing
  // finds I1-F2, I2-F1; the node's greedy pairing takes I2 for F2 first and fails.
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* base = graph->CreateScope(5, 2);
  KORBrpScope* scope = graph->CreateScope(7, 1);
  KORBrpObject* f1 = KORCreationNode(base, "a");
  KORBrpObject* f2 = KORCreationNode(base, "b");
  KORBrpObject* node = KORCreationNode(scope, "n");
  node->SetFather(KORListPtrKORBrpObject{f1, f2});
  KORTestLabel a = KORTestIdentity(5, "a");
  KORTestLabel b = KORTestIdentity(5, "b");
  KORTestLabel i2 = KORTestModification({a.get(), b.get()});
  KORTestLabel stored = KORTestIdentity(7, "n", {b.get(), i2.get()});
  KORTestLabel nodeLabel(node->GetLocation());
  EXPECT_EQ(stored->Match(nodeLabel.get()), 1);
  EXPECT_EQ(node->MatchLocation(stored.get()), 0);
}

TEST(KORBrpObject, WalksVisitDiamondsOnce)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* make = graph->CreateScope(1, 2);
  KORBrpScope* modify = graph->CreateScope(2, 64);
  KORBrpObject* left = KORCreationNode(make, "l");
  KORBrpObject* right = KORCreationNode(make, "r");
  KORListPtrKORBrpObject level{left, right};
  for (int depth = 0; depth < 30; ++depth)
  {
    KORListPtrKORBrpObject next;
    for (int i = 0; i < 2; ++i)
    {
      KORBrpObject* node = modify->CreateNode();
      node->SetFather(level);
      next.Append(node);
    }
    level = next;
  }
  KORListPtrKORBrpObject granFathers;
  level[1]->SearchGranFathers(granFathers, nullptr);
  ASSERT_EQ(granFathers.Size(), 2);
  EXPECT_EQ(granFathers[1], left);
  EXPECT_EQ(granFathers[2], right);
  KORTestLabel label(level[1]->GetLocation());
  EXPECT_EQ(label->GetNbParents(), 2);
  KORListPtrKORBrpObject inScope;
  level[1]->SearchGranFathers(inScope, modify);
  EXPECT_EQ(inScope.Size(), 59);
  EXPECT_EQ(level[1]->IsDescendantOf(level[1]), 1);
  EXPECT_EQ(left->IsDescendantOf(right), 0);
}

TEST(KORBrpObject, MatchingMeetsSharedAncestorsOncePerLabel)
{
  KOR_TEST_IN_CHILD_PROCESS();
  // A walk along every path (2^60 of them) ends the child instead of hanging the run.
  const rlimit cpu{60, 60};
  setrlimit(RLIMIT_CPU, &cpu);
  // Sixty levels of a face split in two and joined again, over a face of feature 5 under a scope of
  // feature 7 whose creation node takes the last join and the face as fathers.
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* make = graph->CreateScope(5, 1);
  KORBrpScope* modify = graph->CreateScope(6, 180);
  KORBrpScope* use = graph->CreateScope(7, 1);
  KORBrpObject* face = KORCreationNode(make, "f");
  KORBrpObject* top = face;
  for (int level = 0; level < 60; ++level)
  {
    KORBrpObject* left = modify->CreateNode();
    left->SetFather(top);
    KORBrpObject* right = modify->CreateNode();
    right->SetFather(top);
    top = modify->CreateNode();
    top->SetFather(KORListPtrKORBrpObject{left, right});
  }
  KORBrpObject* made = KORCreationNode(use, "m");
  made->SetFather(KORListPtrKORBrpObject{top, face});
  const KORTestLabel own(face->GetLocation());
  const KORTestLabel other = KORTestIdentity(5, "g");
  const KORTestLabel either = KORTestModification({other.get(), own.get()});
  const KORTestLabel byOwn = KORTestIdentity(7, "m", {own.get(), own.get()});
  const KORTestLabel byOther = KORTestIdentity(7, "m", {own.get(), other.get()});
  const struct
  {
    const KORBrpObject* node;
    const KORBrpLocation* label;
    int match;
  } cases[] = {
    {top, own.get(), 1}, {top, other.get(), 0}, {top, either.get(), 1},
    {made, byOwn.get(), 1}, {made, byOther.get(), 0}, {made, own.get(), 0},
  };
  for (const auto& entry : cases)
    EXPECT_EQ(entry.node->MatchLocation(entry.label), entry.match) << &entry - cases;
  KORListPtrKORBrpObject found;
  use->Locate(byOwn.get(), found);
  ASSERT_EQ(found.Size(), 1);
  EXPECT_EQ(found[1], made);
}

TEST(KORBrpObject, InfoNameAndFrozenNodes)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(1, 2);
  KORBrpObject* node = scope->CreateNode();
  node->SetInfo(KORRawCollint{3, 4});
  EXPECT_EQ(node->GetInfoList().Size(), 2);
  EXPECT_STREQ(node->GetLabel().CastToCharPtr(), "");
  node->SetInfo(9L);
  EXPECT_EQ(node->GetInfoList()[1], 9);
  node->SetLabel(KORString("Face"));
  EXPECT_STREQ(node->GetLabel().CastToCharPtr(), "Face");
  EXPECT_EQ(node->HasName(), 8);
  node->UnsetInfo();
  EXPECT_EQ(node->HasName(), 0);
  EXPECT_EQ(node->GetInfo(), nullptr);
  EXPECT_EQ(node->CreateInfo(), node);
  EXPECT_EQ(node->GetInfo(), node);
  KORBrpObject* other = scope->CreateNode();
  other->SetAnnotation(KORBrpWrite(KORString("note")));
  node->SetAttributes(other);
  EXPECT_TRUE(node->IsAModification());
  EXPECT_EQ(node->HasAnnotation(), 8);
  auto* cell = new KORBaseUnknown();
  node->AddAssociatedObject(KORBaseUnknown_var(cell));
  other->AddAssociatedObject(KORBaseUnknown_var(cell));
  node->SetFather(other);
  KORListPtrKORBrpObject sharing;
  node->FindNodeWithSameAssociatedObjectInMarkedScope(sharing);
  EXPECT_EQ(sharing.Size(), 1);
  node->SetAssociatedObjects(KORListValKORBaseUnknown_var());
  EXPECT_EQ(node->GetNbAssociatedObjects(), 0);
  other->RemoveAssociatedObject(KORBaseUnknown_var(cell));
  EXPECT_EQ(other->GetNbAssociatedObjects(), 0);
  EXPECT_EQ(cell->GetOwnCount(), 1u);
  cell->Release();
}

TEST(KORBrpObject, LongDerivationsAreNamedWithoutRecursion)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(1, 1);
  KORBrpObject* node = KORCreationNode(scope, "0");
  const int length = 30000;
  for (int i = 1; i < length; ++i)
  {
    KORBrpObject* next = KORCreationNode(scope, "n");
    next->SetFather(node);
    node = next;
  }
  KORBrpObject* modification = scope->CreateNode();
  modification->SetFather(node);
  KORTestLabel label(modification->GetLocation());
  ASSERT_TRUE(label);
  int depth = 0;
  for (const KORBrpLocation* walk = label.get(); walk; walk = walk->GetIdentifier(1))
    ++depth;
  EXPECT_EQ(depth, length);
  EXPECT_EQ(modification->MatchLocation(label.get()), 1);
  EXPECT_EQ(modification->IsDescendantOf(node), 1);
  EXPECT_EQ(node->IsDescendantOf(modification), 0);
}
