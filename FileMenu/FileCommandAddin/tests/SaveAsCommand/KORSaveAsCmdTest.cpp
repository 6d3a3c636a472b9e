#include "FileServices/KORFileCommandsFixture.h"
#include "KORClassMacros.h"
#include "KORCommandHeader.h"
#include "KORDataObjectDocument.h"
#include "KORDialogState.h"
#include "KORDictionary.h"
#include "KORDlgDialog.h"
#include "KORExportTypeManagers.h"
#include "KORFileAccessDenial.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KORIExportTypeManager.h"
#include "KORISaveLoadError.h"
#include "KORListValKORUnicodeString.h"
#include "KORMRUManager.h"
#include "KORMetaClass.h"
#include "KORRunningObjectTable.h"
#include "KORSaveAsBox.h"
#include "KORSaveAsCmd.h"

namespace
{
// Writes "exported" as the file; or fails, leaving a pending error or none.
class SaveAsCmdTestExport : public KORIExportTypeManager
{
  KORDeclareClass

public:
  enum Mode
  {
    Writes,
    FailsSilently,
    FailsWithError
  };
  explicit SaveAsCmdTestExport(Mode iMode) : _mode(iMode) {}
  HRESULT Export(KORDocument*, const char* iTargetName) override
  {
    ++calls;
    if (_mode == Writes)
    {
      std::ofstream(iTargetName) << "exported";
      return S_OK;
    }
    if (_mode == FailsWithError)
    {
      const KORSaveLoadError error(12, "ERR_0012", "KORFMSaveLoadError");
      KORSession::GetPtrSession()->GetSaveLoadError()->SetError(&error);
      KORSession::GetPtrSession()->SetErrorFlag(1);
    }
    return E_FAIL;
  }
  static inline int calls = 0;

private:
  Mode _mode;
};
} // namespace

KORImplementClass(SaveAsCmdTestExport, Implementation, KORIExportTypeManager, FileMenuTests)

