#include "Support/KORTOVStreamImages.h"
#include "KORTOVStreamTestObjects.h"
#include "Support/KORTOVTestObjects.h"

#include "KORGeometricObjectsInternalError.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVVersionV2R0.h"
#include "KORTOVVersionV2R1.h"
#include "KORTOVVersionV2R2.h"
#include "KORTOVVersionV2R3.h"
#include "KORTOVVersionV2R4.h"
#include "KORTime.h"
#include "KORUserGeometryTOV.h"
#include "Persistence/KORTOVStreamRecords.h"

#include <ctime>
#include <sstream>
#include <string>

namespace
{
const std::string BannerV2R4 = "PUX-V2R4/HALVERNE INDUSTRY 1999/QO/UJA/ZEK";
const unsigned char NoState[3] = {0, 0, 0};
const unsigned char AttributeRecordState[3] = {48, 48, 48};
constexpr time_t WrittenTime = 1000;

// The objects of a ring in order.
std::vector<KORTOVObject*> RingOf(KORRootContainerTOV* iRoot)
{
  std::vector<KORTOVObject*> ring;
  KORTOVContainer* working = iRoot->GetImplicitContainer();
  for (KORTOVObject* object = working->GetFirstInternal(); object;)
  {
    ring.push_back(object);
    object = object->Next();
    if (object == working->GetFirstInternal())
      break;
  }
  return ring;
}

std::vector<unsigned long> TagsOf(const std::vector<KORTOVObject*>& iObjects)
{
  std::vector<unsigned long> tags;
  for (const KORTOVObject* object : iObjects)
    tags.push_back(object->GetPersistentTag());
  return tags;
}

std::vector<unsigned long> WrittenTags(const KORTOVBytes& iBytes)
{
  std::vector<unsigned long> tags;
  for (unsigned long record : KORTOVStreamLayout(iBytes).records)
    tags.push_back(KORTOVReadU32(iBytes, record));
  return tags;
}
} // namespace

class KORTOVContainerStreamTest : public KORTOVFactoryFixture
{
protected:
  void SetUp() override
  {
    KORTOVFactoryFixture::SetUp();
    _aliveAtStart = KORTOVStreamTestLog::_Alive;
    KORTOVStreamTestLog::Clear();
    const KORTime written(WrittenTime);
    _working->SetLastModificationTime(&written);
  }

  void TearDown() override
  {
    for (KORRootContainerTOV* root : _roots)
      CloseRoot(root);
    KORTOVFactoryFixture::TearDown();
    EXPECT_EQ(KORTOVStreamTestLog::_Alive, _aliveAtStart) << "every object read was destroyed with its container";
  }

  // A root closed with the test.
  KORRootContainerTOV* OtherRoot()
  {
    _roots.push_back(NewRoot());
    return _roots.back();
  }

  KORRootContainerTOV* ReadBack(const KORTOVBytes& iBytes, const KORTOVVersionDefinition** oVersion = nullptr)
  {
    KORRootContainerTOV* root = OtherRoot();
    EXPECT_EQ(KORTOVReadError(root, iBytes, oVersion), 0u);
    return root;
  }

  int DiffWith(KORRootContainerTOV* iCopy)
  {
    KORTOVCapturedOutput quiet;
    return _working->Diff(iCopy->GetImplicitContainer());
  }

  // A point (1), a node resting on it (2) and a node resting on both (3); the point and the last node
  // carry one attribute.
  void FillWithLinkedObjects()
  {
    auto* point = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit);
    point->_x = 1.5;
    auto* first = KORTOVAddStreamObject<KORTOVStreamTestNode>(_root);
    first->_value = 11;
    first->Use(point->Interface());
    auto* second = KORTOVAddStreamObject<KORTOVStreamTestNode>(_root, KORTOVExplicit);
    second->_value = 22;
    second->Use(first->Interface());
    second->Use(point->Interface());
    auto* attribute = new KORTOVStreamTestAttribute;
    attribute->_value = 42;
    point->PutAttribute(attribute);
    second->PutAttribute(attribute);
  }

  std::vector<KORRootContainerTOV*> _roots;
  int _aliveAtStart = 0;
};

