#include "KORBrpBridge.h"
#include "KORBrpBridgeTable.h"
#include "KORBrpError.h"
#include "KORBrpGraph.h"
#include "KORBrpGraphSection.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpScopeTable.h"
#include "KORBrpStream.h"

#include "KORBrpStreamBytes.h"
#include "KORChildProcess.h"
#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <sys/resource.h>
#include <random>

namespace
{
KORBrpBytes KORWriteGraph(const KORBrpGraph& iGraph)
{
  unsigned char* buffer = nullptr;
  long length = 0;
  iGraph.Write(buffer, length);
  KORBrpBytes bytes(buffer, buffer + length);
  delete[] buffer;
  return bytes;
}

void KORReadGraph(KORBrpGraph& ioGraph, const KORBrpBytes& iBytes)
{
  ioGraph.Read(iBytes.data(), static_cast<long>(iBytes.size()));
}

// The id of the read error raised, 0 when none.
unsigned int KORReadError(KORBrpGraph& ioGraph, const KORBrpBytes& iBytes, std::string* oDiagnostic = nullptr)
{
  try
  {
    KORReadGraph(ioGraph, iBytes);
  }
  catch (const KORBrpError& error)
  {
    if (oDiagnostic)
      *oDiagnostic = error.GetNLSDiagnostic();
    return error.GetId();
  }
  return 0;
}

KORBrpObject* KORNamedNode(KORBrpScope* iScope, const char* iName)
{
  KORBrpObject* node = iScope->CreateNode();
  node->CreateInfo();
  node->SetLabel(KORString(iName));
  return node;
}

// A box made (6 faces, 12 edges, 8 vertices), an edge filleted (the edge and two vertices become a
// face, its two faces and four edges modified) and a face split in two; the box's scope is passive.
void KORBuildBoxFilletSplit(KORBrpGraph& ioGraph)
{
  KORBrpScope* box = ioGraph.CreateScope(1, 26);
  std::vector<KORBrpObject*> cells;
  for (int i = 1; i <= 26; ++i)
    cells.push_back(KORNamedNode(box, std::to_string(i).c_str()));
  KORBrpScope* fillet = ioGraph.CreateScope(2, 32);
  KORBrpObject* round = fillet->CreateNode();
  round->CreateInfo();
  round->SetInfo(KORRawCollint{21, 7});
  round->SetFather(KORListPtrKORBrpObject{cells[6], cells[18], cells[19]});
  round->SetAnnotation(KORBrpWrite(KORString("fillet")));
  for (int i : {0, 1, 7, 8, 9, 10})
  {
    KORBrpObject* touched = fillet->CreateNode();
    touched->SetFather(cells[i]);
  }
  for (int i = 0; i < 26; ++i)
  {
    if (i != 6 && i != 18 && i != 19 && i != 0 && i != 1 && (i < 7 || i > 10))
      fillet->AddToScope(cells[i], KORBrpRoot::Check);
  }
  KORBrpScope* split = ioGraph.CreateScope(3, 40);
  for (int i = 1; i <= fillet->GetNbNodes(); ++i)
    split->AddToScope(fillet->GetNode(i), KORBrpRoot::Check);
  KORBrpObject* cut = split->GetNode(2);
  split->RemoveFromScope(cut);
  for (int part = 0; part < 2; ++part)
  {
    KORBrpObject* piece = split->CreateNode();
    piece->SetFather(cut);
  }
  ioGraph.DeleteScope(box);
  ioGraph.SetCurrentScope(split);
}
} // namespace

TEST(KORBrpGraphStream, EmptyGraph)
{
  KORTestGraph graph(new KORBrpGraph());
  const KORBrpBytes bytes = KORWriteGraph(*graph);
  KORBrpBytes expected = {8, 0, 1};
  expected.resize(19, 0);
  EXPECT_EQ(bytes, expected);
  KORTestGraph read(new KORBrpGraph());
  KORReadGraph(*read, bytes);
  EXPECT_EQ(read->GetNbScopes(), 0);
  EXPECT_EQ(read->GetScopeTable(), nullptr);
  EXPECT_EQ(KORWriteGraph(*read), expected);
}

