#include "KORIExecLogEnv.h"
#include "KOROleClipboard.h"
#include "KORRunningObjectTable.h"
#include "KORVAApplication.h"

#include <gtest/gtest.h>

TEST(KORIExecLogEnv, AJournalRecordsOnlyWhileItsScopeLives)
{
  EXPECT_EQ(KORIExecLogEnv::IsLogActive(), 0);
  KORIExecLogEnv::InsertLogItem("lost", "KORVAApplication");
  {
    KORIExecLogEnv::Scope journal;
    EXPECT_EQ(KORIExecLogEnv::IsLogActive(), 1);
    KORIExecLogEnv::LogForbidden();
    EXPECT_EQ(KORIExecLogEnv::IsLogForbidden(), 1);
    KORIExecLogEnv::LogAuthorized();
    KORIExecLogEnv::LogAuthorized(); // more authorisations than bans do not go below zero
    KORIExecLogEnv::LogForbidden();
    EXPECT_EQ(KORIExecLogEnv::IsLogForbidden(), 1);
    KORIExecLogEnv::InsertLogItem("Quit", "KORVAApplication");
    KORIExecLogEnv::CloseLog();
    ASSERT_EQ(journal.GetItems().size(), 1u);
    EXPECT_EQ(journal.GetItems()[0].name, "Quit");
    EXPECT_EQ(journal.GetCloseCount(), 1);
  }
  EXPECT_EQ(KORIExecLogEnv::IsLogActive(), 0);
}

TEST(KORVAApplication, AutomationCallsAreRecordedAndFailUntilATestSaysOtherwise)
{
  KORVAApplication application;
  auto* document = reinterpret_cast<KORDocument*>(static_cast<intptr_t>(64));
  KORVADocument* object = application.GetDocumentObject(document);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(application.GetDocumentObject(document), object);
  EXPECT_EQ(application.GetDocumentObject(nullptr), nullptr);
  EXPECT_EQ(application.GetActiveDocument(), nullptr);
  application.SetActiveDocument(document);
  EXPECT_EQ(application.GetActiveDocument(), object);
  EXPECT_EQ(object->Save(), E_FAIL);
  object->SetResult(S_OK);
  EXPECT_EQ(object->ExportData("/p/a.stp", "stp"), S_OK);
  EXPECT_EQ(object->GetSelection()->Cut(), E_FAIL);
  EXPECT_EQ(application.GetDocuments()->Open("/p/b.part"), E_FAIL);
  EXPECT_EQ(object->GetCalls(), (std::vector<std::string>{"Save", "ExportData /p/a.stp stp"}));
  EXPECT_EQ(application.GetDocuments()->GetCalls(), (std::vector<std::string>{"Open /p/b.part"}));

  KORRunningObjectTable table;
  const unsigned long a = table.Register("/p/a.part", object);
  const unsigned long b = table.Register("/p/b.part", object);
  EXPECT_EQ(table.Register("", object), 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(table.Revoke(a), 1);
  EXPECT_EQ(table.Revoke(a), 0);
  EXPECT_EQ(table.RevokeObject(object), 1);
  EXPECT_TRUE(table.GetRegistrations().empty());
}

TEST(KOROleClipboard, AnswersWhatATestSetAndNothingWithoutOne)
{
  auto* document = reinterpret_cast<KORDocument*>(static_cast<intptr_t>(64));
  EXPECT_EQ(ActiveLinkCount(), 0);
  EXPECT_EQ(KORClipIsDocSource(document), 0);
  EXPECT_EQ(KOROpenClipboard(), 0);
  KOROleClipboard clipboard;
  clipboard.SetActiveLinkCount(2);
  clipboard.SetSourceDocument(document);
  EXPECT_EQ(ActiveLinkCount(), 2);
  EXPECT_EQ(KORClipIsDocSource(document), 1);
  EXPECT_EQ(KORClipIsDocSource(nullptr), 0);
  EXPECT_EQ(KOROpenClipboard(), 1);
  EXPECT_EQ(KORCloseClipboard(), 1);
  EXPECT_EQ(clipboard.GetOpenCount(), 1);
  EXPECT_EQ(clipboard.GetCloseCount(), 1);
}