TEST_F(KORTOVContainerStreamTest, AnEmptyRootIsWrittenByteForByteAndReadBack)
{
  const KORTOVLargeModelFlag large(1);
  _root->SetModelSize(100000.0);
  KORTOVByteImage data;
  data.U32(0).U32(0).U32(WrittenTime);
  data.F64(1.0).F64(100000.0).F64(100000.0 * 1e-8).F64(100000.0 * 10).F64(0.0087266463).F64(0.0001);
  data.U32(3).U32(3);
  KORTOVByteImage contents;
  contents.U32(0).Header(0, 9, 0, 0, AttributeRecordState);
  contents.Header(0, 1, 0, static_cast<uint32_t>(data.Bytes().size()), NoState).Append(data.Bytes());
  KORTOVByteImage image;
  image.U8(1).U32(static_cast<uint32_t>(4 + BannerV2R4.size() + contents.Bytes().size())).Text(BannerV2R4);
  image.Append(contents.Bytes());

  const KORTOVBytes written = KORTOVWriteRoot(_root);
  EXPECT_EQ(written, image.Bytes());

  const KORTOVVersionDefinition* version = nullptr;
  KORRootContainerTOV* copy = ReadBack(written, &version);
  EXPECT_EQ(version, KORTOVVersionV2R4::GetDefinition());
  EXPECT_EQ(copy->GetModelSize(), 100000.0);
  EXPECT_EQ(copy->GetImplicitContainer()->GetLastModificationTime().Gettime_t(), WrittenTime);
  KORTOVCapturedOutput output;
  EXPECT_EQ(_working->Diff(copy->GetImplicitContainer()), 0);
  EXPECT_NE(output.Out().find(" no differences found "), std::string::npos);
}

TEST_F(KORTOVContainerStreamTest, AnObjectRecordCarriesItsTagTypeStateAndData)
{
  auto* point = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit);
  point->PutColor(3, 5, 7, 0);
  point->NoPick();
  point->_x = 1.5;
  point->_y = -2.0;
  point->_z = 0.25;
  const unsigned char state[3] = {0x03, 0x57, 0x86};
  KORTOVByteImage record;
  record.Header(1, 900, 0, 28, state).U32(0).F64(1.5).F64(-2.0).F64(0.25);

  const KORTOVBytes written = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(written);
  ASSERT_EQ(layout.records.size(), 1u);
  EXPECT_EQ(KORTOVBytes(written.begin() + layout.records[0], written.begin() + layout.data), record.Bytes());
  EXPECT_EQ(KORTOVReadU32(written, layout.container + 8), record.Bytes().size()) << "object section length";
  EXPECT_EQ(KORTOVReadU32(written, layout.count), 1u);

  KORTOVObject* copy = RingOf(ReadBack(written)).at(0);
  unsigned int red = 0, green = 0, blue = 0;
  copy->GetColor(red, green, blue);
  EXPECT_EQ(red * 100 + green * 10 + blue, 357u);
  EXPECT_TRUE(copy->IsExplicit() && copy->IsNoPick() && !copy->IsNoShow());
  EXPECT_EQ(static_cast<KORTOVStreamTestPoint*>(copy)->_y, -2.0);
}

