#include "KORApplicationFrame.h"
#include "KORCloseNotification.h"
#include "KORCommandHeader.h"
#include "KORDlgNotify.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFileAccessDenial.h"
#include "KORFileMenuActiveDocument.h"
#include "KORPathElement.h"
#include "KORFrmEditor.h"
#include "KORIExecLogEnv.h"
#include "KORIPersistent.h"
#include "KORListPtrKORDocument.h"
#include "KORMsgCatalog.h"
#include "KOROleDocument.h"
#include "KORSession.h"
#include "KORUniqueTempFile.h"
#include "KORVAApplication.h"
#include "SaveBox.h"
#include "Support/KORSaveMarkOf.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<char> SaveBoxFileBytes(const std::string& iPath)
{
  std::ifstream input(iPath, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
}

std::vector<char> SaveBoxDocumentBytes(KORDocument* iDocument)
{
  const std::vector<unsigned char> bytes = static_cast<KORFeatureDocument*>(iDocument)->SaveToBytes();
  return std::vector<char>(bytes.begin(), bytes.end());
}

// What a Save command told its waiters, in order; a close notification is copied.
class SaveBoxEventLog : public KOREventSubscriber
{
public:
  void Watch(KORCommand* iCommand)
  {
    for (const char* event : {SaveBox::SaveCancelled(), SaveBox::HasBeenDeleted()})
      AddCallbackFunction(
        iCommand, event,
        [this](KORCallbackEvent iEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback) {
          events.push_back(iEvent);
          if (iNotification && std::string(iNotification->GetName()) == "KORCloseNotification")
            close = std::make_unique<KORCloseNotification>(*static_cast<KORCloseNotification*>(iNotification));
          else if (iNotification)
            others.push_back(iNotification->GetName());
        },
        nullptr);
  }
  std::vector<std::string> events;
  std::unique_ptr<KORCloseNotification> close;
  std::vector<std::string> others;
};

const std::string SaveBoxCancelledEvt = "SaveBoxSaveCancelledEvt";
const std::string SaveBoxDeletedEvt = "SaveBoxHasBeenDeletedEvt";

// A session, a frame and a folder of the test's own; the File menu's messages and the panels' texts
// come from catalogs the test writes (the panels' file may leave its keys out).
class SaveBoxTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    _folder = KORUniqueTempFile("savebox-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder + "/catalogs");
    std::ofstream(_folder + "/catalogs/KORFMAppFrameMsg.msgcat")
      << "SavedMsg = \" saved\";\nSaveProblemMsg = \"Could not save \";\nSaveAbortMsg = \": aborted\";\n"
         "NoDirtyDocMsg = \"Nothing to save\";\nNoDocMsg = \"No document to save\";\n";
    WritePanelTexts(true);
    std::ofstream(_folder + "/catalogs/KORFMSaveLoadError.msgcat") << "ERR_0029 = \"/p1 could not be saved.\";\n";
    KORMsgCatalog::AddSearchDirectory((_folder + "/catalogs").c_str());
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("save command"), nullptr);
    _frame = std::make_unique<KORApplicationFrame>();
  }
  void TearDown() override
  {
    _frame.reset();
    KORSession::Delete_Session();
    KORMsgCatalog::ClearSearchDirectories();
    std::filesystem::remove_all(_folder);
  }

  void WritePanelTexts(bool iWithKeys)
  {
    std::ofstream panel(_folder + "/catalogs/KORFMNotify.msgcat");
    if (iWithKeys)
      panel << "SaveTitle = \"Saving\";\nReadOnlyText = \"Read only:\";\nSeveralDocToSaveMessage = \" saves others.\";\n"
               "DirtyPointedDocMessage = \" leaves a change unsaved.\";\n"
               "EmbeddedPointedDocMessage = \" links an embedded object.\";\nProceedMessage = \"Go on?\";\n";
    else
      panel << "Other = \"x\";\n";
  }

  std::string Path(const char* iName) const { return _folder + "/" + iName; }

  // A document saved once in its file, then changed so that a new save writes other bytes.
  KORDocument* Saved(const char* iName)
  {
    KORDocument* document = KORDocument::Create("Part", Path(iName).c_str());
    EXPECT_NE(document, nullptr);
    KORIPersistent_var persistent(document);
    EXPECT_EQ(persistent->Save(), S_OK);
    document->GetPropertySet("Edits")["last"] = {1, 2, 3};
    document->SetDirty(1);
    return document;
  }

  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }
  KORDlgNotify* Panel(const char* iName) const { return static_cast<KORDlgNotify*>(Loop().FindCommand(iName)); }

  std::string _folder;
  std::unique_ptr<KORApplicationFrame> _frame;
};

