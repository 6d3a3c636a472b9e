#include "KORFaceSceneTestSupport.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORINamingContext.h"
#include "KORNamingReference.h"
#include "KORReportErrors.h"
#include "KORReportFsur.h"
#include "KORReportLabelServices.h"
#include "KORReportRsur.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The plain support label inside the extended label of the face of feature iSpecId.
std::string KORRsurPlainLabel(long iSpecId)
{
  std::unique_ptr<KORString> label(BuildFsurLabel(iSpecId, KORString(""), KORListValKORString()));
  const std::string text = label->GetText();
  const size_t start = text.find('.', 4) + 1;
  return text.substr(start, text.size() - start - 2);
}

std::string KORRsurField(const std::string& iLabel)
{
  return std::to_string(iLabel.size()) + "." + iLabel;
}

std::vector<unsigned char> KORRsurBytes(const _SEQUENCE_octet& iOctets)
{
  return std::vector<unsigned char>(iOctets.get_buffer(), iOctets.get_buffer() + iOctets.length());
}

// A document holding features 1 to 12, which the labels of these tests come from.
struct KORRsurDocument
{
  KORRsurDocument()
  {
    for (int i = 1; i <= 12; ++i)
      document->CreateFeature("Pad", ("Pad." + std::to_string(i)).c_str());
  }
  ~KORRsurDocument() { document->Release(); }
  KORRsurDocument(const KORRsurDocument&) = delete;
  KORRsurDocument& operator=(const KORRsurDocument&) = delete;

  KORFeatureDocument* document = new KORFeatureDocument;
};
} // namespace

TEST(KORReportRsur, FsurLabelTextIsByteForByte)
{
  std::unique_ptr<KORString> label(BuildFsurLabel(12, KORString(""), KORListValKORString()));
  ASSERT_TRUE(label);
  EXPECT_STREQ(label->CastToCharPtr(), "1.S.50.EFGCHCFAABAAAAAABBAAAAAAEFAEAAAAAAAMAAAAAAAAAAAAAA0.");
}

// The flag and the limit fields must agree; a face support takes no limit at all.
TEST(KORReportRsur, TextFlagsAreCheckedAgainstTheLimits)
{
  const std::string support = KORRsurField(KORRsurPlainLabel(12));
  const std::string limit = KORRsurField(KORRsurPlainLabel(3));
  struct Case
  {
    std::string text;
    unsigned int input;
    unsigned int internal;
  };
  const Case cases[] = {
    {"1.S." + support + "0." + limit, 0, 0x20001},   // a limit after flag 0
    {"1.S." + support + "2.", 0, 0x20001},           // flag 2 with nothing after it
    {"1.S." + support + "7." + limit, 0x20001, 0},   // no such strategy
    {"1.S." + support + "-1.", 0x20001, 0},          // nor this one
    {"1.S.900." + KORRsurPlainLabel(12) + "0.", 0x20001, 0}, // a count past the end
    {"1.S.-3." + KORRsurPlainLabel(12) + "0.", 0x20001, 0},  // a negative count
    {"1.S.4.ABCD0.", 0x20001, 0},                    // not a label
    {"1.E." + support + "0.", 0x20001, 0},           // not a face
  };
  for (const Case& item : cases)
  {
    const KORString text(item.text);
    unsigned int input = 0;
    unsigned int internal = 0;
    try
    {
      KORReportRsur face(&text);
    }
    catch (const KORReportInputError& iError)
    {
      input = iError.GetId();
    }
    catch (const KORReportInternalError& iError)
    {
      internal = iError.GetId();
    }
    EXPECT_EQ(input, item.input) << item.text;
    EXPECT_EQ(internal, item.internal) << item.text;
  }
  const KORString limited("1.S." + support + "2." + limit);
  KORReportRsur face(&limited);
  EXPECT_EQ(face.GetFlag(), KORReportPartition::AllPartiallySharedIncluded);
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { KORReportFsur support(&limited); }), 0x20001u);
  std::unique_ptr<_SEQUENCE_octet> octets(face.GetExtendedLabelSequence());
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { KORReportFsur support(octets.get()); }), 0x20001u);
}

// Every count of the octet form stays within what is left; a flag and its limits agree.
TEST(KORReportRsur, OctetReaderStaysInsideTheSequence)
{
  const KORString text("1.S." + KORRsurField(KORRsurPlainLabel(12)) + "1." + KORRsurField(KORRsurPlainLabel(3)));
  KORReportRsur face(&text);
  std::unique_ptr<_SEQUENCE_octet> octets(face.GetExtendedLabelSequence());
  const std::vector<unsigned char> bytes = KORRsurBytes(*octets);
  const auto read = [](std::vector<unsigned char> iBytes) {
    const _SEQUENCE_octet sequence(static_cast<unsigned long>(iBytes.size()), iBytes.data());
    return KORFaceRaised<KORReportInputError>([&] { KORReportRsur face(&sequence); });
  };
  EXPECT_EQ(read(bytes), 0u);
  for (size_t cut : {size_t(0), size_t(5), size_t(8), size_t(20), bytes.size() - 1})
    EXPECT_EQ(read(std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut)), 0x20001u) << cut;
  std::vector<unsigned char> tooLong = bytes;
  tooLong[6] = 0xff;
  EXPECT_EQ(read(tooLong), 0x20001u);
  std::vector<unsigned char> negative = bytes;
  negative[9] = 0xff;
  EXPECT_EQ(read(negative), 0x20001u);
  // Flag None with a limit after it, and flag 1 without one.
  std::vector<unsigned char> noneWithLimit = bytes;
  const KORString none("1.S." + KORRsurField(KORRsurPlainLabel(12)) + "0.");
  std::unique_ptr<_SEQUENCE_octet> noneOctets(KORReportRsur(&none).GetExtendedLabelSequence());
  const size_t flagAt = noneOctets->length() - 4;
  for (size_t i = 0; i < 4; ++i)
    noneWithLimit[flagAt + i] = 0;
  EXPECT_EQ(read(noneWithLimit), 0x20001u);
  EXPECT_EQ(read(std::vector<unsigned char>(bytes.begin(), bytes.begin() + flagAt + 4)), 0x20001u);
}

