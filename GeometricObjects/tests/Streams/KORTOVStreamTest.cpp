#include "KORClassMacros.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORITOVObject.h"
#include "KORITOVObjectHashTable.h"
#include "KORListPtrKORITOVObject.h"
#include "KORStreamBytes.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "TIE_KORITOVObject.h"
#include "Support/TestModelerObject.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// Little-endian bytes of 4-byte values.
Bytes Longs(std::initializer_list<unsigned long> iValues)
{
  Bytes bytes;
  for (unsigned long value : iValues)
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
  return bytes;
}

// What a raised modeler internal error carried.
struct Raised
{
  unsigned int id = 0;
  std::vector<std::string> texts;
  std::vector<long long> numbers;
};

// oFile and oLine, when given, receive the source position the error reports.
Raised Catch(const std::function<void()>& iAction, std::string* oFile = nullptr, int* oLine = nullptr)
{
  try
  {
    iAction();
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    Raised raised{error.GetId(), {}, {}};
    if (oFile)
      *oFile = error.GetFile();
    if (oLine)
      *oLine = error.GetLine();
    for (int i = 1; i <= error.GetStringParameterCount(); ++i)
      raised.texts.push_back(error.GetStringParameter(i));
    for (int i = 1; i <= error.GetIntegerParameterCount(); ++i)
      raised.numbers.push_back(error.GetIntegerParameter(i));
    return raised;
  }
  return Raised{};
}

} // namespace

// A modeler object of a fixed tag, seen through its KORITOVObject interface.
class StreamTestObject : public TestModelerObject
{
  KORDeclareClass
public:
  explicit StreamTestObject(unsigned long iTag) : TestModelerObject(iTag) {}
};

KORImplementClass(StreamTestObject, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORITOVObject, StreamTestObject)

namespace
{
// Owns one test object and its interface.
class TestObject
{
public:
  explicit TestObject(unsigned long iTag) : _impl(new StreamTestObject(iTag))
  {
    void* itf = nullptr;
    _impl->QueryInterface(IID_KORITOVObject, &itf);
    _itf = static_cast<KORITOVObject*>(itf);
  }
  ~TestObject()
  {
    _itf->Release();
    _impl->Release();
  }
  TestObject(const TestObject&) = delete;
  TestObject& operator=(const TestObject&) = delete;
  KORITOVObject* Get() const { return _itf; }

private:
  StreamTestObject* _impl;
  KORITOVObject* _itf = nullptr;
};

// A tag table that counts its look-ups.
class TestTagTable : public KORITOVObjectHashTable
{
public:
  KORITOVObject* KeyInterfaceLocate(int iTag) override
  {
    ++lookups;
    const auto found = objects.find(iTag);
    return found == objects.end() ? nullptr : found->second;
  }
  std::map<int, KORITOVObject*> objects;
  int lookups = 0;
};

// Installs a tag table for a test and clears it afterwards.
class InstalledTable
{
public:
  explicit InstalledTable(KORITOVObjectHashTable* iTable) { KORTOVStream::_ObjectHashTable = iTable; }
  ~InstalledTable() { KORTOVStream::_ObjectHashTable = nullptr; }
};

// A stream positioned at the start of an object record of iData, in unstreaming mode.
KORTOVStream ReadingRecord(const Bytes& iData, unsigned long iRecordLength)
{
  KORTOVStream stream = KORTOVReaderOf(iData);
  stream.PrepareToObjectUnstreaming();
  stream.PrepareToProcessAnObject(iRecordLength);
  return stream;
}
} // namespace

