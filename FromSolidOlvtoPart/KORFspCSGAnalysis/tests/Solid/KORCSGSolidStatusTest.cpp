#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGSolidStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> KORCSGStatusExpected(const char* iKey, const char* iDetail)
{
  const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
  return {catalog.BuildMessage(iKey, {}), catalog.BuildMessage("TypeNYI", {iDetail})};
}
} // namespace

TEST(KORCSGSolidStatusTest, KOTypeNamesTheKindAndTheDetailOfTheCode)
{
  struct Case
  {
    int kind;
    int code;
    const char* key;
    const char* detail;
    int answer;
  };
  const Case cases[] = {{0, 0, "OtherKONYI", "", 0},          {0, 15, "OtherKONYI", "", 0},
                        {1, 15, "UnaryOpNYI", "Mirror", 1},   {1, 29, "UnaryOpNYI", "RemoveBody", 1},
                        {1, 6, "UnaryOpNYI", "?", 1},         {2, 7, "BinaryOpNYI", "Tri", 1},
                        {2, 8, "BinaryOpNYI", "?", 1},        {2, 15, "BinaryOpNYI", "?", 1},
                        {3, 0, "PrimNYI", "IsolatedSolid", 1}, {3, 44, "PrimNYI", "P_Transformation", 1},
                        {3, 48, "PrimNYI", "TrimLimit", 1},   {3, 6, "PrimNYI", "?", 1},
                        {4, 15, "OtherKONYI", "", 1}};
  for (const Case& c : cases)
  {
    KORCSGSolidStatus status;
    EXPECT_EQ(status.PutNonSupportedType(c.kind), 0);
    EXPECT_EQ(status.PutNonSupportedCode(c.code), 0);
    KORListValKORUnicodeString messages;
    messages.Append("earlier");
    EXPECT_EQ(status.GetKOType(messages), c.answer) << c.kind << "/" << c.code;
    EXPECT_EQ(status.GetKOTypeValue(), c.answer);
    const std::vector<std::string> expected = KORCSGStatusExpected(c.key, c.detail);
    ASSERT_EQ(messages.Size(), 3);
    EXPECT_EQ(messages[1].GetText(), "earlier");
    EXPECT_EQ(messages[2].GetText(), expected[0]) << c.kind << "/" << c.code;
    EXPECT_EQ(messages[3].GetText(), expected[1]) << c.kind << "/" << c.code;
    // The catalog was found: the texts are its own, with the detail in the second one.
    EXPECT_NE(expected[0], c.key);
    EXPECT_NE(messages[3].GetText().find(c.detail), std::string::npos);
  }
}

TEST(KORCSGSolidStatusTest, ProgressStaysWithinZeroAndOneEvenWithoutAnnouncedPrimitives)
{
  KORCSGSolidStatus empty;
  EXPECT_EQ(empty.GetProgress(), 0.0);
  empty.Increment();
  EXPECT_EQ(empty.GetProgress(), 1.0);

  KORCSGSolidStatus status;
  status.ModifNbPrimOpe(3);
  status.ModifNbPrimOpe(1);
  for (int done = 1; done <= 4; ++done)
  {
    status.Increment();
    EXPECT_DOUBLE_EQ(status.GetProgress(), done / 4.0);
  }
  EXPECT_EQ(status.GetMigratedNb(), 4);
}

TEST(KORCSGSolidStatusTest, CountsTextsStatusAndPrimitiveInError)
{
  KORCSGSolidStatus status;
  status.AddNotYetImpl("sweep");
  status.AddNotYetImpl("pipe");
  status.AddAsResult();
  EXPECT_EQ(status.GetNotYetImplNb(), 2);
  EXPECT_EQ(status.GetAsResultNb(), 1);
  EXPECT_EQ(status.GetError().GetText(), "pipe");
  status.PutError("Bad Units :");
  EXPECT_EQ(status.GetError().GetText(), "Bad Units :");
  status.ResetCounts();
  EXPECT_EQ(status.GetNotYetImplNb() + status.GetAsResultNb(), 0);

  EXPECT_EQ(status.GetSolidMigrationStatus(), KOROlvNuvTransactionStatus::Unknown);
  status.SetSolidMigrationStatus(KOROlvNuvTransactionStatus::Partial);
  EXPECT_EQ(status.GetSolidMigrationStatus(), KOROlvNuvTransactionStatus::Partial);

  status.SetOlvPrimitiveInError(17);
  for (int bad : {0, -3})
  {
    EXPECT_THROW(status.SetOlvPrimitiveInError(bad), KORCSGError);
    EXPECT_EQ(status.GetOlvPrimitiveInError(), 17);
  }
}
