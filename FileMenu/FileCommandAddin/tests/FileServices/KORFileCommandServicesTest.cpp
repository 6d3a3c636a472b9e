#include "KORExportTypeManagers.h"
#include "KORFileAccessDenial.h"
#include "KORFileCommandServices.h"
#include "KORFileCommandsFixture.h"
#include "KORFrmEditor.h"
#include "KORISaveLoadError.h"
#include "KORListPtrKORDocument.h"
#include "KORListValKORUnicodeString.h"
#include "KOROleDocument.h"
#include "KORChildProcess.h"

#include <cstdlib>

namespace
{
using KORSaveAsPathTest = KORFileCommandsTest;
using KORSaveAsImpactTest = KORFileCommandsTest;
using KORSaveDocumentsAsTest = KORFileCommandsTest;

KORListValKORUnicodeString FileServicesFormats() { return {KORUnicodeString("part"), KORUnicodeString("stp")}; }

TEST_F(KORSaveAsPathTest, TheTargetGetsTheFormatsExtensionUnlessItHasAnOfferedOne)
{
  KORFeatureDocument* document = MakeSaved(PathOf("doc.part"));
  const std::pair<const char*, const char*> cases[] = {
    {"a", "a.part"}, {"b.y", "b.y.part"}, {"c.PART", "c.PART.part"}, {"d.part", "d.part"}, {"e.stp", "e.stp"}};
  for (const auto& [typed, expected] : cases)
  {
    SCOPED_TRACE(typed);
    KORSaveReport report(nullptr);
    KORUnicodeString target(PathOf(typed));
    ASSERT_EQ(CheckSaveAsPath(document, target, "part", FileServicesFormats(), &report), S_OK);
    EXPECT_EQ(target, KORUnicodeString(PathOf(expected)));
    EXPECT_TRUE(Problems(report).empty());
  }
}

TEST_F(KORSaveAsPathTest, EachTargetGivesItsOneProblem)
{
  KORFeatureDocument* document = MakeSaved(PathOf("doc.part"));
  KORFeatureDocument* readOnly = MakeSaved(PathOf("ro.part"));
  readOnly->SetReadOnly(1);
  MakeNew(PathOf("open.part"));  // in the session, no file
  Write(PathOf("file.part"), "someone's");
  std::filesystem::create_directories(PathOf("locked"));
  Write(PathOf("locked/file.part"), "someone's");
  const KORFileAccessDenial denial(PathOf("locked").c_str(), 2);
  struct Case
  {
    KORDocument* document;
    std::string target;
    std::string problem;
    int type;
  };
  const Case cases[] = {
    // Only the folder is checked: the file there and the missing extension are not looked at.
    {document, PathOf("locked/file"), "ERR_0001 " + PathOf("locked/"), 2},
    {document, PathOf("doc"), "ERR_0003 " + PathOf("doc.part"), 3},  // its own file, never ERR_0004
    {document, PathOf("open.part"), "ERR_0004 " + PathOf("open.part"), 2},
    {document, PathOf("file.part"), "ERR_0003 " + PathOf("file.part"), 3},
    {readOnly, PathOf("file.part"), "ERR_0005 " + PathOf("file.part"), 3},
    {document, PathOf("free.part"), "", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.target);
    KORSaveReport report(nullptr);
    KORUnicodeString target(c.target);
    ASSERT_EQ(CheckSaveAsPath(c.document, target, "part", FileServicesFormats(), &report), S_OK);
    const std::vector<std::string> problems = Problems(report);
    if (c.problem.empty())
    {
      EXPECT_TRUE(problems.empty());
      continue;
    }
    ASSERT_EQ(problems, std::vector<std::string>{c.problem});
    const KORSaveLoadError* problem = c.type == 3 ? report.GetWarning(0) : report.GetError(0);
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->GetInformationOnErrorType(), c.type);
    EXPECT_EQ(std::string(problem->GetMsgCatalog()), "KORFileServices");
    EXPECT_EQ(problem->GetId(), static_cast<unsigned>(std::atoi(c.problem.c_str() + 4)));
    // The catalog's text names the file or folder.
    const std::string message = problem->GetNLSMessage();
    EXPECT_NE(message.find(problem->GetStringParameter(1)), std::string::npos) << message;
    EXPECT_EQ(message.find("ERR_"), std::string::npos) << message;
  }
  EXPECT_FALSE(std::filesystem::exists(PathOf("file.part.part")));
}

