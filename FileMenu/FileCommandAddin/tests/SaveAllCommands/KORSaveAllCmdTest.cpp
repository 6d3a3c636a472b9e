#include "KORCommandHeader.h"
#include "KORDictionary.h"
#include "KORDlgLabel.h"
#include "KORFileMenuMethods.h"
#include "KORFrmEditor.h"
#include "KORFrmWindow.h"
#include "KORMRUManager.h"
#include "KORIPersistent.h"
#include "KORListPtrKORSaveDocEntry.h"
#include "KORMetaClass.h"
#include "KORSaveAllAsCmd.h"
#include "KORSaveAllCmd.h"
#include "KORSaveAllWnd.h"
#include "KORSaveDocEntry.h"
#include "KORSaveMessage.h"
#include "Support/KORSaveSessionTable.h"

#include <filesystem>

namespace
{
class KORSaveAllCmdTest : public KORSaveSessionTable
{
protected:
  // Starts the command by its class name, as the menu does, and lets the loop run it.
  KORCommand* Start(const char* iClassName)
  {
    KORCommandHeader header(iClassName, "FileCommandAddin", iClassName);
    KORCommand* command = header.StartCommand();
    EXPECT_NE(command, nullptr) << iClassName;
    Loop().Run();
    return command;
  }
  void Leave(std::initializer_list<const char*> iRows)
  {
    for (const char* row : iRows)
      KORSession::GetPtrSession()->RemoveDocument(Document(row));
  }
  // Selects the row and chooses the file in the entry box.
  void Name(int iRow, const std::string& iTarget, int iFilter = 0)
  {
    Post("frmMultiList", KORUserEvent::Select, {iRow});
    Loop().Script("SaveAs", Chosen(iTarget, iFilter));
    Post("Save_As", KORUserEvent::Activate);
    Loop().Run();
  }
  std::string ReportLine(const char* iLabel) const
  {
    const auto* label = static_cast<const KORDialog*>(Loop().FindCommand(iLabel));
    return label ? label->GetTitle().GetText() : "<no report>";
  }
  // The files of the table's saved documents, untouched but for those named.
  void ExpectUntouchedBut(std::initializer_list<const char*> iChanged) const
  {
    for (const char* name : {"opened.part", "modified.part", "readonly.part", "failing.part"})
    {
      const bool changed = std::find_if(iChanged.begin(), iChanged.end(),
                                        [name](const char* c) { return std::string(c) == name; }) != iChanged.end();
      EXPECT_EQ(Untouched(PathOf(name)), !changed) << name;
    }
  }
  std::vector<std::string> StorageNames() const
  {
    std::vector<std::string> names;
    for (const char* row : {"new", "pulled", "opened", "modified", "readonly", "failing"})
      names.push_back(Document(row)->StorageName());
    return names;
  }
};

TEST_F(KORSaveAllCmdTest, BothCommandsAreMadeByTheirClassNamesAndRegistered)
{
  for (const char* name : {"KORSaveAllCmd", "KORSaveAllAsCmd"})
  {
    SCOPED_TRACE(name);
    const KORMetaClass* meta = KORDictionary::Instance().FindMetaClass(name);
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->GetFWname(), "FileMenu");
    Leave({"new", "pulled", "opened", "modified", "readonly", "failing"});
    KORCommandHeader header(name, "FileCommandAddin", name);
    KORCommand* command = header.StartCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetName(), "KORSaveAllCmd") << "both carry the Save All command's name";
    Loop().Run();
    EXPECT_FALSE(Loop().IsAlive(command)) << "an empty session gives it nothing to do";
  }
  EXPECT_TRUE(Failures().empty());
}

TEST_F(KORSaveAllCmdTest, ModifiedWritableDocumentsAreSavedAtOnceAndAFailureIsReported)
{
  Leave({"new", "pulled", "readonly"});
  KORCommand* command = Start("KORSaveAllCmd");
  EXPECT_TRUE(Failures().empty()) << "no question asked";
  EXPECT_FALSE(Loop().IsAlive(command));
  ExpectUntouchedBut({"modified.part"});
  EXPECT_EQ(Document("modified")->IsDirty(), 0);
  EXPECT_EQ(Document("failing")->IsDirty(), 1);
  EXPECT_EQ(ReportLine("ErrorLabel"), "1 errors occurred during Save All");
  EXPECT_EQ(Files(), (std::vector<std::string>{"failing.part", "modified.part", "opened.part", "readonly.part"}));
}