TEST(KORBrpGraphStream, VersionNineAndMisplacedItemsAreRefused)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpBytes nine = {9, 0, 1};
  nine.resize(19, 0);
  try
  {
    KORReadGraph(*graph, nine);
    ADD_FAILURE() << "version 9 read";
  }
  catch (const KORBrpError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20003u);
    EXPECT_STREQ(error.GetStringParameter(1), "Version 9 is not readable in Version 8");
    EXPECT_STREQ(error.GetStringParameter(2), "Version 9 is not readable in Version 8");
  }
  KORBrpStreamBytes object;
  object.UChar(8).UChar(0).UChar(1).Long(0).Long(1).Entry(3, 4, KORBrpStreamBytes()).Long(0).Long(0);
  std::string diagnostic;
  EXPECT_EQ(KORReadError(*graph, object.Bytes(), &diagnostic), 0x20003u);
  EXPECT_NE(diagnostic.find("An Object has been found in Scopes' list"), std::string::npos);
  KORBrpStreamBytes scopeAsNode;
  scopeAsNode.UChar(8).UChar(0).UChar(1).Long(0).Long(0).Long(1).Entry(2, 4, KORBrpStreamBytes()).Long(0);
  EXPECT_EQ(KORReadError(*graph, scopeAsNode.Bytes(), &diagnostic), 0x20003u);
  EXPECT_NE(diagnostic.find("A Scope has been found in Objects' list"), std::string::npos);
  KORBrpStreamBytes unknown;
  unknown.UChar(8).UChar(0).UChar(1).Long(0).Long(1).Entry(5, 4, KORBrpStreamBytes()).Long(0).Long(0);
  EXPECT_EQ(KORReadError(*graph, unknown.Bytes(), &diagnostic), 0x20003u);
  EXPECT_NE(diagnostic.find("Unknown Type Found"), std::string::npos);
  EXPECT_EQ(graph->GetNbScopes(), 0);
}

TEST(KORBrpGraphStream, WriteReadWriteKeepsTheBytes)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBuildBoxFilletSplit(*graph);
  {
    std::vector<KORBrpScope*> sourceScopes;
    for (int i = 1; i <= graph->GetNbScopes(); ++i)
      sourceScopes.push_back(graph->GetScope(i));
    KORExpectMembershipCounts(*graph, sourceScopes);
  }
  const KORBrpBytes bytes = KORWriteGraph(*graph);
  KORTestGraph read(new KORBrpGraph());
  KORReadGraph(*read, bytes);
  EXPECT_EQ(KORWriteGraph(*read), bytes);
  EXPECT_EQ(read->GetNbScopes(), 3);
  EXPECT_EQ(read->GetNbNodes(), graph->GetNbNodes());
  ASSERT_TRUE(read->GetCurrentScope());
  EXPECT_EQ(read->GetCurrentScope()->GetAssociatedFeature(), 3);
  EXPECT_EQ(read->FindScope(1), nullptr);
  EXPECT_TRUE(read->GetScope(1)->IsPassive());
  EXPECT_EQ(read->FindScope(3)->Modifiable(), 0);
  EXPECT_EQ(read->FindScope(3)->CreateNode(), nullptr);
  std::vector<KORBrpScope*> scopes;
  for (int i = 1; i <= read->GetNbScopes(); ++i)
    scopes.push_back(read->GetScope(i));
  KORExpectMembershipCounts(*read, scopes);
  // A label of the first graph finds the same cells in the read graph.
  KORTestLabel label(graph->FindScope(3)->GetNode(3)->GetLocation());
  KORListPtrKORBrpObject original;
  KORListPtrKORBrpObject found;
  graph->FindScope(3)->Locate(label.get(), original);
  read->FindScope(3)->Locate(label.get(), found);
  ASSERT_EQ(found.Size(), original.Size());
  for (int i = 1; i <= found.Size(); ++i)
    EXPECT_EQ(found[i]->GetBrpEle(), original[i]->GetBrpEle());
}

