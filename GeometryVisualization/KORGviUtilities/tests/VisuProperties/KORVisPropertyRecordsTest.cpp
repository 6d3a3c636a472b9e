#include "VisuProperties/KORVisPropertyRecords.h"

#include "KORFeature.h"
#include "KORIProperty.h"
#include "KORVisPropertyQueries.h"
#include "_SEQUENCE_octet.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using KORVisRecordList = KORVisPropertyRecords::List;

// An object that serves no KORIProperty.
class KORVisRecordsPlainObject : public KORBaseUnknown
{
};

struct KORVisRecordCase
{
  int geometryType;
  std::vector<unsigned char> octets;
  int records;
};

// Lists as stored: one colour record; two records (colour only, then every per-geometry property);
// a version the reader does not know (empty); "VPGlobal".
const KORVisRecordCase KORVisRecordCases[] = {
  {3, {0x80, 0x01, 12, 34, 56}, 1},
  {1, {0x00, 0x02, 0x01, 1, 2, 3, 0x3F, 4, 5, 6, 200, 7, 8, 9, 0x1B}, 2},
  {5, {0x80, 0x1E, 77, 6, 7, 8}, 1},
  {2, {0x00, 0x03, 0x00, 0x08, 70, 0x10, 20}, 3},
  {4, {0x81, 0x01, 1, 2, 3}, 0},
  {0, {0x80, 0x56, 0x09}, 1},
};

_SEQUENCE_octet KORVisOctets(const std::vector<unsigned char>& iOctets)
{
  return _SEQUENCE_octet(static_cast<unsigned long>(iOctets.size()), iOctets.data());
}

// A record already in the list, which a failed read must leave alone.
KORVisRecordList KORVisSentinelList()
{
  KORVisPropertiesValues sentinel;
  sentinel.SetWidth(13);
  return {sentinel};
}

// Sound: a list that writes back and reads again to the same records.
void KORVisExpectSound(const KORVisRecordList& iList, int iGeometryType)
{
  if (iList.empty())
    return;
  _SEQUENCE_octet again;
  ASSERT_EQ(KORVisPropertyRecords::Encode(iList, iGeometryType, again), S_OK);
  KORVisRecordList reread;
  ASSERT_EQ(KORVisPropertyRecords::Decode(again, iGeometryType, reread), S_OK);
  EXPECT_EQ(reread, iList);
}
} // namespace

TEST(KORVisPropertyRecordsTest, StoredListsReadToTheirRecordsAndWriteBackOctetForOctet)
{
  for (const KORVisRecordCase& entry : KORVisRecordCases)
  {
    SCOPED_TRACE(entry.geometryType);
    KORVisRecordList list;
    ASSERT_EQ(KORVisPropertyRecords::Decode(KORVisOctets(entry.octets), entry.geometryType, list), S_OK);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(entry.records));
    if (entry.records == 0)
      continue;
    _SEQUENCE_octet written;
    ASSERT_EQ(KORVisPropertyRecords::Encode(list, entry.geometryType, written), S_OK);
    EXPECT_EQ(written, KORVisOctets(entry.octets));
  }
  // The values land where the accessors find them.
  KORVisRecordList two;
  ASSERT_EQ(KORVisPropertyRecords::Decode(KORVisOctets(KORVisRecordCases[1].octets), 1, two), S_OK);
  unsigned int r = 0, g = 0, b = 0, value = 0;
  ASSERT_TRUE(two[0].GetColor(r, g, b));
  EXPECT_EQ((std::vector<unsigned int>{r, g, b}), (std::vector<unsigned int>{1, 2, 3}));
  EXPECT_FALSE(two[0].GetOpacity(value));
  ASSERT_TRUE(two[1].GetColor(r, g, b) && two[1].GetOpacity(value));
  EXPECT_EQ((std::vector<unsigned int>{r, g, b, value}), (std::vector<unsigned int>{4, 5, 6, 200}));
  EXPECT_TRUE(two[1].GetSymbol(value) && value == 7);
  EXPECT_TRUE(two[1].GetLineType(value) && value == 8);
  EXPECT_TRUE(two[1].GetWidth(value) && value == 9);
  EXPECT_EQ(two[1].GetInheritance(0) + two[1].GetInheritance(1) + two[1].GetInheritance(3) +
              two[1].GetInheritance(4),
            4);

  // "VPGlobal" carries the global octets only, whatever else the record holds.
  KORVisPropertiesValues global;
  global.SetColor(1, 2, 3);
  global.SetShow(KORPermanentShowAttr);
  global.SetPick(0);
  global.SetLayer(42);
  _SEQUENCE_octet written;
  ASSERT_EQ(KORVisPropertyRecords::Encode({global}, 0, written), S_OK);
  ASSERT_EQ(written.length(), 3ul);
  EXPECT_EQ(written[0], 0x80);
  KORVisRecordList back;
  ASSERT_EQ(KORVisPropertyRecords::Decode(written, 0, back), S_OK);
  KORShowAttribut show = KORShowAttr;
  EXPECT_TRUE(back[0].GetShow(show) && show == KORPermanentShowAttr);
  EXPECT_TRUE(back[0].GetPick(value) && value == 0);
  EXPECT_TRUE(back[0].GetLayer(value) && value == 42);
  EXPECT_FALSE(back[0].GetColor(r, g, b));
}

