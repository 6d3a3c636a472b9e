#include "KORApplicationFrame.h"
#include "KORCommandHeader.h"
#include "KORDlgCheckButton.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeatureDocument.h"
#include "KORIPersistent.h"
#include "KORMsgCatalog.h"
#include "KORSaveAllBox.h"
#include "KORSession.h"
#include "KORSettingRepository.h"
#include "KORString.h"
#include "KORUniqueTempFile.h"
#include "SavAllBox.h"
#include "SaveBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::vector<char> SavAllFileBytes(const std::string& iPath)
{
  std::ifstream input(iPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

std::vector<char> SavAllDocumentBytes(KORDocument* iDocument)
{
  const std::vector<unsigned char> bytes = static_cast<KORFeatureDocument*>(iDocument)->SaveToBytes();
  return {bytes.begin(), bytes.end()};
}

// The documents the Save commands started from "FileSave" were given, in the order they ended.
std::vector<std::string>& SavAllSavedOrder()
{
  static std::vector<std::string> order;
  return order;
}

class SavAllSaveWatcher : public KOREventSubscriber
{
public:
  void Watch(KORCommand* iSave)
  {
    AddCallbackFunction(
      iSave, SaveBox::HasBeenDeleted(),
      [](KORCallbackEvent, void* iSender, KORNotification*, KORCallbackData, KORCallback) {
        const KORDocument* document = static_cast<SaveBox*>(static_cast<KORCommand*>(iSender))->_Document;
        SavAllSavedOrder().push_back(document ? document->StorageName() : "");
      },
      nullptr);
  }
};

SavAllSaveWatcher& SavAllWatcher()
{
  static SavAllSaveWatcher watcher;
  return watcher;
}

KORCommand* SavAllStartSave()
{
  KORCommand* save = fctCreateSaveBox();
  SavAllWatcher().Watch(save);
  return save;
}

std::vector<std::string> SavAllNames(KORListPtrKORDocument* iList)
{
  std::vector<std::string> names;
  for (const KORDocument* document : *iList)
    names.push_back(std::filesystem::path(document->StorageName()).stem().string());
  return names;
}

// A session, a frame, the header "FileSave" of the Save command, the settings and a folder of the
// test's own; the panels' texts come from a catalog the test writes.
class SavAllBoxTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    _folder = KORUniqueTempFile("savall-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder + "/catalogs");
    std::filesystem::create_directories(_folder + "/settings");
    std::ofstream(_folder + "/catalogs/KORFMNotify.msgcat")
      << "SaveAllTitle = \"All\";\nReadOnlyDocBegin = \"Read only:\";\nReadOnlyDocEnd = \"Use Save As.\";\n"
         "CannotBeMovedUp = \"Kept for their parents.\";\nSaveTitle = \"Saving\";\n";
    KORMsgCatalog::AddSearchDirectory((_folder + "/catalogs").c_str());
    _formerSettings = KORSettingRepository::GetFolder();
    KORSettingRepository::SetFolder((_folder + "/settings").c_str());
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("save all"), nullptr);
    _frame = std::make_unique<KORApplicationFrame>();
    _header = std::make_unique<KORCommandHeader>("FileSave", &SavAllStartSave);
    SavAllSavedOrder().clear();
  }
  void TearDown() override
  {
    _header.reset();
    _frame.reset();
    KORSession::Delete_Session();
    KORSettingRepository::SetFolder(_formerSettings.c_str());
    KORMsgCatalog::ClearSearchDirectories();
    std::filesystem::remove_all(_folder);
  }

  std::string Path(const std::string& iName) const { return _folder + "/" + iName + ".part"; }

  // A document saved in its file, then changed (and dirty) when asked.
  KORDocument* Loaded(const std::string& iName, bool iChanged = true)
  {
    KORDocument* document = KORDocument::Create("Part", Path(iName).c_str());
    EXPECT_NE(document, nullptr);
    EXPECT_EQ(KORIPersistent_var(document)->Save(), S_OK);
    if (iChanged)
    {
      document->GetPropertySet("Edits")["last"] = {7};
      document->SetDirty(1);
    }
    return document;
  }
  KOREventLoop& Loop() const { return _frame->GetEventLoop(); }
  void Post(const char* iWidget, KORUserEvent::Kind iKind, std::vector<int> iLines = {}, const char* iText = "")
  {
    KORUserEvent event = KORUserEvent::On(iWidget, iKind);
    event.lines = std::move(iLines);
    event.text = iText;
    Loop().Post(event);
  }
  KORSaveAllBox* Dialog() const { return static_cast<KORSaveAllBox*>(Loop().FindCommand("KORSaveAllBox")); }

  std::string _folder;
  std::string _formerSettings;
  std::unique_ptr<KORApplicationFrame> _frame;
  std::unique_ptr<KORCommandHeader> _header;
};
} // namespace

