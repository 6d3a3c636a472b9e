#include "KORBrpOctetEncoders.h"
#include "KORReportErrors.h"
#include "KORReportHolders.h"
#include "KORReportIRedge.h"
#include "KORReportLabelServices.h"
#include "KORReportSelect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
std::string KORIRedgeFaceLabel(long iSpecId)
{
  std::unique_ptr<KORString> label(BuildFsurLabel(iSpecId, KORString(""), KORListValKORString()));
  return label->CastToCharPtr();
}

// A plain label text: the support label inside a face label ("1.S.<n>.<label>0.").
std::string KORIRedgePlainLabel(long iSpecId)
{
  const std::string face = KORIRedgeFaceLabel(iSpecId);
  const size_t dot = face.find('.', 4);
  const size_t length = std::stoul(face.substr(4, dot - 4));
  return face.substr(dot + 1, length);
}

struct KORIRedgeParts
{
  long left;
  long right;
  KORReportPartition::FlagType flag;
  std::vector<long> limits1;
  std::vector<long> limits2;
};

std::unique_ptr<KORReportIRedge> KORIRedgeMake(const KORIRedgeParts& iParts)
{
  KORString left(KORIRedgeFaceLabel(iParts.left));
  KORString right(KORIRedgeFaceLabel(iParts.right));
  std::vector<KORString> texts1;
  std::vector<KORString> texts2;
  for (long id : iParts.limits1)
    texts1.emplace_back(KORIRedgePlainLabel(id));
  for (long id : iParts.limits2)
    texts2.emplace_back(KORIRedgePlainLabel(id));
  KORListPtrKORString list1;
  KORListPtrKORString list2;
  for (KORString& text : texts1)
    list1.Append(&text);
  for (KORString& text : texts2)
    list2.Append(&text);
  return std::make_unique<KORReportIRedge>(&left, &right, texts1.empty() ? nullptr : &list1,
                                           texts2.empty() ? nullptr : &list2, iParts.flag);
}

std::string KORIRedgeText(const KORReportSelect& iSelect)
{
  std::unique_ptr<KORString> text(iSelect.GetExtendedLabel());
  return text->CastToCharPtr();
}

std::vector<unsigned char> KORIRedgeBytes(const KORReportSelect& iSelect)
{
  std::unique_ptr<_SEQUENCE_octet> octets(iSelect.GetExtendedLabelSequence());
  return std::vector<unsigned char>(octets->get_buffer(), octets->get_buffer() + octets->length());
}

int KORIRedgeCount(KORListPtrKORString* iList)
{
  KORReportStringsHolder held(iList);
  return held ? held->Size() : 0;
}
} // namespace