TEST_F(KORTOVContainerStreamTest, ABigEndianStreamIsReadWithConversion)
{
  const KORTOVLargeModelFlag large(1);
  const std::string banner = "PUX-V2R4/HALVERNE INDUSTRY 1999/QO/UJA/ZEK";
  KORTOVByteImage data(true);
  data.U32(0).U32(7).U32(WrittenTime).F64(2.0).F64(5000.0).F64(0.00005).F64(50000.0).F64(0.01).F64(0.002);
  data.U32(2).U32(3);
  KORTOVByteImage image(true);
  image.U8(0).U32(0).Text(banner).U32(0).Header(0, 9, 0, 0, AttributeRecordState);
  image.Header(0, 1, 0, static_cast<uint32_t>(data.Bytes().size()), NoState).Append(data.Bytes());

  KORRootContainerTOV* copy = ReadBack(image.Bytes());
  EXPECT_EQ(copy->GetObjectNumber(), 7u);
  EXPECT_EQ(copy->GetUnit(), 2.0);
  EXPECT_EQ(copy->GetModelSize(), 5000.0);
  EXPECT_EQ(copy->GetResolution(KORResolutionType(1)), 0.01);
  EXPECT_EQ(copy->GetImplicitContainer()->GetOldestData(), 2u);
}

TEST_F(KORTOVContainerStreamTest, EveryVersionRoundTripsTheRoot)
{
  struct Row
  {
    const KORTOVVersionDefinition* version;
    bool keepsTime;
  };
  const Row rows[] = {{KORTOVVersionV2R0::GetDefinition(), false},
                      {KORTOVVersionV2R1::GetDefinition(), true},
                      {KORTOVVersionV2R2::GetDefinition(), true},
                      {KORTOVVersionV2R3::GetDefinition(), true},
                      {KORTOVVersionV2R4::GetDefinition(), true}};
  for (const Row& row : rows)
  {
    const time_t before = std::time(nullptr);
    const KORTOVBytes written = KORTOVWriteRoot(_root, row.version);
    const KORTOVVersionDefinition* version = nullptr;
    KORRootContainerTOV* copy = ReadBack(written, &version);
    EXPECT_EQ(version, row.version) << row.version->GetIdentifier();
    const time_t read = copy->GetImplicitContainer()->GetLastModificationTime().Gettime_t();
    if (row.keepsTime)
    {
      EXPECT_EQ(read, WrittenTime) << row.version->GetIdentifier();
    }
    else
    {
      EXPECT_GE(read, before) << "the first version's correction dates the container now";
    }
  }
}

TEST_F(KORTOVContainerStreamTest, LinksAreReadFirstFromV2R4AndEveryObjectReadIsFrozen)
{
  auto* a = KORTOVAddStreamObject<KORTOVStreamTestNode>(_root);
  auto* b = KORTOVAddStreamObject<KORTOVStreamTestNode>(_root, KORTOVExplicit);
  auto* c = KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root);
  a->Use(c->Interface());
  b->Use(a->Interface());
  struct Row
  {
    const KORTOVVersionDefinition* version;
    std::vector<unsigned long> order;
  };
  const Row rows[] = {{KORTOVVersionV2R3::GetDefinition(), {1, 2, 3}}, {KORTOVVersionV2R4::GetDefinition(), {3, 1, 2}}};
  for (const Row& row : rows)
  {
    KORTOVStreamTestLog::Clear();
    KORRootContainerTOV* copy = ReadBack(KORTOVWriteRoot(_root, row.version));
    EXPECT_EQ(KORTOVStreamTestLog::_Read, row.order) << row.version->GetIdentifier();
    for (KORTOVObject* object : RingOf(copy))
      EXPECT_TRUE(object->IsPermanentFrozen() && object->IsUnstreamed());
    EXPECT_FALSE(copy->GetImplicitContainer()->IsPermanentFrozen());
    EXPECT_EQ(DiffWith(copy), 0) << "links, use counts, modes and data come back";
    const auto* readA = static_cast<KORTOVStreamTestNode*>(RingOf(copy).at(0));
    ASSERT_EQ(readA->Links().size(), 1u);
    EXPECT_EQ(KORTOVObject::GetImpl(readA->Links()[0]), RingOf(copy).at(2));
  }
}

