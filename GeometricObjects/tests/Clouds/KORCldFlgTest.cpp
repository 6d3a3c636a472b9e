#include "KORCldFlgCell.h"
#include "KORCldFlgPoint.h"
#include "KORCldFlgTriangle.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORTOVStream.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace
{
using FlagBytes = std::array<unsigned char, 4>;

FlagBytes BytesOf(const KORCldFlgWord& iFlag)
{
  FlagBytes bytes{};
  iFlag.FlagToUChars(bytes.data());
  return bytes;
}

unsigned int WordOf(const KORCldFlgWord& iFlag)
{
  unsigned int word = 0;
  iFlag.FlagToUInt(word);
  return word;
}
} // namespace

TEST(KORCldFlgCell, FieldsInTheExchangeLayout)
{
  KORCldFlgCell cell;
  EXPECT_EQ(WordOf(cell), 0u);
  cell.Init();
  EXPECT_EQ(WordOf(cell), 0x111u);
  EXPECT_EQ(BytesOf(cell), (FlagBytes{0x00, 0x00, 0x01, 0x11}));
  EXPECT_EQ(cell.GetValidity(), KORCldFlagSome);
  EXPECT_EQ(cell.GetProtection(), KORCldFlagNone);

  // A stored 2 stays 2 and reads as 1.
  cell.SetValidity(static_cast<KORCldTernaryFlag>(2));
  EXPECT_EQ(WordOf(cell) & 3u, 2u);
  EXPECT_EQ(cell.GetValidity(), KORCldFlagSome);

  cell.UIntToFlag(0);
  cell.SetProtection(KORCldFlagAll);
  cell.SetFilter(KORCldFlagSome);
  cell.SetSelection(KORCldFlagAll);
  cell.SetTreated(6);     // low two bits: 2
  cell.SetReservedDS(1);
  cell.SetUserFlags(0x1234ABCD); // low 16 bits
  EXPECT_EQ(WordOf(cell), 0xABCD0000u | (1u << 14) | (2u << 12) | (3u << 10) | (1u << 6) | (3u << 2));
  EXPECT_EQ(BytesOf(cell), (FlagBytes{0xAB, 0xCD, 0x6C, 0x4C}));
  EXPECT_EQ(cell.GetTreated(), 2u);
  EXPECT_EQ(cell.GetReservedDS(), 1u);
  EXPECT_EQ(cell.GetUserFlags(), 0xABCDu);
  EXPECT_EQ(cell.GetSelection(), KORCldFlagAll);
  EXPECT_EQ(cell.GetActivity(), KORCldFlagNone);
  EXPECT_EQ(cell.GetVisibility(), KORCldFlagNone);

  cell.SetProtection(KORCldFlagNone);
  EXPECT_EQ(cell.GetProtection(), KORCldFlagNone);
  EXPECT_EQ(cell.GetFilter(), KORCldFlagSome);
}

TEST(KORCldFlgPoint, BitsAndBytes)
{
  KORCldFlgPoint point;
  point.SetUserFlags(0xABCD);
  EXPECT_EQ(BytesOf(point), (FlagBytes{0xAB, 0xCD, 0x00, 0x00}));
  point.SetReservedDS(0x1FF);
  EXPECT_EQ(BytesOf(point), (FlagBytes{0xAB, 0xCD, 0xFF, 0x00}));
  EXPECT_EQ(point.GetReservedDS(), 0xFFu);

  point.Init();
  EXPECT_EQ(WordOf(point), 0x15u);
  EXPECT_EQ(point.IsValid() + point.IsActive() + point.IsVisible(), 3);
  EXPECT_EQ(point.IsProtected() + point.IsFiltered() + point.IsSelected() + point.IsMeshed() + point.IsTreated(), 0);

  point.SetProtected();
  point.SetFiltered();
  point.SetSelected();
  point.SetMeshed();
  point.SetTreated();
  EXPECT_EQ(WordOf(point), 0xFFu);
  point.SetInvalid();
  point.UnsetProtected();
  point.SetInactive();
  point.SetUnfiltered();
  point.SetInvisible();
  point.SetUnselected();
  point.SetUnmeshed();
  point.SetUntreated();
  EXPECT_EQ(WordOf(point), 0u);
  point.InvValid();
  point.InvProtected();
  point.InvActive();
  point.InvFiltered();
  point.InvVisible();
  point.InvSelected();
  point.InvMeshed();
  point.InvTreated();
  EXPECT_EQ(WordOf(point), 0xFFu);
  point.InvMeshed();
  EXPECT_EQ(point.IsMeshed(), 0);
  EXPECT_EQ(point.IsTreated(), 1);
}