TEST(KORBrpGraphStream, ReversedByteOrder)
{
  KORBrpStreamBytes scope(true);
  scope.UChar(0).Long(1000).Long(2000).Octets({12, 0, 0, 0}).Short(1).Long(7).Short(0);
  KORBrpStreamBytes node(true);
  node.Long(5).Short(0).UChar(0).Octets({3, 0, 0, 0, 'a', 'b', 'c'}).Octets({}).Short(0);
  KORBrpStreamBytes bytes(true);
  bytes.UChar(8).UChar(0).UChar(0).Long(5).Long(1).Entry(2, 5, scope).Long(1).Entry(3, 7, node).Long(0);
  KORTestGraph graph(new KORBrpGraph());
  KORReadGraph(*graph, bytes.Bytes());
  ASSERT_EQ(graph->GetNbScopes(), 1);
  KORBrpScope* read = graph->GetScope(1);
  EXPECT_EQ(read->GetBrpEle(), 5u);
  EXPECT_EQ(read->GetTimeStamp().first, 1000);
  EXPECT_EQ(read->GetAssociatedFeature(), 12);
  EXPECT_EQ(graph->GetCurrentScope(), read);
  ASSERT_EQ(read->GetNbNodes(), 1);
  EXPECT_EQ(read->GetNode(1)->GetBrpEle(), 7u);
  EXPECT_STREQ(read->GetNode(1)->GetLabel().CastToCharPtr(), "abc");
  EXPECT_EQ(read->GetNode(1)->GetCtr(), 1u);
}

TEST(KORBrpGraphStream, OlderVersions)
{
  // One scope of feature 12 and one creation node of it named "n" (or the integers 3, 5), each
  // version with its own layout.
  for (int version = 1; version <= 8; ++version)
  {
    KORBrpStreamBytes scope;
    if (version >= 4)
      scope.UChar(0);
    if (version >= 6)
      scope.Long(1).Long(2);
    if (version >= 5)
      scope.Octets({12, 0, 0, 0});
    else
      scope.Long(12);
    scope.Short(1).Long(2).Short(0);
    KORBrpStreamBytes node;
    node.Long(1).Short(0);
    if (version >= 5)
      node.UChar(0).Octets({1, 0, 0, 0, 'n'}).Octets({}).Short(0);
    else
    {
      KORBrpStreamBytes info;
      info.Text(version == 4 ? "" : "n").Short(2).Long(3).Long(5).Short(0).Short(0);
      node.Long(static_cast<long long>(info.Bytes().size())).Raw(info.Bytes()).Short(0);
    }
    KORBrpStreamBytes bytes;
    bytes.UChar(version);
    if (version >= 4)
      bytes.UChar(0);
    bytes.UChar(1);
    if (version >= 7)
      bytes.Long(1);
    bytes.Long(1).Entry(2, 1, scope).Long(1).Entry(3, 2, node);
    if (version >= 8)
      bytes.Long(0);
    KORTestGraph graph(new KORBrpGraph());
    KORReadGraph(*graph, bytes.Bytes());
    ASSERT_EQ(graph->GetNbScopes(), 1) << version;
    ASSERT_EQ(graph->GetNbNodes(), 1) << version;
    const KORBrpObject* read = graph->GetNode(1);
    EXPECT_EQ(graph->GetScope(1)->GetAssociatedFeature(), 12) << version;
    EXPECT_EQ(read->GetCreatingScope(), graph->GetScope(1)) << version;
    EXPECT_FALSE(read->IsAModification()) << version;
    if (version == 4)
    {
      const KORRawCollint info = read->GetInfoList();
      ASSERT_EQ(info.Size(), 2);
      EXPECT_EQ(info[1], 3);
      EXPECT_EQ(info[2], 5);
    }
    else
      EXPECT_STREQ(read->GetLabel().CastToCharPtr(), "n") << version;
    EXPECT_EQ(graph->GetCurrentScope(), version >= 7 ? graph->GetScope(1) : nullptr) << version;
  }
}