TEST(TOVStream, HeadersHaveTheirHandComputedBytes)
{
  EXPECT_EQ(TOVEndianMarker, 1);
  EXPECT_EQ(TOVHeaderStandard.marker, 179);
  EXPECT_EQ(TOVHeaderStandard.tag, 0u);
  EXPECT_EQ(TOVHeaderStandard.secondLength, 0u);

  TOVHeaderStream header;
  header.tag = 0x01020304;
  header.type = 200;
  header.firstLength = 5;
  header.secondLength = 0x10;
  header.stateBytes[0] = 0x0F;
  header.stateBytes[1] = 0xA5;
  header.stateBytes[2] = 0x81;
  KORTOVStream stream;
  stream.WriteObjectHeader(header);
  const Bytes expected = {0x04, 0x03, 0x02, 0x01, 0xC8, 0x00, 0xB3, 0x00, 0x05, 0x00, 0x00,
                          0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F, 0xA5, 0x81};
  EXPECT_EQ(KORTOVBytesOf(stream), expected);
  EXPECT_EQ(stream.GetCurrentTag(), 0x01020304u);
  EXPECT_EQ(stream.GetCurrentType(), 200);

  KORAttributeStream attribute{7, 703, 179, 0x0102};
  stream.WriteAttrHeader(attribute);
  const Bytes expectedAttr = {0x07, 0, 0, 0, 0xBF, 0x02, 0xB3, 0x00, 0x02, 0x01, 0, 0};
  const Bytes both = KORTOVBytesOf(stream);
  EXPECT_EQ(Bytes(both.begin() + 21, both.end()), expectedAttr);
  EXPECT_EQ(stream.GetCurrentType(), 703);

  KORTOVStream in = KORTOVReaderOf(both);
  TOVHeaderStream read = TOVHeaderStandard;
  KORAttributeStream readAttr;
  in.ReadObjectHeader(read);
  EXPECT_EQ(in.GetCurrentTag(), 0x01020304u);
  in.ReadAttrHeader(readAttr);
  EXPECT_EQ(read.tag, header.tag);
  EXPECT_EQ(read.type, 200);
  EXPECT_EQ(read.marker, 179);
  EXPECT_EQ(read.firstLength, 5u);
  EXPECT_EQ(read.secondLength, 0x10u);
  EXPECT_EQ(Bytes(read.stateBytes, read.stateBytes + 3), Bytes({0x0F, 0xA5, 0x81}));
  EXPECT_EQ(readAttr.tag, 7u);
  EXPECT_EQ(readAttr.type, 703);
  EXPECT_EQ(readAttr.length, 0x0102u);
  EXPECT_EQ(in.GetCurrentTag(), 7u);
}

TEST(TOVStream, HeaderOfTheOtherByteOrderReadsTheSameWithConversion)
{
  const Bytes big = {0x01, 0x02, 0x03, 0x04, 0x00, 0xC8, 0x00, 0xB3, 0x00, 0x00, 0x00,
                     0x05, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x0F, 0xA5, 0x81};
  KORTOVStream in = KORTOVReaderOf(big, 1);
  TOVHeaderStream read = TOVHeaderStandard;
  in.ReadObjectHeader(read);
  EXPECT_EQ(read.tag, 0x01020304u);
  EXPECT_EQ(read.type, 200);
  EXPECT_EQ(read.marker, 179);
  EXPECT_EQ(read.firstLength, 5u);
  EXPECT_EQ(read.secondLength, 0x10u);
  EXPECT_EQ(read.stateBytes[2], 0x81);
}

TEST(TOVStream, WritesLinksAsTagsWithNullAndRemovedAsZero)
{
  const TestObject a(11), removed(12);
  KORTOVStream::_FctIsRemoved = [](const KORITOVObject* iObject) { return iObject->GetPersistentTag() == 12 ? 1 : 0; };
  std::ostringstream errors;
  std::ostream* const previous = KORTOVOutput::_std_err.SetStream(&errors);

  KORTOVStream stream;
  stream.PrepareToObjectStreaming();
  stream.PrepareToProcessAnObject(0);
  stream.WriteLinkedObjectsCount(4);
  KORListPtrKORITOVObject list;
  list.Append(a.Get());
  list.Append(nullptr);
  list.Append(removed.Get());
  stream.WriteListOfLinkedObjects(list);
  stream.WriteObject(removed.Get());
  stream.WriteDouble(0.0); // links completed: data may follow

  KORTOVOutput::_std_err.SetStream(previous);
  KORTOVStream::_FctIsRemoved = nullptr;
  Bytes expected = Longs({4, 11, 0, 0, 0});
  expected.resize(expected.size() + 8, 0);
  EXPECT_EQ(KORTOVBytesOf(stream), expected);
  EXPECT_EQ(errors.str(), "**** ERROR ****  KORTOVStream::WriteListOfLinkedObjects \n"
                          "**** ERROR ****  Removed Element                        \n"
                          "**** ERROR ****  KORTOVStream::WriteObject \n"
                          "**** ERROR ****  Removed Element           \n");
  EXPECT_EQ(Catch([&] { stream.WriteObject(a.Get()); }).id, 0x20010u);
}