TEST_F(KORSaveAsPathTest, BadInputIsRefusedAndChangesNothing)
{
  KORFeatureDocument* document = MakeSaved(PathOf("doc.part"));
  KORSaveReport report(nullptr);
  struct Case
  {
    KORDocument* document;
    const char* target;
    KORSaveReport* report;
  };
  const std::string folderOnly = PathOf("");
  const Case cases[] = {{nullptr, "x", &report}, {document, "", &report}, {document, folderOnly.c_str(), &report},
                        {document, "x", nullptr}};
  for (const Case& c : cases)
  {
    KORUnicodeString target(c.target);
    EXPECT_EQ(CheckSaveAsPath(c.document, target, "part", FileServicesFormats(), c.report),
              static_cast<HRESULT>(0x8000FFFF));
    EXPECT_EQ(target, KORUnicodeString(c.target));
  }
  EXPECT_TRUE(Problems(report).empty());
}

TEST_F(KORSaveAsImpactTest, WarnsOfEveryDocumentTheSaveTouches)
{
  KORFeatureDocument* assembly = MakeSaved(PathOf("asm.part"));
  KORFeatureDocument* modified = MakeSaved(PathOf("modified.part"));
  KORFeatureDocument* readOnly = MakeSaved(PathOf("readonly.part"));
  KORFeatureDocument* fresh = MakeNew("fresh.part");
  KORFeatureDocument* freshFeature = MakeNew("lib.feat", "feat");
  KORFeatureDocument* embedded = MakeSaved(PathOf("embedded.part"));
  KORFeatureDocument* pointing = MakeSaved(PathOf("pointing.part"));
  KORFeatureDocument* dummy = MakeSaved(PathOf("ccp_dummy.part"));
  for (KORDocument* linked : {static_cast<KORDocument*>(modified), static_cast<KORDocument*>(readOnly),
                              static_cast<KORDocument*>(fresh), static_cast<KORDocument*>(freshFeature),
                              static_cast<KORDocument*>(embedded)})
    assembly->AddLink(linked);
  pointing->AddLink(assembly);
  dummy->AddLink(assembly);
  modified->SetDirty(1);
  readOnly->SetDirty(1);
  readOnly->SetReadOnly(1);
  embedded->SetEmbedded(1);
  std::filesystem::create_directories(PathOf("out"));
  Write(PathOf("out/fresh.part"), "there");
  Write(PathOf("out/lib.feat"), "there");

  KORSaveReport report(nullptr);
  auto list = std::make_unique<KORListPtrKORDocument>(2);
  KORListPtrKORDocument* listPointer = list.get();
  ASSERT_EQ(AnalyseSaveAsImpact(assembly, PathOf("out/asm2.part"), listPointer, &report), S_OK);
  // The save takes the modified and the new documents along; the read-only one stays behind.
  EXPECT_EQ(list->Size(), 4);
  EXPECT_EQ((*list)[1], assembly);
  for (KORDocument* taken : {static_cast<KORDocument*>(modified), static_cast<KORDocument*>(fresh),
                             static_cast<KORDocument*>(freshFeature)})
    EXPECT_GT(list->Locate(taken), 1);
  const std::string name = assembly->StorageName();
  const std::vector<std::string> expected = {
    "ERR_0011 " + name,                   // several documents saved
    "ERR_0006 " + name,                   // the read-only modified one is not
    "ERR_0008 " + PathOf("out/fresh.part"),  // a new one would replace a file (a "feat" one may)
    "ERR_0007 " + name,                   // an embedded one
    "ERR_0008 " + name,                   // a document points at it (not the clipboard's)
  };
  EXPECT_EQ(Problems(report), expected);
  EXPECT_EQ(report.HasErrors(), 0);
  EXPECT_TRUE(Exists(PathOf("out/fresh.part")) && Text(PathOf("out/fresh.part")) == "there");

  KORListPtrKORDocument* none = nullptr;
  EXPECT_EQ(AnalyseSaveAsImpact(assembly, PathOf("x.part"), none, &report), E_FAIL);
  EXPECT_EQ(AnalyseSaveAsImpact(nullptr, PathOf("x.part"), listPointer, &report), E_FAIL);
  EXPECT_EQ(AnalyseSaveAsImpact(assembly, PathOf("x.part"), listPointer, nullptr), E_FAIL);
  EXPECT_EQ(list->Size(), 4);
}