TEST(KORBrpGraphStream, DamagedStreamsRaiseAndChangeNothing)
{
  KORTestGraph source(new KORBrpGraph());
  KORBuildBoxFilletSplit(*source);
  const KORBrpBytes good = KORWriteGraph(*source);
  KORTestGraph graph(new KORBrpGraph());
  graph->CreateScope(50, 1)->CreateNode();
  const KORBrpBytes before = KORWriteGraph(*graph);
  for (size_t length = 0; length < good.size(); ++length)
  {
    EXPECT_EQ(KORReadError(*graph, KORBrpBytes(good.begin(), good.begin() + length)), 0x20003u) << length;
  }
  EXPECT_EQ(KORWriteGraph(*graph), before);

  // Counts and lengths far beyond the bytes; a father loop.
  KORBrpStreamBytes hugeScopes;
  hugeScopes.UChar(8).UChar(0).UChar(1).Long(0).Long(0x7FFFFFFF).Long(0).Long(0);
  KORBrpStreamBytes hugeNodes;
  hugeNodes.UChar(8).UChar(0).UChar(1).Long(0).Long(0).Long(0xFFFFFFFF).Long(0);
  KORBrpStreamBytes hugeEntry;
  hugeEntry.UChar(8).UChar(0).UChar(1).Long(0).Long(1).Short(2).Long(1).Long(0x7FFFFFF0).Long(0).Long(0);
  KORBrpStreamBytes hugeList;
  hugeList.UChar(8).UChar(0).UChar(1).Long(0).Long(1)
    .Entry(2, 1, KORBrpStreamBytes().UChar(0).Long(0).Long(0).Octets({1, 0, 0, 0}).Short(60000))
    .Long(0).Long(0);
  KORBrpStreamBytes hugeText;
  hugeText.UChar(3).UChar(1).Long(1)
    .Entry(2, 1, KORBrpStreamBytes().Long(12).Short(1).Long(2).Short(0))
    .Long(1).Entry(3, 2, KORBrpStreamBytes().Long(1).Short(0).Long(8).Long(0x7FFFFFFF).Long(0).Short(0));
  KORBrpStreamBytes loop;
  loop.UChar(8).UChar(0).UChar(1).Long(0).Long(1)
    .Entry(2, 1, KORBrpStreamBytes().UChar(0).Long(0).Long(0).Octets({1, 0, 0, 0}).Short(2).Long(2).Long(3).Short(0))
    .Long(2)
    .Entry(3, 2, KORBrpStreamBytes().Long(1).Short(1).Long(3).UChar(1).Octets({}).Octets({}).Short(0))
    .Entry(3, 3, KORBrpStreamBytes().Long(1).Short(1).Long(2).UChar(1).Octets({}).Octets({}).Short(0))
    .Long(0);
  KORBrpStreamBytes twice;
  twice.UChar(8).UChar(0).UChar(1).Long(0).Long(2)
    .Entry(2, 1, KORBrpStreamBytes().UChar(0).Long(0).Long(0).Octets({1, 0, 0, 0}).Short(0).Short(0))
    .Entry(2, 1, KORBrpStreamBytes().UChar(0).Long(0).Long(0).Octets({2, 0, 0, 0}).Short(0).Short(0))
    .Long(0).Long(0);
  for (const KORBrpStreamBytes* damaged : {&hugeScopes, &hugeNodes, &hugeEntry, &hugeList, &hugeText, &loop, &twice})
    EXPECT_EQ(KORReadError(*graph, damaged->Bytes()), 0x20003u);
  EXPECT_EQ(KORWriteGraph(*graph), before);

  // A large element number is a name, not a place: it reads without a table of that size; one that no
  // reference could name is damage.
  auto oneScope = [](long long iElement) {
    KORBrpStreamBytes bytes;
    bytes.UChar(8).UChar(0).UChar(1).Long(0).Long(1)
      .Entry(2, iElement, KORBrpStreamBytes().UChar(0).Long(0).Long(0).Octets({1, 0, 0, 0}).Short(0).Short(0))
      .Long(0).Long(0);
    return bytes;
  };
  KORTestGraph far(new KORBrpGraph());
  EXPECT_EQ(KORReadError(*far, oneScope(0x7FFFFFF0).Bytes()), 0u);
  EXPECT_EQ(far->GetScope(1)->GetBrpEle(), 0x7FFFFFF0u);
  EXPECT_EQ(KORReadError(*graph, oneScope(0xFFFFFFF0).Bytes()), 0x20003u);

  // Then a good stream reads.
  EXPECT_EQ(KORReadError(*graph, good), 0u);
  EXPECT_EQ(graph->GetNbScopes(), 4);
}

