#include "FileMenuOperations/KORFileMenuOperationsFixture.h"
#include "OpenNewCommands/KOROpenNewTypes.h"
#include "Support/KORFileMenuTraceOn.h"

#include "KORDlgEditor.h"
#include "KORDlgSelectorList.h"
#include "KORFMNewFromBox.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KORIExecLogEnv.h"
#include "KORNewFromCommand.h"
#include "KORSaveLoadError.h"
#include "KORSettingRepository.h"
#include "KORSettingsFolder.h"
#include "KORVAApplication.h"
#include "NewBox.h"

namespace
{
class NewBoxTest : public KORFileMenuOperationsFixture
{
protected:
  void SetUp() override
  {
    KORFileMenuOperationsFixture::SetUp();
    KORRegisterOpenNewTypes();
    _settings = std::make_unique<KORSettingsFolder>(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override
  {
    _settings.reset();
    KORFileMenuOperationsFixture::TearDown();
  }

  // The settings file as saved: "key<TAB>type<TAB>value" lines.
  std::string SavedSettings() const
  {
    std::ifstream file(_settings->Path() + "/ApplicationGeneral.txt");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::string> StorageNames()
  {
    std::vector<std::string> names;
    for (const KORDocument* document : Session().ListDocuments())
      names.push_back(document->StorageName());
    return names;
  }
  static int Line(const NewBox& iBox, const std::string& iType)
  {
    for (int line = 0; line < iBox.GetTypeList()->GetLineCount(); ++line)
    {
      KORUnicodeString text;
      if (iBox.GetTypeList()->GetLine(line, text) == 0 && text.GetText() == iType)
        return line;
    }
    return -1;
  }

  std::unique_ptr<KORSettingsFolder> _settings;
};

KORUserEvent KORNewBoxEvent(const std::string& iTarget, KORUserEvent::Kind iKind, std::vector<int> iLines = {},
                   const std::string& iText = "")
{
  KORUserEvent event = KORUserEvent::On(iTarget, iKind);
  event.lines = std::move(iLines);
  event.text = iText;
  return event;
}
} // namespace

TEST_F(NewBoxTest, TheListOffersTheCreatableTypesAndTheChosenOneIsCreatedAndRemembered)
{
  auto* box = static_cast<NewBox*>(fctCreateNewBox(nullptr));
  ASSERT_EQ(box->GetVisibility(), 2) << "several types: the dialog is shown";
  std::vector<std::string> lines;
  for (int line = 0; line < box->GetTypeList()->GetLineCount(); ++line)
  {
    KORUnicodeString text;
    box->GetTypeList()->GetLine(line, text);
    lines.push_back(text.GetText());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"Drawing", "Part", "ProductStructureDesign", "asm"}));
  EXPECT_EQ(box->GetTypeList()->GetSelect(), std::vector<int>{0});
  EXPECT_EQ(box->GetTypeField()->GetText(), KORUnicodeString("Drawing"));
  EXPECT_EQ(box->GetTypeField()->GetVisibleTextWidth(), 22) << "the longest name, excluded types included";