TEST(TOVStream, ProtocolViolationsRaiseTheirErrors)
{
  const TestObject a(11);
  KORListPtrKORITOVObject two;
  two.Append(a.Get());
  two.Append(a.Get());
  // A stream after the header of tag 7, type 100, in the given mode, at the start of a record.
  const auto streamIn = [](int iMode) {
    KORTOVStream stream;
    TOVHeaderStream header;
    header.tag = 7;
    header.type = 100;
    stream.WriteObjectHeader(header);
    const Bytes tags = Longs({3, 1, 2, 3});
    stream.WriteUChar(tags.data(), static_cast<long>(tags.size()));
    stream.Reset();
    stream.Advance(21);
    if (iMode == KORMathStream::StreamingMode)
      stream.PrepareToObjectStreaming();
    if (iMode == KORMathStream::UnstreamingMode)
      stream.PrepareToObjectUnstreaming();
    stream.PrepareToProcessAnObject(16);
    return stream;
  };
  struct Case
  {
    const char* name;
    int mode;
    std::function<void(KORTOVStream&)> act;
    Raised expected;
    int line;
  };
  const std::vector<long long> tagType = {7, 100};
  const std::vector<Case> cases = {
    {"count in raw mode", KORMathStream::RawMode, [](KORTOVStream& s) { s.WriteLinkedObjectsCount(1); },
     {0x20010, {"streaming", "WriteLinkedObjectsCount", "state is not 'ExpectingLinksCount'"}, tagType}, 155},
    {"count twice", KORMathStream::StreamingMode,
     [](KORTOVStream& s) {
       s.WriteLinkedObjectsCount(2);
       s.WriteLinkedObjectsCount(2);
     },
     {0x20010, {"streaming", "WriteLinkedObjectsCount", "state is not 'ExpectingLinksCount'"}, tagType}, 155},
    {"list before count", KORMathStream::StreamingMode, [&](KORTOVStream& s) { s.WriteListOfLinkedObjects(two); },
     {0x20010, {"streaming", "WriteListOfLinkedObjects", "state is not 'ProcessingLinks'"}, tagType}, 193},
    {"too many links", KORMathStream::StreamingMode,
     [&](KORTOVStream& s) {
       s.WriteLinkedObjectsCount(3);
       s.WriteListOfLinkedObjects(two);
       s.WriteListOfLinkedObjects(two);
     },
     {0x20011, {}, tagType}, 205},
    {"object after count 0", KORMathStream::StreamingMode,
     [&](KORTOVStream& s) {
       s.WriteLinkedObjectsCount(0);
       s.WriteObject(a.Get());
     },
     {0x20010, {"streaming", "WriteObject", "state is not 'ProcessingLinks'"}, tagType}, 262},
    {"data written before links", KORMathStream::StreamingMode, [](KORTOVStream& s) { s.WriteShort(1); },
     {0x2000f, {"WriteListOfLinkedObjects", "streaming", "write"}, {}}, 451},
    {"list read in streaming mode", KORMathStream::StreamingMode,
     [](KORTOVStream& s) {
       KORListPtrKORITOVObject list;
       s.ReadListOfLinkedObjects(list);
     },
     {0x20010, {"unstreaming", "ReadListOfLinkedObjects", "state is not 'ExpectingLinksCount'"}, tagType}, 316},
    {"count read twice", KORMathStream::UnstreamingMode,
     [](KORTOVStream& s) {
       unsigned long n = 0;
       s.ReadLinkedObjectsCount(n);
       s.ReadLinkedObjectsCount(n);
     },
     {0x20010, {"unstreaming", "ReadLinkedObjectsCount", "state is not 'ExpectingLinksCount'"}, tagType}, 370},
    {"object read before count", KORMathStream::UnstreamingMode,
     [](KORTOVStream& s) {
       KORITOVObject* object = nullptr;
       s.ReadObject(object);
     },
     {0x20010, {"unstreaming", "ReadObject", "state is not 'ProcessingLinks'"}, tagType}, 412},
    {"data read before links", KORMathStream::UnstreamingMode,
     [](KORTOVStream& s) {
       long value = 0;
       s.ReadLong(value);
     },
     {0x2000f, {"ReadListOfLinkedObjects", "unstreaming", "read"}, {}}, 466},
    {"skip before count", KORMathStream::UnstreamingMode, [](KORTOVStream& s) { s.SkipRemainingLinkedObjectsToRead(); },
     {0x20010, {"unstreaming", "SkipRemainingLinkedObjectsToRead", "state is not 'ProcessingLinks'"}, {}}, 480},
    {"skip outside unstreaming", KORMathStream::RawMode, [](KORTOVStream& s) { s.SkipRemainingLinkedObjectsToRead(); },
     {0x20004, {"SkipRemainingLinkedObjectsToRead", "PrepareToObjectUnstreaming"}, {}}, 487},
  };
  for (const Case& c : cases)
  {
    KORTOVStream stream = streamIn(c.mode);
    const unsigned long length = stream.GetLength();
    std::string file;
    int line = 0;
    const Raised raised = Catch([&] { c.act(stream); }, &file, &line);
    EXPECT_EQ(raised.id, c.expected.id) << c.name;
    EXPECT_EQ(raised.texts, c.expected.texts) << c.name;
    EXPECT_EQ(raised.numbers, c.expected.numbers) << c.name;
    EXPECT_EQ(file, "GeometricObjects\\YP0LOGRP.m\\src\\KORTOVStream") << c.name;
    EXPECT_EQ(line, c.line) << c.name;
    if (c.expected.id == 0x20011)
    {
      EXPECT_EQ(stream.GetLength(), length + 4 + 8) << "the second list writes no tag";
    }
  }
}