namespace
{
// Registers the "stp" export of "part" documents while it lives.
class SaveAsCmdStpExport
{
public:
  explicit SaveAsCmdStpExport(SaveAsCmdTestExport::Mode iMode)
  {
    static SaveAsCmdTestExport::Mode mode;
    mode = iMode;
    SaveAsCmdTestExport::calls = 0;
    KORExportTypeManagers::Register("part_stp", []() -> KORIExportTypeManager* { return new SaveAsCmdTestExport(mode); });
  }
  ~SaveAsCmdStpExport() { KORExportTypeManagers::Unregister("part_stp"); }
};

class KORSaveAsCmdTest : public KORFileCommandsTest
{
protected:
  // The command started by name as the menu does, activated by the loop.
  KORSaveAsCmd* Start()
  {
    KORCommandHeader header("SaveAs", "FileCommandAddin", "KORSaveAsCmd");
    auto* command = static_cast<KORSaveAsCmd*>(header.StartCommand());
    EXPECT_NE(command, nullptr);
    return command;
  }
  // A saved document edited in the current editor.
  KORFeatureDocument* Edited(const std::string& iName)
  {
    KORFeatureDocument* document = MakeSaved(PathOf(iName));
    _frame->CreateEditor(document)->CreateDefaultWindow(KORUnicodeString(iName));
    return document;
  }
  // The user's OK in the Save As box with the file and the filter chosen: the answer when the box
  // shows, or a click on the box already shown.
  void Choose(const std::string& iPath, int iFilter = 0, bool iShown = false)
  {
    KORUserEvent event = KORUserEvent::On(iShown ? "SaveAs" : "", KORUserEvent::OK);
    event.files = {iPath};
    event.filterIndex = iFilter;
    if (iShown)
      Loop().Post(event);
    else
      Loop().Script("SaveAs", event);
  }
  std::vector<std::string> Questions() const
  {
    std::vector<std::string> names;
    for (const KOREventLoop::Question& question : Loop().GetQuestions())
      names.push_back(question.name);
    return names;
  }
  // The counts the report dialog shows, empty when none is shown.
  std::string ReportShown() const
  {
    const KORCommand* dialog = Loop().FindCommand("DisplayProblems");
    if (!dialog)
      return "";
    std::string shown;
    for (const char* label : {"ErrorLabel", "WarnLabel"})
      if (const auto* widget = static_cast<const KORDialog*>(Loop().FindCommand(label)))
        shown += (shown.empty() ? "" : "; ") + widget->GetTitle().GetText();
    return shown;
  }
  std::vector<std::string> RecentFiles() const
  {
    std::vector<std::string> files;
    for (const KORUnicodeString& file : _frame->GetMRUManager()->GetEntries())
      files.push_back(file.GetText());
    return files;
  }
};

TEST_F(KORSaveAsCmdTest, SavesTheEditedDocumentUnderTheNameChosen)
{
  KORFeatureDocument* document = Edited("doc.part");
  document->SetReadOnly(1);
  KORFeatureDocument* pointing = MakeSaved(PathOf("pointing.part"));
  pointing->AddLink(document);
  for (const char* name : {"KORSaveAsCmd", "KORSaveAsCmdSaveCancelledEvt", "KORSaveAsCmdHasBeenDeletedEvt"})
  {
    const KORMetaClass* meta = KORDictionary::Instance().FindMetaClass(name);
    ASSERT_NE(meta, nullptr) << name;
    EXPECT_EQ(std::string(meta->GetFWname()), "FileMenu");
  }

  Choose(PathOf("copy"));
  KORSaveAsCmd* command = Start();
  EXPECT_EQ(command->GetName(), "SaveAsBox");
  Loop().Script("WarningPanel", Answer(KORUserEvent::OK));  // a document points at it
  Loop().Run();
  EXPECT_EQ(Questions(), (std::vector<std::string>{"SaveAs", "WarningPanel"}));
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_EQ(Loop().FindCommand("SaveAs"), nullptr);
  EXPECT_EQ(document->StorageName(), PathOf("copy.part"));
  EXPECT_TRUE(Exists(PathOf("copy.part")));
  EXPECT_EQ(pointing->GetLinks(), std::vector<std::string>{PathOf("copy.part")});
  EXPECT_EQ(RecentFiles(), std::vector<std::string>{PathOf("copy.part")});
  EXPECT_EQ(document->DocReadOnly(), 0);
  const std::vector<KORFrmWindow*> windows = _frame->GetLayout()->GetWindowsOf(_frame->GetCurrentEditor());
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->GetBaseName(), KORUnicodeString("copy.part"));
  EXPECT_TRUE(_frame->GetRunningObjectTable()->IsRunning(PathOf("copy.part")));
  EXPECT_EQ(ReportShown(), "");
}

TEST_F(KORSaveAsCmdTest, ATargetInUseIsRefusedOrConfirmedBeforeAnythingIsWritten)
{
  KORFeatureDocument* document = Edited("doc.part");
  MakeNew(PathOf("open.part"));
  Write(PathOf("taken.part"), "someone's");
  std::filesystem::create_directories(PathOf("locked"));
  const KORFileAccessDenial denial(PathOf("locked").c_str(), 2);

  // Refused twice (the box stays for another choice), declined, then confirmed.
  Choose(PathOf("open.part"));
  Loop().Script("ErrorPanel", Answer(KORUserEvent::OK));
  KORSaveAsCmd* command = Start();
  Loop().Run();
  Choose(PathOf("locked/doc.part"), 0, true);
  Loop().Script("ErrorPanel", Answer(KORUserEvent::OK));
  Loop().Run();
  Choose(PathOf("taken.part"), 0, true);
  Loop().Script("WarningPanel", Answer(KORUserEvent::Cancel));
  Loop().Run();
  EXPECT_EQ(Questions(), (std::vector<std::string>{"SaveAs", "ErrorPanel", "ErrorPanel", "WarningPanel"}));
  ASSERT_TRUE(Loop().IsAlive(command));
  EXPECT_EQ(command->GetCurrentState()->GetName(), "Begin");
  EXPECT_EQ(Loop().FindCommand("SaveAs")->GetName(), "SaveAs");
  EXPECT_EQ(Text(PathOf("taken.part")), "someone's");
  EXPECT_EQ(document->StorageName(), PathOf("doc.part"));
  EXPECT_FALSE(Exists(PathOf("locked/doc.part")));
  EXPECT_TRUE(RecentFiles().empty());

  Choose(PathOf("taken.part"), 0, true);
  Loop().Script("WarningPanel", Answer(KORUserEvent::OK));
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_NE(Text(PathOf("taken.part")), "someone's");
  EXPECT_EQ(document->StorageName(), PathOf("taken.part"));
}