TEST_F(KORSaveAllCmdTest, NothingToSaveEndsWithoutAnyQuestion)
{
  Leave({"new", "pulled", "modified", "readonly", "failing"});
  KORCommand* command = Start("KORSaveAllCmd");
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_TRUE(Loop().GetQuestions().empty());
  ExpectUntouchedBut({});
}

TEST_F(KORSaveAllCmdTest, NamedDocumentsAreSavedWithTheOthersAndNothingIsOverwritten)
{
  KORFrmWindow* named = _frame->CreateEditor(Document("new"))->CreateDefaultWindow("New window");
  KORFrmWindow* unsaved = _frame->CreateEditor(Document("failing"))->CreateDefaultWindow("Failing window");
  Loop().Script("MessageWnd", Answer(KORUserEvent::OK));
  auto* command = static_cast<KORSaveAllCmd*>(Start("KORSaveAllCmd"));
  ASSERT_TRUE(Loop().IsAlive(command));
  // The never-saved and the read-only documents are named in the window; the others wait.
  ASSERT_EQ(command->GetEntries()->Size(), 3);
  EXPECT_EQ(command->GetSimpleList().Size(), 2);
  EXPECT_EQ(command->GetWindow()->GetVisibility(), 2);
  EXPECT_EQ(KORSaveAllWnd::GetCount(KORSaveAllWnd::CountNew), 2);
  EXPECT_EQ(KORSaveAllWnd::GetCount(KORSaveAllWnd::CountReadOnly), 1);
  Name(0, PathOf("named.part"));
  Name(2, PathOf("readonly-copy"));
  EXPECT_EQ(KORSaveAllWnd::GetCount(KORSaveAllWnd::CountSave), 2);
  EXPECT_EQ(KORSaveAllWnd::GetCount(KORSaveAllWnd::CountAutoSave), 1);
  EXPECT_EQ(KORSaveAllWnd::HasUnsavedEntries(), 0);
  Post("SaveAllAs", KORUserEvent::OK);
  Loop().Run();
  EXPECT_TRUE(Failures().empty()) << Failures().front();
  EXPECT_FALSE(Loop().IsAlive(command));

  EXPECT_EQ(Files(), (std::vector<std::string>{"Pulled1.part", "failing.part", "modified.part", "named.part",
                                               "opened.part", "readonly-copy.part", "readonly.part"}));
  ExpectUntouchedBut({"modified.part"});
  EXPECT_EQ(StorageNames(), (std::vector<std::string>{PathOf("named.part"), PathOf("Pulled1.part"),
                                                      PathOf("opened.part"), PathOf("modified.part"),
                                                      PathOf("readonly-copy.part"), PathOf("failing.part")}));
  // The new document points at the one it pulls in under that one's new name.
  EXPECT_EQ(Document("new")->GetLinks(), std::vector<std::string>{PathOf("Pulled1.part")});
  EXPECT_EQ(ReportLine("ErrorLabel"), "1 errors occurred during Save All");
  // The window of a document saved takes its file's name, which joins the recent files.
  EXPECT_EQ(named->GetBaseName().GetText(), "named.part");
  EXPECT_EQ(unsaved->GetBaseName().GetText(), "Failing window");
  const std::vector<KORUnicodeString>& recent = KORMRUManager::GetMRUManager()->GetEntries();
  EXPECT_EQ(std::vector<KORUnicodeString>(recent.begin(), recent.end()),
            std::vector<KORUnicodeString>{KORUnicodeString(PathOf("named.part"))});
  // What was written reads back.
  KORFeatureDocument* reread = MakeNew("reread.part");
  ASSERT_EQ(KORIPersistent_var(reread)->Load(PathOf("named.part").c_str(), 0), S_OK);
  EXPECT_EQ(reread->GetLinks(), std::vector<std::string>{PathOf("Pulled1.part")});
}

