#include "KORBrpLocation.h"
#include "KORBrpOctetEncoders.h"
#include "KORReportBRedge.h"
#include "KORReportErrors.h"
#include "KORReportHolders.h"
#include "KORReportLabelServices.h"
#include "KORReportSelect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A plain label text: the support label inside a face label ("1.S.<n>.<label>0.").
std::string KORBRedgePlainLabel(long iSpecId)
{
  std::unique_ptr<KORString> face(BuildFsurLabel(iSpecId, KORString(""), KORListValKORString()));
  const std::string text = face->CastToCharPtr();
  const size_t dot = text.find('.', 4);
  return text.substr(dot + 1, std::stoul(text.substr(4, dot - 4)));
}

std::unique_ptr<KORReportBRedge> KORBRedgeMake(long iSupport, KORReportPartition::FlagType iFlag,
                                               const std::vector<long>& iLimits1, const std::vector<long>& iLimits2)
{
  KORString support(KORBRedgePlainLabel(iSupport));
  std::vector<KORString> texts1;
  std::vector<KORString> texts2;
  for (long id : iLimits1)
    texts1.emplace_back(KORBRedgePlainLabel(id));
  for (long id : iLimits2)
    texts2.emplace_back(KORBRedgePlainLabel(id));
  KORListPtrKORString list1;
  KORListPtrKORString list2;
  for (KORString& text : texts1)
    list1.Append(&text);
  for (KORString& text : texts2)
    list2.Append(&text);
  return std::make_unique<KORReportBRedge>(&support, texts1.empty() ? nullptr : &list1,
                                           texts2.empty() ? nullptr : &list2, iFlag);
}

std::string KORBRedgeText(const KORReportSelect& iSelect)
{
  std::unique_ptr<KORString> text(iSelect.GetExtendedLabel());
  return text->CastToCharPtr();
}

std::vector<unsigned char> KORBRedgeBytes(const KORReportSelect& iSelect)
{
  std::unique_ptr<_SEQUENCE_octet> octets(iSelect.GetExtendedLabelSequence());
  return std::vector<unsigned char>(octets->get_buffer(), octets->get_buffer() + octets->length());
}

void KORBRedgeAppend(std::vector<unsigned char>& ioBytes, const _SEQUENCE_octet& iOctets)
{
  ioBytes.insert(ioBytes.end(), iOctets.get_buffer(), iOctets.get_buffer() + iOctets.length());
}
} // namespace

TEST(KORReportBRedgeTest, OctetFormWithFlagZeroIsByteForByteAndReadingStopsAfterTheFlag)
{
  const auto none = KORBRedgeMake(12, KORReportPartition::None, {}, {});
  KORReportLabelHolder support(KORBrpLocation::BuildFrom(KORString(KORBRedgePlainLabel(12))));
  const _SEQUENCE_octet label = support->GetSequence();
  std::vector<unsigned char> expected;
  KORBRedgeAppend(expected, KORBrpWrite(1L));
  expected.push_back('B');
  expected.push_back('.');
  KORBRedgeAppend(expected, KORBrpWrite(static_cast<long>(label.length())));
  KORBRedgeAppend(expected, label);
  expected.insert(expected.end(), 12, 0);
  const std::vector<unsigned char> bytes = KORBRedgeBytes(*none);
  EXPECT_EQ(bytes, expected);

  // Without the two counts (or with garbage in their place) the flag 0 ends the reading.
  std::vector<unsigned char> shortened(bytes.begin(), bytes.end() - 8);
  std::vector<unsigned char> garbage = shortened;
  garbage.insert(garbage.end(), {0xff, 0xff, 0xff, 0xff, 0xff});
  for (const auto& variant : {shortened, garbage})
  {
    _SEQUENCE_octet octets(static_cast<unsigned long>(variant.size()), variant.data());
    std::unique_ptr<KORReportSelect> read(KORReportSelect::GetSelect(&octets));
    ASSERT_STREQ(read->IsA(), "KORReportBRedge");
    EXPECT_EQ(KORBRedgeBytes(*read), bytes);
    EXPECT_EQ(read->IsEqual(none.get()), 1);
  }
  // The support label's length past the end, below 0, or cutting the flag off.
  for (long wrong : {100000L, -1L, static_cast<long>(label.length()) + 12})
  {
    std::vector<unsigned char> broken = bytes;
    const _SEQUENCE_octet value = KORBrpWrite(wrong);
    std::copy(value.get_buffer(), value.get_buffer() + 4, broken.begin() + 6);
    _SEQUENCE_octet octets(static_cast<unsigned long>(broken.size()), broken.data());
    EXPECT_ANY_THROW(KORReportBRedge{&octets}) << wrong;
  }
}