TEST(KORReportIRedgeTest, EveryFormReadsBackEqualAndWritesTheSameBytes)
{
  using Flag = KORReportPartition::FlagType;
  const KORIRedgeParts cases[] = {{12, 13, KORReportPartition::None, {}, {}},
                                  {12, 13, Flag(3), {20}, {21, 22}},
                                  {12, 13, Flag(1), {}, {21}},
                                  {12, 13, Flag(2), {20}, {}}};
  for (const KORIRedgeParts& parts : cases)
  {
    const auto made = KORIRedgeMake(parts);
    const std::string text = KORIRedgeText(*made);
    const std::vector<unsigned char> bytes = KORIRedgeBytes(*made);
    KORString label(text);
    std::unique_ptr<KORReportSelect> fromText(KORReportSelect::GetSelect(&label));
    ASSERT_STREQ(fromText->IsA(), "KORReportIRedge") << text;
    EXPECT_EQ(KORIRedgeText(*fromText), text);
    EXPECT_EQ(KORIRedgeBytes(*fromText), bytes);
    EXPECT_EQ(made->IsEqual(fromText.get()), 1) << text;
    // The blocks stay apart: an empty first block before a second one is not filled from it.
    EXPECT_EQ(KORIRedgeCount(fromText->GetLimit1Labels()), static_cast<int>(parts.limits1.size())) << text;
    EXPECT_EQ(KORIRedgeCount(fromText->GetLimit2Labels()), static_cast<int>(parts.limits2.size())) << text;
    EXPECT_EQ(fromText->GetFlag(), parts.flag);

    _SEQUENCE_octet octets(static_cast<unsigned long>(bytes.size()), bytes.data());
    std::unique_ptr<KORReportSelect> fromOctets(KORReportSelect::GetSelect(&octets));
    ASSERT_STREQ(fromOctets->IsA(), "KORReportIRedge");
    EXPECT_EQ(KORIRedgeBytes(*fromOctets), bytes);
    EXPECT_EQ(KORIRedgeText(*fromOctets), text);
    EXPECT_EQ(fromOctets->IsEqual(made.get()), 1);
  }
  // Strategy None writes "0." after the supports and nothing more; its octets end with 0 and two zero counts.
  const auto none = KORIRedgeMake(cases[0]);
  const std::string text = KORIRedgeText(*none);
  const std::string left = KORIRedgeFaceLabel(12);
  const std::string right = KORIRedgeFaceLabel(13);
  EXPECT_EQ(text, "1.I." + std::to_string(left.size()) + "." + left + std::to_string(right.size()) + "." + right +
                      "0.");
  const std::vector<unsigned char> bytes = KORIRedgeBytes(*none);
  const std::vector<unsigned char> zeros(12, 0);
  ASSERT_GE(bytes.size(), 12u);
  EXPECT_EQ(std::vector<unsigned char>(bytes.end() - 12, bytes.end()), zeros);
  // An empty first block before a second one writes its 0 count.
  EXPECT_NE(KORIRedgeText(*KORIRedgeMake(cases[2])).find(right + "1.0.1."), std::string::npos);
}

namespace
{
// The forms written by hand from the format, for labels that identify one feature id (below 256)
// with no name and no identifiers.
std::vector<unsigned char> KORIRedgeHandInt(long iValue)
{
  const auto value = static_cast<unsigned long>(iValue);
  return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
          static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
}

// "EbrP", version 1, the record of 17 octets: 'E', a spec id of 4 octets, a name of none.
std::vector<unsigned char> KORIRedgeHandLabelOctets(unsigned char iId)
{
  return {0x45, 0x62, 0x72, 0x50, 1, 0, 0, 0, 0x11, 0, 0, 0, 0x45, 4, 0, 0, 0, iId, 0, 0, 0, 0, 0, 0, 0};
}

// The same 25 octets as 50 letters: 'A' plus the high then the low four bits of each octet.
std::string KORIRedgeHandLabelText(unsigned char iId)
{
  const char id[] = {static_cast<char>('A' + (iId >> 4)), static_cast<char>('A' + (iId & 15)), 0};
  return std::string("EFGCHCFAABAAAAAABBAAAAAAEFAEAAAAAA") + id + "AAAAAAAAAAAAAA";
}

// A face selection of that label without limits: "1.S.", the label as a sub-label, strategy "0.".
std::string KORIRedgeHandFaceText(unsigned char iId) { return "1.S.50." + KORIRedgeHandLabelText(iId) + "0."; }

std::vector<unsigned char> KORIRedgeHandFaceOctets(unsigned char iId)
{
  std::vector<unsigned char> octets{1, 0, 0, 0, 'S', '.', 25, 0, 0, 0};
  const std::vector<unsigned char> label = KORIRedgeHandLabelOctets(iId);
  octets.insert(octets.end(), label.begin(), label.end());
  octets.insert(octets.end(), {0, 0, 0, 0});
  return octets;
}
} // namespace