TEST_F(KORTOVContainerStreamTest, LongChainsOfLinksAreReadWithoutDeepRecursion)
{
  constexpr int count = 40000;
  std::vector<KORTOVStreamTestNode*> nodes;
  for (int i = 0; i < count; ++i)
    nodes.push_back(KORTOVAddStreamObject<KORTOVStreamTestNode>(_root));
  for (int i = 0; i + 1 < count; ++i)
    nodes[i]->Use(nodes[i + 1]->Interface());
  KORRootContainerTOV* copy = ReadBack(KORTOVWriteRoot(_root));
  EXPECT_EQ(copy->GetImplicitContainer()->GetObjectsCount(), count);
  ASSERT_EQ(KORTOVStreamTestLog::_Read.size(), static_cast<size_t>(count));
  EXPECT_EQ(KORTOVStreamTestLog::_Read.front(), static_cast<unsigned long>(count)) << "the end of the chain first";
  EXPECT_EQ(KORTOVStreamTestLog::_Read.back(), 1u);
}

TEST_F(KORTOVContainerStreamTest, WriteModesChooseTheObjectsWritten)
{
  struct Row
  {
    KORTOVContainer::KORTOVWrite mode;
    std::vector<unsigned long> written;
    long leftInSource;
  };
  const Row rows[] = {{KORTOVContainer::KORTOVWriteAll, {1, 2, 3, 4, 5, 6}, 6},
                      {KORTOVContainer::KORTOVWriteAllCleaned, {1, 2, 3, 5, 6}, 5},
                      {KORTOVContainer::KORTOVWritePersistentCleaned, {6}, 5},
                      {KORTOVContainer::KORTOVWritePersistent, {6}, 6},
                      {KORTOVContainer::KORTOVWriteExplicitShown, {1, 2, 3}, 6},
                      {static_cast<KORTOVContainer::KORTOVWrite>(9), {1, 2, 3, 4, 5, 6}, 6}};
  for (const Row& row : rows)
  {
    KORRootContainerTOV* source = OtherRoot();
    KORTOVAddStreamObject<KORTOVStreamTestPoint>(source, KORTOVExplicit);
    auto* used = KORTOVAddStreamObject<KORTOVStreamTestPoint>(source);
    KORTOVAddStreamObject<KORTOVStreamTestNode>(source, KORTOVExplicit)->Use(used->Interface());
    KORTOVAddStreamObject<KORTOVStreamTestPoint>(source);
    KORTOVAddStreamObject<KORTOVStreamTestNode>(source, KORTOVExplicit)->NoShow();
    KORTOVAddStreamObject<KORTOVStreamTestPoint>(source)->SetPersistent(1);

    EXPECT_EQ(WrittenTags(KORTOVWriteRoot(source, nullptr, row.mode)), row.written) << "mode " << row.mode;
    EXPECT_EQ(source->GetImplicitContainer()->GetObjectsCount(), row.leftInSource) << "mode " << row.mode;
  }
}

TEST_F(KORTOVContainerStreamTest, ARemovedContainerWritesOnlyItsBanner)
{
  KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit);
  _working->SetRemoved(1);
  const KORTOVBytes written = KORTOVWriteRoot(_root);
  _working->SetRemoved(0);
  KORTOVByteImage image;
  image.U8(1).U32(static_cast<uint32_t>(4 + BannerV2R4.size())).Text(BannerV2R4);
  EXPECT_EQ(written, image.Bytes());
}

