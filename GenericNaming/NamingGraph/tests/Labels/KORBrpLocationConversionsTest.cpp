#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpLocationConversions.h"
#include "KORBrpOctetEncoders.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"

#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

TEST(KORBrpLocationConversions, NameTexts)
{
  const _SEQUENCE_octet list = KORBrpLocGetNameId(KORUnicodeString("[3,4]"));
  KORRawCollint values;
  ASSERT_EQ(KORBrpRead(list, values), 0);
  ASSERT_EQ(values.Size(), 2);
  EXPECT_EQ(values[1], 3);
  EXPECT_EQ(values[2], 4);
  EXPECT_EQ(KORBrpLocGetNameName(list).GetText(), "[3,4]");
  // One integer prints alone, and reads back as a text.
  const KORUnicodeString five = KORBrpLocGetNameName(KORBrpWrite(KORRawCollint{5}));
  EXPECT_EQ(five.GetText(), "5");
  KORString text;
  EXPECT_EQ(KORBrpRead(KORBrpLocGetNameId(five), text), 0);
  EXPECT_STREQ(text.CastToCharPtr(), "5");
  EXPECT_EQ(KORTestBytes(KORBrpLocGetNameId(KORUnicodeString("0xhex1hex2"))),
            (KORBrpBytes{1, 0, 0, 0, 2, 0, 0, 0}));
  // An empty integer list has the octets of an empty string form: it reads as the empty text.
  EXPECT_EQ(KORBrpLocGetNameName(KORBrpWrite(KORRawCollint{})).GetText(), "");
  EXPECT_EQ(KORBrpLocGetNameName(KORTestOctets({1, 2})).GetText(), "");
  EXPECT_EQ(KORBrpOctetCount(KORBrpLocGetNameId(KORUnicodeString(""))), 0u);
  EXPECT_EQ(KORBrpLocGetSpecName(KORTestOctets({9, 1, 0, 0, 0}), KORINamingContext_var()).GetText(), "");
}

TEST(KORBrpLocationConversions, SplittingTexts)
{
  KORUnicodeString text("a[b,c],d");
  EXPECT_EQ(KORBrpGetSubString(text, KORUnicodeString(",")).GetText(), "a[b,c]");
  EXPECT_EQ(text.GetText(), "d");
  EXPECT_EQ(KORBrpGetSubString(text, KORUnicodeString(",")).GetText(), "d");
  EXPECT_EQ(text.GetText(), "");
  KORUnicodeString bracketed("[x[y]]z");
  EXPECT_EQ(KORBrpGetSubString(bracketed, KORUnicodeString("["), KORUnicodeString("]")).GetText(), "x[y]");
  EXPECT_EQ(bracketed.GetText(), "z");
  EXPECT_EQ(KORBrpGetSubString(bracketed, KORUnicodeString("["), KORUnicodeString("]")).GetText(), "");
  EXPECT_EQ(bracketed.GetText(), "z");
  const struct
  {
    const char* text;
    std::vector<std::string> parts;
  } cases[] = {{"#12Face>x[a>b]>y", {"#12Face", "x[a>b]", "y"}}, {">a", {">a"}}, {"a>", {"a", ""}}, {"", {}}};
  for (const auto& testCase : cases)
  {
    KORListValKORString parts;
    KORBrpGraph::CutEtiquette(KORString(testCase.text), parts);
    std::vector<std::string> read;
    for (const KORString& part : parts)
      read.push_back(part.GetText());
    EXPECT_EQ(read, testCase.parts) << testCase.text;
  }
}

TEST(KORBrpLocationConversions, OldStyleLabels)
{
  KORTestLabel label(CreateFromOldEtiquette(KORString("#12Face>x")));
  ASSERT_TRUE(label);
  long feature = 0;
  EXPECT_EQ(KORBrpRead(*label->GetCreatingSpecId(), feature), 0);
  EXPECT_EQ(feature, 12);
  KORString name;
  EXPECT_EQ(KORBrpRead(*label->GetName(), name), 0);
  EXPECT_STREQ(name.CastToCharPtr(), "Face");
  EXPECT_EQ(label->GetNbIdentifiers(), 0);
  EXPECT_STREQ(CreateOldEtiquetteFromLoc(label.get()).CastToCharPtr(), "#12Face");
  KORTestLabel bare(CreateFromOldEtiquette(KORString("#7")));
  EXPECT_EQ(KORBrpOctetCount(*bare->GetName()), 0u);
  EXPECT_STREQ(CreateOldEtiquetteFromLoc(bare.get()).CastToCharPtr(), "#7");
  EXPECT_EQ(CreateFromOldEtiquette(KORString("")), nullptr);
  KORTestLabel modification = KORTestModification({label.get()});
  EXPECT_STREQ(CreateOldEtiquetteFromLoc(modification.get()).CastToCharPtr(), "");
}

TEST(KORBrpLocationConversions, ReferencesOfOtherShapesGiveNoLabel)
{
  KORINamingContext_var none;
  KORTestLabel label = KORTestIdentity(3, "x");
  EXPECT_EQ(label->GetNamingReference(none), nullptr);
  auto* brp = new KORNamingAtom(KORUnicodeString("Brp"));
  auto* other = new KORNamingAtom(KORUnicodeString("Other"));
  auto* empty = new KORNamingAtom(KORUnicodeString(""));
  KORListPtrKORNamingReference noArguments;
  auto* group = new KORNamingEtiquette(empty, noArguments);
  KORListPtrKORNamingReference oneGroup;
  oneGroup.Append(group);
  auto* lonely = new KORNamingEtiquette(brp, oneGroup);
  auto* wrongType = new KORNamingEtiquette(other, oneGroup);
  auto* bare = new KORNamingEtiquette(brp, noArguments);
  for (KORNamingReference* reference : {static_cast<KORNamingReference*>(lonely), static_cast<KORNamingReference*>(wrongType),
                                        static_cast<KORNamingReference*>(bare), static_cast<KORNamingReference*>(brp)})
    EXPECT_EQ(KORBrpLocation::BuildFromReference(reference, none), nullptr);
  EXPECT_EQ(KORBrpLocation::BuildFromReference(nullptr, none), nullptr);
  for (KORNamingReference* reference : {static_cast<KORNamingReference*>(lonely), static_cast<KORNamingReference*>(wrongType),
                                        static_cast<KORNamingReference*>(bare), static_cast<KORNamingReference*>(group),
                                        static_cast<KORNamingReference*>(brp), static_cast<KORNamingReference*>(other),
                                        static_cast<KORNamingReference*>(empty)})
    reference->Release();
}