TEST_F(KORSaveAsCmdTest, AnExportFormatIsExportedWithoutTheImpactAnalysisAndItsFailureIsReported)
{
  struct Case
  {
    SaveAsCmdTestExport::Mode mode;
    const char* shown;
  };
  const Case cases[] = {{SaveAsCmdTestExport::Writes, ""},
                        {SaveAsCmdTestExport::FailsSilently, "1 errors occurred during Save All"},
                        {SaveAsCmdTestExport::FailsWithError, "1 errors occurred during Save All"}};
  int rank = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(rank);
    const SaveAsCmdStpExport stp(c.mode);
    const std::string name = "doc" + std::to_string(rank) + ".part";
    const std::string target = PathOf("export" + std::to_string(rank++) + ".stp");
    KORFeatureDocument* document = Edited(name);
    KORFeatureDocument* pulled = MakeSaved(PathOf("pulled" + std::to_string(rank) + ".part"));
    document->AddLink(pulled);
    pulled->SetDirty(1);  // would ask for confirmation in a save
    Choose(target, 1);
    KORSaveAsCmd* command = Start();
    Loop().Run();
    EXPECT_FALSE(Loop().IsAlive(command));
    EXPECT_EQ(SaveAsCmdTestExport::calls, 1);
    EXPECT_EQ(Exists(target), c.mode == SaveAsCmdTestExport::Writes);
    EXPECT_EQ(document->StorageName(), PathOf(name));
    EXPECT_EQ(pulled->IsDirty(), 1);
    EXPECT_EQ(ReportShown(), c.shown);
    if (KORCommand* dialog = Loop().FindCommand("DisplayProblems"))
      dialog->RequestDelayedDestruction();
    Loop().Run();
  }
  EXPECT_EQ(Questions(), std::vector<std::string>(3, "SaveAs"));
}

TEST_F(KORSaveAsCmdTest, AnExportThatCannotBeCheckedIsNotMadeAndTheUserIsTold)
{
  const SaveAsCmdStpExport stp(SaveAsCmdTestExport::Writes);
  KORFeatureDocument* document = Edited("doc.part");
  // The session ends, its documents kept: its errors can be neither reset nor read.
  ASSERT_EQ(KORSession::Delete_Session(nullptr, 0, 1), 0);
  Choose(PathOf("export.stp"), 1);
  KORSaveAsCmd* command = Start();
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_EQ(SaveAsCmdTestExport::calls, 0);
  EXPECT_FALSE(Exists(PathOf("export.stp")));
  EXPECT_EQ(ReportShown(), "1 errors occurred during Save All");
  EXPECT_TRUE(Loop().GetFailures().empty());
  _frame.reset();
  document->Release();
  ASSERT_NE(KORSession::Create_Session("file commands"), nullptr);
  _frame = std::make_unique<KORApplicationFrame>();
}

