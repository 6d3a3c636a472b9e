// Saves whose writes fail, through the Save command and the Save As dialog, with and without a
// session to flag the failure: the failure is shown, the old file stays byte for byte and no new file
// is left beside it.
#include "KORApplicationFrame.h"
#include "KORChildProcess.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KOREventSubscriber.h"
#include "KORFeatureDocument.h"
#include "KORFileAccessDenial.h"
#include "KORFrmEditor.h"
#include "KOROleDocument.h"
#include "KORIExecLogEnv.h"
#include "KORMsgCatalog.h"
#include "KORSaveFaultInjection.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"
#include "KORVAApplication.h"
#include "SavAsBoxDialog.h"
#include "SaveBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace
{
using KORSaveBytes = std::vector<unsigned char>;

KORSaveBytes KORSaveFileBytes(const std::string& iPath)
{
  std::ifstream input(iPath, std::ios::binary);
  return KORSaveBytes(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
}

std::vector<std::string> KORSaveNamesIn(const std::string& iFolder)
{
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(iFolder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A way for the write to fail, set up while the object lives.
struct KORSaveFailure
{
  const char* what;
  std::function<std::shared_ptr<void>(const std::string& iFolder, const std::string& iFile)> make;
};

const std::vector<KORSaveFailure>& KORSaveFailures()
{
  static const std::vector<KORSaveFailure> failures = {
    {"folder denied", [](const std::string& iFolder, const std::string&) {
       return std::make_shared<KORFileAccessDenial>(iFolder.c_str(), 2);
     }},
    {"write", [](const std::string&, const std::string& iFile) {
       return std::make_shared<KORSaveFaultInjection>(KORSaveStep::Write, EIO, iFile.c_str());
     }},
    {"full disk", [](const std::string&, const std::string& iFile) {
       return std::make_shared<KORSaveFaultInjection>(KORSaveStep::Write, ENOSPC, iFile.c_str(), 20);
     }},
    {"sync", [](const std::string&, const std::string& iFile) {
       return std::make_shared<KORSaveFaultInjection>(KORSaveStep::Sync, EIO, iFile.c_str());
     }},
    {"rename", [](const std::string&, const std::string& iFile) {
       return std::make_shared<KORSaveFaultInjection>(KORSaveStep::Rename, EXDEV, iFile.c_str());
     }},
    {"folder sync", [](const std::string&, const std::string& iFile) {
       return std::make_shared<KORSaveFaultInjection>(KORSaveStep::SyncFolder, EIO, iFile.c_str());
     }},
  };
  return failures;
}

// Whether a Save command ended on a failure.
class KORSaveEndWatch : public KOREventSubscriber
{
public:
  void Watch(KORCommand* iCommand)
  {
    AddCallbackFunction(iCommand, SaveBox::SaveCancelled(), [this](auto...) { cancelled = true; }, nullptr);
  }
  bool cancelled = false;
};

// A frame, catalogs and a folder of the test's own; a session only when asked.
class KORSaveFailuresTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    _root = KORUniqueTempFile("savefail-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root + "/catalogs");
    _folder = _root + "/files";
    std::filesystem::create_directories(_folder);
    std::ofstream(_root + "/catalogs/KORFMAppFrameMsg.msgcat")
      << "SavedMsg = \" saved\";\nSaveProblemMsg = \"Could not save \";\nSaveAbortMsg = \": aborted\";\n";
    KORMsgCatalog::AddSearchDirectory((_root + "/catalogs").c_str());
    KORSession::Delete_Session();
    _frame = std::make_unique<KORApplicationFrame>();
  }
  void TearDown() override
  {
    _frame.reset();
    for (KORFeatureDocument* document : _apart)
      document->Release();
    _apart.clear();
    KORSession::Delete_Session();
    KORMsgCatalog::ClearSearchDirectories();
    std::filesystem::remove_all(_root);
  }

  std::string Path(const std::string& iName) const { return _folder + "/" + iName; }
  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }

  // A document saved once under iName, then changed: in the session when there is one, else apart.
  KORFeatureDocument* Saved(const std::string& iName)
  {
    const bool apart = !KORSession::GetPtrSession();
    if (apart)
      KORSession::Create_Session("made apart");
    auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", Path(iName).c_str()));
    EXPECT_NE(document, nullptr);
    if (apart)
    {
      // Kept by the test once the session that made it is gone.
      document->AddRef();
      _apart.push_back(document);
      KORSession::GetPtrSession()->RemoveDocument(document);
      KORSession::Delete_Session();
    }
    EXPECT_EQ(document->SaveAs(Path(iName).c_str(), 1), S_OK);
    document->CreateFeature("Pad", "Pad.changed");
    document->SetDirty(1);
    return document;
  }

  // Runs the Save command on the document; true when it ended reporting a failure. The error panel and
  // the Save As dialog that follow a failure are answered when one is expected.
  bool RunSave(KORDocument* iDocument, bool iFailureExpected = true)
  {
    const auto& editors = _frame->GetEditors();
    if (std::none_of(editors.begin(), editors.end(), [&](const auto& iEditor) { return iEditor->GetDocument() == iDocument; }))
      _frame->CreateEditor(iDocument);
    auto* command = new SaveBox(iDocument, 0);
    KORSaveEndWatch watch;
    watch.Watch(command);
    if (iFailureExpected)
    {
      Loop().Script("WarningSaveAborted", KORUserEvent::On("WarningSaveAborted", KORUserEvent::OK));
      Loop().Script("Panel2", KORUserEvent::On("Panel2", KORUserEvent::Cancel));
    }
    Loop().Run();
    return watch.cancelled;
  }

  std::string _root;
  std::string _folder;
  std::unique_ptr<KORApplicationFrame> _frame;
  std::vector<KORFeatureDocument*> _apart;
};
} // namespace

TEST_F(KORSaveFailuresTest, TheSaveCommandShowsEveryFailedWriteWithOrWithoutASession)
{
  for (const bool withSession : {false, true})
  {
    for (const KORSaveFailure& failure : KORSaveFailures())
    {
      SCOPED_TRACE(std::string(failure.what) + (withSession ? ", session" : ", no session"));
      TearDown();
      SetUp();
      if (withSession)
        ASSERT_NE(KORSession::Create_Session("save failures"), nullptr);
      KORFeatureDocument* document = Saved("doc.Part");
      const KORSaveBytes old = KORSaveFileBytes(Path("doc.Part"));
      {
        const std::shared_ptr<void> fault = failure.make(_folder, Path("doc.Part"));
        EXPECT_TRUE(RunSave(document)) << "the command ends on a failure";
      }
      EXPECT_EQ(_frame->GetMessage(3).GetText(), "Could not save " + Path("doc.Part") + ": aborted");
      EXPECT_EQ(KORSaveFileBytes(Path("doc.Part")), old);
      EXPECT_EQ(KORSaveNamesIn(_folder), std::vector<std::string>{"doc.Part"}) << "no new file left";
      ASSERT_FALSE(Loop().GetQuestions().empty());
      EXPECT_EQ(Loop().GetQuestions()[0].name, "WarningSaveAborted");
      EXPECT_TRUE(document->IsDirty());
    }
  }
  // The same save without a fault writes the document.
  TearDown();
  SetUp();
  KORFeatureDocument* document = Saved("doc.Part");
  EXPECT_FALSE(RunSave(document, false));
  EXPECT_EQ(_frame->GetMessage(3).GetText(), Path("doc.Part") + " saved");
  EXPECT_EQ(KORSaveFileBytes(Path("doc.Part")), document->SaveToBytes());
}

TEST_F(KORSaveFailuresTest, AFolderRemovedWhileTheSaveAsksIsAFailedSave)
{
  for (const bool withSession : {false, true})
  {
    SCOPED_TRACE(withSession ? "session" : "no session");
    TearDown();
    SetUp();
    if (withSession)
      ASSERT_NE(KORSession::Create_Session("save failures"), nullptr);
    std::filesystem::create_directories(Path("sub"));
    KORFeatureDocument* document = Saved("sub/doc.Part");
    _frame->CreateEditor(document);
    // Save As onto its own file asks before overwriting; the folder goes while it asks.
    KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
    chosen.files = {Path("sub/other.Part")};
    Loop().Script("Panel1", chosen);
    std::ofstream(Path("sub/other.Part")) << "other";
    auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
    Loop().Run();
    ASSERT_NE(Loop().FindCommand("OverWrite"), nullptr) << "the overwrite question is open";
    std::filesystem::remove_all(Path("sub"));
    Loop().Post(KORUserEvent::On("OverWrite", KORUserEvent::Yes));
    Loop().Script("ErrorPanel", KORUserEvent::On("ErrorPanel", KORUserEvent::OK));
    Loop().Run();

    EXPECT_FALSE(std::filesystem::exists(Path("sub")));
    EXPECT_EQ(_frame->GetMessage(3).GetText(), "Could not save other: aborted");
    EXPECT_EQ(document->StorageName(), Path("sub/doc.Part")) << "the document did not move";
    EXPECT_TRUE(document->IsDirty());
    dialog->RequestDelayedDestruction();
    Loop().Run();
  }
}

TEST_F(KORSaveFailuresTest, AWriteCutShortByTheFileSizeLimitIsAFailedSave)
{
  // No session flags the failure: only the write's own answer tells it.
  KORFeatureDocument* document = Saved("big.Part");
  document->GetPropertySet("Bulk")["bytes"] = KORSaveBytes(100000, 7);
  const KORSaveBytes old = KORSaveFileBytes(Path("big.Part"));
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([&] {
    // The system cuts the write at the limit (EFBIG), as for a user whose files may not grow.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{50000, 50000};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_TRUE(RunSave(document));
    EXPECT_EQ(_frame->GetMessage(3).GetText(), "Could not save " + Path("big.Part") + ": aborted");
    EXPECT_EQ(KORSaveFileBytes(Path("big.Part")), old);
    EXPECT_EQ(KORSaveNamesIn(_folder), std::vector<std::string>{"big.Part"});
  });
}

TEST_F(KORSaveFailuresTest, UnderTheJournalTheAutomationObjectWritesTheFileOrTheSaveFails)
{
  ASSERT_NE(KORSession::Create_Session("save failures"), nullptr);
  const KORIExecLogEnv::Scope journal;
  KORFeatureDocument* document = Saved("doc.Part");
  const KORSaveBytes old = KORSaveFileBytes(Path("doc.Part"));
  {
    const KORFileAccessDenial denial(_folder.c_str(), 2);
    EXPECT_TRUE(RunSave(document));
  }
  EXPECT_EQ(_frame->GetMessage(3).GetText(), "Could not save " + Path("doc.Part") + ": aborted");
  EXPECT_EQ(KORSaveFileBytes(Path("doc.Part")), old);
  EXPECT_FALSE(RunSave(document, false));
  EXPECT_EQ(_frame->GetMessage(3).GetText(), Path("doc.Part") + " saved");
  EXPECT_EQ(KORSaveFileBytes(Path("doc.Part")), document->SaveToBytes());
  EXPECT_EQ(_frame->GetApplication()->GetDocumentObject(document)->GetCalls(),
            (std::vector<std::string>{"Save", "Save"}));

  // The Save As dialog under the journal: its automation object writes the new file.
  KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
  chosen.files = {Path("copy.Part")};
  Loop().Script("Panel1", chosen);
  auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
  Loop().Run();
  EXPECT_EQ(KORSaveFileBytes(Path("copy.Part")), document->SaveToBytes());
  EXPECT_EQ(_frame->GetMessage(3).GetText(), Path("copy.Part") + " saved");
  dialog->RequestDelayedDestruction();
  Loop().Run();
}

TEST_F(KORSaveFailuresTest, AnEmbeddedDocumentItsContainerDidNotSaveIsAFailedSave)
{
  for (const HRESULT answer : {E_FAIL, S_OK})
  {
    SCOPED_TRACE(answer == S_OK ? "saved by the container" : "not saved");
    TearDown();
    SetUp();
    KORFeatureDocument* document = Saved("embedded.Part");
    document->SetEmbedded(1);
    KORFrmEditor* editor = _frame->CreateEditor(document);
    editor->SetOleDocument(1);
    editor->GetOleDocument()->SetResult(answer);
    EXPECT_EQ(RunSave(document, answer != S_OK), answer != S_OK);
    EXPECT_EQ(editor->GetOleDocument()->GetCalls(), std::vector<std::string>{"SaveEmbed"});
    EXPECT_EQ(_frame->GetMessage(3).GetText(),
              answer == S_OK ? Path("embedded.Part") + " saved" : "Could not save " + Path("embedded.Part") + ": aborted");
  }
}