TEST_F(KORSaveDocumentsAsTest, ANewNameSavesThePulledInDocumentsBesideAndMovesTheLinks)
{
  KORFeatureDocument* assembly = MakeSaved(PathOf("asm.part"));
  KORFeatureDocument* fresh = MakeNew("fresh.part");
  KORFeatureDocument* pointing = MakeSaved(PathOf("pointing.part"));
  assembly->AddLink(fresh);
  pointing->AddLink(assembly);
  const std::string before = Text(PathOf("asm.part"));
  std::filesystem::create_directories(PathOf("out"));
  KORListPtrKORDocument list{assembly, fresh};
  KORSaveReport report(nullptr);
  ASSERT_EQ(SaveDocumentsAs(assembly, PathOf("out/asm2.part"), &list, &report), S_OK);
  EXPECT_TRUE(Problems(report).empty());
  EXPECT_EQ(assembly->StorageName(), PathOf("out/asm2.part"));
  EXPECT_EQ(fresh->StorageName(), PathOf("out/fresh.part"));
  EXPECT_TRUE(Exists(PathOf("out/asm2.part")));
  EXPECT_TRUE(Exists(PathOf("out/fresh.part")));
  EXPECT_EQ(Text(PathOf("asm.part")), before);  // the old file stays as it was
  EXPECT_EQ(pointing->GetLinks(), std::vector<std::string>{PathOf("out/asm2.part")});
  EXPECT_EQ(assembly->IsDirty(), 0);
  EXPECT_EQ(SaveMark(assembly), 0);
  EXPECT_EQ(SaveMark(fresh), 0);
  EXPECT_EQ(SaveMark(pointing), -1);
}

TEST_F(KORSaveDocumentsAsTest, AFailedSaveKeepsTheOldNameAndTheLinksToIt)
{
  struct Case
  {
    const char* label;
    bool failing;
    bool embedded;
  };
  const Case cases[] = {{"failing", true, false}, {"embedded", false, true}, {"failing embedded", true, true}};
  int rank = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.label);
    const std::string name = PathOf("doc" + std::to_string(rank) + ".part");
    const std::string target = PathOf("new" + std::to_string(rank++) + ".part");
    KORFeatureDocument* document = MakeSaved(name);
    KORFeatureDocument* pointing = MakeSaved(PathOf("pointing" + std::to_string(rank) + ".part"));
    pointing->AddLink(document);
    document->SetEmbedded(c.embedded ? 1 : 0);
    document->SetSaveFailureForTest(c.failing);
    KORListPtrKORDocument list{document};
    KORSaveReport report(nullptr);
    ASSERT_EQ(SaveDocumentsAs(document, target, &list, &report), S_OK);
    EXPECT_EQ(document->StorageName(), name);
    EXPECT_EQ(pointing->GetLinks(), std::vector<std::string>{name});
    EXPECT_EQ(Exists(target), !c.failing);
    EXPECT_EQ(SaveMark(document), c.failing ? -1 : 0);
    // A save that failed without a reason of its own is reported all the same.
    EXPECT_EQ(Problems(report), c.failing ? std::vector<std::string>{"ERR_0029 " + target} : std::vector<std::string>{});
  }
}

TEST_F(KORSaveDocumentsAsTest, APulledInDocumentThatCannotBeSavedKeepsItsNameAndTheOthersAreSaved)
{
  KORFeatureDocument* assembly = MakeSaved(PathOf("asm.part"));
  KORFeatureDocument* fresh = MakeNew("fresh.part");
  assembly->AddLink(fresh);
  fresh->SetSaveFailureForTest(true);
  std::filesystem::create_directories(PathOf("out"));
  KORListPtrKORDocument list{assembly, fresh};
  KORSaveReport report(nullptr);
  ASSERT_EQ(SaveDocumentsAs(assembly, PathOf("out/asm2.part"), &list, &report), S_OK);
  EXPECT_EQ(Problems(report), std::vector<std::string>{"ERR_0029 " + PathOf("out/fresh.part")});
  EXPECT_EQ(fresh->StorageName(), "fresh.part");
  EXPECT_FALSE(Exists(PathOf("out/fresh.part")));
  EXPECT_EQ(assembly->StorageName(), PathOf("out/asm2.part"));
  EXPECT_TRUE(Exists(PathOf("out/asm2.part")));
}