TEST(KORBrpGraphStream, FlippedBytesRaiseOrGiveASoundGraph)
{
  KORTestGraph source(new KORBrpGraph());
  KORBuildBoxFilletSplit(*source);
  const KORBrpBytes good = KORWriteGraph(*source);
  std::mt19937 random(11);
  for (size_t position = 0; position < good.size(); ++position)
  {
    KORBrpBytes damaged = good;
    damaged[position] ^= static_cast<unsigned char>(1u << (random() % 8));
    SCOPED_TRACE(position);
    KORTestGraph graph(new KORBrpGraph());
    const unsigned int error = KORReadError(*graph, damaged);
    if (error)
    {
      EXPECT_EQ(error, 0x20003u) << position;
      EXPECT_EQ(graph->GetNbScopes(), 0) << position;
      continue;
    }
    std::vector<KORBrpScope*> scopes;
    for (int i = 1; i <= graph->GetNbScopes(); ++i)
      scopes.push_back(graph->GetScope(i));
    KORExpectMembershipCounts(*graph, scopes);
    // What is accepted writes, reads and writes the same bytes, and reads into a graph that holds
    // items already to a graph whose stream a fresh graph reads.
    const KORBrpBytes written = KORWriteGraph(*graph);
    KORTestGraph again(new KORBrpGraph());
    ASSERT_EQ(KORReadError(*again, written), 0u) << position;
    EXPECT_EQ(KORWriteGraph(*again), written) << position;
    KORTestGraph holding(new KORBrpGraph());
    holding->CreateScope(50, 1)->CreateNode();
    ASSERT_EQ(KORReadError(*holding, damaged), 0u) << position;
    KORTestGraph fromHolding(new KORBrpGraph());
    EXPECT_EQ(KORReadError(*fromHolding, KORWriteGraph(*holding)), 0u) << position;
  }
}

// As a document's section the stream is the whole of its bytes: a byte more is damage, which the
// graph's own Read lets pass; failures come back as the error's id, never raised.
TEST(KORBrpGraphStream, SectionIsTheWholeStreamAndAnswersFailuresByTheirIds)
{
  KORTestGraph source(new KORBrpGraph());
  KORBuildBoxFilletSplit(*source);
  KORBrpBytes good = {7};
  ASSERT_EQ(KORSaveNamingGraphSection(*source, good), 0);
  EXPECT_EQ(good, KORWriteGraph(*source));
  KORBrpBytes longer = good;
  longer.push_back(0);
  KORTestGraph graph(new KORBrpGraph());
  EXPECT_EQ(KORReadError(*graph, longer), 0u) << "the graph's Read stops at the stream's end";
  KORTestGraph holding(new KORBrpGraph());
  holding->CreateScope(50, 1)->CreateNode();
  const KORBrpBytes before = KORWriteGraph(*holding);
  for (size_t length : {size_t(0), size_t(3), good.size() / 2, good.size() - 1, good.size() + 1})
  {
    KORBrpBytes bytes = length > good.size() ? longer : KORBrpBytes(good.begin(), good.begin() + length);
    EXPECT_EQ(KORLoadNamingGraphSection(bytes.data(), bytes.size(), *holding), 0x20003) << length;
    EXPECT_EQ(KORWriteGraph(*holding), before) << length;
  }
  EXPECT_EQ(KORLoadNamingGraphSection(nullptr, 5, *holding), 0x20003);
  KORTestGraph read(new KORBrpGraph());
  ASSERT_EQ(KORLoadNamingGraphSection(good.data(), good.size(), *read), 0);
  EXPECT_EQ(KORWriteGraph(*read), good);
  ASSERT_EQ(KORLoadNamingGraphSection(good.data(), good.size(), *holding), 0);
  EXPECT_EQ(holding->GetNbScopes(), 4);

  // A graph the format cannot hold: no bytes.
  KORTestGraph large(new KORBrpGraph());
  KORBrpScope* scope = large->CreateScope(1, 1);
  KORBrpObject* node = scope->CreateNode();
  for (int i = 0; i < 65535; ++i)
    scope->AddToScope(node, KORBrpRoot::NoCheck);
  EXPECT_EQ(KORSaveNamingGraphSection(*large, good), 0x20002);
  EXPECT_TRUE(good.empty());
}