TEST(KORCldFlgTriangle, TreatedMarks)
{
  KORCldFlgTriangle triangle;
  triangle.InvTreated2();
  EXPECT_EQ(WordOf(triangle), 0x80u);
  EXPECT_EQ(triangle.IsTreated1(), 0);
  EXPECT_EQ(triangle.IsTreated2(), 1);
  triangle.SetTreated1();
  EXPECT_EQ(BytesOf(triangle), (FlagBytes{0x00, 0x00, 0x00, 0xC0}));
  triangle.SetUntreated2();
  triangle.InvTreated1();
  triangle.Init();
  EXPECT_EQ(WordOf(triangle), 0x15u);
}

TEST(KORCldFlgWord, FourBytesRoundTripEveryBit)
{
  // One bit at a time, then patterns that would show a swapped or sign-extended byte.
  for (int bit = 0; bit < 32; ++bit)
  {
    KORCldFlgPoint written;
    written.UIntToFlag(1u << bit);
    const FlagBytes bytes = BytesOf(written);
    EXPECT_EQ(bytes[3 - bit / 8], 1u << (bit % 8)) << bit;
    KORCldFlgPoint read;
    read.UCharsToFlag(bytes.data());
    EXPECT_EQ(WordOf(read), 1u << bit);
  }
  for (const uint32_t word : {0xFFFFFFFFu, 0x80808080u, 0x12345678u, 0xFEDCBA98u})
  {
    KORCldFlgCell written;
    written.UIntToFlag(word);
    KORCldFlgCell read;
    read.UCharsToFlag(BytesOf(written).data());
    EXPECT_EQ(WordOf(read), word);
  }
  const FlagBytes bytes{0x12, 0x34, 0x56, 0x78};
  KORCldFlgTriangle triangle;
  triangle.UCharsToFlag(bytes.data());
  EXPECT_EQ(WordOf(triangle), 0x12345678u);
}

TEST(KORCldFlgWord, StreamFormIsTheFourBytes)
{
  KORCldFlgCell cell;
  cell.Init();
  KORCldFlgPoint point;
  point.SetUserFlags(0xABCD);
  KORTOVStream written;
  cell.Stream(written);
  point.Stream(written);
  ASSERT_EQ(written.GetLength(), 8u);
  const auto* buffer = static_cast<const unsigned char*>(written.GetBuffer());
  EXPECT_EQ((FlagBytes{buffer[0], buffer[1], buffer[2], buffer[3]}), (FlagBytes{0x00, 0x00, 0x01, 0x11}));
  EXPECT_EQ((FlagBytes{buffer[4], buffer[5], buffer[6], buffer[7]}), (FlagBytes{0xAB, 0xCD, 0x00, 0x00}));

  // The bytes carry their own order: a stream flagged for conversion reads the same words.
  KORTOVStream read(written.GetBuffer(), written.GetLength(), 1);
  KORCldFlgCell readCell;
  KORCldFlgPoint readPoint;
  readCell.UnStream(read);
  readPoint.UnStream(read);
  EXPECT_EQ(WordOf(readCell), 0x111u);
  EXPECT_EQ(WordOf(readPoint), 0xABCD0000u);

  // Three bytes are not a flag.
  KORTOVStream shortStream(written.GetBuffer(), 3, 0);
  try
  {
    readPoint.UnStream(shortStream);
    ADD_FAILURE() << "not raised";
  }
  catch (KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20012u);
  }
}