// The documents kept in the list to save are saved one after the other through Save commands, in the
// list's order (the candidates in session order, then those moved down in the order moved); the mode
// chosen is stored and comes back at the next Save All.
TEST_F(SavAllBoxTest, SavesTheListToSaveInOrderAndKeepsTheMode)
{
  std::vector<KORDocument*> documents = {Loaded("a"), Loaded("b"), Loaded("c"), Loaded("d", false)};
  _frame->CreateEditor(documents[0]);
  const std::vector<char> bBefore = SavAllFileBytes(Path("b"));
  std::vector<std::vector<char>> now;
  for (KORDocument* document : documents)
    now.push_back(SavAllDocumentBytes(document));

  auto* command = fctCreateSavAllBox();
  Loop().Run();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(SavAllNames(Dialog()->GetDocumentsToSave()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Dialog()->GetBehaviourMode(), 0) << "no mode stored yet";
  // Free moves; all up, then c and a down again.
  Post("cbnBehaviour", KORUserEvent::Modify, {}, "1");
  Post("btn3", KORUserEvent::Activate);
  Post("lstNotToSave", KORUserEvent::Select, {2});
  Post("btn2", KORUserEvent::Activate);
  Post("lstNotToSave", KORUserEvent::Select, {0});
  Post("btn2", KORUserEvent::Activate);
  Loop().Run();
  EXPECT_EQ(SavAllNames(Dialog()->GetDocumentsToSave()), (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(SavAllNames(Dialog()->GetDocumentsNotToSave()), (std::vector<std::string>{"b"}));
  Post("KORSaveAllBox", KORUserEvent::OK);
  Loop().Run();

  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_EQ(SavAllSavedOrder(), (std::vector<std::string>{Path("c"), Path("a")}));
  EXPECT_EQ(SavAllFileBytes(Path("a")), now[0]);
  EXPECT_EQ(SavAllFileBytes(Path("b")), bBefore) << "a document moved up is not saved";
  EXPECT_EQ(SavAllFileBytes(Path("c")), now[2]);
  EXPECT_TRUE(Loop().GetQuestions().empty());
  EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();

  // The mode is in the settings' file, and the next dialog starts in it.
  KORSettingRepository* settings = KORSettingRepository::GetRepository("FrameGeneral");
  settings->Reload();
  KORString stored;
  ASSERT_EQ(settings->ReadSetting("SaveAllBehaviour", stored), 1);
  EXPECT_EQ(stored, KORString("1"));
  fctCreateSavAllBox();
  Loop().Run();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(SavAllNames(Dialog()->GetDocumentsToSave()), (std::vector<std::string>{"b"}));
  EXPECT_EQ(Dialog()->GetBehaviourMode(), 1);
  EXPECT_EQ(static_cast<KORDlgCheckButton*>(Loop().FindCommand("cbnBehaviour"))->GetState(), 0x40000);
  Post("KORSaveAllBox", KORUserEvent::Cancel);
  Loop().Run();
  EXPECT_EQ(SavAllFileBytes(Path("b")), bBefore) << "a cancelled Save All saves nothing";
  EXPECT_EQ(Dialog(), nullptr);
}

// In mode 0 a document stays in the list to save while one that needs it is saved, and one moved down
// takes along what it needs; in mode 1 everything moves freely.
TEST_F(SavAllBoxTest, KeepsTheRelationsBetweenDocumentsInMode0)
{
  struct Case
  {
    const char* label;
    int mode;
    const char* list;   // "up": from the list to save; "down": first all up (freely), then from the other
    std::vector<int> lines;
    std::vector<std::string> toSave;
    bool warned;
  };
  const Case cases[] = {
    {"child alone stays", 0, "up", {1}, {"parent", "child", "other", "grandchild"}, true},
    {"parent and child move", 0, "up", {0, 1}, {"other", "grandchild"}, false},
    {"parent alone moves", 0, "up", {0}, {"child", "other", "grandchild"}, false},
    {"grandchild with child stays", 0, "up", {1, 3}, {"parent", "child", "other", "grandchild"}, true},
    {"all of the chain move", 0, "up", {0, 1, 3}, {"other"}, false},
    {"child alone, mode 1", 1, "up", {1}, {"parent", "other", "grandchild"}, false},
    {"parent down takes its child and grandchild", 0, "down", {0}, {"parent", "child", "grandchild"}, false},
    {"child down alone, mode 1", 1, "down", {1}, {"child"}, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    KORDocument* parent = Loaded("parent");
    KORDocument* child = Loaded("child");
    Loaded("other");
    KORDocument* grandchild = Loaded("grandchild");
    parent->AddLink(child);
    child->AddLink(grandchild);
    KORListPtrKORDocument candidates;
    for (KORDocument* document : KORSession::GetPtrSession()->ListDocuments())
      candidates.Append(document);
    auto* dialog = new KORSaveAllBox(&candidates, nullptr, KORString("KORSaveAllBox"), 0);
    dialog->SetVisibility(2);
    dialog->SetBehaviourMode(c.mode);
    dialog->SetBehaviourMode(5); // ignored
    EXPECT_EQ(dialog->GetBehaviourMode(), c.mode);
    const char* list = "lstToSave";
    const char* button = "btn4";
    if (std::string(c.list) == "down")
    {
      dialog->SetBehaviourMode(1);
      Post("btn3", KORUserEvent::Activate);
      Loop().Run();
      dialog->SetBehaviourMode(c.mode);
      list = "lstNotToSave";
      button = "btn2";
    }
    if (c.warned)
      Loop().Script("cannotBeMovedUp", KORUserEvent::On("", KORUserEvent::OK));
    Post(list, KORUserEvent::Select, c.lines);
    Post(button, KORUserEvent::Activate);
    Loop().Run();

    EXPECT_EQ(SavAllNames(dialog->GetDocumentsToSave()), c.toSave);
    const int total = dialog->GetDocumentsToSave()->Size() + dialog->GetDocumentsNotToSave()->Size();
    EXPECT_EQ(total, 4) << "every document is in one list";
    ASSERT_EQ(Loop().GetQuestions().size(), c.warned ? 1u : 0u);
    if (c.warned)
    {
      EXPECT_EQ(Loop().GetQuestions()[0].title, "All");
      EXPECT_EQ(Loop().GetQuestions()[0].text, "Kept for their parents.");
    }
    EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
    delete dialog;
  }
}

// Read-only documents are only reported; without a document to save no dialog is shown.
TEST_F(SavAllBoxTest, ReportsReadOnlyDocumentsAndShowsNoDialogWithoutCandidates)
{
  struct Case
  {
    const char* label;
    bool writable;              // a modified writable document besides the read-only one
    bool readOnly;              // a modified read-only document
    KORUserEvent::Kind answer;  // to the read-only notice
    bool dialog;
  };
  const Case cases[] = {
    {"nothing modified", false, false, KORUserEvent::OK, false},
    {"only read-only, OK", false, true, KORUserEvent::OK, false},
    {"read-only and writable, OK", true, true, KORUserEvent::OK, true},
    {"read-only and writable, Cancel", true, true, KORUserEvent::Cancel, false},
    {"read-only and writable, closed", true, true, KORUserEvent::Close, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    KORDocument* clean = Loaded("clean", false);
    _frame->CreateEditor(clean);
    if (c.writable)
      Loaded("writable");
    if (c.readOnly)
      Loaded("locked")->SetReadOnly(1);
    if (c.readOnly)
      Loop().Script("readOnlyBox", KORUserEvent::On("", c.answer));
    auto* command = fctCreateSavAllBox();
    Loop().Run();

    EXPECT_EQ(Dialog() != nullptr, c.dialog);
    EXPECT_EQ(Loop().IsAlive(command), c.dialog) << "the command ends unless its dialog is up";
    ASSERT_EQ(Loop().GetQuestions().size(), c.readOnly ? 1u : 0u);
    if (c.readOnly)
    {
      EXPECT_EQ(Loop().GetQuestions()[0].title, "All");
      EXPECT_EQ(Loop().GetQuestions()[0].text, "Read only:\n" + Path("locked") + "\nUse Save As.");
    }
    if (c.dialog)
    {
      EXPECT_EQ(SavAllNames(Dialog()->GetDocumentsToSave()), std::vector<std::string>{"writable"});
      Post("KORSaveAllBox", KORUserEvent::Cancel);
      Loop().Run();
    }
    EXPECT_TRUE(SavAllSavedOrder().empty());
    EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
  }
}

// A save that fails ends its Save command with the error shown; Save All goes on with the next
// document once that command ended, and the failed document's file is left as it was.
TEST_F(SavAllBoxTest, GoesOnWithTheNextDocumentOnceAFailedSaveEnded)
{
  KORDocument* a = Loaded("a");
  KORDocument* b = Loaded("b");
  _frame->CreateEditor(a);
  const std::vector<char> aBefore = SavAllFileBytes(Path("a"));
  const std::vector<char> bNow = SavAllDocumentBytes(b);
  a->SetSaveFailureForTest(true);
  auto* command = fctCreateSavAllBox();
  Loop().Run();
  ASSERT_NE(Dialog(), nullptr);
  Loop().Script("WarningSaveAborted", KORUserEvent::On("", KORUserEvent::OK));
  Loop().Script("Panel2", KORUserEvent::On("", KORUserEvent::Cancel));
  Post("KORSaveAllBox", KORUserEvent::OK);
  Loop().Run();

  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_EQ(SavAllSavedOrder(), (std::vector<std::string>{Path("a"), Path("b")}));
  EXPECT_EQ(SavAllFileBytes(Path("a")), aBefore);
  EXPECT_EQ(SavAllFileBytes(Path("b")), bNow);
  EXPECT_EQ(a->IsDirty(), 1);
  EXPECT_EQ(b->IsDirty(), 0);
  EXPECT_EQ(Loop().GetPendingScriptCount(), 0);
  EXPECT_TRUE(Loop().GetFailures().empty()) << Loop().GetFailures().front();
}