TEST(KORBrpGraphStream, CountsOverTheFormatsLimitAreNotWritten)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(1, 1);
  KORBrpObject* node = scope->CreateNode();
  for (int i = 0; i < 65535; ++i)
    scope->AddToScope(node, KORBrpRoot::NoCheck);
  KORBrpStream stream;
  try
  {
    graph->Stream(stream);
    ADD_FAILURE() << "65536 nodes in one scope written";
  }
  catch (const KORBrpError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20002u);
  }
}

TEST(KORBrpGraphStream, SubStreamWritesTheScopesClosure)
{
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* a = graph->CreateScope(1, 1);
  KORBrpScope* b = graph->CreateScope(2, 1);
  KORBrpScope* c = graph->CreateScope(3, 2);
  graph->CreateScope(4, 1)->CreateNode();
  KORBrpObject* made = a->CreateNode();
  KORBrpObject* derived = b->CreateNode();
  derived->SetFather(made);
  c->AddToScope(derived, KORBrpRoot::Check);
  c->AddToScope(made, KORBrpRoot::Check);
  KORBrpStream stream;
  graph->SubStream(stream, c);
  KORTestGraph part(new KORBrpGraph());
  part->UnStream(stream);
  ASSERT_EQ(part->GetNbScopes(), 3);
  EXPECT_EQ(part->GetScope(1)->GetAssociatedFeature(), 3);
  EXPECT_EQ(part->GetScope(2)->GetAssociatedFeature(), 2);
  EXPECT_EQ(part->GetScope(3)->GetAssociatedFeature(), 1);
  EXPECT_EQ(part->GetNbNodes(), 2);
  KORBrpStream none;
  graph->SubStream(none, nullptr);
  EXPECT_EQ(none.GetLength(), 0);
}


TEST(KORBrpGraphStream, ItemsReadIntoAGraphHoldingItemsTakeNewNumbers)
{
  KORTestGraph source(new KORBrpGraph());
  KORBuildBoxFilletSplit(*source);
  source->CreateBridge(nullptr)->SetAssociatedEle(source->FindScope(3)->GetBrpEle());
  const KORBrpBytes stored = KORWriteGraph(*source);

  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* own = graph->CreateScope(50, 1);
  KORBrpObject* ownNode = own->CreateNode();
  graph->CreateBridge(nullptr)->SetAssociatedEle(own->GetBrpEle());
  // Read twice: the second read meets the numbers of the first as well.
  KORReadGraph(*graph, stored);
  KORReadGraph(*graph, stored);
  EXPECT_EQ(own->GetBrpEle(), 1u);
  EXPECT_EQ(ownNode->GetBrpEle(), 2u);
  std::set<unsigned long> numbers;
  for (int i = 1; i <= graph->GetNbScopes(); ++i)
    EXPECT_TRUE(numbers.insert(graph->GetScope(i)->GetBrpEle()).second) << graph->GetScope(i)->GetBrpEle();
  for (int i = 1; i <= graph->GetNbNodes(); ++i)
    EXPECT_TRUE(numbers.insert(graph->GetNode(i)->GetBrpEle()).second) << graph->GetNode(i)->GetBrpEle();
  EXPECT_EQ(graph->GetNbNodes(), 1 + 2 * source->GetNbNodes());

  // The graph's bridge stays; each bridge read belongs to the split scope of its own read.
  ASSERT_TRUE(graph->GetBridgeTable());
  ASSERT_EQ(graph->GetBridgeTable()->GetNbSlots(), 3);
  EXPECT_EQ(graph->GetBridge(own), graph->GetBridgeTable()->GetSlot(1));
  std::vector<KORBrpScope*> splits;
  for (int i = 1; i <= graph->GetNbScopes(); ++i)
  {
    if (graph->GetScope(i)->GetAssociatedFeature() == 3)
      splits.push_back(graph->GetScope(i));
  }
  ASSERT_EQ(splits.size(), 2u);
  EXPECT_EQ(graph->GetBridge(splits[0]), graph->GetBridgeTable()->GetSlot(2));
  EXPECT_EQ(graph->GetBridge(splits[1]), graph->GetBridgeTable()->GetSlot(3));
  EXPECT_EQ(graph->GetCurrentScope(), splits[1]);

  // A label finds the cells it finds in the source in each copy.
  KORTestLabel label(source->FindScope(3)->GetNode(3)->GetLocation());
  KORListPtrKORBrpObject original;
  source->FindScope(3)->Locate(label.get(), original);
  for (KORBrpScope* split : splits)
  {
    KORListPtrKORBrpObject found;
    split->Locate(label.get(), found);
    EXPECT_EQ(found.Size(), original.Size());
  }

  // Its stream reads into a fresh graph and writes the same bytes again.
  const KORBrpBytes written = KORWriteGraph(*graph);
  KORTestGraph fresh(new KORBrpGraph());
  std::string diagnostic;
  ASSERT_EQ(KORReadError(*fresh, written, &diagnostic), 0u) << diagnostic;
  EXPECT_EQ(KORWriteGraph(*fresh), written);
  EXPECT_EQ(fresh->GetBridgeTable()->GetNbSlots(), 3);
}