TEST_F(KORSaveAsCmdTest, DecliningOrFailingChangesNoDocument)
{
  // No editor: the command ends without a box.
  KORSaveAsCmd* command = Start();
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_TRUE(Questions().empty());

  KORFeatureDocument* document = Edited("doc.part");
  KORFeatureDocument* pulled = MakeSaved(PathOf("pulled.part"));
  document->AddLink(pulled);
  pulled->SetDirty(1);
  struct Case
  {
    const char* label;
    KORUserEvent::Kind boxAnswer;
    const char* panel;
    KORUserEvent::Kind panelAnswer;
    bool failing;
    const char* shown;
  };
  const Case cases[] = {
    {"box cancelled", KORUserEvent::Cancel, nullptr, KORUserEvent::OK, false, ""},
    {"box closed", KORUserEvent::Close, nullptr, KORUserEvent::OK, false, ""},
    {"impact declined", KORUserEvent::OK, "WarningPanel", KORUserEvent::Cancel, false, ""},
    {"impact panel closed", KORUserEvent::OK, "WarningPanel", KORUserEvent::Close, false, ""},
    {"save failing", KORUserEvent::OK, "WarningPanel", KORUserEvent::OK, true, "1 errors occurred during Save All"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    document->SetSaveFailureForTest(c.failing);
    if (c.boxAnswer == KORUserEvent::OK)
      Choose(PathOf("other.part"));
    else
      Loop().Script("SaveAs", Answer(c.boxAnswer));
    if (c.panel)
      Loop().Script(c.panel, Answer(c.panelAnswer));
    command = Start();
    Loop().Run();
    EXPECT_FALSE(Loop().IsAlive(command));
    EXPECT_FALSE(Exists(PathOf("other.part")));
    EXPECT_EQ(document->StorageName(), PathOf("doc.part"));
    EXPECT_EQ(pulled->IsDirty(), c.failing ? 0 : 1);  // the pulled-in one is saved before the failure
    pulled->SetDirty(1);
    EXPECT_TRUE(RecentFiles().empty());
    EXPECT_EQ(ReportShown(), c.shown);
    if (KORCommand* dialog = Loop().FindCommand("DisplayProblems"))
      dialog->RequestDelayedDestruction();
    Loop().Run();
  }
}
} // namespace

// A format of the document's data object comes after its type, before the export managers' (each
// once), and is written by the data object into the target without the impact analysis; a failure is
// reported.
TEST_F(KORSaveAsCmdTest, ADataObjectFormatIsWrittenByTheDocumentAndItsFailureIsReported)
{
  const SaveAsCmdStpExport stp(SaveAsCmdTestExport::Writes);
  for (const bool failing : {false, true})
  {
    SCOPED_TRACE(failing ? "failing" : "writing");
    const std::string name = PathOf(failing ? "failing.part" : "doc.part");
    KORDataObjectDocument* document = KORDataObjectDocument::Create("part", name.c_str(), {"dxf", "stp"});
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->Save(), S_OK);
    document->SetExportFailure(failing);
    KORFeatureDocument* pulled = MakeSaved(PathOf(failing ? "pulled2.part" : "pulled1.part"));
    document->AddLink(pulled);
    pulled->SetDirty(1);  // would ask for confirmation in a save
    _frame->CreateEditor(document)->CreateDefaultWindow(KORUnicodeString("doc.part"));

    KORSaveAsBox box(nullptr, "SaveAsFormats", 0x1801200);
    ASSERT_EQ(box.SetDocument(document), S_OK);
    KORListValKORUnicodeString formats;
    ASSERT_EQ(box.GetFormats(formats), S_OK);
    std::vector<std::string> offered;
    for (const KORUnicodeString& format : formats)
      offered.push_back(format.GetText());
    EXPECT_EQ(offered, (std::vector<std::string>{"part", "dxf", "stp"}));

    const std::string target = PathOf(failing ? "failed.dxf" : "export.dxf");
    Choose(target.substr(0, target.size() - 4), 1);
    KORSaveAsCmd* command = Start();
    Loop().Run();
    EXPECT_FALSE(Loop().IsAlive(command));
    ASSERT_EQ(document->GetExports().size(), 1u);
    EXPECT_EQ(document->GetExports()[0].format, "dxf");
    EXPECT_EQ(document->GetExports()[0].target, target);
    EXPECT_EQ(Text(target).substr(0, 4), failing ? "" : "dxf\n");
    EXPECT_EQ(SaveAsCmdTestExport::calls, 0);
    EXPECT_EQ(document->StorageName(), name);
    EXPECT_EQ(pulled->IsDirty(), 1);
    EXPECT_EQ(ReportShown(), failing ? "1 errors occurred during Save All" : "");
    if (KORCommand* dialog = Loop().FindCommand("DisplayProblems"))
      dialog->RequestDelayedDestruction();
    Loop().Run();
  }
}