TEST(KORReportBRedgeTest, EveryFormReadsBackEqualAndWritesTheSameBytes)
{
  using Flag = KORReportPartition::FlagType;
  struct Case
  {
    Flag flag;
    std::vector<long> limits1;
    std::vector<long> limits2;
  };
  const Case cases[] = {{KORReportPartition::None, {}, {}},
                        {Flag(2), {20}, {}},
                        {Flag(1), {}, {21}},
                        {Flag(4), {20, 22}, {21}}};
  for (const Case& entry : cases)
  {
    const auto made = KORBRedgeMake(12, entry.flag, entry.limits1, entry.limits2);
    const std::string text = KORBRedgeText(*made);
    const std::vector<unsigned char> bytes = KORBRedgeBytes(*made);
    KORString label(text);
    std::unique_ptr<KORReportSelect> fromText(KORReportSelect::GetSelect(&label));
    ASSERT_STREQ(fromText->IsA(), "KORReportBRedge") << text;
    EXPECT_EQ(KORBRedgeText(*fromText), text);
    EXPECT_EQ(KORBRedgeBytes(*fromText), bytes);
    EXPECT_EQ(made->IsEqual(fromText.get()), 1) << text;
    KORReportStringsHolder second(fromText->GetLimit2Labels());
    EXPECT_EQ(second ? second->Size() : 0, static_cast<int>(entry.limits2.size())) << text;

    _SEQUENCE_octet octets(static_cast<unsigned long>(bytes.size()), bytes.data());
    std::unique_ptr<KORReportSelect> fromOctets(KORReportSelect::GetSelect(&octets));
    EXPECT_EQ(KORBRedgeBytes(*fromOctets), bytes);
    EXPECT_EQ(KORBRedgeText(*fromOctets), text);
    EXPECT_EQ(fromOctets->IsEqual(made.get()), 1);
  }
  // Equality: straight, or with both blocks crossed; not another support, flag or kind.
  const auto mine = KORBRedgeMake(12, Flag(3), {20}, {21});
  EXPECT_EQ(mine->IsEqual(KORBRedgeMake(12, Flag(3), {21}, {20}).get()), 1);
  EXPECT_EQ(mine->IsEqual(KORBRedgeMake(12, Flag(3), {20}, {20}).get()), 0);
  EXPECT_EQ(mine->IsEqual(KORBRedgeMake(12, Flag(4), {20}, {21}).get()), 0);
  EXPECT_EQ(mine->IsEqual(KORBRedgeMake(13, Flag(3), {20}, {21}).get()), 0);
  EXPECT_EQ(mine->IsEqual(nullptr), 0);
  const KORReportBRedge empty;
  EXPECT_THROW(mine->IsEqual(&empty), KORReportInternalError);
  EXPECT_EQ(empty.GetSupportLabel(), nullptr);
  EXPECT_THROW(std::unique_ptr<KORString>(empty.GetExtendedLabel()), KORReportInputError);
  EXPECT_EQ(KORBRedgeMake(12, KORReportPartition::None, {}, {})->GetLimitsLabels(), nullptr);
  EXPECT_EQ(mine->GetOrientations(nullptr), nullptr);
}

TEST(KORReportBRedgeTest, BrokenTextsAreRefused)
{
  const std::string support = KORBRedgePlainLabel(12);
  const std::string head = "1.B." + std::to_string(support.size()) + "." + support;
  const std::string limit = KORBRedgePlainLabel(20);
  const std::string one = std::to_string(limit.size()) + "." + limit;
  struct Case
  {
    std::string text;
    bool internal;
  };
  const Case cases[] = {
      {head + "0.1.", true},              // text after flag 0
      {head + "2.", true},                // a flag without limits
      {head, true},                       // no flag
      {head + "2.3." + one + one, true},  // three limits announced, two given
      {head + "9.", false},               // a flag outside 0 to 4
      {"1.B.5.abcde0.", false},           // a support that is no label
      {head + "2.1.5.abcde", false},      // a limit that is no label
  };
  for (const Case& entry : cases)
  {
    const KORString label(entry.text);
    if (entry.internal)
      EXPECT_THROW(KORReportBRedge{&label}, KORReportInternalError) << entry.text;
    else
      EXPECT_THROW(KORReportBRedge{&label}, KORReportInputError) << entry.text;
  }
}