TEST_F(KORTOVContainerStreamTest, AnOlderFormatIsWrittenReadAndCorrectedAfterTheWholeRead)
{
  auto* a = KORTOVAddStreamObject<KORTOVStreamTestNode>(_root);
  auto* b = KORTOVAddStreamObject<KORTOVStreamTestNode>(_root);
  auto* c = KORTOVAddStreamObject<KORTOVStreamTestNode>(_root, KORTOVExplicit);
  a->_value = 1;
  b->_value = 2;
  c->_value = 3;
  b->Use(a->Interface());
  c->Use(b->Interface());
  c->Use(a->Interface());

  const KORTOVBytes written = KORTOVWriteRoot(_root, KORTOVVersionV2R2::GetDefinition());
  KORTOVByteImage record;
  record.U32(0).U32(3).U32(2).U32(2).U32(1);
  const unsigned long cData = KORTOVStreamLayout(written).records.at(2) + 21;
  EXPECT_EQ(KORTOVBytes(written.begin() + cData, written.begin() + cData + 20), record.Bytes());

  KORRootContainerTOV* copy = ReadBack(written);
  EXPECT_EQ(KORTOVStreamTestLog::_Read, (std::vector<unsigned long>{1, 2, 3}));
  EXPECT_EQ(KORTOVStreamTestLog::_Corrected, (std::vector<unsigned long>{1, 2, 3}));
  EXPECT_EQ(TagsOf({KORTOVObject::GetImpl(static_cast<KORTOVStreamTestNode*>(RingOf(copy).at(2))->Links()[0]),
                    KORTOVObject::GetImpl(static_cast<KORTOVStreamTestNode*>(RingOf(copy).at(2))->Links()[1])}),
            (std::vector<unsigned long>{2, 1}));
  EXPECT_EQ(DiffWith(copy), 0);

  KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root);
  KORTOVStream stream;
  try
  {
    _root->WriteFile(stream, KORTOVVersionV2R2::GetDefinition(), KORTOVContainer::KORTOVWriteAll);
    ADD_FAILURE() << "V2R2 does not know the point type";
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20013u);
    EXPECT_EQ(error.GetIntegerParameter(1), 900);
  }
  EXPECT_EQ(KORTOVContainer::RemovingStatus(), 0) << "the writing status is reset when a write fails";
}

