#include "KORBrpBridge.h"
#include "KORBrpBridgeBucket.h"
#include "KORBrpBridgeTable.h"
#include "KORBrpGraph.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpStream.h"

#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// A copy of a feature's scope in a private graph (the bridge takes the graph's reference): creation
// nodes of feature 10 named by the given texts.
KORBrpScope* KORCopiedScope(std::initializer_list<const char*> iNames)
{
  auto* privateGraph = new KORBrpGraph();
  KORBrpScope* scope = privateGraph->CreateScope(10, 4);
  for (const char* name : iNames)
  {
    KORBrpObject* node = scope->CreateNode();
    node->CreateInfo();
    node->SetLabel(KORString(name));
  }
  return scope;
}

std::vector<unsigned long> KORKeys(const KORBrpBridge& iBridge, const KORBrpScope* iScope)
{
  std::vector<unsigned long> keys;
  for (int i = 1; i <= iScope->GetNbNodes(); ++i)
    keys.push_back(iBridge.GetKey(iScope->GetNode(i)));
  return keys;
}
} // namespace

TEST(KORBrpBridge, KeysSurviveNewCopiesAndUndo)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* result = graph->CreateScope(20, 1);
  KORBrpScope* first = KORCopiedScope({"a", "b", "c"});
  KORBrpBridge* bridge = graph->CreateBridge(first);
  bridge->SetAssociatedEle(result->GetBrpEle());
  EXPECT_EQ(graph->GetBridge(result), bridge);
  EXPECT_EQ(graph->GetBridge(nullptr), nullptr);
  EXPECT_EQ(KORKeys(*bridge, first), (std::vector<unsigned long>{1, 2, 3}));
  EXPECT_EQ(bridge->GetKey(first->GetNode(2)->GetBrpEle()), 2u);
  EXPECT_EQ(bridge->GetKey(999ul), 0u);

  KORBrpScope* second = KORCopiedScope({"c", "a", "b"});
  bridge->Transfer(second);
  EXPECT_EQ(KORKeys(*bridge, second), (std::vector<unsigned long>{3, 1, 2}));
  EXPECT_EQ(bridge->GetKeyCount(), 3u);

  const int transaction = graph->NewTransaction();
  KORBrpScope* third = KORCopiedScope({"a", "b", "c", "d"});
  bridge->Transfer(third);
  EXPECT_EQ(KORKeys(*bridge, third), (std::vector<unsigned long>{1, 2, 3, 4}));
  graph->AbortTransaction(transaction);
  EXPECT_EQ(bridge->GetBridgedScope(), second);
  EXPECT_EQ(bridge->GetKeyCount(), 3u);
  EXPECT_EQ(KORKeys(*bridge, second), (std::vector<unsigned long>{3, 1, 2}));
  graph->Redo();
  EXPECT_EQ(bridge->GetBridgedScope(), third);
  EXPECT_EQ(KORKeys(*bridge, third), (std::vector<unsigned long>{1, 2, 3, 4}));
  bridge->Transfer(nullptr);
  EXPECT_EQ(bridge->GetBridgedScope(), third);
}

TEST(KORBrpBridge, NodesWhoseLabelsLocateEachOtherShareABucket)
{
  KORTestGraph graph(new KORBrpGraph());
  auto* privateGraph = new KORBrpGraph();
  KORBrpScope* made = privateGraph->CreateScope(10, 1);
  KORBrpObject* face = made->CreateNode();
  face->CreateInfo();
  face->SetLabel(KORString("f"));
  KORBrpScope* copy = privateGraph->CreateScope(11, 3);
  for (int i = 0; i < 2; ++i)
    copy->CreateNode()->SetFather(face);
  KORBrpObject* other = copy->CreateNode();
  other->CreateInfo();
  KORBrpBridge* bridge = graph->CreateBridge(copy);
  EXPECT_EQ(bridge->GetKeyCount(), 2u);
  EXPECT_EQ(KORKeys(*bridge, copy), (std::vector<unsigned long>{1, 1, 2}));
  const KORBrpBridgeBucket* bucket = bridge->GetBucket(1);
  ASSERT_EQ(bucket->GetNbObjects(), 2);
  KORTestLabel label(bucket->GetLocation());
  EXPECT_EQ(face->MatchLocation(label.get()), 1);
}

TEST(KORBrpBridge, BridgesOfDeletedScopesAreWrittenAsEmptySlots)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* kept = graph->CreateScope(20, 1);
  KORBrpScope* dropped = graph->CreateScope(21, 1);
  graph->CreateBridge(KORCopiedScope({"a", "b"}))->SetAssociatedEle(dropped->GetBrpEle());
  graph->CreateBridge(KORCopiedScope({"x", "y", "z"}))->SetAssociatedEle(kept->GetBrpEle());
  graph->DeleteScope(dropped);
  KORBrpStream stream;
  graph->Stream(stream);
  KORTestGraph read(new KORBrpGraph());
  stream.ResetPosition();
  read->UnStream(stream);
  KORBrpBridgeTable* table = read->GetBridgeTable();
  ASSERT_TRUE(table);
  ASSERT_EQ(table->GetNbSlots(), 2);
  EXPECT_EQ(table->GetSlot(1), nullptr);
  KORBrpBridge* bridge = read->GetBridge(read->FindScope(20));
  ASSERT_TRUE(bridge);
  EXPECT_EQ(bridge->GetKeyCount(), 3u);
  ASSERT_TRUE(bridge->GetBridgedScope());
  EXPECT_EQ(KORKeys(*bridge, bridge->GetBridgedScope()), (std::vector<unsigned long>{1, 2, 3}));
  KORBrpStream again;
  read->Stream(again);
  KORTestGraph readAgain(new KORBrpGraph());
  readAgain->UnStream(again);
  KORBrpStream third;
  readAgain->Stream(third);
  EXPECT_EQ(again.GetLength(), third.GetLength());
  EXPECT_EQ(std::memcmp(again.GetBuffer(), third.GetBuffer(), static_cast<size_t>(again.GetLength())), 0);
}
