#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportErrors.h"
#include "KORReportLevels.h"
#include "KORUnicodeString.h"

#include <gtest/gtest.h>

TEST(KORNamingReferencesTest, EtiquettesHoldTheirAtomAndArguments)
{
  auto* type = new KORNamingAtom("Brp");
  auto* argument = new KORNamingAtom("Face");
  auto* etiquette = new KORNamingEtiquette(type, {argument});
  EXPECT_EQ(type->GetOwnCount(), 2u);
  EXPECT_EQ(argument->GetOwnCount(), 2u);
  type->Release();
  argument->Release();
  EXPECT_TRUE(etiquette->IsAKindOf("KORNamingReference"));
  EXPECT_TRUE(etiquette->IsAKindOf(KORNamingEtiquette::ClassName()));
  EXPECT_FALSE(argument->IsAKindOf(KORNamingEtiquette::ClassName()));
  EXPECT_EQ(etiquette->GetType()->GetPrintableName()->GetText(), KORUnicodeString("Brp"));
  KORListPtrKORNamingReference* arguments = etiquette->GetArgument();
  ASSERT_EQ(arguments->Size(), 1);
  EXPECT_EQ((*arguments)[1], argument);
  delete arguments;
  etiquette->Release();
}

TEST(KORNamingReferencesTest, LevelsAnswerMinusOneAndErrorsCarryTheirMarks)
{
  const int saved = ReportTrace(-1);
  EXPECT_EQ(ReportTrace(3), 3);
  EXPECT_EQ(ReportTrace(-1), 3);
  {
    KORReportTraceMute mute;
    EXPECT_EQ(ReportTrace(-1), 0);
  }
  EXPECT_EQ(ReportTrace(-1), 3);
  ReportTrace(saved);
  const int check = ReportCheck(-1);
  EXPECT_EQ(ReportCheck(2), 2);
  ReportCheck(check);

  try
  {
    KORReportGNGraphError error(0x20001);
    error.PutTopo();
    error.Throw(__FILE__, __LINE__);
  }
  catch (const KORInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20001u);
    EXPECT_TRUE(error.IsAKindOf("KORReportGNGraphError"));
    EXPECT_EQ(static_cast<const KORReportGNGraphError&>(error).IsTopo(), 1);
  }
  KORReportConnexityError connexity(0x20003, nlsReportConnexityError, nlsGenericNamingErrorCatalog);
  connexity.PutList(KORListValKORBaseUnknown_var{KORBaseUnknown_var()});
  EXPECT_EQ(connexity.GetList().Size(), 1);
  EXPECT_STREQ(connexity.GetMsgCatalog(), "nlsGenericNamingErrorCatalog");
  EXPECT_THROW(KORReportRaise(KORReportInputError, 0x20001), KORReportInputError);

  KORUnicodeString text("#12Face");
  long number = 0;
  EXPECT_EQ(text.SubString(1, 2).ConvertToNum(&number), 1);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(text.SearchSubString("Face"), 3);
  EXPECT_EQ(text.SearchSubString("x"), -1);
  EXPECT_EQ(KORUnicodeString("1a").ConvertToNum(&number), 0);
}
