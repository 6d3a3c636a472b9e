#include "KORBrpError.h"
#include "KORBrpFant.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORBrpStream.h"

#include "KORBrpStreamBytes.h"
#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
unsigned int KORStreamError(const std::function<void()>& iRead)
{
  try
  {
    iRead();
  }
  catch (const KORBrpError& error)
  {
    return error.GetId();
  }
  return 0;
}
} // namespace

TEST(KORBrpStream, PrimitivesInBothByteOrders)
{
  KORBrpStream written(4ul);
  written.WriteUChar(200);
  written.WriteShort(-2);
  written.WriteUShort(65000);
  written.WriteLong(-70000);
  written.WriteULong(4000000000ul);
  written.WriteDouble(2.5);
  written.WriteString("abc");
  written.WriteBytes(KORTestOctets({1, 2, 3}));
  written.WriteNode(nullptr);
  EXPECT_EQ(written.GetLength(), 1 + 2 + 2 + 4 + 4 + 8 + 7 + 5 + 4);
  KORBrpStream read(written.GetBuffer(), static_cast<unsigned long>(written.GetLength()));
  unsigned char uchar = 0;
  short shortValue = 0;
  unsigned short ushortValue = 0;
  long longValue = 0;
  unsigned long ulongValue = 0;
  double doubleValue = 0;
  char* text = nullptr;
  _SEQUENCE_octet octets;
  KORBrpRoot* node = reinterpret_cast<KORBrpRoot*>(1);
  read.ReadUChar(uchar);
  read.ReadShort(shortValue);
  read.ReadUShort(ushortValue);
  read.ReadLong(longValue);
  read.ReadULong(ulongValue);
  read.ReadDouble(doubleValue);
  read.ReadString(text);
  read.ReadBytes(octets);
  read.ReadNode(node);
  EXPECT_EQ(uchar, 200);
  EXPECT_EQ(shortValue, -2);
  EXPECT_EQ(ushortValue, 65000);
  EXPECT_EQ(longValue, -70000);
  EXPECT_EQ(ulongValue, 4000000000ul);
  EXPECT_EQ(doubleValue, 2.5);
  EXPECT_STREQ(text, "abc");
  delete[] text;
  EXPECT_EQ(KORTestBytes(octets), (KORBrpBytes{1, 2, 3}));
  EXPECT_EQ(node, nullptr);
  EXPECT_EQ(KORStreamError([&] { read.ReadUChar(uchar); }), 0x20003u);

  KORBrpStreamBytes big(true);
  big.Short(-2).Long(-70000);
  KORBrpStream reversed(big.Bytes().data(), static_cast<unsigned long>(big.Bytes().size()));
  reversed.SetConversion(1);
  reversed.ReadShort(shortValue);
  reversed.ReadLong(longValue);
  EXPECT_EQ(shortValue, -2);
  EXPECT_EQ(longValue, -70000);
}

TEST(KORBrpStream, LengthsRunningPastTheEnd)
{
  const KORBrpBytes bytes = {5, 0, 'a', 'b'};
  KORBrpStream stream(bytes.data(), 4);
  _SEQUENCE_octet octets = KORTestOctets({9});
  stream.ReadBytes(octets);
  EXPECT_EQ(KORTestBytes(octets), (KORBrpBytes{9}));
  EXPECT_EQ(stream.GetPosition(), 0u);
  unsigned char* raw = reinterpret_cast<unsigned char*>(1);
  unsigned short count = 0;
  stream.ReadVoidStar(raw, count);
  EXPECT_EQ(raw, nullptr);
  EXPECT_EQ(count, 5);
  const KORBrpBytes text = {0xFF, 0xFF, 0xFF, 0x7F, 'a'};
  KORBrpStream texts(text.data(), 5);
  char* read = nullptr;
  EXPECT_EQ(KORStreamError([&] { texts.ReadString(read); }), 0x20003u);
  EXPECT_EQ(read, nullptr);
  KORBrpStream target;
  EXPECT_EQ(KORStreamError([&] { texts.ReadStream(target, 100); }), 0x20003u);
}

TEST(KORBrpStream, PassiveScopesThatNobodyUsesAreGoneAfterReading)
{
  // Scope 1 passive and unused; scope 2 passive, its node a father of a node of the active scope 3.
  auto scope = [](unsigned passive, unsigned feature, std::vector<long long> nodes) {
    KORBrpStreamBytes record;
    record.UChar(passive).Long(0).Long(0).Octets({static_cast<unsigned char>(feature), 0, 0, 0});
    record.Short(static_cast<int>(nodes.size()));
    for (long long node : nodes)
      record.Long(node);
    record.Short(0);
    return record;
  };
  auto node = [](long long creator, std::vector<long long> fathers) {
    KORBrpStreamBytes record;
    record.Long(creator).Short(static_cast<int>(fathers.size()));
    for (long long father : fathers)
      record.Long(father);
    record.UChar(1).Octets({}).Octets({}).Short(0);
    return record;
  };
  KORBrpStreamBytes bytes;
  bytes.UChar(8).UChar(0).UChar(1).Long(99).Long(3);
  bytes.Entry(2, 1, scope(1, 1, {4})).Entry(2, 2, scope(1, 2, {5})).Entry(2, 3, scope(0, 3, {6}));
  bytes.Long(3).Entry(3, 4, node(1, {})).Entry(3, 5, node(2, {})).Entry(3, 6, node(3, {5})).Long(0);
  KORTestGraph graph(new KORBrpGraph());
  graph->Read(bytes.Bytes().data(), static_cast<long>(bytes.Bytes().size()));
  ASSERT_EQ(graph->GetNbScopes(), 2);
  EXPECT_EQ(graph->GetScope(1)->GetAssociatedFeature(), 3);
  KORBrpScope* kept = graph->GetScope(2);
  EXPECT_EQ(kept->GetAssociatedFeature(), 2);
  EXPECT_TRUE(kept->IsPassive());
  EXPECT_EQ(graph->FindScope(2), nullptr);
  EXPECT_EQ(graph->GetNbNodes(), 2);
  EXPECT_EQ(graph->GetCurrentScope(), nullptr);
  KORExpectMembershipCounts(*graph, {graph->GetScope(1), kept});
}

TEST(KORBrpStream, AssociatedObjectsAndJournalElements)
{
  struct Translator : KORBrpFant
  {
    int GetElement(long iStored) override { return static_cast<int>(iStored / 10); }
    long GetStored(int iElement) override { return 10L * iElement; }
  } translator;
  KORBrpStream stream;
  stream.WriteAssociatedJele(4, &translator);
  stream.WriteAssociatedJele(0, &translator);
  stream.WriteBytes(KORTestOctets({9, 1, 0, 0, 0}));
  KORBrpStream read(stream.GetBuffer(), static_cast<unsigned long>(stream.GetLength()));
  int element = 0;
  read.ReadAssociatedJele(element, &translator);
  EXPECT_EQ(element, 4);
  read.ReadAssociatedJele(element, &translator);
  EXPECT_EQ(element, 0);
  KORBaseUnknown_var object;
  try
  {
    read.ReadAssociatedObject(object, KORINamingContext_var());
    ADD_FAILURE() << "read without a naming context";
  }
  catch (const KORBrpError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20003u);
    EXPECT_STREQ(error.GetStringParameter(1), "Unspecified Naming Context");
  }
}
