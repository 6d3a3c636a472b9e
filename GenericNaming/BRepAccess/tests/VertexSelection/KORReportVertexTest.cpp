#include "KORBrpOctetEncoders.h"
#include "KORReportErrors.h"
#include "KORReportLabelServices.h"
#include "KORReportSelect.h"
#include "KORReportVertex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A face label made by feature iSpecId, without a B-rep.
std::string KORVertexFaceLabel(long iSpecId)
{
  std::unique_ptr<KORString> label(BuildFsurLabel(iSpecId, KORString(""), KORListValKORString()));
  return label->CastToCharPtr();
}

std::string KORVertexText(const std::vector<std::string>& iSupports)
{
  std::string text = "1.V.";
  for (const std::string& support : iSupports)
    text += std::to_string(support.size()) + "." + support;
  return text;
}

std::string KORVertexWritten(const KORReportSelect& iSelect)
{
  std::unique_ptr<KORString> text(iSelect.GetExtendedLabel());
  return text->CastToCharPtr();
}

std::vector<unsigned char> KORVertexOctets(const _SEQUENCE_octet& iOctets)
{
  return std::vector<unsigned char>(iOctets.get_buffer(), iOctets.get_buffer() + iOctets.length());
}
} // namespace

TEST(KORReportVertexTest, TextAndOctetFormsReadBackAndWriteTheSameBytes)
{
  const std::string text = KORVertexText({KORVertexFaceLabel(12), KORVertexFaceLabel(13), KORVertexFaceLabel(14)});
  const KORString label(text);
  std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(const_cast<KORString*>(&label)));
  ASSERT_STREQ(select->IsA(), "KORReportVertex");
  const auto& vertex = static_cast<const KORReportVertex&>(*select);
  ASSERT_EQ(vertex.GetSupports().Size(), 3);
  EXPECT_STREQ(vertex.GetSupports()[1]->IsA(), "KORReportRsur");
  EXPECT_EQ(KORVertexWritten(*select), text);
  EXPECT_EQ(select->GetFlag(), KORReportPartition::None);
  EXPECT_EQ(select->GetLimitsLabels(), nullptr);

  // Octets: header, then each support's own octet form behind its length; read back and written again.
  std::unique_ptr<_SEQUENCE_octet> octets(select->GetExtendedLabelSequence());
  const std::vector<unsigned char> bytes = KORVertexOctets(*octets);
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(KORVertexOctets(KORBrpWrite(1L)), std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4));
  EXPECT_EQ(bytes[4], 'V');
  EXPECT_EQ(bytes[5], '.');
  std::unique_ptr<KORReportSelect> fromOctets(KORReportSelect::GetSelect(octets.get()));
  ASSERT_STREQ(fromOctets->IsA(), "KORReportVertex");
  EXPECT_EQ(KORVertexOctets(*std::unique_ptr<_SEQUENCE_octet>(fromOctets->GetExtendedLabelSequence())), bytes);
  EXPECT_EQ(KORVertexWritten(*fromOctets), text);
  EXPECT_EQ(select->IsEqual(fromOctets.get()), 1);

  std::unique_ptr<KORListPtrKORString, void (*)(KORListPtrKORString*)> supports(select->GetSupportLabel(),
                                                                              &KORReportSelect::DeleteStrings);
  ASSERT_EQ(supports->Size(), 3);
  EXPECT_EQ(std::string((*supports)[2]->CastToCharPtr()), KORVertexFaceLabel(13));
}

TEST(KORReportVertexTest, EqualityIgnoresTheOrderOfTheSupportsButNotTheirCount)
{
  const std::string a = KORVertexFaceLabel(12);
  const std::string b = KORVertexFaceLabel(13);
  const std::string c = KORVertexFaceLabel(14);
  auto read = [](const std::string& iText) {
    const KORString label(iText);
    return std::unique_ptr<KORReportSelect>(new KORReportVertex(label));
  };
  const auto abc = read(KORVertexText({a, b, c}));
  struct Case
  {
    std::vector<std::string> supports;
    int equal;
  };
  const Case cases[] = {{{c, a, b}, 1}, {{b, c, a}, 1}, {{a, b}, 0}, {{a, b, b}, 0}, {{a, b, c, c}, 0}};
  for (const Case& entry : cases)
  {
    const auto other = read(KORVertexText(entry.supports));
    EXPECT_EQ(abc->IsEqual(other.get()), entry.equal) << KORVertexText(entry.supports);
    EXPECT_EQ(other->IsEqual(abc.get()), entry.equal) << KORVertexText(entry.supports);
  }
  EXPECT_EQ(abc->IsEqual(nullptr), 0);
  const KORString face(a);
  std::unique_ptr<KORReportSelect> faceSelect(KORReportSelect::GetSelect(const_cast<KORString*>(&face)));
  EXPECT_EQ(abc->IsEqual(faceSelect.get()), 0) << "another kind of selection";
}

TEST(KORReportVertexTest, BrokenLabelsAreRefused)
{
  const std::string a = KORVertexFaceLabel(12);
  const std::string good = KORVertexText({a, a});
  // Text: no support fails in the grammar; a length past the text or below 0 is an input error.
  EXPECT_THROW(KORReportVertex(KORString("1.V.")), KORReportInternalError);
  EXPECT_THROW(KORReportVertex(KORString("1.V.999." + a)), KORReportInputError);
  EXPECT_THROW(KORReportVertex(KORString("1.V.-3." + a)), KORReportInputError);
  EXPECT_THROW(KORReportVertex(KORString(good.substr(0, good.size() - 3))), KORReportInputError);
  EXPECT_THROW(KORReportVertex(KORString("1.S.")), KORReportInputError);

  // Octets: a support length past the end, below 0, or cut inside its length field.
  const KORString label(good);
  const KORReportVertex vertex(label);
  std::unique_ptr<_SEQUENCE_octet> octets(vertex.GetExtendedLabelSequence());
  const std::vector<unsigned char> bytes = KORVertexOctets(*octets);
  auto readOctets = [](std::vector<unsigned char> iBytes) {
    const _SEQUENCE_octet sequence(static_cast<unsigned long>(iBytes.size()), iBytes.data());
    KORReportVertex read(sequence);
  };
  std::vector<unsigned char> tooLong = bytes;
  const _SEQUENCE_octet big = KORBrpWrite(100000L);
  std::copy(big.get_buffer(), big.get_buffer() + 4, tooLong.begin() + 6);
  EXPECT_THROW(readOctets(tooLong), KORReportInputError);
  std::vector<unsigned char> negative = bytes;
  const _SEQUENCE_octet minus = KORBrpWrite(-1L);
  std::copy(minus.get_buffer(), minus.get_buffer() + 4, negative.begin() + 6);
  EXPECT_THROW(readOctets(negative), KORReportInputError);
  std::vector<unsigned char> cut(bytes.begin(), bytes.end() - 1);
  EXPECT_ANY_THROW(readOctets(cut));
  std::vector<unsigned char> header(bytes.begin(), bytes.begin() + 8);
  EXPECT_THROW(readOctets(header), KORReportInputError);
}

TEST(KORReportVertexTest, BuildVertexLabelBuildsNothing)
{
  KORListValKORString labels;
  labels.Append(KORString(KORVertexFaceLabel(12)));
  EXPECT_EQ(BuildVertexLabel(labels), nullptr);
}