// A document kind that offers no persistence.
class SaveBoxBareDocument : public KORDocument
{
public:
  SaveBoxBareDocument()
  {
    SetType("Part");
    SetSaveFlag(1);
  }
  void ListMembersHere(const char*, KORListValKORBaseUnknown_var&) const override {}
  int AddMember(KORBaseUnknown*) override { return 0; }
  int RemoveMember(KORBaseUnknown*) override { return 0; }
};
} // namespace

TEST_F(SaveBoxTest, SavesFromTheLastPulledInDocumentAndStopsAtTheFirstFailure)
{
  KORDocument* main = Saved("main.product");
  KORDocument* a = Saved("a.part");
  KORDocument* b = Saved("b.part");
  main->AddLink(a);
  a->AddLink(b);
  const auto oldMain = SaveBoxFileBytes(Path("main.product"));
  const auto oldA = SaveBoxFileBytes(Path("a.part"));
  const auto oldB = SaveBoxFileBytes(Path("b.part"));
  a->SetSaveFailureForTest(true);
  _frame->CreateEditor(main);

  auto* command = new SaveBox(nullptr, 0);
  command->_Confirm = 0;
  SaveBoxEventLog log;
  log.Watch(command);
  Loop().Script("WarningSaveAborted", KORUserEvent::On("WarningSaveAborted", KORUserEvent::OK));
  Loop().Script("Panel2", KORUserEvent::On("Panel2", KORUserEvent::Cancel));
  Loop().Run();

  EXPECT_NE(SaveBoxFileBytes(Path("b.part")), oldB) << "the last pulled-in document is saved first";
  EXPECT_EQ(SaveBoxFileBytes(Path("b.part")), SaveBoxDocumentBytes(b)) << "b's file holds b as it is now";
  EXPECT_EQ(SaveBoxFileBytes(Path("a.part")), oldA) << "a failed save leaves the old file";
  EXPECT_EQ(SaveBoxFileBytes(Path("main.product")), oldMain) << "nothing is saved after the failure";
  EXPECT_EQ(main->IsDirty(), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("a.part") + ".tmp"));
  // Only the save that succeeded is marked in its document's undo record.
  EXPECT_EQ(KORSaveMarkOf(b), 0);
  EXPECT_EQ(KORSaveMarkOf(a), -1);
  EXPECT_EQ(KORSaveMarkOf(main), -1);

  const std::string status = _frame->GetMessage(3).GetText();
  EXPECT_EQ(status, "Could not save " + Path("a.part") + ": aborted") << "the failing document is named";
  ASSERT_EQ(Loop().GetQuestions().size(), 2u);
  EXPECT_EQ(Loop().GetQuestions()[0].name, "WarningSaveAborted");
  EXPECT_EQ(Loop().GetQuestions()[0].title, "Saving");
  EXPECT_NE(Loop().GetQuestions()[0].text.find(Path("a.part")), std::string::npos) << Loop().GetQuestions()[0].text;
  EXPECT_EQ(Loop().GetQuestions()[1].name, "Panel2") << "the error acknowledged, the Save As dialog is offered";
  // Failure, then the dialog's cancel and the end.
  EXPECT_EQ(log.events, (std::vector<std::string>{SaveBoxCancelledEvt, SaveBoxCancelledEvt, SaveBoxDeletedEvt}));
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_EQ(Loop().FindCommand("WarningSaveAborted"), nullptr);
  EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
}