TEST(KORVisPropertyRecordsTest, CutOrAlteredListsReadAsFailureWithTheListKeptOrAsASoundList)
{
  for (const KORVisRecordCase& entry : KORVisRecordCases)
  {
    SCOPED_TRACE(entry.geometryType);
    // Every proper prefix is cut: inside the header, the count, a record or before the last record.
    for (std::size_t length = 0; length < entry.octets.size(); ++length)
    {
      if (entry.records == 0 && length >= 1)
        break; // an unknown version reads as empty once its header is there
      KORVisRecordList list = KORVisSentinelList();
      const std::vector<unsigned char> prefix(entry.octets.begin(), entry.octets.begin() + length);
      EXPECT_EQ(KORVisPropertyRecords::Decode(KORVisOctets(prefix), entry.geometryType, list), E_FAIL) << length;
      EXPECT_EQ(list, KORVisSentinelList());
    }
    // Each bit of each octet flipped: a failure leaving the list as it was, or a sound list.
    for (std::size_t index = 0; index < entry.octets.size(); ++index)
    {
      for (int bit = 0; bit < 8; ++bit)
      {
        std::vector<unsigned char> altered = entry.octets;
        altered[index] ^= static_cast<unsigned char>(1u << bit);
        KORVisRecordList list = KORVisSentinelList();
        const HRESULT read = KORVisPropertyRecords::Decode(KORVisOctets(altered), entry.geometryType, list);
        if (read == E_FAIL)
        {
          EXPECT_EQ(list, KORVisSentinelList());
          continue;
        }
        ASSERT_EQ(read, S_OK);
        ASSERT_GE(list.size(), 1u);
        EXPECT_EQ(list.front(), KORVisSentinelList().front());
        KORVisExpectSound(KORVisRecordList(list.begin() + 1, list.end()), entry.geometryType);
      }
    }
  }
  // A count beyond the records present, and a type without a name.
  KORVisRecordList list;
  EXPECT_EQ(KORVisPropertyRecords::Decode({0x00, 0xFF, 0x00, 0x00}, 1, list), E_FAIL);
  EXPECT_EQ(KORVisPropertyRecords::Decode({0x80, 0x00}, 6, list), E_FAIL);
  EXPECT_EQ(KORVisPropertyRecords::Decode({0x80, 0x00}, -1, list), E_FAIL);
  EXPECT_TRUE(list.empty());
}