TEST(TOVStream, ReadsLinksThroughTheTagTable)
{
  const TestObject a(1), b(2);
  TestTagTable table;
  table.objects = {{1, a.Get()}, {2, b.Get()}};
  const InstalledTable installed(&table);

  // Count 4, tags 1, 0, 99, 2, then a double.
  Bytes data = Longs({4, 1, 0, 99, 2});
  data.resize(data.size() + 8, 0);
  KORTOVStream stream = ReadingRecord(data, static_cast<unsigned long>(data.size()));
  EXPECT_EQ(stream.GetNumberOfBytesToRead(), data.size());
  unsigned long count = 0;
  stream.ReadLinkedObjectsCount(count);
  EXPECT_EQ(count, 4u);
  KORITOVObject* read[3] = {};
  for (KORITOVObject*& object : read)
    stream.ReadObject(object);
  EXPECT_EQ(read[0], a.Get());
  EXPECT_EQ(read[1], nullptr);
  EXPECT_EQ(read[2], nullptr);
  EXPECT_EQ(table.lookups, 2) << "tag 0 is not looked up";
  stream.ReadObject(read[0]);
  EXPECT_EQ(read[0], b.Get());
  double value = 1;
  stream.ReadDouble(value);
  EXPECT_EQ(value, 0.0);

  // The same record as one list, then an empty list.
  stream.ResetToObjectUnstreaming();
  KORListPtrKORITOVObject list;
  stream.ReadListOfLinkedObjects(list);
  ASSERT_EQ(list.Size(), 4);
  EXPECT_EQ(list[1], a.Get());
  EXPECT_EQ(list[2], nullptr);
  EXPECT_EQ(list[4], b.Get());
  KORTOVStream empty = ReadingRecord(Longs({0}), 4);
  KORListPtrKORITOVObject none;
  empty.ReadListOfLinkedObjects(none);
  EXPECT_EQ(none.Size(), 0);
  EXPECT_NO_THROW(empty.SkipRemainingLinkedObjectsToRead());
}