TEST_F(KORSaveAllCmdTest, GivingUpAtAnyBoxWritesAndRenamesNothing)
{
  struct Case
  {
    const char* name;
    std::vector<std::pair<std::string, KORUserEvent>> script;
    std::vector<std::pair<const char*, KORUserEvent::Kind>> events;
  };
  const std::string copy = PathOf("copy.part");
  const Case cases[] = {
    {"first box closed", {{"MessageWnd", Answer(KORUserEvent::Close)}}, {}},
    {"window cancelled", {{"MessageWnd", Answer(KORUserEvent::OK)}}, {{"SaveAllAs", KORUserEvent::Cancel}}},
    {"window closed", {{"MessageWnd", Answer(KORUserEvent::OK)}}, {{"SaveAllAs", KORUserEvent::Close}}},
    {"entry box cancelled",
     {{"MessageWnd", Answer(KORUserEvent::OK)}, {"SaveAs", Answer(KORUserEvent::Cancel)}},
     {{"Save_As", KORUserEvent::Activate}, {"SaveAllAs", KORUserEvent::Cancel}}},
    {"warning cancelled, then the window",
     {{"MessageWnd", Answer(KORUserEvent::OK)}, {"SaveAs", Chosen(copy)}, {"MessageWnd", Answer(KORUserEvent::Cancel)}},
     {{"Save_As", KORUserEvent::Activate}, {"SaveAllAs", KORUserEvent::OK}, {"SaveAllAs", KORUserEvent::Cancel}}},
  };
  const std::vector<std::string> files = Files();
  const std::vector<std::string> names = StorageNames();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    for (const auto& [question, answer] : c.script)
      Loop().Script(question, answer);
    KORCommandHeader header("KORSaveAllCmd", "FileCommandAddin", "KORSaveAllCmd");
    KORCommand* command = header.StartCommand();
    Loop().Run();
    Post("frmMultiList", KORUserEvent::Select, {0});
    for (const auto& [widget, kind] : c.events)
    {
      Post(widget, kind);
      Loop().Run();
    }
    EXPECT_FALSE(Loop().IsAlive(command)) << "the command and its entries are gone";
    EXPECT_EQ(Loop().GetPendingScriptCount(), 0);
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(StorageNames(), names);
    ExpectUntouchedBut({});
  }
}

TEST_F(KORSaveAllCmdTest, ADocumentLeftUnnamedIsLeftUnsavedOnceTheWarningIsAccepted)
{
  Loop().Script("MessageWnd", Answer(KORUserEvent::OK));
  auto* command = static_cast<KORSaveAllCmd*>(Start("KORSaveAllCmd"));
  Name(2, PathOf("readonly-copy.part"));
  Loop().Script("MessageWnd", Answer(KORUserEvent::Cancel));
  Post("SaveAllAs", KORUserEvent::OK);
  Loop().Run();
  ASSERT_TRUE(Loop().IsAlive(command)) << "back in the window";
  EXPECT_EQ(command->GetWindow()->GetVisibility(), 2);
  int action = 0;
  (*command->GetEntries())[3]->GetAction(action);
  EXPECT_EQ(action, KORSaveDocEntry::ActionSave) << "the choices made stay";
  Loop().Script("MessageWnd", Answer(KORUserEvent::OK));
  Post("SaveAllAs", KORUserEvent::OK);
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_TRUE(Failures().empty()) << Failures().front();
  EXPECT_EQ(Files(), (std::vector<std::string>{"failing.part", "modified.part", "opened.part", "readonly-copy.part",
                                               "readonly.part"}));
  EXPECT_EQ(Document("new")->StorageName(), "New1.part");
}