  ASSERT_NE(KORDocument::Create("asm", "part1.asm"), nullptr);
  Loop().Post(KORNewBoxEvent("listDesTypes", KORUserEvent::Select, {Line(*box, "asm")}));
  Loop().Post(KORUserEvent::On("NewBox", KORUserEvent::OK));
  Loop().Run();
  EXPECT_EQ(StorageNames(), (std::vector<std::string>{"part1.asm", "part2.asm"}));
  const KORDocument* created = Session().FindDocument("part2.asm");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetType(), "asm");
  ASSERT_NE(KORFrmEditor::GetCurrentEditor(), nullptr);
  EXPECT_EQ(KORFrmEditor::GetCurrentEditor()->GetDocument(), created);
  EXPECT_EQ(KORFrmEditor::GetCurrentEditor()->GetWindowCount(), 1);
  EXPECT_EQ(_frame->GetMessage(0), KORUnicodeString("part2.asm") + KORFileMenuMethods::ReadFM_MsgCatalog("CreatedMsg", ""));
  EXPECT_NE(SavedSettings().find("asmSetting\tKORString\tasm\n"), std::string::npos) << SavedSettings();
  EXPECT_EQ(Loop().FindCommand("NewBox"), nullptr) << "the dialog ends after OK";
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(NewBoxTest, ATypedNameMustMatchALineAndADoubleClickCreatesAtOnce)
{
  auto* box = static_cast<NewBox*>(fctCreateNewBox(nullptr));
  Loop().Post(KORNewBoxEvent("Newtyp", KORUserEvent::Modify, {}, "Sheet"));
  Loop().Post(KORUserEvent::On("NewBox", KORUserEvent::OK));
  Loop().Run();
  EXPECT_TRUE(Session().ListDocuments().empty());
  ASSERT_EQ(Loop().FindCommand("NewBox"), box) << "an unknown type keeps the dialog";
  EXPECT_EQ(box->GetVisibility(), 2);

  // Typed in another case, the type of the list is made.
  Loop().Post(KORNewBoxEvent("Newtyp", KORUserEvent::Modify, {}, "part"));
  Loop().Post(KORUserEvent::On("NewBox", KORUserEvent::OK));
  Loop().Run();
  EXPECT_EQ(StorageNames(), std::vector<std::string>{"Part1.Part"});
  EXPECT_EQ(Loop().FindCommand("NewBox"), nullptr);

  box = static_cast<NewBox*>(fctCreateNewBox(nullptr));
  Loop().Post(KORNewBoxEvent("listDesTypes", KORUserEvent::DoubleClick, {Line(*box, "Part")}));
  Loop().Run();
  EXPECT_EQ(StorageNames(), (std::vector<std::string>{"Part1.Part", "Part2.Part"}));
  EXPECT_EQ(Loop().FindCommand("NewBox"), nullptr);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(NewBoxTest, CancelCreatesNothingAndSaysSo)
{
  fctCreateNewBox(nullptr);
  Loop().Post(KORUserEvent::On("NewBox", KORUserEvent::Cancel));
  Loop().Run();
  EXPECT_TRUE(Session().ListDocuments().empty());
  EXPECT_EQ(_frame->GetMessage(0), KORFileMenuMethods::ReadFM_MsgCatalog("NoDocCreatedMsg", ""));
  EXPECT_FALSE(KORFileMenuMethods::ReadFM_MsgCatalog("NoDocCreatedMsg", "").IsNull());
  EXPECT_EQ(Loop().FindCommand("NewBox"), nullptr);
  EXPECT_TRUE(SavedSettings().empty()) << "nothing remembered";
}

TEST_F(NewBoxTest, AGivenTypeIsCreatedWithoutTheDialogAndALongNameIsKeptWhole)
{
  struct Case
  {
    const char* type;
    const char* name;
    bool tooLong;
  };
  const Case cases[] = {{"Part", "Part1.Part", false},
                        {"ProductStructureDesign", "ProductStructureDesign1.ProductStructureDesign", true},
                        {"NineteenCharsLong19", "NineteenCharsLong191.NineteenCharsLong19", false},
                        {"TwentyCharactersLong", "TwentyCharactersLong1.TwentyCharactersLong", true}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.type);
    KORFileMenuTraceOn trace;
    KORString type(test.type);
    auto* box = static_cast<NewBox*>(fctCreateNewBox(&type));
    EXPECT_NE(box->GetVisibility(), 2) << "not shown";
    Loop().Run();
    const std::string traced = trace.Text();
    EXPECT_NE(Session().FindDocument(test.name), nullptr);
    EXPECT_EQ(traced.find("!!! Nom Applicatif trop long !!!") != std::string::npos, test.tooLong) << traced;
    EXPECT_NE(traced.find(std::string("Setting : ") + test.type + "Setting"), std::string::npos) << traced;
    // The whole name is remembered and read back.
    KORSettingRepository* repository = KORSettingRepository::GetRepository("ApplicationGeneral");
    repository->Reload();
    KORString value;
    EXPECT_EQ(repository->ReadSetting((std::string(test.type) + "Setting").c_str(), value), 1);
    EXPECT_EQ(value.GetText(), test.type);
    EXPECT_EQ(Loop().FindCommand("NewBox"), nullptr);
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(NewBoxTest, ANewDocumentIsNoLongerAStartupDocumentAndJournalingOnlyRecords)
{
  KORDocument* startup = KORFileMenuMethods::New("Part", 0);
  ASSERT_NE(startup, nullptr);
  startup->SetCreationMode(1);
  KORString part("Part");
  fctCreateNewBox(&part);
  Loop().Run();
  EXPECT_EQ(startup->GetCreationMode(), 0);
  EXPECT_EQ(Session().ListDocuments().size(), 2u);

  KORIExecLogEnv::Scope journal;
  _frame->GetApplication()->GetDocuments()->SetResult(S_OK);
  KORString drawing("Drawing");
  fctCreateNewBox(&drawing);
  Loop().Run();
  EXPECT_EQ(_frame->GetApplication()->GetDocuments()->GetCalls(), std::vector<std::string>{"Add Drawing"});
  EXPECT_EQ(Session().ListDocuments().size(), 2u);
}

TEST_F(NewBoxTest, NewFromOffersPartsFirstAndMakesADocumentOfEachChosenFile)
{
  const std::vector<std::string> types = KORFMNewFromBox::NewFromTypes();
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.front(), "KORPart");
  EXPECT_TRUE(std::is_sorted(types.begin() + 1, types.end()));
  for (const char* excluded : {"asm", "igs", "step", "dxf", "model", "library", "KORDocument"})
    EXPECT_EQ(std::count(types.begin(), types.end(), excluded), 0) << excluded;
  EXPECT_EQ(std::count(types.begin(), types.end(), "Part"), 1);

  KORDocument* first = SavedDocument(PathOf("left.Part"), 2);
  KORDocument* second = SavedDocument(PathOf("right.Part"), 3);
  Session().RemoveDocument(first);
  Session().RemoveDocument(second);

  KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
  chosen.files = {PathOf("left.Part"), PathOf("right.Part")};
  Loop().Script("NewFrom", chosen);
  auto* command = static_cast<KORNewFromCommand*>(fctCreateKORNewFromCommand());
  ASSERT_NE(command, nullptr);
  Loop().Run();

  ASSERT_EQ(Session().ListDocuments().size(), 2u);
  std::vector<int> features;
  for (const KORDocument* document : Session().ListDocuments())
  {
    EXPECT_EQ(document->GetType(), "Part");
    EXPECT_EQ(document->StorageName().find(_folder), std::string::npos) << "a new document, not the file";
    features.push_back(FeatureCount(document));
  }
  EXPECT_EQ(features, (std::vector<int>{2, 3}));
  ASSERT_EQ(_frame->GetEditors().size(), 2u);
  for (const auto& editor : _frame->GetEditors())
  {
    const std::vector<KORFrmWindow*> windows = KORFrmLayout::GetCurrentLayout()->GetWindowsOf(editor.get());
    ASSERT_EQ(windows.size(), 1u);
    const std::string storage = editor->GetDocument()->StorageName();
    EXPECT_EQ(windows[0]->GetBaseName().GetText(), storage.substr(0, storage.rfind('.')));
  }
  EXPECT_EQ(Loop().FindCommand("KORNewFromCommand"), nullptr) << "OK ends the command";
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(NewBoxTest, NewFromReportsFilesItCouldNotUseAndLetsTheUserChooseAgain)
{
  KORDocument* good = SavedDocument(PathOf("good.Part"), 1);
  Session().RemoveDocument(good);
  Write(PathOf("broken.Part"), {'x'});

  KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
  chosen.files = {PathOf("good.Part"), PathOf("broken.Part")};
  Loop().Script("NewFrom", chosen);
  Loop().Script("warnDlg", KORUserEvent::On("", KORUserEvent::OK));
  // The dialog stays for another choice; Cancel ends the command.
  Loop().Script("NewFrom", KORUserEvent::On("", KORUserEvent::Cancel));
  fctCreateKORNewFromCommand();
  Loop().Run();
  std::vector<std::string> warnings;
  int dialogQuestions = 0;
  for (const KOREventLoop::Question& question : Loop().GetQuestions())
  {
    if (question.name == "warnDlg")
      warnings.push_back(question.text);
    dialogQuestions += question.name == "NewFrom";
  }
  EXPECT_EQ(warnings, std::vector<std::string>{KORSaveLoadError(1111, "ERR_1111", "KORFMSaveLoadError").GetNLSMessage()});
  EXPECT_EQ(dialogQuestions, 2);
  EXPECT_EQ(Session().ListDocuments().size(), 1u) << "the good file's document stays";
  EXPECT_EQ(Loop().FindCommand("KORNewFromCommand"), nullptr) << "Cancel ends the command";
  EXPECT_EQ(Loop().GetPendingScriptCount(), 0);
  EXPECT_TRUE(Loop().GetFailures().empty());
}