TEST(TOVStream, SkipsTheLinksLeftAndTheRestOfTheRecord)
{
  const Bytes data = [] {
    Bytes bytes = Longs({4, 0, 0, 0, 0, 0xABCD});
    bytes.push_back(0xEE); // first byte after the record
    return bytes;
  }();
  KORTOVStream stream = ReadingRecord(data, 24);
  unsigned long count = 0;
  KORITOVObject* object = nullptr;
  stream.ReadLinkedObjectsCount(count);
  stream.ReadObject(object);
  EXPECT_EQ(object, nullptr) << "no table installed";
  stream.SkipRemainingLinkedObjectsToRead();
  EXPECT_EQ(stream.GetCurrentPosition(), 20u) << "3 tags left: 12 bytes";
  unsigned long tail = 0;
  stream.ReadULong(tail);
  EXPECT_EQ(tail, 0xABCDu);
  stream.ResetToObjectUnstreaming();
  EXPECT_EQ(stream.GetCurrentPosition(), 0u);
  stream.SkipRemainingInformationsToRead();
  EXPECT_EQ(stream.GetCurrentPosition(), 24u);
  stream.ResetToRawBehaviour();
  unsigned char next = 0;
  stream.ReadUChar(&next, 1);
  EXPECT_EQ(next, 0xEE);
}

TEST(TOVStream, CorruptCountsAndLengthsAreRefused)
{
  struct Case
  {
    const char* name;
    Bytes data;
    unsigned long recordLength;
    std::function<void(KORTOVStream&)> act;
  };
  const auto readCount = [](KORTOVStream& s) {
    unsigned long count = 0;
    s.ReadLinkedObjectsCount(count);
  };
  const auto readList = [](KORTOVStream& s) {
    KORListPtrKORITOVObject list;
    s.ReadListOfLinkedObjects(list);
  };
  const std::vector<Case> cases = {
    {"count beyond the stream", Longs({1000, 1, 2}), 12, readCount},
    {"huge count", Longs({0xFFFFFFFF, 1}), 8, readCount},
    {"count beyond the record", Longs({3, 1, 2, 3}), 12, readCount},
    {"list count beyond the record", Longs({3, 1, 2, 3}), 12, readList},
    {"count beyond an open record", Longs({3, 1, 2}), 0, readCount},
    {"skip past the record",
     Longs({2, 1, 2}),
     12,
     [](KORTOVStream& s) {
       unsigned long count = 0;
       s.ReadLinkedObjectsCount(count);
       s.TemporaryCheckLinks(0);
       double data = 0;
       s.ReadDouble(data); // a reader that ignored the check ate the tags
       s.SkipRemainingLinkedObjectsToRead();
     }},
    {"reader went past its record",
     Longs({0, 5, 6}),
     8,
     [](KORTOVStream& s) {
       unsigned long count = 0;
       s.ReadLinkedObjectsCount(count);
       double data = 0;
       s.ReadDouble(data);
       s.SkipRemainingInformationsToRead();
     }},
    {"record ends past the stream", Longs({0}), 40, [](KORTOVStream& s) { s.SkipRemainingInformationsToRead(); }},
    {"short header",
     Bytes(20, 0),
     0,
     [](KORTOVStream& s) {
       TOVHeaderStream header;
       s.ReadObjectHeader(header);
     }},
    {"short attribute header",
     Bytes(11, 0),
     0,
     [](KORTOVStream& s) {
       KORAttributeStream header;
       s.ReadAttrHeader(header);
     }},
    {"short data", Longs({0, 1}), 8,
     [&](KORTOVStream& s) {
       readCount(s);
       double data = 0;
       s.ReadDouble(data);
     }},
  };
  for (const Case& c : cases)
  {
    KORTOVStream stream = ReadingRecord(c.data, c.recordLength);
    EXPECT_EQ(Catch([&] { c.act(stream); }).id, 0x20012u) << c.name;
    EXPECT_LE(stream.GetCurrentPosition(), stream.GetLength()) << c.name;
  }
}