TEST_F(KORSaveAllCmdTest, SaveAllAsWritesAnExportUnderItsNewNameAndLeavesTheDocumentsFile)
{
  KORSaveTableTextExport exporter;
  auto* command = static_cast<KORSaveAllAsCmd*>(Start("KORSaveAllAsCmd"));
  ASSERT_TRUE(Loop().IsAlive(command));
  ASSERT_EQ(command->GetEntries()->Size(), 6) << "every document, whatever its state";
  Name(2, PathOf("opened-export"), 1);
  KORUnicodeString format;
  (*command->GetEntries())[3]->GetFormat(format);
  EXPECT_EQ(format.GetText(), "txt");
  // New, read-only and modified rows are left as they were: the warning asks first.
  Loop().Script("MessageWnd", Answer(KORUserEvent::OK));
  Post("SaveAllAs", KORUserEvent::OK);
  Loop().Run();
  EXPECT_TRUE(Failures().empty()) << Failures().front();
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_EQ(Bytes(PathOf("opened-export.txt")), "exported part");
  ExpectUntouchedBut({});
  EXPECT_EQ(Document("opened")->StorageName(), PathOf("opened.part")) << "an export does not rename";
}

TEST_F(KORSaveAllCmdTest, SaveAllAsSavesThePulledInDocumentsInTheFolderPropagated)
{
  Document("opened")->AddLink(Document("modified"));
  std::filesystem::create_directories(PathOf("moved"));
  auto* command = static_cast<KORSaveAllAsCmd*>(Start("KORSaveAllAsCmd"));
  Name(2, PathOf("moved/opened.part"));
  Post("Propagate directory", KORUserEvent::Activate);
  Loop().Script("MessageWnd", Answer(KORUserEvent::OK));
  Post("SaveAllAs", KORUserEvent::OK);
  Loop().Run();
  EXPECT_TRUE(Failures().empty()) << Failures().front();
  EXPECT_FALSE(Loop().IsAlive(command));
  // The pulled-in document is named in the new folder with its type's extension, as Save As names it.
  const std::string moved = PathOf("moved/modified.part");
  EXPECT_TRUE(Exists(PathOf("moved/opened.part")));
  EXPECT_FALSE(Exists(PathOf("moved/modified")));
  const std::vector<unsigned char> modified = Document("modified")->SaveToBytes();
  EXPECT_EQ(Bytes(moved), std::string(modified.begin(), modified.end()));
  ExpectUntouchedBut({});
  EXPECT_EQ(Document("modified")->StorageName(), moved);
  EXPECT_EQ(Document("opened")->GetLinks(), std::vector<std::string>{moved});
  // File > Open, which takes the type from the name, reads the file.
  KORSession::GetPtrSession()->RemoveDocument(Document("modified"));
  _rows.erase("modified");
  int state = -1;
  KORDocument* reopened = KORFileMenuMethods::Open(KORUnicodeString(moved), 0, 0, state);
  EXPECT_EQ(state, KORFileMenuMethods::OpenDone);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetType(), "part");
  EXPECT_EQ(static_cast<KORFeatureDocument*>(reopened)->SaveToBytes(), modified) << "the same document again";
}
} // namespace

namespace
{
TEST_F(KORSaveAllCmdTest, SaveAllAsGivenUpAtItsWarningOrWindowWritesNothing)
{
  const std::vector<std::string> files = Files();
  const std::vector<std::string> names = StorageNames();
  auto* command = static_cast<KORSaveAllAsCmd*>(Start("KORSaveAllAsCmd"));
  Name(2, PathOf("copy.part"));
  Loop().Script("MessageWnd", Answer(KORUserEvent::Cancel));
  Post("SaveAllAs", KORUserEvent::OK);
  Loop().Run();
  ASSERT_TRUE(Loop().IsAlive(command)) << "back in the window";
  EXPECT_EQ(command->GetBox()->GetVisibility(), 4);
  int action = 0;
  (*command->GetEntries())[3]->GetAction(action);
  EXPECT_EQ(action, KORSaveDocEntry::ActionSave) << "the choices made stay";
  Post("SaveAllAs", KORUserEvent::Close);
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_TRUE(Failures().empty()) << Failures().front();
  EXPECT_EQ(Files(), files);
  EXPECT_EQ(StorageNames(), names);
  ExpectUntouchedBut({});
}
} // namespace
