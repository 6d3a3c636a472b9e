#include "KORDocument.h"
#include "KORFeatureDocument.h"
#include "KORFileAccessDenial.h"
#include "KORIExecLogEnv.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"
#include "KOROleClipboard.h"
#include "KORRunningObjectTable.h"
#include "KORVAApplication.h"
#include "UndoJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

// The undo journal ends on the journal recording then, and only there: without one nothing is ended.
TEST(UndoJournal, EndsOnTheRecordingJournalOnly)
{
  EXPECT_EQ(UndoJournal::End(), 0);
  KORIExecLogEnv::Scope outer;
  EXPECT_EQ(outer.GetUndoJournalEndCount(), 0) << "an end made before the journal recorded is not its own";
  {
    KORIExecLogEnv::Scope inner;
    EXPECT_EQ(UndoJournal::End(), 1);
    EXPECT_EQ(inner.GetUndoJournalEndCount(), 1);
    EXPECT_EQ(outer.GetUndoJournalEndCount(), 0);
  }
  EXPECT_EQ(UndoJournal::End(), 1);
  EXPECT_EQ(outer.GetUndoJournalEndCount(), 1);
}

TEST(KORVAApplication, AutomationCallsAreRecordedAndOnlyTheRecordedOnesAnswerWhatATestSet)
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
  EXPECT_EQ(object->Close(), E_FAIL);
  object->SetResult(S_OK);
  EXPECT_EQ(object->Close(), S_OK);
  EXPECT_EQ(object->GetSelection()->Cut(), E_FAIL);
  EXPECT_EQ(application.GetDocuments()->Open("/p/b.part"), E_FAIL);
  // Without a document nothing is saved, whatever a test set.
  KORVADocument none(nullptr);
  none.SetResult(S_OK);
  EXPECT_EQ(none.Save(), E_FAIL);
  EXPECT_EQ(none.SaveAs("/p/a.part"), E_FAIL);
  EXPECT_EQ(none.ExportData("/p/a.stp", "stp"), E_FAIL);
  EXPECT_EQ(none.GetCalls(), (std::vector<std::string>{"Save", "SaveAs /p/a.part", "ExportData /p/a.stp stp"}));
  EXPECT_EQ(object->GetCalls(), (std::vector<std::string>{"Close", "Close"}));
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

TEST(KORVADocument, SavesDoTheWriteTheyRecordAndAnswerItsResult)
{
  const std::string folder = KORUniqueTempFile("vadocument");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  KORSession::Delete_Session();
  ASSERT_NE(KORSession::Create_Session("automation"), nullptr);
  auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", (folder + "/a.Part").c_str()));
  ASSERT_NE(document, nullptr);
  document->CreateFeature("Pad", "Pad.1");
  KORVADocument automation(document);
  automation.SetResult(E_FAIL); // a scripted answer plays no part in a save
  const auto bytesOf = [](const std::string& iPath) {
    std::ifstream file(iPath, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };

  EXPECT_EQ(automation.Save(), S_OK);
  EXPECT_EQ(bytesOf(folder + "/a.Part"), document->SaveToBytes());
  document->CreateFeature("Pad", "Pad.2");
  EXPECT_EQ(automation.SaveAs(folder + "/b.Part"), S_OK);
  EXPECT_EQ(bytesOf(folder + "/b.Part"), document->SaveToBytes());
  EXPECT_EQ(document->StorageName(), folder + "/b.Part");
  {
    // A folder the user may not write: the save fails and says so.
    const KORFileAccessDenial denial(folder.c_str(), 2);
    EXPECT_EQ(automation.SaveAs(folder + "/c.Part"), E_FAIL);
    EXPECT_FALSE(std::filesystem::exists(folder + "/c.Part"));
  }
  EXPECT_EQ(automation.ExportData(folder + "/d.none", "none"), E_FAIL) << "no export of that format";
  EXPECT_FALSE(std::filesystem::exists(folder + "/d.none"));
  EXPECT_EQ(automation.GetCalls(), (std::vector<std::string>{"Save", "SaveAs " + folder + "/b.Part",
                                                              "SaveAs " + folder + "/c.Part",
                                                              "ExportData " + folder + "/d.none none"}));
  KORSession::Delete_Session();
  std::filesystem::remove_all(folder);
}
