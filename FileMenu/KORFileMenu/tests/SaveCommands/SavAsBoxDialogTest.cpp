#include "KORClassMacros.h"
#include "KORDataObjectDocument.h"
#include "KORExportTypeManagers.h"
#include "KORFMNotify.h"
#include "KORFileAccessDenial.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KORIExecLogEnv.h"
#include "KORIExportTypeManager.h"
#include "KORIPersistent.h"
#include "KORMRUManager.h"
#include "KORMsgCatalog.h"
#include "KORSaveLoadError.h"
#include "KORVAApplication.h"
#include "SavAsTestFixture.h"
#include "Support/KORSaveMarkOf.h"
#include "KORChildProcess.h"

#include <cstdlib>
#include <optional>

namespace
{
// An export that writes "<type> <format>" as the file, or fails when told to.
class SavAsTestExport : public KORIExportTypeManager
{
  KORDeclareClass

public:
  explicit SavAsTestExport(bool iFail) : _fail(iFail) {}
  HRESULT Export(KORDocument* iDocument, const char* iTargetName) override
  {
    if (_fail || !iDocument || !iTargetName)
      return E_FAIL;
    std::ofstream(iTargetName) << iDocument->GetType() << " stp";
    return S_OK;
  }

private:
  bool _fail;
};
} // namespace

KORImplementClass(SavAsTestExport, Implementation, KORIExportTypeManager, FileMenuTests)

