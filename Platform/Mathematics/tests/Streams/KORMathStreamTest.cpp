#include "KORMathInputError.h"
#include "KORMathStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes BytesOf(const KORMathStream& iStream)
{
  const auto* begin = static_cast<const unsigned char*>(iStream.GetBuffer());
  return Bytes(begin, begin + iStream.GetLength());
}

// Lets a test drive the link check and see the hooks fire.
class ProbeStream : public KORMathStream
{
public:
  using KORMathStream::KORMathStream;
  void Drive(int iMode, int iLinksState)
  {
    _processingMode = iMode;
    _linksState = iLinksState;
  }
  int written = 0;
  int read = 0;
  int shorts = 0;

protected:
  void CheckLinksWrittenError() override { ++written; }
  void CheckLinksReadError() override { ++read; }
  void ShortStreamError(const char*, unsigned long) override { ++shorts; }
};
} // namespace

TEST(MathStream, PrimitivesWriteLittleEndianBytes)
{
  struct Case
  {
    const char* name;
    std::function<void(KORMathStream&)> write;
    Bytes expected;
  };
  const std::vector<Case> cases = {
    {"uchar", [](KORMathStream& s) { s.WriteUChar(static_cast<unsigned char>(0xAB)); }, {0xAB}},
    {"short -2", [](KORMathStream& s) { s.WriteShort(-2); }, {0xFE, 0xFF}},
    {"ushort", [](KORMathStream& s) { s.WriteUShort(0x1234); }, {0x34, 0x12}},
    {"long -1", [](KORMathStream& s) { s.WriteLong(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"long min", [](KORMathStream& s) { s.WriteLong(-2147483647L - 1); }, {0x00, 0x00, 0x00, 0x80}},
    {"ulong", [](KORMathStream& s) { s.WriteULong(0x01020304UL); }, {0x04, 0x03, 0x02, 0x01}},
    {"float 1", [](KORMathStream& s) { s.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
    {"double 1", [](KORMathStream& s) { s.WriteDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
    {"double -2.5", [](KORMathStream& s) { s.WriteDouble(-2.5); }, {0, 0, 0, 0, 0, 0, 0x04, 0xC0}},
    {"string", [](KORMathStream& s) { s.WriteString("ab"); }, {0x02, 0, 0, 0, 'a', 'b'}},
    {"null string", [](KORMathStream& s) { s.WriteString(nullptr); }, {0, 0, 0, 0}},
  };
  for (const Case& c : cases)
  {
    KORMathStream stream;
    c.write(stream);
    EXPECT_EQ(BytesOf(stream), c.expected) << c.name;
    EXPECT_EQ(stream.GetCurrentPosition(), c.expected.size()) << c.name;
  }
}

TEST(MathStream, RoundTripOfEveryPrimitive)
{
  KORMathStream out(16);
  const unsigned char raw[3] = {1, 2, 3};
  out.WriteUChar(raw, 3);
  out.WriteShort(-12345);
  out.WriteUShort(65535);
  out.WriteLong(-7);
  out.WriteULong(4000000000UL);
  out.WriteFloat(0.25f);
  out.WriteDouble(-1.0e-300);
  out.WriteString("text with\0hidden");
  EXPECT_EQ(out.GetLength(), 3u + 2 + 2 + 4 + 4 + 4 + 8 + 4 + 9);

  KORMathStream in(out.GetBuffer(), out.GetLength(), 0);
  unsigned char bytes[3] = {};
  short s = 0;
  unsigned short us = 0;
  long l = 0;
  unsigned long ul = 0;
  float f = 0;
  double d = 0;
  char* text = nullptr;
  in.ReadUChar(bytes, 3);
  in.ReadShort(s);
  in.ReadUShort(us);
  in.ReadLong(l);
  in.ReadULong(ul);
  in.ReadFloat(f);
  in.ReadDouble(d);
  in.ReadString(text);
  const std::unique_ptr<char[]> owned(text);
  EXPECT_EQ(Bytes(bytes, bytes + 3), Bytes({1, 2, 3}));
  EXPECT_EQ(s, -12345);
  EXPECT_EQ(us, 65535);
  EXPECT_EQ(l, -7);
  EXPECT_EQ(ul, 4000000000UL);
  EXPECT_EQ(f, 0.25f);
  EXPECT_EQ(d, -1.0e-300);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "text with");
  EXPECT_EQ(in.GetRemainingLength(), 0u);
}

TEST(MathStream, ConversionSwapsMultiByteValuesOnRead)
{
  // The bytes a big-endian writer gives for 0x0102, 0x01020304, -2 and 1.0.
  const Bytes big = {0x01, 0x02, 0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0xFF, 0xFE,
                     0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 'o', 'k'};
  KORMathStream in(big.data(), static_cast<unsigned long>(big.size()), 1);
  EXPECT_EQ(in.GetConversion(), 1);
  unsigned short us = 0;
  unsigned long ul = 0;
  long l = 0;
  double d = 0;
  char* text = nullptr;
  in.ReadUShort(us);
  in.ReadULong(ul);
  in.ReadLong(l);
  in.ReadDouble(d);
  in.ReadString(text);
  const std::unique_ptr<char[]> owned(text);
  EXPECT_EQ(us, 0x0102);
  EXPECT_EQ(ul, 0x01020304UL);
  EXPECT_EQ(l, -2);
  EXPECT_EQ(d, 1.0);
  EXPECT_STREQ(text, "ok");

  // The same first bytes without conversion.
  in.Reset();
  in.SetConversion(0);
  in.ReadUShort(us);
  in.ReadULong(ul);
  EXPECT_EQ(us, 0x0201);
  EXPECT_EQ(ul, 0x04030201UL);
}

TEST(MathStream, ShortStreamIsRefusedWithoutMoving)
{
  const Bytes three = {1, 2, 3};
  struct Case
  {
    const char* name;
    std::function<void(KORMathStream&)> act;
  };
  const std::vector<Case> cases = {
    {"ReadLong", [](KORMathStream& s) { long v; s.ReadLong(v); }},
    {"ReadULong", [](KORMathStream& s) { unsigned long v; s.ReadULong(v); }},
    {"ReadFloat", [](KORMathStream& s) { float v; s.ReadFloat(v); }},
    {"ReadDouble", [](KORMathStream& s) { double v; s.ReadDouble(v); }},
    {"ReadUChar", [](KORMathStream& s) { unsigned char v[4]; s.ReadUChar(v, 4); }},
    {"ReadString", [](KORMathStream& s) { char* v; s.ReadString(v); }},
    {"Advance", [](KORMathStream& s) { s.Advance(4); }},
    {"WriteULongAt", [](KORMathStream& s) { s.WriteULongAt(0, 7); }},
  };
  for (const Case& c : cases)
  {
    KORMathStream stream(three.data(), 3, 0);
    EXPECT_THROW(c.act(stream), KORMathInputError) << c.name;
    EXPECT_EQ(stream.GetCurrentPosition(), 0u) << c.name;
    EXPECT_EQ(BytesOf(stream), three) << c.name;
  }
  // Two bytes left after a short.
  KORMathStream stream(three.data(), 3, 0);
  stream.Advance(1);
  short s = 0;
  stream.ReadShort(s);
  EXPECT_THROW(stream.ReadShort(s), KORMathInputError);
  EXPECT_EQ(stream.GetCurrentPosition(), 3u);
}

TEST(MathStream, StringCountBeyondTheBufferAllocatesNothing)
{
  // A count of 0xFFFFFFF0 followed by two bytes: a corrupt file must not make a 4 GB copy.
  const Bytes corrupt = {0xF0, 0xFF, 0xFF, 0xFF, 'a', 'b'};
  KORMathStream in(corrupt.data(), 6, 0);
  char* text = reinterpret_cast<char*>(1);
  try
  {
    in.ReadString(text);
    FAIL() << "short string read";
  }
  catch (const KORMathInputError& error)
  {
    EXPECT_STREQ(error.GetStringParameter(2), "ReadString");
    EXPECT_EQ(error.GetIntegerParameter(1), 4 + 0xFFFFFFF0LL);
    EXPECT_EQ(error.GetIntegerParameter(2), 6);
  }
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(in.GetCurrentPosition(), 0u);
}

TEST(MathStream, HookThatReturnsGivesZerosAndKeepsPosition)
{
  const Bytes two = {0x11, 0x22};
  ProbeStream stream(two.data(), 2, 0);
  long l = 99;
  double d = 99;
  char* text = reinterpret_cast<char*>(1);
  stream.ReadLong(l);
  stream.ReadDouble(d);
  stream.ReadString(text);
  EXPECT_EQ(stream.shorts, 3);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(stream.GetCurrentPosition(), 0u);
  short s = 0;
  stream.ReadShort(s);
  EXPECT_EQ(s, 0x2211);
}

TEST(MathStream, PatchAppendResetAndCopy)
{
  KORMathStream stream;
  stream.WriteUChar(static_cast<unsigned char>(9));
  stream.WriteULong(0);
  stream.WriteShort(5);
  stream.WriteULongAt(1, 0xA0B0C0D0UL);
  EXPECT_EQ(BytesOf(stream), Bytes({9, 0xD0, 0xC0, 0xB0, 0xA0, 5, 0}));

  KORMathStream tail;
  tail.WriteUShort(0x0102);
  stream.WriteStream(tail);
  stream.WriteStream(tail);
  EXPECT_EQ(stream.GetLength(), 11u);
  EXPECT_EQ(stream.GetCurrentPosition(), 11u);

  KORMathStream copy(stream);
  stream.WriteUChar(static_cast<unsigned char>(1));
  EXPECT_EQ(copy.GetLength(), 11u);
  copy.Reset();
  copy.Advance(5);
  short s = 0;
  copy.ReadShort(s);
  EXPECT_EQ(s, 5);
  unsigned short us = 0;
  copy.ReadUShort(us);
  EXPECT_EQ(us, 0x0102);
}

TEST(MathStream, LinkCheckFiresOnDataBeforeLinksAndCanBeSuspended)
{
  ProbeStream stream;
  stream.WriteLong(1); // raw mode: never checked
  EXPECT_EQ(stream.written, 0);

  stream.Drive(KORMathStream::StreamingMode, KORMathStream::ExpectingLinksCount);
  stream.WriteDouble(1.0);
  stream.WriteString("x");
  EXPECT_EQ(stream.written, 2);
  EXPECT_EQ(stream.TemporaryCheckLinks(0), 1);
  stream.WriteLong(3);
  EXPECT_EQ(stream.written, 2);
  EXPECT_EQ(stream.TemporaryCheckLinks(1), 0);
  stream.Drive(KORMathStream::StreamingMode, KORMathStream::LinksCompleted);
  stream.WriteLong(3);
  EXPECT_EQ(stream.written, 2);

  stream.Reset();
  stream.Drive(KORMathStream::UnstreamingMode, KORMathStream::ProcessingLinks);
  long l = 0;
  stream.ReadLong(l);
  EXPECT_EQ(stream.read, 1);
  EXPECT_EQ(stream.written, 2);
}

TEST(MathStream, DoubleArraysAreTheBytesOfTheirValuesOneByOne)
{
  const double values[] = {1.0, -2.5, 1e-300, 3.0e8};
  KORMathStream one;
  for (double value : values)
    one.WriteDouble(value);
  KORMathStream all;
  all.WriteDoubles(values, 4);
  all.WriteDoubles(nullptr, 1);
  Bytes expected = BytesOf(one);
  expected.insert(expected.end(), 8, 0);
  EXPECT_EQ(BytesOf(all), expected) << "a null array writes zeros";

  // Read back as written, and swapped as single values are under the conversion flag.
  for (const int conversion : {0, 1})
  {
    KORMathStream in(all.GetBuffer(), all.GetLength(), conversion);
    double single = 0.0;
    in.ReadDouble(single);
    in.Reset();
    double read[5] = {};
    in.ReadDoubles(read, 5);
    EXPECT_EQ(in.GetCurrentPosition(), 40u);
    EXPECT_EQ(std::memcmp(&read[0], &single, sizeof(double)), 0) << conversion;
    if (!conversion)
    {
      EXPECT_EQ(std::memcmp(read, values, sizeof(values)), 0);
    }
  }

  // A short array reads nothing, gives zeros and raises once.
  ProbeStream probe(all.GetBuffer(), 16, 0);
  double read[3] = {7.0, 7.0, 7.0};
  probe.ReadDoubles(read, 3);
  EXPECT_EQ(probe.shorts, 1);
  EXPECT_EQ(probe.GetCurrentPosition(), 0u);
  EXPECT_EQ(read[0] + read[1] + read[2], 0.0);
  KORMathStream plain(all.GetBuffer(), 16, 0);
  EXPECT_THROW(plain.ReadDoubles(read, 3), KORMathInputError);
  EXPECT_EQ(plain.GetCurrentPosition(), 0u);
}

TEST(MathStream, GrowingBufferKeepsEveryByteAndSelfAppendCopiesTheWhole)
{
  KORMathStream stream;
  for (unsigned long i = 0; i < 100000; ++i)
    stream.WriteULong(i);
  stream.WriteStream(stream);
  ASSERT_EQ(stream.GetLength(), 800000u);
  stream.Reset();
  for (unsigned long i = 0; i < 200000; ++i)
  {
    unsigned long value = 0;
    stream.ReadULong(value);
    ASSERT_EQ(value, i % 100000) << i;
  }
  KORMathStream copy;
  copy = stream;
  EXPECT_EQ(BytesOf(copy), BytesOf(stream));
}

// A stream over the caller's bytes reads what a stream over a copy reads, and any change goes to its
// own copy: the caller's bytes never move.
TEST(MathStream, BorrowedBytesReadInPlaceAndCopiedBeforeAnyChange)
{
  KORMathStream written;
  written.WriteDouble(-2.5);
  written.WriteLong(-7);
  written.WriteString("abc");
  written.WriteUShort(0x0102);
  const Bytes source = BytesOf(written);
  const Bytes kept = source;

  for (int conversion : {0, 1})
  {
    KORMathStream copied(source.data(), static_cast<unsigned long>(source.size()), conversion);
    KORMathStream borrowed(source.data(), static_cast<unsigned long>(source.size()), conversion,
                           KORMathStream::BorrowBytes);
    EXPECT_EQ(borrowed.GetBuffer(), source.data());
    double d[2] = {0.0, 0.0};
    long l[2] = {0, 0};
    char* text[2] = {nullptr, nullptr};
    unsigned short us[2] = {0, 0};
    int index = 0;
    for (KORMathStream* stream : {&copied, &borrowed})
    {
      stream->ReadDouble(d[index]);
      stream->ReadLong(l[index]);
      // Swapped, the string's count passes the end: both streams refuse it alike.
      if (conversion)
        EXPECT_THROW(stream->ReadString(text[index]), KORMathInputError);
      else
        stream->ReadString(text[index]);
      stream->ReadUShort(us[index]);
      ++index;
    }
    EXPECT_EQ(std::memcmp(&d[0], &d[1], sizeof(double)), 0);
    EXPECT_EQ(l[0], l[1]);
    if (!conversion)
    {
      EXPECT_STREQ(text[0], text[1]);
    }
    EXPECT_EQ(us[0], us[1]);
    delete[] text[0];
    delete[] text[1];
    EXPECT_EQ(borrowed.GetCurrentPosition(), copied.GetCurrentPosition());
    double past = 0.0;
    const unsigned long position = borrowed.GetCurrentPosition();
    EXPECT_THROW(borrowed.ReadDouble(past), KORMathInputError);
    EXPECT_EQ(borrowed.GetCurrentPosition(), position);
  }

  // Each change, on a fresh borrowing stream, gives the bytes the same change gives on a copy.
  const std::vector<std::function<void(KORMathStream&)>> changes = {
    [](KORMathStream& s) { s.WriteUChar(static_cast<unsigned char>(4)); },
    [](KORMathStream& s) { s.WriteULongAt(8, 0xA0B0C0D0UL); },
    [](KORMathStream& s) { s.WriteStream(s); },
    [](KORMathStream& s) { s.WriteDoubles(nullptr, 40); },
  };
  for (const auto& change : changes)
  {
    KORMathStream copied(source.data(), static_cast<unsigned long>(source.size()), 0);
    KORMathStream borrowed(source.data(), static_cast<unsigned long>(source.size()), 0, KORMathStream::BorrowBytes);
    change(copied);
    change(borrowed);
    EXPECT_EQ(BytesOf(borrowed), BytesOf(copied));
    EXPECT_NE(borrowed.GetBuffer(), source.data());
    EXPECT_EQ(source, kept);
  }

  // A copy of a borrowing stream holds its own bytes.
  Bytes changing = source;
  KORMathStream borrowed(changing.data(), static_cast<unsigned long>(changing.size()), 0, KORMathStream::BorrowBytes);
  KORMathStream copy(borrowed);
  KORMathStream assigned;
  assigned = borrowed;
  changing.assign(changing.size(), 0);
  EXPECT_EQ(BytesOf(copy), kept);
  EXPECT_EQ(BytesOf(assigned), kept);

  KORMathStream none(nullptr, 12, 0, KORMathStream::BorrowBytes);
  EXPECT_EQ(none.GetLength(), 0u);
  none.WriteLong(3);
  EXPECT_EQ(BytesOf(none), Bytes({3, 0, 0, 0}));
}