// Both forms with limits, against what the format says byte for byte: the supports as sub-labels,
// the strategy, then each block's count and labels (a text form omits the count of an empty block
// after the last one it writes; an empty first block before a full second one writes "0."). The
// texts written by hand read back to selections that write them again.
TEST(KORReportIRedgeTest, FormsWithLimitsAreTheFormatByteForByte)
{
  using Flag = KORReportPartition::FlagType;
  const std::string face12 = KORIRedgeHandFaceText(12);
  const std::string face13 = KORIRedgeHandFaceText(13);
  ASSERT_EQ(face12.size(), 59u);
  const std::string supports = "1.I.59." + face12 + "59." + face13;
  auto label = [](unsigned char iId) { return "50." + KORIRedgeHandLabelText(iId); };
  struct Case
  {
    Flag flag;
    std::vector<unsigned char> limits1;
    std::vector<unsigned char> limits2;
    std::string text;
  };
  const Case cases[] = {
    {Flag(3), {20}, {21, 22}, supports + "3." + "1." + label(20) + "2." + label(21) + label(22)},
    {Flag(4), {20, 21}, {22}, supports + "4." + "2." + label(20) + label(21) + "1." + label(22)},
    {Flag(2), {20}, {}, supports + "2." + "1." + label(20)},
    {Flag(1), {}, {21}, supports + "1." + "0." + "1." + label(21)},
    {KORReportPartition::None, {}, {}, supports + "0."},
  };
  for (const Case& entry : cases)
  {
    SCOPED_TRACE(entry.text);
    std::vector<unsigned char> octets{1, 0, 0, 0, 'I', '.'};
    for (unsigned char id : {12, 13})
    {
      const std::vector<unsigned char> face = KORIRedgeHandFaceOctets(id);
      const std::vector<unsigned char> length = KORIRedgeHandInt(static_cast<long>(face.size()));
      octets.insert(octets.end(), length.begin(), length.end());
      octets.insert(octets.end(), face.begin(), face.end());
    }
    const std::vector<unsigned char> flag = KORIRedgeHandInt(entry.flag);
    octets.insert(octets.end(), flag.begin(), flag.end());
    for (const auto* block : {&entry.limits1, &entry.limits2})
    {
      const std::vector<unsigned char> count = KORIRedgeHandInt(static_cast<long>(block->size()));
      octets.insert(octets.end(), count.begin(), count.end());
      for (unsigned char id : *block)
      {
        const std::vector<unsigned char> limit = KORIRedgeHandLabelOctets(id);
        octets.insert(octets.end(), {25, 0, 0, 0});
        octets.insert(octets.end(), limit.begin(), limit.end());
      }
    }

    // Written from its parts.
    KORString left(face12);
    KORString right(face13);
    std::vector<KORString> texts1;
    std::vector<KORString> texts2;
    for (unsigned char id : entry.limits1)
      texts1.emplace_back(KORIRedgeHandLabelText(id));
    for (unsigned char id : entry.limits2)
      texts2.emplace_back(KORIRedgeHandLabelText(id));
    KORListPtrKORString list1;
    KORListPtrKORString list2;
    for (KORString& text : texts1)
      list1.Append(&text);
    for (KORString& text : texts2)
      list2.Append(&text);
    const KORReportIRedge made(&left, &right, texts1.empty() ? nullptr : &list1, texts2.empty() ? nullptr : &list2,
                               entry.flag);
    EXPECT_EQ(KORIRedgeText(made), entry.text);
    EXPECT_EQ(KORIRedgeBytes(made), octets);

    // Read from the hand-written forms.
    KORString text(entry.text);
    const _SEQUENCE_octet sequence(static_cast<unsigned long>(octets.size()), octets.data());
    const std::unique_ptr<KORReportIRedge> reads[] = {std::make_unique<KORReportIRedge>(&text),
                                                      std::make_unique<KORReportIRedge>(&sequence)};
    for (const auto& read : reads)
    {
      EXPECT_EQ(KORIRedgeText(*read), entry.text);
      EXPECT_EQ(KORIRedgeBytes(*read), octets);
      EXPECT_EQ(read->GetFlag(), entry.flag);
      EXPECT_EQ(KORIRedgeCount(read->GetLimit1Labels()), static_cast<int>(entry.limits1.size()));
      EXPECT_EQ(KORIRedgeCount(read->GetLimit2Labels()), static_cast<int>(entry.limits2.size()));
      EXPECT_EQ(read->IsEqual(&made), 1);
    }
  }
}

