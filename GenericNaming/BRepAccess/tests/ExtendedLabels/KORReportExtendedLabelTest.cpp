#include "KORBrpOctetEncoders.h"
#include "KORNamingPrintable.h"
#include "KORReportErrors.h"
#include "KORReportLabelServices.h"
#include "KORReportSelect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Opens the selections' protected label readers to the tests.
struct KORLabelReaders : KORReportSelect
{
  using KORReportSelect::AppendOctetSubLabel;
  using KORReportSelect::AppendSubLabel;
  using KORReportSelect::ConvertToString;
  using KORReportSelect::FirstLabelPosition;
  using KORReportSelect::IntegerLength;
  using KORReportSelect::NextInteger;
  using KORReportSelect::NextLabel;
  using KORReportSelect::ReadInteger;
  using KORReportSelect::ReadOctetInteger;
  using KORReportSelect::ReadOctetSubLabel;
  using KORReportSelect::ReadSubLabel;
  using KORReportSelect::StartExtendedLabel;
  using KORReportSelect::StartExtendedLabelSequence;
  using KORReportSelect::TypePosition;
};

std::string KORLabelText(const KORString& iText)
{
  return iText.CastToCharPtr();
}
} // namespace

TEST(KORReportExtendedLabelTest, IntegerFieldsAreWrittenAndRead)
{
  EXPECT_EQ(KORLabelText(KORLabelReaders::ConvertToString(0)), "0.");
  EXPECT_EQ(KORLabelText(KORLabelReaders::ConvertToString(-5)), "-5.");
  EXPECT_EQ(KORLabelText(KORLabelReaders::ConvertToString(27)), "27.");
  EXPECT_EQ(KORLabelText(KORLabelReaders::StartExtendedLabel('S')), "1.S.");

  const KORString label("12.-7.x9.");
  int pos = 0;
  EXPECT_EQ(KORLabelReaders::ReadInteger(pos, &label), 12);
  EXPECT_EQ(KORLabelReaders::IntegerLength(pos, &label), 3);
  EXPECT_EQ(KORLabelReaders::NextInteger(pos, &label), 1);
  EXPECT_EQ(KORLabelReaders::ReadInteger(pos, &label), -7);
  KORLabelReaders::NextInteger(pos, &label);
  EXPECT_EQ(KORLabelReaders::ReadInteger(pos, &label), 0) << "no leading digits reads 0";
  EXPECT_EQ(KORLabelReaders::NextInteger(pos, &label), 0) << "the last field ends the label";
  EXPECT_THROW(KORLabelReaders::IntegerLength(pos, &label), KORReportInternalError);

  const KORString huge("99999999999999999999.");
  EXPECT_EQ(KORLabelReaders::ReadInteger(0, &huge), 2147483647) << "clamped, not undefined";
  const KORString noDot("12");
  EXPECT_THROW(KORLabelReaders::ReadInteger(0, &noDot), KORReportInternalError);
  EXPECT_THROW(KORLabelReaders::ReadInteger(0, nullptr), KORReportInputError);
  int before = -1;
  EXPECT_THROW(KORLabelReaders::NextInteger(before, &label), KORReportInternalError);
}

TEST(KORReportExtendedLabelTest, SubLabelsAreReadWholeByTheirCount)
{
  KORString label = KORLabelReaders::StartExtendedLabel('S');
  KORLabelReaders::AppendSubLabel(label, "ab.c.");
  label += KORLabelReaders::ConvertToString(3);
  ASSERT_EQ(KORLabelText(label), "1.S.5.ab.c.3.");

  int pos = 0;
  KORLabelReaders::TypePosition(pos, &label);
  EXPECT_EQ(pos, 2);
  KORLabelReaders::FirstLabelPosition(pos, &label);
  EXPECT_EQ(pos, 4);
  std::unique_ptr<KORString> subLabel(KORLabelReaders::ReadSubLabel(pos, &label));
  EXPECT_EQ(KORLabelText(*subLabel), "ab.c.");
  EXPECT_EQ(pos, 4) << "ReadSubLabel does not move";
  EXPECT_EQ(KORLabelReaders::NextLabel(pos, &label), 1);
  EXPECT_EQ(pos, 11) << "just past the dots of the sub-label";
  EXPECT_EQ(KORLabelReaders::ReadInteger(pos, &label), 3);

  const KORString endsAtCount("1.S.0.");
  KORLabelReaders::FirstLabelPosition(pos, &endsAtCount);
  EXPECT_THROW(delete KORLabelReaders::ReadSubLabel(pos, &endsAtCount), KORReportInternalError);
  EXPECT_THROW(KORLabelReaders::NextLabel(pos, &endsAtCount), KORReportInternalError);
  EXPECT_EQ(pos, 4) << "a refused field leaves the position";

  const KORString emptyThenMore("1.S.0.3.");
  KORLabelReaders::FirstLabelPosition(pos, &emptyThenMore);
  std::unique_ptr<KORString> empty(KORLabelReaders::ReadSubLabel(pos, &emptyThenMore));
  EXPECT_EQ(empty->GetLengthInChar(), 0);
  EXPECT_EQ(KORLabelReaders::NextLabel(pos, &emptyThenMore), 1);
  EXPECT_EQ(pos, 6);
}