namespace
{
// Registers the "stp" export of the test type while it lives.
class SavAsStpExport
{
public:
  explicit SavAsStpExport(bool iFail = false)
  {
    static bool failing = false;
    failing = iFail;
    KORExportTypeManagers::Register("SavAsPart_stp", []() -> KORIExportTypeManager* { return new SavAsTestExport(failing); });
  }
  ~SavAsStpExport() { KORExportTypeManagers::Unregister("SavAsPart_stp"); }
};

std::string SavAsText(const std::vector<unsigned char>& iBytes) { return std::string(iBytes.begin(), iBytes.end()); }

TEST_F(SavAsTest, TheNameTypedGetsTheExtensionOfTheFormatChosen)
{
  const SavAsStpExport stp;
  std::filesystem::create_directories(PathOf("v2.d"));
  struct Case
  {
    const char* typed;
    int filter;
    const char* target;
    const char* format;
  };
  const Case cases[] = {
    {"a", 0, "a.SavAsPart", "SavAsPart"},
    {"b.y", 0, "b.y.SavAsPart", "SavAsPart"},              // an unknown extension stays in the name
    {"c.STP", 0, "c.STP.SavAsPart", "SavAsPart"},          // formats match exactly
    {"d.stp", 0, "d.stp", "stp"},                          // a typed format chooses it
    {"e", 1, "e.stp", "stp"},                              // the filter chosen
    {"f.SavAsPart", 1, "f.SavAsPart", "SavAsPart"},        // a typed format wins over the filter
    {"v2.d/g", 0, "v2.d/g.SavAsPart", "SavAsPart"},        // a folder's dot is no extension
  };
  int rank = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.typed);
    KORFeatureDocument* document = Make(PathOf("orig" + std::to_string(rank++) + ".SavAsPart"));
    Loop().Script("Panel1", Chosen(PathOf(c.typed), c.filter));
    auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
    SavAsOutcomeLog log;
    log.ListenTo(dialog);
    EXPECT_EQ(dialog->GetFormats().Size(), 2);
    Loop().Run();
    EXPECT_EQ(dialog->GetTargetName(), KORUnicodeString(PathOf(c.target)));
    EXPECT_EQ(dialog->GetFormat(), KORUnicodeString(c.format));
    EXPECT_EQ(log.outcomes, std::vector<std::string>{"saved"});
    ASSERT_TRUE(std::filesystem::exists(PathOf(c.target)));
    if (std::string(c.format) == "stp")
    {
      // The export's own bytes, no native file written over them, and the document keeps its name.
      EXPECT_EQ(SavAsText(Bytes(PathOf(c.target))), "SavAsPart stp");
      EXPECT_NE(document->StorageName(), PathOf(c.target));
    }
    else
    {
      EXPECT_EQ(document->StorageName(), PathOf(c.target));
    }
    dialog->RequestDelayedDestruction();
    Loop().Run();
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

// The data object's formats follow the type, before the managers' (each once); one the managers do not
// write is written by the data object alone, its failure reported with nothing written.
TEST_F(SavAsTest, ADataObjectFormatIsWrittenByTheDocument)
{
  const SavAsStpExport stp;
  struct Case
  {
    const char* typed;
    int filter;
    bool failing;
    const char* target;
    const char* written;
  };
  const Case cases[] = {
    {"a", 1, false, "a.dxf", "dxf\n"},
    {"b.stp", 0, false, "b.stp", "SavAsPart stp"},  // a manager's format stays the manager's
    {"c", 1, true, "c.dxf", ""},
  };
  int rank = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.typed);
    const std::string name = PathOf("data" + std::to_string(rank++) + ".SavAsPart");
    KORDataObjectDocument* document = KORDataObjectDocument::Create("SavAsPart", name.c_str(), {"dxf", "stp"});
    ASSERT_NE(document, nullptr);
    document->SetExportFailure(c.failing);
    Loop().Script("Panel1", Chosen(PathOf(c.typed), c.filter));
    if (c.failing)
      Loop().Script("ErrorPanel", Answer(KORUserEvent::OK));
    auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
    SavAsOutcomeLog log;
    log.ListenTo(dialog);
    std::vector<std::string> formats;
    for (const KORUnicodeString& format : dialog->GetFormats())
      formats.push_back(format.GetText());
    EXPECT_EQ(formats, (std::vector<std::string>{"SavAsPart", "dxf", "stp"}));
    Loop().Run();
    const std::string target = PathOf(c.target);
    EXPECT_EQ(dialog->GetTargetName(), KORUnicodeString(target));
    EXPECT_EQ(log.outcomes, c.failing ? std::vector<std::string>{} : std::vector<std::string>{"saved"});
    EXPECT_EQ(SavAsText(Bytes(target)).substr(0, std::string(c.written).size()), c.written);
    EXPECT_EQ(std::filesystem::exists(target), !c.failing);
    EXPECT_EQ(document->GetExports().size(), std::string(c.typed) == "b.stp" ? 0u : 1u);
    EXPECT_EQ(document->StorageName(), name);
    dialog->RequestDelayedDestruction();
    Loop().Run();
  }
  EXPECT_EQ(QuestionNames(), (std::vector<std::string>{"Panel1", "Panel1", "Panel1", "ErrorPanel"}));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, AFailedExportIsReportedAndWritesNothing)
{
  const SavAsStpExport failing(true);
  KORFeatureDocument* document = Make(PathOf("orig.SavAsPart"));
  Loop().Script("Panel1", Chosen(PathOf("out.stp")));
  Loop().Script("ErrorPanel", Answer(KORUserEvent::OK));
  auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
  SavAsOutcomeLog log;
  log.ListenTo(dialog);
  Loop().Run();
  EXPECT_TRUE(log.outcomes.empty());
  EXPECT_FALSE(std::filesystem::exists(PathOf("out.stp")));
  EXPECT_EQ(QuestionNames(), (std::vector<std::string>{"Panel1", "ErrorPanel"}));
  KORSaveLoadError expected(29, "ERR_0029", "KORFMSaveLoadError");
  expected.SetParameters(1, PathOf("out.stp").c_str());
  EXPECT_EQ(Loop().GetQuestions().back().text, expected.GetNLSMessage());
  EXPECT_EQ(dialog->GetVisibility(), 2) << "the dialog stays open";
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, ASaveAsWritesAReadableEqualDocumentAndMovesTheLinksAndWindows)
{
  KORFeatureDocument* document = Make(PathOf("old.SavAsPart"));
  document->GetPropertySet("Summary")["Title"] = {'b', 'o', 'x'};
  document->GetStorage("thumb").data = {1, 2, 3, 250};
  ASSERT_EQ(KORIPersistent_var(document)->Save(), S_OK);
  const std::vector<unsigned char> oldBytes = Bytes(PathOf("old.SavAsPart"));
  document->GetPropertySet("Summary")["Title"] = {'b', 'o', 'x', '2'};
  KORFeatureDocument* pointing = Make(PathOf("assembly.SavAsProduct"), "SavAsProduct");
  pointing->AddLink(document);
  KORFrmEditor* editor = _frame->CreateEditor(document);
  editor->CreateDefaultWindow("old.SavAsPart");

  // Another document points at it: the user is told, and proceeds.
  Loop().Script("Panel1", Chosen(PathOf("new")));
  Loop().Script("MyNotifyWindow", Answer(KORUserEvent::OK));
  auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
  SavAsOutcomeLog log;
  log.ListenTo(dialog);
  Loop().Run();
  ASSERT_EQ(log.outcomes, std::vector<std::string>{"saved"});
  const std::string target = PathOf("new.SavAsPart");
  EXPECT_EQ(Loop().GetQuestions().back().text,
            "new\n" + PathOf("old.SavAsPart") +
              " is referenced by other documents in session. Save As will update the links on the new "
              "name.\nDo you want to proceed ?");

  EXPECT_EQ(Bytes(PathOf("old.SavAsPart")), oldBytes) << "the old file is left as it was";
  EXPECT_EQ(document->StorageName(), target);
  EXPECT_EQ(pointing->GetLinks(), std::vector<std::string>{target});
  EXPECT_EQ(_frame->GetMRUManager()->GetEntries().front(), KORUnicodeString(target));
  EXPECT_EQ(_frame->GetLayout()->GetWindowsOf(editor).front()->GetBaseName(), KORUnicodeString("new.SavAsPart"));
  EXPECT_EQ(_frame->GetMessage(0), KORUnicodeString(target + " saved"));
  EXPECT_EQ(KORSaveMarkOf(document), 0) << "the save is marked in the undo record";

  // The file reads back into the same document.
  const _SEQUENCE_octet uuid = document->GetUuid();
  const auto propertySets = document->GetPropertySets();
  const auto storages = document->GetStorages();
  KORSession::Delete_Session();
  KORSession::Create_Session("read back");
  KORFeatureDocument* read = Make(PathOf("reader.SavAsPart"));
  ASSERT_EQ(KORIPersistent_var(read)->Load(target.c_str(), 0), S_OK);
  EXPECT_EQ(read->GetUuid(), uuid) << "the save as keeps the document's identity";
  EXPECT_EQ(read->GetPropertySets(), propertySets);
  EXPECT_EQ(read->GetStorages(), storages);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, AFailedSaveAfterTheRenameGivesBackTheOldNameAndLinks)
{
  for (const bool pulledInFails : {false, true})
  {
    SCOPED_TRACE(pulledInFails ? "a document taken along fails" : "the document fails");
    KORSession::Delete_Session();
    KORSession::Create_Session("failed save as");
    const std::string oldName = PathOf("m.SavAsPart");
    KORFeatureDocument* document = Make(oldName);
    ASSERT_EQ(KORIPersistent_var(document)->Save(), S_OK);
    const std::vector<unsigned char> oldBytes = Bytes(oldName);
    KORFeatureDocument* pointing = Make(PathOf("p.SavAsProduct"), "SavAsProduct");
    pointing->AddLink(document);
    if (pulledInFails)
    {
      KORFeatureDocument* takenAlong = Make(PathOf("a.SavAsPart"));
      document->AddLink(takenAlong);
      takenAlong->SetSaveFailureForTest(true);
    }
    else
    {
      document->SetSaveFailureForTest(true);
    }

    Loop().Script("Panel1", Chosen(PathOf("n")));
    Loop().Script("MyNotifyWindow", Answer(KORUserEvent::OK));
    Loop().Script("ErrorPanel", Answer(KORUserEvent::OK));
    auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
    SavAsOutcomeLog log;
    log.ListenTo(dialog);
    Loop().Run();
    EXPECT_TRUE(log.outcomes.empty());
    EXPECT_EQ(QuestionNames().back(), "ErrorPanel");
    EXPECT_EQ(document->StorageName(), oldName);
    EXPECT_EQ(pointing->GetLinks(), std::vector<std::string>{oldName});
    EXPECT_FALSE(std::filesystem::exists(PathOf("n.SavAsPart")));
    EXPECT_EQ(Bytes(oldName), oldBytes);
    EXPECT_EQ(KORSaveMarkOf(document), -1);
    EXPECT_EQ(dialog->GetVisibility(), 2) << "the dialog stays open for another try";
    dialog->RequestDelayedDestruction();
    Loop().Run();
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, PurgeOnSaveEmptiesTheEditorsUndoAndTheEnvironmentChoosesTheExtension)
{
  // The assembly label is read once per process: this catalog must be there before the first box.
  KOR_TEST_IN_CHILD_PROCESS();
  Write(PathOf("KORFMAppFrameMsg.msgcat"), "OpenAssemblyLabel = \"Assembly\";\n");
  KORMsgCatalog::AddSearchDirectory(_folder.c_str());
  struct Case
  {
    const char* purge;
    const char* environment;
    int emptied;
    const char* target;
  };
  const Case cases[] = {
    {"1", nullptr, 1, "a.SavAsPart"},
    {nullptr, "Assembly", 0, "b.asm"},
    {nullptr, "Part Design", 0, "c.SavAsPart"},
  };
  int rank = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.target);
    const KORTestEnvironment environment({{"PURGE_ON_SAVE", c.purge}, {"Environment", c.environment}});
    KORFeatureDocument* document = Make(PathOf("orig" + std::to_string(rank++) + ".SavAsPart"));
    KORFrmEditor* editor = _frame->CreateEditor(document);
    const std::string typed = PathOf(std::string(c.target).substr(0, 1));
    Loop().Script("Panel1", Chosen(typed));
    auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
    Loop().Run();
    EXPECT_EQ(editor->GetNoEngine()->GetEmptyCount(), c.emptied);
    EXPECT_EQ(document->StorageName(), PathOf(c.target));
    EXPECT_TRUE(std::filesystem::exists(PathOf(c.target)));
    dialog->RequestDelayedDestruction();
    Loop().Run();
  }
  KORMsgCatalog::ClearSearchDirectories();
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, CancelAndTheCloseBoxEndTheDialogWithoutSaving)
{
  for (const KORUserEvent::Kind kind : {KORUserEvent::Cancel, KORUserEvent::Close})
  {
    KORFeatureDocument* document = Make(PathOf(kind == KORUserEvent::Cancel ? "c.SavAsPart" : "d.SavAsPart"));
    Loop().Script("Panel1", Answer(kind));
    auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
    SavAsOutcomeLog log;
    log.ListenTo(dialog);
    Loop().Run();
    EXPECT_EQ(log.outcomes, std::vector<std::string>{"cancelled"});
    EXPECT_EQ(dialog->GetVisibility(), 4);
    dialog->RequestDelayedDestruction();
    Loop().Run();
  }
  EXPECT_TRUE(std::filesystem::is_empty(_folder));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, AnExistingFileIsOverwrittenOnlyAfterYes)
{
  KORFeatureDocument* document = Make(PathOf("orig.SavAsPart"));
  const std::string target = PathOf("x.SavAsPart");
  Write(target, "someone else's");
  Loop().Script("Panel1", Chosen(PathOf("x")));
  Loop().Script("OverWrite", Answer(KORUserEvent::No));
  auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
  SavAsOutcomeLog log;
  log.ListenTo(dialog);
  Loop().Run();
  const std::string shown = target.size() > 60 ? "\n" + target + "\n" : target;
  EXPECT_EQ(Loop().GetQuestions().back().text, "The item: " + shown + " already exists .\nDo you want it to be overwriten ?");
  EXPECT_TRUE(log.outcomes.empty());
  EXPECT_EQ(SavAsText(Bytes(target)), "someone else's");
  EXPECT_EQ(document->StorageName(), PathOf("orig.SavAsPart"));

  // The dialog is still open: the user presses OK again and answers Yes.
  KORUserEvent again = Chosen(PathOf("x"));
  again.target = dialog;
  Loop().Post(again);
  Loop().Script("OverWrite", Answer(KORUserEvent::Yes));
  Loop().Run();
  EXPECT_EQ(log.outcomes, std::vector<std::string>{"saved"});
  EXPECT_EQ(document->StorageName(), target);
  KORFeatureDocument* read = Make(PathOf("reader.SavAsPart"));
  EXPECT_EQ(KORIPersistent_var(read)->Load(target.c_str(), 0), S_OK);
  EXPECT_EQ(read->GetUuid(), document->GetUuid());
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, ANameThatMayNotBeUsedIsRefusedWithItsPanel)
{
  struct Case
  {
    const char* name;
    const char* panel;
    const char* textStart;
  };
  const Case cases[] = {
    {"readonly", "OverWriteRO", "The item: "},
    {"loaded", "OverWrite", "The item: "},
    {"denied/x", "OverWrite", "The directory: "},
  };
  std::filesystem::create_directories(PathOf("denied"));
  Write(PathOf("readonly.SavAsPart"), "kept");
  const KORFileAccessDenial readOnly(PathOf("readonly.SavAsPart").c_str(), 2);
  const KORFileAccessDenial deniedFolder(PathOf("denied").c_str(), 2);
  Make(PathOf("loaded.SavAsPart"));
  int rank = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORFeatureDocument* document = Make(PathOf("orig" + std::to_string(rank++) + ".SavAsPart"));
    Loop().Script("Panel1", Chosen(PathOf(c.name)));
    Loop().Script(c.panel, Answer(KORUserEvent::OK));
    auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
    SavAsOutcomeLog log;
    log.ListenTo(dialog);
    Loop().Run();
    EXPECT_EQ(QuestionNames().back(), c.panel);
    EXPECT_EQ(Loop().GetQuestions().back().text.rfind(c.textStart, 0), 0u) << Loop().GetQuestions().back().text;
    EXPECT_TRUE(log.outcomes.empty());
    EXPECT_EQ(dialog->GetVisibility(), 2);
    EXPECT_EQ(dialog->GetMessagePanel(), nullptr) << "OK closed the panel";
    dialog->RequestDelayedDestruction();
    Loop().Run();
  }
  EXPECT_EQ(SavAsText(Bytes(PathOf("readonly.SavAsPart"))), "kept");
  EXPECT_FALSE(std::filesystem::exists(PathOf("denied/x.SavAsPart")));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, OKOnAFolderMovesIntoItAndKeepsTheDialogOpen)
{
  std::filesystem::create_directories(PathOf("sub"));
  KORFeatureDocument* document = Make(PathOf("orig.SavAsPart"));
  Loop().Script("Panel1", Chosen(PathOf("sub/")));
  auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, 0);
  SavAsOutcomeLog log;
  log.ListenTo(dialog);
  Loop().Run();
  EXPECT_TRUE(log.outcomes.empty());
  EXPECT_EQ(dialog->GetDirectory(), KORUnicodeString(PathOf("sub/")));
  EXPECT_EQ(dialog->GetFileName(), KORUnicodeString("orig"));
  EXPECT_EQ(dialog->GetVisibility(), 2);
  EXPECT_TRUE(std::filesystem::is_empty(PathOf("sub")));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, AJournaledSaveGoesThroughAutomationOrIsOwedToClose)
{
  const SavAsStpExport stp;
  const KORIExecLogEnv::Scope journal;
  struct Case
  {
    int fromClose;
    const char* typed;
    int saved;
    int exported;
    const char* call;
  };
  const Case cases[] = {
    {1, "a.SavAsPart", 1, 0, nullptr},
    {1, "b.stp", 0, 1, nullptr},
    {0, "c.SavAsPart", 0, 0, "SaveAs "},
    {0, "d.stp", 0, 0, "ExportData "},
  };
  int rank = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.typed);
    KORFeatureDocument* document = Make(PathOf("orig" + std::to_string(rank++) + ".SavAsPart"));
    // A failure an earlier read left behind is none of this save's.
    KORSession::GetPtrSession()->SetErrorFlag(1);
    Loop().Script("Panel1", Chosen(PathOf(c.typed), std::string(c.typed).ends_with(".stp") ? 1 : 0));
    auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, document, c.fromClose);
    SavAsOutcomeLog log;
    log.ListenTo(dialog);
    Loop().Run();
    EXPECT_EQ(log.outcomes, std::vector<std::string>{"saved"});
    int saved = -1, exported = -1;
    KORUnicodeString name, format;
    dialog->GetInformationForClose(saved, name, exported, format);
    EXPECT_EQ(saved, c.saved);
    EXPECT_EQ(exported, c.exported);
    EXPECT_EQ(name, KORUnicodeString(PathOf(c.typed)));
    dialog->GetInformationForClose(saved, name, exported, format);
    EXPECT_EQ(saved + exported, 0) << "owed once";
    const std::vector<std::string>& calls = _frame->GetApplication()->GetDocumentObject(document)->GetCalls();
    if (c.call)
      EXPECT_EQ(calls, std::vector<std::string>{c.call + PathOf(c.typed) + (c.typed[0] == 'd' ? " stp" : "")});
    else
      EXPECT_TRUE(calls.empty());
    // The automation call did the writing; a save owed to Close writes nothing yet.
    EXPECT_EQ(std::filesystem::exists(PathOf(c.typed)), c.call != nullptr);
    if (c.typed[0] == 'c')
      EXPECT_EQ(Bytes(PathOf(c.typed)), document->SaveToBytes());
    dialog->RequestDelayedDestruction();
    Loop().Run();
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}
} // namespace