TEST(KORVisPropertyRecordsTest, ListsAreWrittenWithOneToTwoHundredFiftyFiveRecordsOnly)
{
  auto* feature = new KORFeature(KORUnicodeString("Pad"), KORUnicodeString("Pad.1"));
  KORVisPropertiesValues record;
  record.SetLineType(2);
  const KORVisRecordList full(KORVisPropertyRecords::MaxRecords, record);
  ASSERT_EQ(KORVisPropertyRecords::Write(feature, 3, full), S_OK);
  KORVisRecordList read;
  ASSERT_EQ(KORVisPropertyRecords::Read(feature, 3, read), S_OK);
  EXPECT_EQ(read, full);

  // A 256th record, or none, is refused with the stored list as it was.
  KORVisRecordList over = full;
  over.push_back(record);
  _SEQUENCE_octet untouched{9};
  EXPECT_EQ(KORVisPropertyRecords::Encode(over, 3, untouched), E_FAIL);
  EXPECT_EQ(untouched, _SEQUENCE_octet{9});
  for (const KORVisRecordList& refused : {over, KORVisRecordList()})
  {
    for (int geometryType : {0, 3})
      EXPECT_EQ(KORVisPropertyRecords::Write(feature, geometryType, refused), E_FAIL);
  }
  EXPECT_EQ(feature->ExistProperty("VPGlobal"), 0);
  read.clear();
  ASSERT_EQ(KORVisPropertyRecords::Read(feature, 3, read), S_OK);
  EXPECT_EQ(read, full);

  // A property that holds no octets reads as a failure; so does an object without KORIProperty.
  feature->SetProperty("VPEdge", CORBAAny(3L));
  EXPECT_EQ(KORVisPropertyRecords::Read(feature, 2, read), E_FAIL);
  auto* plain = new KORVisRecordsPlainObject;
  EXPECT_EQ(KORVisPropertyRecords::Read(plain, 3, read), E_FAIL);
  EXPECT_EQ(KORVisPropertyRecords::Write(plain, 3, {record}), E_FAIL);
  EXPECT_EQ(KORVisPropertyRecords::Read(nullptr, 3, read), E_FAIL);
  EXPECT_EQ(read, full);
  plain->Release();
  feature->Release();
}

TEST(KORVisPropertyRecordsTest, QueriesTellTheRecordFromTheOlderAttribute)
{
  using Query = int (*)(KORBaseUnknown*);
  const struct
  {
    Query defined;
    Query migrate;
    const char* record;
    const char* attribute;
  } kinds[] = {
    {IsLineicPropertyDefined, IsLineicPropertyMigrate, "VPLine", "LineicVisuAttr"},
    {IsMeshPropertyDefined, IsMeshPropertyMigrate, "VPMesh", "MeshVisuAttr"},
    {IsAsmPropertyDefined, IsAsmPropertyMigrate, "VPAsm", "AsmVisuAttr"},
    {IsEdgePropertyDefined, IsEdgePropertyMigrate, "VPEdge", "EdgeVisuAttr"},
    {IsPointPropertyDefined, IsPointPropertyMigrate, "VPPoint", "PointVisuAttr"},
  };
  auto* plain = new KORVisRecordsPlainObject;
  for (const auto& kind : kinds)
  {
    SCOPED_TRACE(kind.record);
    auto* feature = new KORFeature(KORUnicodeString("Pad"), KORUnicodeString("Pad.1"));
    EXPECT_EQ(kind.defined(feature) + kind.migrate(feature), 0);
    feature->SetProperty(kind.attribute, CORBAAny(5L));
    EXPECT_EQ(kind.defined(feature), 1);
    EXPECT_EQ(kind.migrate(feature), 0);
    feature->RemoveProperty(kind.attribute);
    feature->SetProperty(kind.record, CORBAAny(_SEQUENCE_octet{0x80, 0x00}));
    EXPECT_EQ(kind.defined(feature) + kind.migrate(feature), 2);
    // Other kinds stay undefined.
    for (const auto& other : kinds)
    {
      if (other.defined != kind.defined)
      {
        EXPECT_EQ(other.defined(feature), 0);
      }
    }
    EXPECT_EQ(kind.defined(plain) + kind.migrate(plain) + kind.defined(nullptr) + kind.migrate(nullptr), 0);
    feature->Release();
  }
  plain->Release();
}