TEST(TOVStream, CopyKeepsTheRecordBookkeeping)
{
  KORTOVStream stream = ReadingRecord(Longs({2, 0, 0, 9}), 16);
  unsigned long count = 0;
  stream.ReadLinkedObjectsCount(count);
  const KORTOVStream copy(stream);
  KORTOVStream assigned;
  assigned = stream;
  for (KORTOVStream other : {copy, assigned})
  {
    EXPECT_EQ(other.GetNumberOfBytesToRead(), 12u);
    other.SkipRemainingLinkedObjectsToRead();
    unsigned long tail = 0;
    other.ReadULong(tail);
    EXPECT_EQ(tail, 9u);
  }
}

// The section reads of a record (ends, knot counts) give the values the field reads give, bit for bit,
// in both byte orders; a stream a byte too short raises the same error, the position where the field
// reads stop.
TEST(TOVStream, SectionReadsAreTheFieldReads)
{
  const int16_t shorts[] = {-3, 0x1234};
  const double doubles[] = {-0.0, 1e-300, std::bit_cast<double>(0x7FF8000000000123ull), 3.25};
  const int32_t longs[] = {-1, 0x7FFFFFFF, INT32_MIN};
  KORTOVBytes little;
  for (int16_t value : shorts)
    KORTOVPutShort(little, value);
  for (double value : doubles)
    KORTOVPutDouble(little, value);
  for (int32_t value : longs)
    KORTOVPutLong(little, value);
  // The same fields in the other byte order, read with the conversion on.
  KORTOVBytes big;
  std::size_t at = 0;
  for (std::size_t width : {2, 2, 8, 8, 8, 8, 4, 4, 4})
  {
    big.insert(big.end(), little.rbegin() + static_cast<long>(little.size() - at - width),
               little.rbegin() + static_cast<long>(little.size() - at));
    at += width;
  }
  for (const auto& [bytes, conversion] : {std::pair{little, 0}, std::pair{big, 1}})
  {
    SCOPED_TRACE(conversion);
    KORTOVStream sections = KORTOVReaderOf(bytes, conversion);
    short readShorts[2] = {};
    double readDoubles[4] = {};
    long readLongs[3] = {};
    sections.ReadShortsAndDoubles(readShorts, readDoubles);
    sections.ReadLongs(readLongs, 3);
    EXPECT_EQ(sections.GetRemainingLength(), 0u);
    KORTOVStream fields = KORTOVReaderOf(bytes, conversion);
    for (int i = 0; i < 2; ++i)
    {
      short value = 0;
      fields.ReadShort(value);
      EXPECT_EQ(readShorts[i], value);
      EXPECT_EQ(value, shorts[i]);
    }
    for (int i = 0; i < 4; ++i)
    {
      double value = 0;
      fields.ReadDouble(value);
      EXPECT_EQ(std::bit_cast<uint64_t>(readDoubles[i]), std::bit_cast<uint64_t>(value));
      EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(doubles[i]));
    }
    for (int i = 0; i < 3; ++i)
    {
      long value = 0;
      fields.ReadLong(value);
      EXPECT_EQ(readLongs[i], value);
      EXPECT_EQ(value, longs[i]);
    }
  }
  // Short streams: the section reads raise the field reads' error.
  const KORTOVBytes tail(little.begin(), little.begin() + 2 * 2 + 4 * 8 - 1);
  KORTOVStream shortTail = KORTOVReaderOf(tail);
  short readShorts[2] = {};
  double readDoubles[4] = {};
  EXPECT_EQ(Catch([&] { shortTail.ReadShortsAndDoubles(readShorts, readDoubles); }).id, 0x20012u);
  EXPECT_EQ(shortTail.GetCurrentPosition(), 4u);
  const KORTOVBytes counts(little.end() - 12, little.end() - 1);
  KORTOVStream shortCounts = KORTOVReaderOf(counts);
  long readLongs[3] = {};
  EXPECT_EQ(Catch([&] { shortCounts.ReadLongs(readLongs, 3); }).id, 0x20012u);
  EXPECT_EQ(readLongs[0], longs[0]);
  EXPECT_EQ(readLongs[1], longs[1]);
}