// Each form read back gives an equal selection that writes the same bytes again.
TEST(KORReportRsur, EveryFormReadsBackAndWritesTheSameBytes)
{
  KORRsurDocument holder;
  KORIContainer_var container(static_cast<KORBaseUnknown*>(holder.document));
  KORINamingContext_var context(static_cast<KORBaseUnknown*>(holder.document));
  const std::string support = KORRsurField(KORRsurPlainLabel(12));
  const std::string texts[] = {"1.S." + support + "0.",
                               "1.S." + support + "3." + KORRsurField(KORRsurPlainLabel(3)) +
                                 KORRsurField(KORRsurPlainLabel(5))};
  for (const std::string& text : texts)
  {
    KORString label(text);
    std::unique_ptr<KORReportSelect> face(KORReportSelect::GetSelect(&label));
    ASSERT_STREQ(face->IsA(), "KORReportRsur");
    std::unique_ptr<KORString> written(face->GetExtendedLabel());
    EXPECT_EQ(written->GetText(), text);
    std::unique_ptr<_SEQUENCE_octet> octets(face->GetExtendedLabelSequence());
    std::unique_ptr<KORReportSelect> fromOctets(KORReportSelect::GetSelect(octets.get()));
    EXPECT_EQ(face->IsEqual(fromOctets.get()), 1);
    std::unique_ptr<_SEQUENCE_octet> octetsAgain(fromOctets->GetExtendedLabelSequence());
    EXPECT_EQ(KORRsurBytes(*octetsAgain), KORRsurBytes(*octets));

    KORNamingReference* reference = face->GetNamingReference(context);
    ASSERT_TRUE(reference);
    std::unique_ptr<KORReportSelect> fromReference(KORReportSelect::GetSelect(reference, context));
    reference->Release();
    EXPECT_EQ(face->IsEqual(fromReference.get()), 1);
    std::unique_ptr<KORString> referenceText(fromReference->GetExtendedLabel());
    EXPECT_EQ(referenceText->GetText(), text);

    KORISpecObject_var feature = face->CreateSpecObject(container);
    ASSERT_TRUE(feature);
    EXPECT_STREQ(feature->GetType().ConvertToChar(), "BrpRsur");
    std::unique_ptr<KORReportSelect> fromFeature(KORReportSelect::GetSelect(feature));
    EXPECT_EQ(face->IsEqual(fromFeature.get()), 1);
    std::unique_ptr<KORString> featureText(fromFeature->GetExtendedLabel());
    EXPECT_EQ(featureText->GetText(), text);
  }
}

TEST(KORReportRsur, LabelsAndEqualityFollowSupportFlagAndLimits)
{
  KORString support(KORRsurPlainLabel(12));
  KORString other(KORRsurPlainLabel(3));
  KORListPtrKORString limits;
  limits.Append(&other);
  KORReportRsur plain(&support, nullptr, KORReportPartition::None);
  KORReportRsur limited(&support, &limits, KORReportPartition::AllExactly);
  KORReportRsur flagged(&support, &limits, KORReportPartition::AllOrientedIncluded);
  KORReportRsur elsewhere(&other, nullptr, KORReportPartition::None);
  EXPECT_EQ(plain.IsEqual(&plain), 1);
  EXPECT_EQ(plain.IsEqual(&limited), 0);
  EXPECT_EQ(limited.IsEqual(&flagged), 0);
  EXPECT_EQ(plain.IsEqual(&elsewhere), 0);
  EXPECT_EQ(plain.IsEqual(nullptr), 0);
  KORReportRsur empty;
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { plain.IsEqual(&empty); }), 0x20001u);
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { delete empty.GetExtendedLabel(); }), 0x20001u);
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { KORReportRsur none(nullptr, nullptr, KORReportPartition::None); }),
            0x20001u);
  EXPECT_EQ(empty.GetOrientations(nullptr), nullptr);

  std::unique_ptr<KORListPtrKORString> all(limited.GetLimitsLabels());
  std::unique_ptr<KORListPtrKORString> first(limited.GetLimit1Labels());
  ASSERT_EQ(all->Size(), 1);
  EXPECT_EQ((*all)[1]->GetText(), other.GetText());
  EXPECT_EQ((*first)[1]->GetText(), other.GetText());
  KORReportSelect::DeleteStrings(all.release());
  KORReportSelect::DeleteStrings(first.release());
  EXPECT_EQ(plain.GetIDScope(), 12);
}