TEST_F(KORTOVContainerStreamTest, UserGeometryReadsBackEmpty)
{
  auto* user = new KORUserGeometryTOV;
  user->SetContainerImpl(_working);
  _working->Add(user, 1);
  user->SetMode(KORTOVExplicit);
  const KORTOVBytes written = KORTOVWriteRoot(_root);
  EXPECT_EQ(KORTOVReadU32(written, KORTOVStreamLayout(written).records.at(0) + 12), 0u) << "no data";
  KORRootContainerTOV* copy = ReadBack(written);
  auto* read = dynamic_cast<KORUserGeometryTOV*>(RingOf(copy).at(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetGeometry(), nullptr);
  EXPECT_EQ(DiffWith(copy), 0);
}

TEST_F(KORTOVContainerStreamTest, ANonEmptyContainerIsNotReadInto)
{
  KORTOVAddStreamObject<KORTOVStreamTestPoint>(_root, KORTOVExplicit);
  const KORTOVBytes written = KORTOVWriteRoot(_root);
  KORRootContainerTOV* target = OtherRoot();
  KORTOVAddStreamObject<KORTOVStreamTestNode>(target);
  const KORTOVVersionDefinition* version = KORTOVVersionV2R4::GetDefinition();
  {
    KORTOVCapturedOutput output;
    EXPECT_EQ(KORTOVReadError(target, written, &version), 0u);
    EXPECT_EQ(output.Err(), "*** ERROR ***  KORTOVContainer::ReadFile \n*** ERROR ***  Container is not empty    \n"
                            "*** ERROR ***  Use TOVLoadContainer      \n");
  }
  EXPECT_EQ(version, nullptr) << "the caller sees that nothing was read";
  EXPECT_EQ(target->GetImplicitContainer()->GetObjectsCount(), 1);

  // Emptied but with tags handed out: the contents are refused.
  KORRootContainerTOV* used = OtherRoot();
  used->Remove(KORTOVAddStreamObject<KORTOVStreamTestPoint>(used, KORTOVExplicit)->GetInterface());
  version = KORTOVVersionV2R4::GetDefinition();
  KORTOVCapturedOutput output;
  EXPECT_EQ(KORTOVReadError(used, written, &version), 0u);
  EXPECT_NE(output.Err().find("*** ERROR ***  KORTOVContainer::UnStreamContents "), std::string::npos);
  EXPECT_EQ(version, nullptr);
  EXPECT_EQ(used->GetImplicitContainer()->GetObjectsCount(), 0);
}

TEST_F(KORTOVContainerStreamTest, KORMK_CHECK_STREAMChecksEveryWrite)
{
  FillWithLinkedObjects();
  int& checkStream = KORTOVStreamRecords::CheckStreamSwitch();
  checkStream = 1;
  KORTOVCapturedOutput output;
  KORTOVWriteRoot(_root);
  checkStream = 0;
  const std::string out = output.Out();
  EXPECT_NE(out.find("--> KORTOVContainer::CheckStream "), std::string::npos);
  EXPECT_NE(out.find(" <--  Container::Diff  no differences found  on 4 objects saved"), std::string::npos) << out;
  EXPECT_NE(out.find("<-- KORTOVContainer::CheckStream() completed "), std::string::npos);
}

TEST_F(KORTOVContainerStreamTest, DiffReportsChangedAndLostObjects)
{
  FillWithLinkedObjects();
  KORRootContainerTOV* copy = ReadBack(KORTOVWriteRoot(_root));
  auto* last = static_cast<KORTOVStreamTestNode*>(RingOf(copy).at(2));
  last->_value = 23;
  {
    KORTOVCapturedOutput output;
    EXPECT_EQ(_working->Diff(copy->GetImplicitContainer()), 1);
    EXPECT_NE(output.Out().find("***KO KORTOVContainer::Diff, different DumpElem \n***KO    on 4 th element"),
              std::string::npos);
  }
  copy->Remove(last->GetInterface());
  KORTOVCapturedOutput output;
  // The object counts of the containers and the use counts of the two objects it used differ too.
  EXPECT_EQ(_working->Diff(copy->GetImplicitContainer()), 4);
  EXPECT_NE(output.Out().find("***KO some objects have been lost at saved"), std::string::npos);
  EXPECT_NE(output.Out().find("**** KO=4 on 3 objects saved"), std::string::npos);
}

TEST_F(KORTOVContainerStreamTest, InputStreamsAreReadWhole)
{
  FillWithLinkedObjects();
  std::stringstream file;
  _root->WriteFile(file, nullptr, KORTOVContainer::KORTOVWriteAll);
  KORRootContainerTOV* copy = OtherRoot();
  const KORTOVVersionDefinition* version = nullptr;
  copy->ReadFile(file, &version);
  EXPECT_EQ(version, KORTOVVersionV2R4::GetDefinition());
  EXPECT_EQ(DiffWith(copy), 0);

  struct Row
  {
    std::string bytes;
    const char* message;
  };
  const Row rows[] = {{"", "*** ERROR ***  KORTOVContainer::ReadFile : File is not readable \n"},
                      {std::string("\1\0\0", 3), "*** ERROR ***  KORTOVContainer::ReadFile : Bad File  \n"},
                      {std::string("\1\xff\xff\xff\xff"
                                   "abc",
                                   8),
                       "*** ERROR ***  KORTOVContainer::ReadFile : Bad File Length \n"},
                      {std::string("\0\xff\xff\xff\xf0"
                                   "abc",
                                   8),
                       "*** ERROR ***  KORTOVContainer::ReadFile : Bad File Length \n"}};
  for (const Row& row : rows)
  {
    std::istringstream input(row.bytes);
    KORTOVCapturedOutput output;
    try
    {
      OtherRoot()->ReadFile(input, nullptr);
      ADD_FAILURE() << row.message;
    }
    catch (const KORGeometricObjectsInternalError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20013u);
    }
    EXPECT_EQ(output.Err(), row.message);
  }
}