TEST(KORBrpGraphStream, ListsThatRunOutAreDamage)
{
  // One scope of feature 1 listing node 2; the node record's tail varies.
  auto graphWithNode = [](const KORBrpStreamBytes& iNodeTail) {
    KORBrpStreamBytes node;
    node.Long(1).Short(0).UChar(0).Raw(iNodeTail.Bytes());
    KORBrpStreamBytes bytes;
    bytes.UChar(8).UChar(0).UChar(1).Long(0).Long(1)
      .Entry(2, 1, KORBrpStreamBytes().UChar(0).Long(0).Long(0).Octets({1, 0, 0, 0}).Short(1).Long(2).Short(0))
      .Long(1).Entry(3, 2, node).Long(0);
    return bytes;
  };
  struct Case
  {
    const char* what;
    KORBrpStreamBytes tail;
  };
  const Case cases[] = {
    // 65535 identifiers announced, one length word left (that runs past the end).
    {"object count", KORBrpStreamBytes().Octets({}).Octets({}).Short(0xFFFF).Short(0xFFFF)},
    {"an identifier past the record", KORBrpStreamBytes().Octets({}).Octets({}).Short(2).Octets({7}).Short(9).UChar(1)},
    {"a name past the record", KORBrpStreamBytes().Short(40).Octets({}).Short(0)},
    {"an annotation past the record", KORBrpStreamBytes().Octets({}).Short(3).UChar(1).UChar(1)},
  };
  for (const Case& damaged : cases)
  {
    KORTestGraph graph(new KORBrpGraph());
    EXPECT_EQ(KORReadError(*graph, graphWithNode(damaged.tail).Bytes()), 0x20003u) << damaged.what;
    EXPECT_EQ(graph->GetNbScopes(), 0) << damaged.what;
  }
  KORTestGraph graph(new KORBrpGraph());
  EXPECT_EQ(KORReadError(*graph, graphWithNode(KORBrpStreamBytes().Octets({}).Octets({}).Short(0)).Bytes()), 0u);
  EXPECT_EQ(graph->GetNbNodes(), 1);
}

namespace
{
// A graph with one scope (element 1) and iBridges bridges of it, each at the given key count with no
// bridged scope, or with a bridged scope of one node filed under key iKey.
KORBrpStreamBytes KORGraphWithBridges(int iBridges, unsigned long iKeyCount, unsigned long iKey)
{
  KORBrpStreamBytes bridge;
  bridge.Long(1).Long(static_cast<long long>(iKeyCount));
  if (iKey == 0)
    bridge.Long(0).Long(0).Long(0);
  else
  {
    KORBrpStreamBytes copied;
    copied.UChar(8).UChar(0).UChar(1).Long(0).Long(1)
      .Entry(2, 1, KORBrpStreamBytes().UChar(0).Long(0).Long(0).Octets({10, 0, 0, 0}).Short(1).Long(2).Short(0))
      .Long(1)
      .Entry(3, 2, KORBrpStreamBytes().Long(1).Short(0).UChar(0).Octets({1, 0, 0, 0, 'f'}).Octets({}).Short(0))
      .Long(0);
    bridge.Long(1).Long(static_cast<long long>(copied.Bytes().size())).Raw(copied.Bytes());
    bridge.Long(1).Long(14).Long(static_cast<long long>(iKey)).Short(1).Long(2).Long(0);
  }
  KORBrpStreamBytes section;
  section.Short(iBridges);
  for (int i = 0; i < iBridges; ++i)
    section.Long(static_cast<long long>(bridge.Bytes().size())).Raw(bridge.Bytes());
  KORBrpStreamBytes bytes;
  bytes.UChar(8).UChar(0).UChar(1).Long(0).Long(1)
    .Entry(2, 1, KORBrpStreamBytes().UChar(0).Long(0).Long(0).Octets({20, 0, 0, 0}).Short(0).Short(0))
    .Long(0).Long(static_cast<long long>(section.Bytes().size())).Raw(section.Bytes());
  return bytes;
}

long KORPeakKilobytes()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
} // namespace