TEST_F(KORSaveDocumentsAsTest, InPlaceSavesEveryDocumentAndTellsTheContainerOnlyOnSuccess)
{
  for (const bool failing : {false, true})
  {
    SCOPED_TRACE(failing);
    const std::string name = PathOf(failing ? "fail.part" : "ok.part");
    KORFeatureDocument* document = MakeSaved(name);
    KORFeatureDocument* pulled = MakeSaved(PathOf(failing ? "fail-pulled.part" : "ok-pulled.part"));
    document->AddLink(pulled);
    document->SetDirty(1);
    pulled->SetDirty(1);
    pulled->SetSaveFailureForTest(failing);
    AddUndoStep(document);
    AddUndoStep(pulled);
    KORFrmEditor* editor = _frame->CreateEditor(document);
    editor->SetOleDocument(1);
    KORListPtrKORDocument list{document, pulled};
    KORSaveReport report(nullptr);
    {
      const KORTestEnvironment purge({{"PURGE_ON_SAVE", "1"}});
      EXPECT_EQ(SaveDocumentsAs(document, name, &list, &report), S_OK);
    }
    EXPECT_EQ(editor->GetNoEngine()->GetEmptyCount(), 1);
    // The failure of one does not stop the other.
    EXPECT_EQ(document->IsDirty(), 0);
    EXPECT_EQ(pulled->IsDirty(), failing ? 1 : 0);
    EXPECT_EQ(SaveMark(document), 1);
    EXPECT_EQ(SaveMark(pulled), failing ? -1 : 1);
    EXPECT_EQ(Problems(report),
              failing ? std::vector<std::string>{"ERR_0029 " + pulled->StorageName()} : std::vector<std::string>{});
    EXPECT_EQ(editor->GetOleDocument()->GetCalls(),
              failing ? std::vector<std::string>{} : std::vector<std::string>{"NotifySave"});
  }
}

TEST_F(KORSaveDocumentsAsTest, BadInputChangesNothing)
{
  KORFeatureDocument* document = MakeSaved(PathOf("doc.part"));
  document->SetDirty(1);
  KORListPtrKORDocument list{document};
  KORSaveReport report(nullptr);
  EXPECT_EQ(SaveDocumentsAs(nullptr, PathOf("a.part"), &list, &report), E_FAIL);
  EXPECT_EQ(SaveDocumentsAs(document, "", &list, &report), E_FAIL);
  EXPECT_EQ(SaveDocumentsAs(document, PathOf("a.part"), nullptr, &report), E_FAIL);
  EXPECT_EQ(SaveDocumentsAs(document, PathOf("a.part"), &list, nullptr), E_FAIL);
  EXPECT_EQ(document->StorageName(), PathOf("doc.part"));
  EXPECT_EQ(document->IsDirty(), 1);
  EXPECT_FALSE(Exists(PathOf("a.part")));
}

TEST_F(KORFileCommandsTest, ExportFormatsAndSaveErrorsOfTheSession)
{
  KORFeatureDocument* document = MakeSaved(PathOf("doc.part"));
  KORExportTypeManagers::Register("part_stp", []() -> KORIExportTypeManager* { return nullptr; });
  const std::pair<const char*, int> formats[] = {{"stp", 1}, {"igs", 0}, {"part", 0}};
  for (const auto& [format, count] : formats)
  {
    KORListValKORUnicodeString listed;
    EXPECT_EQ(ListExportFormats(format, listed, document), S_OK);
    EXPECT_EQ(listed.Size(), count) << format;
  }
  KORExportTypeManagers::Unregister("part_stp");
  KORListValKORUnicodeString listed;
  EXPECT_EQ(ListExportFormats("stp", listed, nullptr), E_FAIL);

  KORSession* session = KORSession::GetPtrSession();
  const KORSaveLoadError pending(11, "ERR_0011", "KORFMSaveLoadError");
  session->GetSaveLoadError()->SetError(&pending);
  session->SetErrorFlag(1);
  EXPECT_EQ(ResetSaveErrors(), S_OK);
  EXPECT_EQ(session->GetSaveLoadError()->GetError(), nullptr);
  EXPECT_EQ(session->GetErrorFlag(), 0);
  KORSession::Delete_Session();
  EXPECT_EQ(ResetSaveErrors(), E_FAIL);
}
} // namespace