// Corrupt streams: each raises its error, and the container it was read into is left empty and can
// read a sound stream afterwards.
TEST_F(KORTOVContainerStreamTest, CorruptStreamsRaiseTheirErrorAndLeaveNothingBehind)
{
  FillWithLinkedObjects();
  const KORTOVBytes sound = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout at(sound);
  ASSERT_EQ(at.records.size(), 3u);
  ASSERT_NE(at.attributes, 0u);
  const unsigned long node = at.records[2];
  const unsigned long firstDefinition = at.definitions + 16;
  const unsigned long firstAttribute = at.attributes + 20;
  struct Row
  {
    const char* name;
    std::function<void(KORTOVBytes&)> corrupt;
    unsigned int error;
    const char* message;
  };
  const Row rows[] = {
    {"record marker", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.records[1] + 6, 180); }, 0x20012,
     "<***TOV::Unstream  Corrupted HEADER = 180 expects 179"},
    {"container marker", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.container + 6, 0); }, 0x20012, nullptr},
    {"unknown banner", [&](KORTOVBytes& b) { b[12] = 'X'; }, 0x20013, nullptr},
    {"banner longer than the stream", [&](KORTOVBytes& b) { KORTOVPatchU32(b, 5, 0xFFFFFFF0u); }, 0x20012, nullptr},
    {"endian marker", [&](KORTOVBytes& b) { b[0] = 7; }, 0x20012, nullptr},
    {"object section past the stream", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.container + 8, 0xFFFFFFF0u); },
     0x20012, "<***TOV::Unstream  Corrupted DOC Stream lengths : "},
    {"container data past the stream", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.container + 12, 0x7FFFFFFFu); },
     0x20012, "<***TOV::Unstream  Corrupted DOC Stream lengths : "},
    {"record past the object section", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.records[0] + 12, 0x00FFFFFFu); },
     0x20012, "<***TOV::Unstream  Corrupted Stream length = "},
    {"record shorter than its data", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.records[0] + 12, 4); }, 0x20012,
     nullptr},
    {"unknown type", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.records[1] + 4, 777); }, 0x20013,
     "<***TOV::Unstream  Unknown Type = 777"},
    {"negative type", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.records[1] + 4, 0xFFFD); }, 0x20013, nullptr},
    {"user attribute type as object", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.records[1] + 4, 9); }, 0x20013,
     nullptr},
    {"container type as object", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.records[1] + 4, 1); }, 0x20012, nullptr},
    {"container of another type", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.container + 4, 900); }, 0x20012, nullptr},
    {"tag 0", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.records[0], 0); }, 0x20012, nullptr},
    {"tag twice", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.records[2], 1); }, 0x20012, nullptr},
    {"container tag", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.container, 55); }, 0x20012, nullptr},
    {"link count past the record", [&](KORTOVBytes& b) { KORTOVPatchU32(b, node + 21, 0x40000000u); }, 0x20012,
     nullptr},
    {"user attribute marker", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.userAttribute + 6, 180); }, 1515, nullptr},
    {"user attribute type", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.userAttribute + 4, 8); }, 1516, nullptr},
    {"definitions section type", [&](KORTOVBytes& b) { KORTOVPatchU16(b, at.definitions + 4, 701); }, 0x20012, nullptr},
    {"definitions past the stream", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.definitions + 8, 0x7FFFFFFFu); },
     0x20012, nullptr},
    {"definitions section shorter than its count",
     [&](KORTOVBytes& b) {
       KORTOVPatchU32(b, at.definitions + 8, 2);
       KORTOVPatchU32(b, at.definitions + 12, 0x40000000u);
     },
     0x20012, nullptr},
    {"attributes section shorter than its counts",
     [&](KORTOVBytes& b) {
       KORTOVPatchU32(b, at.attributes + 8, 4);
       KORTOVPatchU32(b, at.attributes + 12, 0x40000000u);
     },
     0x20012, nullptr},
    {"definition count", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.definitions + 12, 0x10000000u); }, 0x20012,
     nullptr},
    {"definition number", [&](KORTOVBytes& b) { KORTOVPatchU32(b, firstDefinition, 9); }, 0x20012, nullptr},
    {"attribute entries", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.attributes + 12, 0x7FFFFFFFu); }, 0x20012,
     nullptr},
    {"attribute records", [&](KORTOVBytes& b) { KORTOVPatchU32(b, at.attributes + 16, 0x01000000u); }, 0x20012,
     nullptr},
    {"attribute index", [&](KORTOVBytes& b) { KORTOVPatchU32(b, firstAttribute, 99); }, 0x20012, nullptr},
    {"attribute definition index", [&](KORTOVBytes& b) { KORTOVPatchU32(b, firstAttribute + 12, 99); }, 0x20012,
     nullptr},
    {"attribute link bytes", [&](KORTOVBytes& b) { KORTOVPatchU32(b, firstAttribute + 16, 0x00FFFFFFu); }, 0x20012,
     nullptr},
    {"attribute carriers", [&](KORTOVBytes& b) { KORTOVPatchU32(b, firstAttribute + 20, 0x00FFFFFFu); }, 0x20012,
     nullptr},
  };
  KORRootContainerTOV* target = OtherRoot();
  const int alive = KORTOVStreamTestLog::_Alive;
  const int attributes = KORTOVStreamTestAttribute::_Alive;
  for (const Row& row : rows)
  {
    KORTOVBytes corrupt = sound;
    row.corrupt(corrupt);
    KORTOVCapturedOutput output;
    EXPECT_EQ(KORTOVReadError(target, corrupt), row.error) << row.name;
    if (row.message)
    {
      EXPECT_NE(output.Err().find(row.message), std::string::npos) << row.name << ": " << output.Err();
    }
    EXPECT_EQ(target->GetImplicitContainer()->GetObjectsCount(), 0) << row.name;
    EXPECT_EQ(target->GetObjectNumber(), 0u) << row.name;
    EXPECT_EQ(KORTOVStream::_ObjectHashTable, nullptr) << row.name;
    EXPECT_EQ(KORTOVStreamTestLog::_Alive, alive) << row.name;
    EXPECT_EQ(KORTOVStreamTestAttribute::_Alive, attributes) << row.name;
  }
  ASSERT_EQ(KORTOVReadError(target, sound), 0u);
  EXPECT_EQ(DiffWith(target), 0);
}

TEST_F(KORTOVContainerStreamTest, TruncatedStreamsRaiseAtEveryLength)
{
  FillWithLinkedObjects();
  const KORTOVBytes sound = KORTOVWriteRoot(_root);
  KORRootContainerTOV* target = OtherRoot();
  const int alive = KORTOVStreamTestLog::_Alive;
  KORTOVCapturedOutput quiet;
  for (size_t length = 0; length < sound.size(); ++length)
  {
    const unsigned int error = KORTOVReadError(target, KORTOVBytes(sound.begin(), sound.begin() + length));
    EXPECT_TRUE(error == 0x20012 || error == 0x20013) << "length " << length << ": " << error;
    EXPECT_EQ(target->GetImplicitContainer()->GetObjectsCount(), 0) << "length " << length;
  }
  EXPECT_EQ(KORTOVStreamTestLog::_Alive, alive);
}

TEST_F(KORTOVContainerStreamTest, AHugeObjectCountOnlyBoundsTheTagIndex)
{
  FillWithLinkedObjects();
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  KORTOVPatchU32(bytes, KORTOVStreamLayout(bytes).count, 0xFFFFFFFFu);
  EXPECT_EQ(DiffWith(ReadBack(bytes)), 0);
}