TEST(KORReportExtendedLabelTest, CountsOutsideTheLabelAreRefused)
{
  // A count below 0 or past what is left of the label is bad input, never a read outside it.
  for (const char* text : {"1.S.-1.abc", "1.S.4.abc", "1.S.2147483647.abc", "1.S.-2147483648.ab"})
  {
    const KORString label(text);
    int pos = 0;
    KORLabelReaders::FirstLabelPosition(pos, &label);
    EXPECT_THROW(delete KORLabelReaders::ReadSubLabel(pos, &label), KORReportInputError) << text;
    EXPECT_THROW(KORLabelReaders::NextLabel(pos, &label), KORReportInputError) << text;
  }
  const KORString exact("1.S.3.abc");
  int pos = 0;
  KORLabelReaders::FirstLabelPosition(pos, &exact);
  std::unique_ptr<KORString> whole(KORLabelReaders::ReadSubLabel(pos, &exact));
  EXPECT_EQ(KORLabelText(*whole), "abc");
  EXPECT_EQ(KORLabelReaders::NextLabel(pos, &exact), 0) << "a sub-label ending the label";
}

TEST(KORReportExtendedLabelTest, TypeLetters)
{
  struct Case
  {
    const char* text;
    char type;
  };
  for (const Case& test : {Case{"1.S.3.abc0.", 'S'}, Case{"12.I.", 'I'}, Case{"1.V", 'V'}, Case{"1.", 0},
                           Case{"1", 0}, Case{"", 0}})
  {
    const KORString label(test.text);
    EXPECT_EQ(KORReportSelect::ExtendedLabelType(&label), test.type) << test.text;
  }
  EXPECT_EQ(KORReportSelect::ExtendedLabelType(static_cast<const KORString*>(nullptr)), 0);

  const _SEQUENCE_octet anyVersion{7, 7, 7, 7, 'B', '.'};
  EXPECT_EQ(KORReportSelect::ExtendedLabelType(&anyVersion), 'B') << "the version octets are not looked at";
  const _SEQUENCE_octet fiveOctets{1, 0, 0, 0, 'S'};
  EXPECT_EQ(KORReportSelect::ExtendedLabelType(&fiveOctets), 0);
  EXPECT_EQ(KORReportSelect::ExtendedLabelType(static_cast<const _SEQUENCE_octet*>(nullptr)), 0);
  std::unique_ptr<_SEQUENCE_octet> header(KORLabelReaders::StartExtendedLabelSequence('V'));
  EXPECT_EQ(*header, (_SEQUENCE_octet{1, 0, 0, 0, 'V', '.'}));
}

TEST(KORReportExtendedLabelTest, OctetFieldsStayInTheirSlice)
{
  _SEQUENCE_octet label{9, 9, 9, 9, 9, 9};
  KORLabelReaders::AppendOctetSubLabel(label, _SEQUENCE_octet{0xA, 0xB});
  label.Append(KORBrpWrite(-3L));
  unsigned long pos = 6;
  EXPECT_EQ(KORLabelReaders::ReadOctetSubLabel(label, pos, label.length()), (_SEQUENCE_octet{0xA, 0xB}));
  EXPECT_EQ(pos, 12u);
  EXPECT_EQ(KORLabelReaders::ReadOctetInteger(label, pos, label.length()), -3);
  EXPECT_EQ(pos, label.length());
  EXPECT_THROW(KORLabelReaders::ReadOctetInteger(label, pos, label.length()), KORReportInputError);

  // The sub-label fits the sequence but not the slice the caller gave.
  pos = 6;
  EXPECT_THROW(KORLabelReaders::ReadOctetSubLabel(label, pos, 11), KORReportInputError);
  pos = 6;
  EXPECT_THROW(KORLabelReaders::ReadOctetInteger(label, pos, label.length() + 4), KORReportInputError);

  for (long count : {-1L, 3L, 2147483647L})
  {
    _SEQUENCE_octet bad = KORBrpWrite(count);
    bad.Append(_SEQUENCE_octet{1, 2});
    pos = 0;
    EXPECT_THROW(KORLabelReaders::ReadOctetSubLabel(bad, pos, bad.length()), KORReportInputError) << count;
  }
}

TEST(KORReportExtendedLabelTest, StrategyNames)
{
  const char* const names[] = {"None", "AtLeastOneNoSharedIncluded", "AllPartiallySharedIncluded",
                               "AllOrientedIncluded", "AllExactly"};
  for (int value = 0; value <= 4; ++value)
  {
    const auto flag = static_cast<KORReportPartition::FlagType>(value);
    ASSERT_NE(GetNameFromStrategy(flag), nullptr);
    EXPECT_STREQ(GetNameFromStrategy(flag), names[value]);
    const KORNamingPrintable printable(names[value]);
    EXPECT_EQ(GetStrategyFromName(&printable), flag);
  }
  EXPECT_EQ(GetNameFromStrategy(static_cast<KORReportPartition::FlagType>(5)), nullptr);
  EXPECT_EQ(GetNameFromStrategy(static_cast<KORReportPartition::FlagType>(-1)), nullptr);
  const KORNamingPrintable unknown("AllExactly ");
  EXPECT_EQ(GetStrategyFromName(&unknown), KORReportPartition::None);
  EXPECT_EQ(GetStrategyFromName(nullptr), KORReportPartition::None);
  EXPECT_EQ(BuildVertexLabel({"1.S.0.0."}), nullptr);
  // Limits without a strategy are refused before any label is read.
  EXPECT_THROW(delete BuildRsurLabel("1.S.", {"1.S."}, KORReportPartition::None), KORReportInputError);
  EXPECT_THROW(delete BuildIRedgeLabel("1.S.", "1.S.", {}, {"1.S."}, KORReportPartition::None), KORReportInputError);
  EXPECT_THROW(delete BuildIRedgeLabel("1.S.", "1.S.", {"1.S."}, {}, KORReportPartition::None), KORReportInputError);
}