TEST(KORBrpGraphStream, BridgeKeysCostNothingUpToTheirCount)
{
  // The highest key of a bridge reads, keeps its node and writes back as it was.
  const KORBrpStreamBytes high = KORGraphWithBridges(1, 1ul << 20, 1ul << 20);
  KORTestGraph graph(new KORBrpGraph());
  KORReadGraph(*graph, high.Bytes());
  KORBrpBridge* bridge = graph->GetBridge(graph->GetScope(1));
  ASSERT_TRUE(bridge && bridge->GetBridgedScope());
  EXPECT_EQ(bridge->GetKeyCount(), 1ul << 20);
  EXPECT_EQ(bridge->GetKey(bridge->GetBridgedScope()->GetNode(1)), 1ul << 20);
  EXPECT_EQ(bridge->GetBucket(1), nullptr);
  EXPECT_EQ(KORWriteGraph(*graph), high.Bytes());
}

TEST(KORBrpGraphStream, BridgeKeyCountsAllocateNothingOnRead)
{
  // The peak memory of a fresh process.
  KOR_TEST_IN_CHILD_PROCESS();
  // Twenty bridges of 20 bytes at the highest key count: a list of a position per key would take
  // at least 8 MB each.
  const KORBrpStreamBytes bytes = KORGraphWithBridges(20, 1ul << 20, 0);
  const long before = KORPeakKilobytes();
  KORTestGraph graph(new KORBrpGraph());
  KORReadGraph(*graph, bytes.Bytes());
  ASSERT_EQ(graph->GetBridgeTable()->GetNbSlots(), 20);
  EXPECT_LT(KORPeakKilobytes() - before, 32 * 1024);
}

TEST(KORBrpGraphStream, WrittenLayout)
{
  // A scope of feature 10 with a face named "f" and its modification annotated "C", current, and a
  // bridge of the scope that has no copy yet.
  KORTestGraph graph(new KORBrpGraph());
  KORBrpScope* scope = graph->CreateScope(10, 2);
  KORBrpObject* face = KORNamedNode(scope, "f");
  KORBrpObject* modified = scope->CreateNode();
  modified->SetFather(face);
  modified->SetAnnotation(KORBrpWrite(KORString("C")));
  graph->SetCurrentScope(scope);
  graph->CreateBridge(nullptr)->SetAssociatedEle(scope->GetBrpEle());
  KORBrpStreamBytes scopeRecord;
  scopeRecord.UChar(0).Long(scope->GetTimeStamp().first).Long(scope->GetTimeStamp().second)
    .Octets({10, 0, 0, 0}).Short(2).Long(2).Long(3).Short(0);
  KORBrpStreamBytes bridge;
  bridge.Long(1).Long(0).Long(0).Long(0).Long(0);
  KORBrpStreamBytes section;
  section.Short(1).Long(static_cast<long long>(bridge.Bytes().size())).Raw(bridge.Bytes());
  KORBrpStreamBytes expected;
  expected.UChar(8).UChar(0).UChar(1).Long(1).Long(1).Entry(2, 1, scopeRecord).Long(2)
    .Entry(3, 2, KORBrpStreamBytes().Long(1).Short(0).UChar(0).Octets({1, 0, 0, 0, 'f'}).Octets({}).Short(0))
    .Entry(3, 3, KORBrpStreamBytes().Long(1).Short(1).Long(2).UChar(1).Octets({}).Octets({1, 0, 0, 0, 'C'}).Short(0))
    .Long(static_cast<long long>(section.Bytes().size())).Raw(section.Bytes());
  EXPECT_EQ(KORWriteGraph(*graph), expected.Bytes());
}