TEST(KORReportIRedgeTest, SwappedSupportsNeedSwappedBlocksOnlyWhenTheSecondBlockHoldsLabels)
{
  using Flag = KORReportPartition::FlagType;
  struct Case
  {
    KORIRedgeParts mine;
    KORIRedgeParts other;
    int equal;
  };
  const Case cases[] = {
      {{12, 13, KORReportPartition::None, {}, {}}, {13, 12, KORReportPartition::None, {}, {}}, 1},
      {{12, 13, Flag(3), {20}, {21}}, {13, 12, Flag(3), {20}, {21}}, 0},
      {{12, 13, Flag(3), {20}, {21}}, {13, 12, Flag(3), {21}, {20}}, 1},
      {{12, 13, Flag(2), {20}, {}}, {13, 12, Flag(2), {20}, {}}, 1},
      {{12, 13, Flag(3), {20}, {21}}, {12, 13, Flag(4), {20}, {21}}, 0},
      {{12, 13, KORReportPartition::None, {}, {}}, {12, 14, KORReportPartition::None, {}, {}}, 0},
  };
  for (const Case& entry : cases)
  {
    const auto mine = KORIRedgeMake(entry.mine);
    const auto other = KORIRedgeMake(entry.other);
    EXPECT_EQ(mine->IsEqual(other.get()), entry.equal) << KORIRedgeText(*other);
  }
  const auto some = KORIRedgeMake(cases[0].mine);
  EXPECT_EQ(some->IsEqual(nullptr), 0);
  EXPECT_EQ(some->GetOrientations(nullptr), nullptr) << "never resolved, no scope";
  EXPECT_EQ(some->GetLimitsLabels(), nullptr);
  EXPECT_EQ(KORIRedgeCount(some->GetSupportLabel()), 2);
  const KORReportIRedge empty;
  EXPECT_EQ(empty.GetSupportLabel(), nullptr);
  EXPECT_THROW(std::unique_ptr<KORString>(empty.GetExtendedLabel()), KORReportInputError);
}

TEST(KORReportIRedgeTest, BrokenLabelsAreRefused)
{
  using Flag = KORReportPartition::FlagType;
  const std::string none = KORIRedgeText(*KORIRedgeMake({12, 13, KORReportPartition::None, {}, {}}));
  const std::string limited = KORIRedgeText(*KORIRedgeMake({12, 13, Flag(3), {20}, {}}));
  const std::string head = none.substr(0, none.size() - 2);
  struct Case
  {
    std::string text;
    bool internal;
  };
  const Case cases[] = {
      {none + "1.", true},                         // text after a None strategy
      {head + "3.", true},                         // a strategy without limits after it
      {head + "7.", false},                        // a strategy outside 0 to 4
      {limited.substr(0, limited.size() - 5), false}, // the last label cut short
      {head + "3.2.5.abcde", true},                // two labels announced, one given
      {head + "3.-1.", false},                     // a count below 0
      {"1.I.9999." + KORIRedgeFaceLabel(12), false},
  };
  for (const Case& entry : cases)
  {
    const KORString label(entry.text);
    if (entry.internal)
      EXPECT_THROW(KORReportIRedge{&label}, KORReportInternalError) << entry.text;
    else
      EXPECT_THROW(KORReportIRedge{&label}, KORReportInputError) << entry.text;
  }

  // Octets: the left length past the end, or past its slice into the right support.
  std::vector<unsigned char> bytes = KORIRedgeBytes(*KORIRedgeMake({12, 13, KORReportPartition::None, {}, {}}));
  auto read = [](const std::vector<unsigned char>& iBytes) {
    const _SEQUENCE_octet octets(static_cast<unsigned long>(iBytes.size()), iBytes.data());
    KORReportIRedge selection(&octets);
  };
  EXPECT_NO_THROW(read(bytes));
  long left = 0;
  KORBrpRead(_SEQUENCE_octet(4, bytes.data() + 6), left);
  for (long wrong : {100000L, -1L, left + 4})
  {
    std::vector<unsigned char> broken = bytes;
    const _SEQUENCE_octet value = KORBrpWrite(wrong);
    std::copy(value.get_buffer(), value.get_buffer() + 4, broken.begin() + 6);
    EXPECT_ANY_THROW(read(broken)) << wrong;
  }
  EXPECT_THROW(read(std::vector<unsigned char>(bytes.begin(), bytes.end() - 9)), KORReportInputError);
  // With strategy None the reading stops after it: the block counts are not needed.
  EXPECT_NO_THROW(read(std::vector<unsigned char>(bytes.begin(), bytes.end() - 8)));
}