TEST_F(SaveBoxTest, AsksBeforeASaveThatTouchesOtherDocuments)
{
  struct Case
  {
    const char* label;
    bool panelKeys;
    bool excludeA;     // a in the list of documents not to save
    bool embedPointed; // main links an embedded document
    KORUserEvent::Kind answer;
    const char* text; // the panel's text after the document's name line
    bool aSaved;
    bool mainSaved;
  };
  const Case cases[] = {
    {"several, OK", true, false, false, KORUserEvent::OK, " saves others.\nGo on?", true, true},
    {"several, Cancel", true, false, false, KORUserEvent::Cancel, " saves others.\nGo on?", false, false},
    {"several, closed", true, false, false, KORUserEvent::Close, " saves others.\nGo on?", false, false},
    {"a left out", true, true, false, KORUserEvent::OK, " leaves a change unsaved.\nGo on?", false, true},
    {"fixed texts", false, false, true, KORUserEvent::OK,
     " activates other document save operations.\n has a link on an OLE embedded object : possible data loss.\n"
     "Do you want to proceed ?",
     true, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    WritePanelTexts(c.panelKeys);
    KORDocument* main = Saved("main.product");
    KORDocument* a = Saved("a.part");
    main->AddLink(a);
    if (c.embedPointed)
    {
      KORDocument* embedded = KORDocument::Create("Part", "inner.part");
      embedded->SetEmbedConnection(main);
      embedded->SetSaveFlag(1);
      main->AddLink(embedded);
    }
    const auto oldMain = SaveBoxFileBytes(Path("main.product"));
    const auto oldA = SaveBoxFileBytes(Path("a.part"));
    _frame->CreateEditor(main);
    KORListPtrKORDocument notToSave;
    if (c.excludeA)
      notToSave.Append(a);

    auto* command = new SaveBox(nullptr, 0);
    command->_DocumentsNotToSave = &notToSave;
    SaveBoxEventLog log;
    log.Watch(command);
    Loop().Script("MyNotifyWindow", KORUserEvent::On("MyNotifyWindow", c.answer));
    Loop().Run();

    ASSERT_EQ(Loop().GetQuestions().size(), 1u);
    EXPECT_EQ(Loop().GetQuestions()[0].name, "MyNotifyWindow");
    EXPECT_EQ(Loop().GetQuestions()[0].title, c.panelKeys ? "Saving" : "Save");
    EXPECT_EQ(Loop().GetQuestions()[0].text, std::string("main\n") + c.text);
    EXPECT_EQ(SaveBoxFileBytes(Path("a.part")) != oldA, c.aSaved);
    EXPECT_EQ(SaveBoxFileBytes(Path("main.product")) != oldMain, c.mainSaved);
    if (c.mainSaved)
    {
      EXPECT_EQ(log.events, std::vector<std::string>{SaveBoxDeletedEvt});
      EXPECT_EQ(_frame->GetMessage(3).GetText(), Path("main.product") + " saved");
    }
    else
    {
      EXPECT_EQ(log.events, (std::vector<std::string>{SaveBoxCancelledEvt, SaveBoxDeletedEvt}));
    }
    EXPECT_EQ(Loop().FindCommand("MyNotifyWindow"), nullptr) << "the panel is closed in every case";
    EXPECT_FALSE(Loop().IsAlive(command));
    EXPECT_TRUE(Loop().GetFailures().empty());
  }
}

TEST_F(SaveBoxTest, SaveAllStartsItByHeaderAndSetsItUpBeforeItActivates)
{
  KORDocument* main = Saved("main.product");
  KORDocument* a = Saved("a.part");
  main->AddLink(a);
  KORDocument* other = Saved("other.part");
  _frame->CreateEditor(other);
  const auto oldOther = SaveBoxFileBytes(Path("other.part"));
  const auto oldMain = SaveBoxFileBytes(Path("main.product"));
  const auto oldA = SaveBoxFileBytes(Path("a.part"));
  KORListPtrKORDocument notToSave{a};

  KORCommandHeader header("FileSave", "KORFileMenu", "SaveBox");
  auto* command = static_cast<SaveBox*>(KORCommandHeader::GetHeaderFromList("FileSave")->StartCommand());
  ASSERT_NE(command, nullptr);
  command->_Confirm = 0;
  command->_Document = main;
  command->_DocumentsNotToSave = &notToSave;
  SaveBoxEventLog log;
  log.Watch(command);
  Loop().Run();

  EXPECT_NE(SaveBoxFileBytes(Path("main.product")), oldMain);
  EXPECT_EQ(SaveBoxFileBytes(Path("a.part")), oldA) << "left out by Save All";
  EXPECT_EQ(SaveBoxFileBytes(Path("other.part")), oldOther) << "the editor's document is not the one given";
  EXPECT_TRUE(Loop().GetQuestions().empty()) << "no question without confirmation";
  EXPECT_EQ(log.events, std::vector<std::string>{SaveBoxDeletedEvt});
  EXPECT_EQ(log.close, nullptr);
}

TEST_F(SaveBoxTest, RefusesAReadOnlyDocumentAndOffersTheSaveAsDialog)
{
  for (bool keys : {true, false})
  {
    SCOPED_TRACE(keys ? "resource texts" : "fixed texts");
    TearDown();
    SetUp();
    WritePanelTexts(keys);
    KORDocument* document = Saved("locked.part");
    document->SetReadOnly(1);
    const auto old = SaveBoxFileBytes(Path("locked.part"));
    _frame->CreateEditor(document);
    auto* command = new SaveBox(nullptr, 0);
    SaveBoxEventLog log;
    log.Watch(command);
    Loop().Script("WarningReadOnly", KORUserEvent::On("WarningReadOnly", KORUserEvent::Close));
    Loop().Script("Panel2", KORUserEvent::On("Panel2", KORUserEvent::Cancel));
    Loop().Run();

    EXPECT_EQ(SaveBoxFileBytes(Path("locked.part")), old);
    ASSERT_EQ(Loop().GetQuestions().size(), 2u);
    const KOREventLoop::Question& panel = Loop().GetQuestions()[0];
    EXPECT_EQ(panel.name, "WarningReadOnly");
    EXPECT_EQ(panel.title, keys ? "Saving" : "Save");
    EXPECT_EQ(panel.text, keys ? "Read only:\n (" + Path("locked.part") + ")"
                               : "This item is ReadOnly.\n(" + Path("locked.part") + ")");
    EXPECT_EQ(Loop().GetQuestions()[1].name, "Panel2");
    EXPECT_EQ(log.events, (std::vector<std::string>{SaveBoxCancelledEvt, SaveBoxDeletedEvt}));
    EXPECT_FALSE(Loop().IsAlive(command));
    EXPECT_TRUE(Loop().GetFailures().empty());
  }
}

TEST_F(SaveBoxTest, ADocumentNeverSavedGoesToTheSaveAsDialog)
{
  KORDocument* document = KORDocument::Create("Part", Path("new.part").c_str());
  document->SetDirty(1);
  _frame->CreateEditor(document);
  auto* command = new SaveBox(nullptr, 0);
  SaveBoxEventLog log;
  log.Watch(command);
  Loop().Script("Panel1", KORUserEvent::On("Panel1", KORUserEvent::Cancel));
  Loop().Run();

  ASSERT_EQ(Loop().GetQuestions().size(), 1u);
  EXPECT_EQ(Loop().GetQuestions()[0].name, "Panel1");
  EXPECT_FALSE(std::filesystem::exists(Path("new.part"))) << "nothing written before the user chose";
  EXPECT_EQ(log.events, (std::vector<std::string>{SaveBoxCancelledEvt, SaveBoxDeletedEvt}));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SaveBoxTest, EndsAtOnceWhenThereIsNothingToDo)
{
  struct Case
  {
    const char* label;
    bool editor;
    bool dirty;
    bool activateTwice;
    const char* status;
  };
  const Case cases[] = {
    {"clean document", true, false, false, "Nothing to save"},
    {"no editor", false, true, false, ""},
    {"second activation", true, true, true, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    KORDocument* document = Saved("doc.part");
    document->SetDirty(c.dirty ? 1 : 0);
    const auto old = SaveBoxFileBytes(Path("doc.part"));
    if (c.editor)
      _frame->CreateEditor(document);
    auto* command = new SaveBox(0, nullptr, 0);
    SaveBoxEventLog log;
    log.Watch(command);
    if (c.activateTwice)
    {
      // A first activation that stays (a confirmation shown), then the second.
      KORDocument* other = Saved("other.part");
      document->AddLink(other);
      Loop().Script("MyNotifyWindow", KORUserEvent::On("MyNotifyWindow", KORUserEvent::Cancel));
      command->Activate(nullptr, nullptr);
      EXPECT_TRUE(log.events.empty());
    }
    command->Activate(nullptr, nullptr);
    EXPECT_EQ(log.events, std::vector<std::string>{SaveBoxDeletedEvt});
    EXPECT_EQ(log.close, nullptr);
    EXPECT_TRUE(log.others.empty());
    Loop().Run();
    EXPECT_FALSE(Loop().IsAlive(command));
    EXPECT_EQ(SaveBoxFileBytes(Path("doc.part")), old);
    EXPECT_EQ(_frame->GetMessage(3).GetText(), c.status);
  }
}

TEST_F(SaveBoxTest, ADocumentWithoutPersistenceEndsAndItsErrorPanelClosesItself)
{
  auto* bare = new SaveBoxBareDocument;
  bare->SetStorageName(Path("bare.part").c_str());
  _frame->CreateEditor(bare);
  auto* command = new SaveBox(bare, 0);
  SaveBoxEventLog log;
  log.Watch(command);
  Loop().Script("WarningSaveAborted", KORUserEvent::On("WarningSaveAborted", KORUserEvent::OK));
  Loop().Run();

  EXPECT_EQ(_frame->GetMessage(3).GetText(), "No document to save");
  EXPECT_EQ(log.events, std::vector<std::string>{SaveBoxDeletedEvt});
  EXPECT_FALSE(Loop().IsAlive(command));
  ASSERT_EQ(Loop().GetQuestions().size(), 1u);
  EXPECT_EQ(Loop().GetQuestions()[0].name, "WarningSaveAborted");
  EXPECT_NE(Loop().GetQuestions()[0].text.find(Path("bare.part")), std::string::npos);
  EXPECT_EQ(Loop().FindCommand("WarningSaveAborted"), nullptr) << "acknowledged after the command ended, it closes";
  EXPECT_EQ(Loop().FindCommand("Panel2"), nullptr) << "no Save As dialog without a command";
  EXPECT_TRUE(Loop().GetFailures().empty());
  _frame.reset();
  bare->Release();
}

TEST_F(SaveBoxTest, UnderTheJournalTheDocumentsOwnAutomationObjectSavesIt)
{
  for (const bool refused : {false, true})
  {
    SCOPED_TRACE(refused ? "refused" : "saved");
    TearDown();
    SetUp();
    KORIExecLogEnv::Scope journal;
    KORDocument* document = Saved("doc.part");
    KORDocument* active = Saved("active.part");
    const auto oldBytes = SaveBoxFileBytes(Path("doc.part"));
    _frame->CreateEditor(document);
    KORVAApplication* application = _frame->GetApplication();
    application->SetActiveDocument(active);
    auto* command = new SaveBox(document, 0);
    SaveBoxEventLog log;
    log.Watch(command);
    if (refused)
    {
      Loop().Script("WarningSaveAborted", KORUserEvent::On("WarningSaveAborted", KORUserEvent::OK));
      Loop().Script("Panel2", KORUserEvent::On("Panel2", KORUserEvent::Cancel));
    }
    {
      // The automation object does the write: a folder the user may not write refuses it.
      std::unique_ptr<KORFileAccessDenial> denial;
      if (refused)
        denial = std::make_unique<KORFileAccessDenial>(_folder.c_str(), 2);
      Loop().Run();
    }

    EXPECT_EQ(application->GetDocumentObject(document)->GetCalls(), std::vector<std::string>{"Save"});
    EXPECT_TRUE(application->GetDocumentObject(active)->GetCalls().empty()) << "another document is not saved";
    if (!refused)
    {
      EXPECT_EQ(log.events, std::vector<std::string>{SaveBoxDeletedEvt}) << "exactly one end";
      EXPECT_EQ(_frame->GetMessage(3).GetText(), Path("doc.part") + " saved");
      EXPECT_EQ(SaveBoxFileBytes(Path("doc.part")), SaveBoxDocumentBytes(document));
    }
    else
    {
      EXPECT_EQ(log.events.front(), SaveBoxCancelledEvt) << "a refused save is no success";
      EXPECT_EQ(_frame->GetMessage(3).GetText(), "Could not save " + Path("doc.part") + ": aborted");
      EXPECT_EQ(SaveBoxFileBytes(Path("doc.part")), oldBytes);
    }
    EXPECT_TRUE(Loop().GetFailures().empty());
  }
}

TEST_F(SaveBoxTest, SavesTheDocumentEditedInContextRatherThanTheEditorsOwn)
{
  KORDocument* assembly = Saved("assembly.product");
  KORDocument* part = Saved("part.part");
  KORFeature* edited = static_cast<KORFeatureDocument*>(part)->CreateFeature("Pad", "Pad.1");
  KORFeature* ownFeature = static_cast<KORFeatureDocument*>(assembly)->CreateFeature("Pad", "Pad.2");
  KORFrmEditor* editor = _frame->CreateEditor(assembly);

  // The answers on their own: no path, a path into the document itself, a path into another one.
  KORDocument* out = nullptr;
  EXPECT_EQ(IsActiveDocument(nullptr, assembly, out), 1);
  EXPECT_EQ(IsActiveDocument(editor, nullptr, out), 1);
  EXPECT_EQ(IsActiveDocument(editor, assembly, out), 1);
  EXPECT_EQ(out, nullptr) << "no edited object: left as it was";
  KORPathElement own;
  own.AddChildElement(ownFeature);
  editor->SetActivePath(own);
  EXPECT_EQ(IsActiveDocument(editor, assembly, out), 1);
  EXPECT_EQ(out, assembly);
  KORPathElement inContext;
  inContext.AddChildElement(edited);
  editor->SetActivePath(inContext);
  out = nullptr;
  EXPECT_EQ(IsActiveDocument(editor, assembly, out), 0);
  EXPECT_EQ(out, part);

  const auto oldAssembly = SaveBoxFileBytes(Path("assembly.product"));
  auto* command = new SaveBox(nullptr, 0);
  SaveBoxEventLog log;
  log.Watch(command);
  Loop().Run();
  EXPECT_EQ(SaveBoxFileBytes(Path("part.part")), SaveBoxDocumentBytes(part));
  EXPECT_EQ(SaveBoxFileBytes(Path("assembly.product")), oldAssembly);
  EXPECT_EQ(log.events, std::vector<std::string>{SaveBoxDeletedEvt});
}

TEST_F(SaveBoxTest, ASaveOwedToCloseUnderTheJournalEndsWithACloseNotification)
{
  struct Case
  {
    int fromClose;
    bool owed; // a close notification carried
  };
  for (const Case c : {Case{1, true}, Case{0, false}})
  {
    SCOPED_TRACE(c.fromClose);
    TearDown();
    SetUp();
    KORIExecLogEnv::Scope journal;
    KORDocument* document = KORDocument::Create("Part", Path("first.Part").c_str());
    _frame->CreateEditor(document);
    _frame->GetApplication()->GetDocumentObject(document)->SetResult(S_OK);
    auto* command = new SaveBox(document, c.fromClose);
    SaveBoxEventLog log;
    log.Watch(command);
    KORUserEvent chosen = KORUserEvent::On("Panel1", KORUserEvent::OK);
    chosen.files = {Path("named.Part")};
    Loop().Script("Panel1", chosen);
    Loop().Run();

    ASSERT_EQ(log.events, std::vector<std::string>{SaveBoxDeletedEvt});
    EXPECT_FALSE(Loop().IsAlive(command));
    if (c.owed)
    {
      ASSERT_NE(log.close, nullptr);
      EXPECT_EQ(log.close->IsSaved(), 1);
      EXPECT_EQ(log.close->GetFileName(), KORUnicodeString(Path("named.Part")));
      KORUnicodeString format("untouched");
      EXPECT_FALSE(log.close->IsExported(format));
      EXPECT_EQ(format, KORUnicodeString("untouched"));
    }
    else
    {
      EXPECT_EQ(log.close, nullptr) << "the journal's own save owes nothing";
    }
    EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
  }
}

TEST_F(SaveBoxTest, TheFinalSavePutsLooseDocumentsBesideTheMainOneAndTellsTheOleSide)
{
  for (bool embedded : {false, true})
  {
    SCOPED_TRACE(embedded ? "embedded document" : "document in its file");
    TearDown();
    SetUp();
    KORDocument* main = Saved("main.product");
    KORDocument* loose = KORDocument::Create("Part", "loose.part");
    main->AddLink(loose);
    main->SetEmbedded(embedded ? 1 : 0);
    const auto oldMain = SaveBoxFileBytes(Path("main.product"));
    KORFrmEditor* editor = _frame->CreateEditor(main);
    editor->SetOleDocument(1);
    // The container answers that it saved the embedded document.
    editor->GetOleDocument()->SetResult(S_OK);
    {
      const KORTestEnvironment purge({{"PURGE_ON_SAVE", "1"}});
      auto* command = new SaveBox(nullptr, 0);
      command->_Confirm = 0;
      Loop().Run();
    }

    EXPECT_EQ(SaveBoxFileBytes(Path("loose.part")), SaveBoxDocumentBytes(loose)) << "saved in the main one's folder";
    EXPECT_EQ(loose->StorageName(), "loose.part") << "saved there without being renamed";
    EXPECT_EQ(editor->GetNoEngine()->GetEmptyCount(), 1);
    if (embedded)
    {
      EXPECT_EQ(SaveBoxFileBytes(Path("main.product")), oldMain) << "an embedded document is saved by its container";
      EXPECT_EQ(editor->GetOleDocument()->GetCalls(), std::vector<std::string>{"SaveEmbed"});
      EXPECT_EQ(_frame->GetMessage(3).GetText(), Path("main.product") + " saved");
    }
    else
    {
      EXPECT_EQ(SaveBoxFileBytes(Path("main.product")), SaveBoxDocumentBytes(main));
      EXPECT_EQ(editor->GetOleDocument()->GetCalls(), std::vector<std::string>{"NotifySave"});
    }
  }
}

TEST_F(SaveBoxTest, ACommandEndedWhileItsSaveAsDialogIsOpenTakesTheDialogWithIt)
{
  KORDocument* document = KORDocument::Create("Part", Path("new.Part").c_str());
  _frame->CreateEditor(document);
  auto* command = new SaveBox(document, 0);
  SaveBoxEventLog log;
  log.Watch(command);
  Loop().Script("Panel1", KORUserEvent::On("Panel1", KORUserEvent::Cancel));
  command->Activate(nullptr, nullptr);
  ASSERT_NE(Loop().FindCommand("Panel1"), nullptr);
  command->Activate(nullptr, nullptr);
  EXPECT_EQ(log.events, std::vector<std::string>{SaveBoxDeletedEvt}) << "a second activation ends it";
  Loop().Run();

  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_EQ(Loop().FindCommand("Panel1"), nullptr);
  EXPECT_EQ(log.events, std::vector<std::string>{SaveBoxDeletedEvt}) << "the dialog's answer reached no command";
  EXPECT_FALSE(std::filesystem::exists(Path("new.Part")));
}
