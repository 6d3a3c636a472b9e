#include "FileMenuOperations/KORFileMenuOperationsFixture.h"
#include "OpenNewCommands/KOROpenNewTypes.h"

#include "KORChildProcess.h"
#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORFMFileOpen.h"
#include "KORFeature.h"
#include "KORFileMenuSessionDocuments.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KORICreateInstance.h"
#include "KORIExchangeDocument.h"
#include "KORIExecLogEnv.h"
#include "KORMRUManager.h"
#include "KORSaveLoadError.h"
#include "KORSettingsFolder.h"
#include "KORVAApplication.h"
#include "KORVisSettingsScope.h"
#include "OpenBox.h"
#include "TIE_KORIExchangeDocument.h"

#include <algorithm>
#include <regex>

namespace
{
// A document read from another system's file, counting how often it was asked to bring that in.
class KOROpenBoxExchangeDocument : public KORFeatureDocument
{
  KORDeclareClass

public:
  HRESULT ImportAfterOpen()
  {
    ++imports;
    return S_OK;
  }
  int imports = 0;
};

class KOROpenBoxExchangeFactory : public KORICreateInstance
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject) override
  {
    *oObject = static_cast<KORBaseUnknown*>(new KOROpenBoxExchangeDocument);
    return S_OK;
  }
};
} // namespace

KORImplementClass(KOROpenBoxExchangeDocument, Implementation, KORFeatureDocument, FileMenuTests)
KORImplementTIE(KORIExchangeDocument, KOROpenBoxExchangeDocument)
KORImplementClass(KOROpenBoxExchangeFactory, Implementation, KORICreateInstance, FileMenuTests)

namespace
{
class OpenBoxTest : public KORFileMenuOperationsFixture
{
protected:
  void SetUp() override
  {
    KORFileMenuOperationsFixture::SetUp();
    KORRegisterOpenNewTypes();
  }

  // A document of iFeatures features saved under iPath and no longer loaded.
  static void SavedAndClosed(const std::string& iPath, int iFeatures)
  {
    KORDocument* document = SavedDocument(iPath, iFeatures);
    Session().RemoveDocument(document);
  }
  static KORDocument* Loaded(const std::string& iStorageName)
  {
    return Session().FindDocument(iStorageName.c_str());
  }
  // The texts of the warning panels asked so far.
  std::vector<std::string> Warnings() const
  {
    std::vector<std::string> texts;
    for (const KOREventLoop::Question& question : Loop().GetQuestions())
      if (question.name == "warnDlg")
        texts.push_back(question.text);
    return texts;
  }
  static std::string ErrorText(unsigned int iId, const char* iKey, const std::string& iParameter = "")
  {
    KORSaveLoadError error(iId, iKey, "KORFMSaveLoadError");
    if (!iParameter.empty())
      error.SetParameters(1, iParameter.c_str());
    return error.GetNLSMessage();
  }
  static KORUserEvent Chosen(std::vector<std::string> iFiles, int iFilter)
  {
    KORUserEvent answer = KORUserEvent::On("", KORUserEvent::OK);
    answer.files = std::move(iFiles);
    answer.filterIndex = iFilter;
    return answer;
  }
  // Runs the command on the list of files until it ends.
  void OpenList(const std::string& iList)
  {
    KORUnicodeString list(iList);
    fctCreateOpenBox(&list);
    Loop().Run();
  }
};

bool KOROpenBoxHas(const std::vector<std::string>& iTypes, const char* iType)
{
  return std::find(iTypes.begin(), iTypes.end(), iType) != iTypes.end();
}
} // namespace

TEST_F(OpenBoxTest, TheTypesOfferedFollowTheReleaseAndTheEp2Switch)
{
  struct Case
  {
    int vadr4;
    const char* ep2;
    bool pictures;
    bool catalogs;
  };
  const Case cases[] = {{0, nullptr, false, true}, {0, "TRUE", false, true}, {1, nullptr, true, true},
                        {1, "TRUE", true, false},  {1, "true", true, true},  {1, "TRUE ", true, true}};
  for (const Case& test : cases)
  {
    KORVisSettingsScope release(KORVisSettingsScope::WithVADR4(test.vadr4));
    KORTestEnvironment environment({{"KOREP2IsActive", test.ep2}});
    const std::vector<std::string> types = OpenBox::OpenableTypes();
    const std::string label = "VADR4 " + std::to_string(test.vadr4) + ", EP2 " + (test.ep2 ? test.ep2 : "unset");
    EXPECT_TRUE(std::is_sorted(types.begin(), types.end())) << label;
    EXPECT_TRUE(KOROpenBoxHas(types, "Part") && KOROpenBoxHas(types, "asm")) << label;
    EXPECT_FALSE(KOROpenBoxHas(types, "KORDocument")) << label;
    for (const char* picture : {"bmp", "jpg", "tif"})
      EXPECT_EQ(KOROpenBoxHas(types, picture), test.pictures) << label << " " << picture;
    for (const char* catalog : {"catalog", "library"})
      EXPECT_EQ(KOROpenBoxHas(types, catalog), test.catalogs) << label << " " << catalog;
  }
}

TEST_F(OpenBoxTest, TheDialogOpensTheChosenFileCompletingATypedNameWithTheChosenType)
{
  SavedAndClosed(PathOf("bracket.Part"), 3);
  ASSERT_TRUE(Session().ListDocuments().empty());

  // The name is typed without its extension, the "Part" filter chosen: the types follow "All files".
  const std::vector<std::string> types = OpenBox::OpenableTypes();
  const int partFilter = 1 + static_cast<int>(std::find(types.begin(), types.end(), "Part") - types.begin());
  Loop().Script("panel", Chosen({PathOf("bracket")}, partFilter));
  auto* box = static_cast<OpenBox*>(fctCreateOpenBox(nullptr));
  box->Activate(nullptr, nullptr);
  ASSERT_NE(box->GetDialog(), nullptr);
  const std::vector<KORUnicodeString>& names = box->GetDialog()->GetFilterNames();
  const std::vector<KORUnicodeString>& patterns = box->GetDialog()->GetFilterPatterns();
  ASSERT_EQ(names.size(), types.size() + 1);
  ASSERT_EQ(patterns.size(), names.size());
  EXPECT_EQ(names[0], KORFileMenuMethods::ReadFM_MsgCatalog("AllLabel", "") + " (*.*)");
  EXPECT_EQ(patterns[0], KORUnicodeString("*.*"));
  EXPECT_EQ(names[partFilter], KORUnicodeString("Part (*.Part)"));
  EXPECT_EQ(patterns[partFilter], KORUnicodeString("*.Part"));
  EXPECT_EQ(std::count(patterns.begin(), patterns.end(), KORUnicodeString("*.bmp")), 0) << "pictures: newer release";

  Loop().Run();
  KORDocument* opened = Loaded(PathOf("bracket.Part"));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(FeatureCount(opened), 3);
  EXPECT_EQ(Session().ListDocuments().size(), 1u);
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetDocument(), opened);
  ASSERT_EQ(KORFrmLayout::GetCurrentLayout()->GetWindowsOf(editor).size(), 1u);
  EXPECT_EQ(KORFrmLayout::GetCurrentLayout()->GetWindowsOf(editor)[0]->GetBaseName(), KORUnicodeString("bracket.Part"));
  EXPECT_EQ(_frame->GetMRUManager()->GetEntries().front(), KORUnicodeString(PathOf("bracket.Part")));
  EXPECT_EQ(_frame->GetMessage(3), KORUnicodeString(PathOf("bracket.Part")) +
                                     KORFileMenuMethods::ReadFM_MsgCatalog("ReadMsg", ""));
  EXPECT_TRUE(Warnings().empty());
  EXPECT_EQ(Loop().FindCommand("OpenBox"), nullptr) << "the command ends after a read";
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(OpenBoxTest, ANameNotFoundIsReportedAndTheUserChoosesAgainOrCancels)
{
  SavedAndClosed(PathOf("bracket.Part"), 1);
  // Under the all-files filter a name typed without extension is looked for as typed.
  Loop().Script("panel", Chosen({PathOf("bracket")}, 0));
  Loop().Script("warnDlg", KORUserEvent::On("", KORUserEvent::OK));
  Loop().Script("panel", KORUserEvent::On("", KORUserEvent::Cancel));
  fctCreateOpenBox(nullptr);
  Loop().Run();

  EXPECT_EQ(Warnings(), std::vector<std::string>{ErrorText(2, "ERR_0002", PathOf("bracket"))});
  int panelQuestions = 0;
  for (const KOREventLoop::Question& question : Loop().GetQuestions())
    panelQuestions += question.name == "panel";
  EXPECT_EQ(panelQuestions, 2) << "asked again after the missing file";
  EXPECT_TRUE(Session().ListDocuments().empty());
  EXPECT_EQ(Loop().FindCommand("OpenBox"), nullptr) << "Cancel ends the command";
  EXPECT_EQ(Loop().GetPendingScriptCount(), 0);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(OpenBoxTest, AFileThatHoldsNoDocumentIsReportedAndLeavesNothingLoaded)
{
  SavedAndClosed(PathOf("good.Part"), 2);
  Write(PathOf("broken.Part"), {'n', 'o', 't', ' ', 'a', ' ', 'd', 'o', 'c'});
  std::vector<char> truncated = Bytes(PathOf("good.Part"));
  truncated.resize(truncated.size() / 2);
  Write(PathOf("truncated.Part"), truncated);

  for (const char* name : {"broken.Part", "truncated.Part"})
  {
    SCOPED_TRACE(name);
    const std::size_t before = Warnings().size();
    Loop().Script("panel", Chosen({PathOf(name)}, 0));
    Loop().Script("warnDlg", KORUserEvent::On("", KORUserEvent::OK));
    fctCreateOpenBox(nullptr);
    Loop().Run();
    ASSERT_EQ(Warnings().size(), before + 1);
    EXPECT_EQ(Warnings().back().find("ERR_"), std::string::npos) << "a sentence, not the key: " << Warnings().back();
    EXPECT_TRUE(Session().ListDocuments().empty());
    EXPECT_TRUE(_frame->GetEditors().empty());
    EXPECT_EQ(Loop().FindCommand("OpenBox"), nullptr) << "only a missing file keeps the dialog";
  }
  EXPECT_EQ(Warnings().front(), ErrorText(11, "ERR_0011", PathOf("broken.Part")));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(OpenBoxTest, AListOfFilesOpensNamesWithBlanksAndReportsAnUnknownExtension)
{
  SavedAndClosed(PathOf("left bracket.Part"), 1);
  Loop().Script("warnDlg", KORUserEvent::On("", KORUserEvent::OK));
  OpenList(PathOf("left bracket.Part") + " " + PathOf("notes.xyz"));

  ASSERT_NE(Loaded(PathOf("left bracket.Part")), nullptr);
  EXPECT_EQ(FeatureCount(Loaded(PathOf("left bracket.Part"))), 1);
  EXPECT_EQ(Session().ListDocuments().size(), 1u);
  EXPECT_EQ(Warnings(), std::vector<std::string>{ErrorText(18, "ERR_0018")});
  EXPECT_TRUE(Loop().GetFailures().empty());

  bool badName = false;
  const std::vector<std::string> types{"Part", "asm"};
  EXPECT_EQ(OpenBox::SplitFileList("a.b c.Part", types, badName), std::vector<KORUnicodeString>{"a.b c.Part"});
  EXPECT_TRUE(badName) << "the blank after \".b\" ends no name but marks it";
  EXPECT_EQ(OpenBox::SplitFileList("x.asm  y.Part", types, badName),
            (std::vector<KORUnicodeString>{"x.asm", " y.Part"}));
  EXPECT_FALSE(badName);
}

TEST_F(OpenBoxTest, ALoadedDocumentOpenedAgainIsShownAgainOrReadAgainWhenModified)
{
  const std::string path = PathOf("plate.Part");
  SavedAndClosed(path, 2);
  OpenList(path);
  KORDocument* first = Loaded(path);
  ASSERT_NE(first, nullptr);
  _frame->DeleteEditor(KORFindEditorOf(first));

  // Not modified: shown again, nothing asked.
  OpenList(path);
  EXPECT_EQ(Loaded(path), first);
  ASSERT_NE(KORFindEditorOf(first), nullptr);
  EXPECT_EQ(KORFindEditorOf(first)->GetWindowCount(), 1);
  EXPECT_TRUE(Loop().GetQuestions().empty());

  // Modified, and the user agrees: the file is read again.
  static_cast<KORFeatureDocument*>(first)->CreateFeature("Pad", "Pad.9");
  first->SetDirty(1);
  Loop().Script("warnOpn", KORUserEvent::On("", KORUserEvent::Yes));
  OpenList(path);
  ASSERT_NE(Loaded(path), nullptr);
  EXPECT_EQ(FeatureCount(Loaded(path)), 2) << "the file's features, not the edited ones";
  EXPECT_FALSE(Loaded(path)->IsDirty());
  EXPECT_EQ(Session().ListDocuments().size(), 1u);
  EXPECT_TRUE(Warnings().empty());
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(OpenBoxTest, TheSameDocumentUnderAnotherFileIsReportedAndReadFromThatFileWhenAsked)
{
  std::filesystem::create_directories(PathOf("copy"));
  const std::string original = PathOf("hinge.Part");
  const std::string copy = PathOf("copy/hinge.Part");
  SavedAndClosed(original, 2);
  std::filesystem::copy_file(original, copy);
  KORDocument* loaded = KORFileMenuMethods::Open(original, 0, 1);
  ASSERT_NE(loaded, nullptr);

  // Not modified: reported, the loaded one stays.
  Loop().Script("warnDlg", KORUserEvent::On("", KORUserEvent::OK));
  OpenList(copy);
  EXPECT_EQ(Warnings(), std::vector<std::string>{ErrorText(22, "ERR_0022")});
  EXPECT_EQ(Loaded(original), loaded);

  // Modified and read again: the copy is read, no failure follows the report.
  loaded->SetDirty(1);
  Loop().Script("warnDlg", KORUserEvent::On("", KORUserEvent::OK));
  Loop().Script("warnOpn", KORUserEvent::On("", KORUserEvent::Yes));
  OpenList(copy);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{ErrorText(22, "ERR_0022"), ErrorText(22, "ERR_0022")}));
  EXPECT_EQ(Loaded(original), nullptr);
  ASSERT_NE(Loaded(copy), nullptr);
  EXPECT_EQ(FeatureCount(Loaded(copy)), 2);
  EXPECT_EQ(_frame->GetMessage(3), KORUnicodeString(copy) + KORFileMenuMethods::ReadFM_MsgCatalog("ReadMsg", ""));
  EXPECT_EQ(Loop().GetPendingScriptCount(), 0);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(OpenBoxTest, UnderJournalingTheFileIsOpenedThroughAutomationOnly)
{
  const std::string path = PathOf("journal.Part");
  SavedAndClosed(path, 1);
  KORIExecLogEnv::Scope journal;
  _frame->GetApplication()->GetDocuments()->SetResult(S_OK);
  OpenList(path);
  EXPECT_EQ(_frame->GetApplication()->GetDocuments()->GetCalls(), std::vector<std::string>{"Open " + path});
  EXPECT_TRUE(Session().ListDocuments().empty()) << "the recorded call did the work";
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(OpenBoxTest, ACompositeDocumentRemembersItsApplicationInTheSettings)
{
  KORSettingsFolder settings("OpenBoxComposite");
  const std::string path = PathOf("assembly.KORProduct");
  KORDocument* product = KORFileMenuMethods::New("KORProduct", 0);
  ASSERT_NE(product, nullptr);
  ASSERT_EQ(KORFileMenuMethods::SavAs(product, path, ""), 0);
  Session().RemoveDocument(product);

  OpenList(path);
  ASSERT_NE(Loaded(path), nullptr);
  std::ifstream file(settings.Path() + "/ApplicationGeneral.txt");
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("KORProductSetting\t"), std::string::npos) << text;
  EXPECT_NE(text.find("\tProduct\n"), std::string::npos) << text;
}

TEST_F(OpenBoxTest, OnlyTheFirstReadOfTheProcessReplacesTheStartupDocument)
{
  KOR_TEST_IN_CHILD_PROCESS();
  SavedAndClosed(PathOf("first.Part"), 1);
  SavedAndClosed(PathOf("second.Part"), 1);
  KORDocument* startup = KORFileMenuMethods::New("Part", 1);
  ASSERT_NE(startup, nullptr);
  startup->SetCreationMode(1);
  const std::string startupName = startup->StorageName();
  OpenList(PathOf("first.Part"));
  ASSERT_NE(Loaded(PathOf("first.Part")), nullptr);
  EXPECT_EQ(Loaded(startupName), nullptr) << "replaced by the first read";
  EXPECT_EQ(_frame->GetEditors().size(), 1u);

  KORDocument* other = KORFileMenuMethods::New("Part", 1);
  ASSERT_NE(other, nullptr);
  other->SetCreationMode(1);
  const std::string otherName = other->StorageName();
  OpenList(PathOf("second.Part"));
  EXPECT_NE(Loaded(otherName), nullptr) << "later reads keep it";
  EXPECT_NE(Loaded(PathOf("second.Part")), nullptr);
}

TEST_F(OpenBoxTest, AChangedDocumentWhoseFileNoLongerReadsKeepsItsChanges)
{
  const std::string path = PathOf("cover.Part");
  SavedAndClosed(path, 2);
  OpenList(path);
  KORDocument* loaded = Loaded(path);
  ASSERT_NE(loaded, nullptr);
  KORFeature* change = static_cast<KORFeatureDocument*>(loaded)->CreateFeature("Pad", "Pad.changed");
  loaded->SetDirty(1);
  // The file still names its document in its head, so that it is found loaded; the rest is junk.
  std::vector<char> junk = Bytes(path);
  ASSERT_GT(junk.size(), 80u);
  std::fill(junk.begin() + 64, junk.end(), 'j');
  Write(path, junk);

  Loop().Script("warnOpn", KORUserEvent::On("", KORUserEvent::Yes));
  Loop().Script("warnDlg", KORUserEvent::On("", KORUserEvent::OK));
  OpenList(path);

  ASSERT_EQ(Warnings().size(), 1u) << "the failed read is reported";
  EXPECT_NE(Warnings()[0].find("it is damaged or is not a document of a known type"), std::string::npos) << Warnings()[0];
  ASSERT_EQ(Session().ListDocuments(), std::vector<KORDocument*>{loaded}) << "the loaded document stays";
  EXPECT_EQ(loaded->StorageName(), path);
  EXPECT_TRUE(loaded->IsDirty());
  EXPECT_EQ(FeatureCount(loaded), 3) << "with its change";
  EXPECT_EQ(change->GetDocument(), static_cast<KORFeatureDocument*>(loaded));
  ASSERT_NE(KORFindEditorOf(loaded), nullptr) << "its editor stays";
  EXPECT_EQ(KORFindEditorOf(loaded)->GetWindowCount(), 1);
  EXPECT_EQ(Bytes(path), junk) << "the file is left alone";
  EXPECT_EQ(Loop().GetPendingScriptCount(), 0) << "asked whether to read again";
  EXPECT_TRUE(Loop().GetFailures().empty());
}

// A document that serves KORIExchangeDocument is asked once, after its read, to bring in what it took
// over; an ordinary document read beside it is not one.
TEST_F(OpenBoxTest, AnExchangeDocumentBringsInItsFileOnceAfterItIsRead)
{
  static const bool registered = [] {
    KORDictionary::Instance().AddLateTypeExtension("KORExchangeTest", KORICreateInstance::MetaObject(),
                                                   []() -> KORBaseUnknown* { return new KOROpenBoxExchangeFactory; });
    return true;
  }();
  (void)registered;
  KORDocument* made = KORFileMenuMethods::New("KORExchangeTest", 0);
  ASSERT_NE(dynamic_cast<KOROpenBoxExchangeDocument*>(made), nullptr);
  ASSERT_EQ(KORFileMenuMethods::SavAs(made, PathOf("taken.KORExchangeTest"), ""), 0);
  Session().RemoveDocument(made);
  SavedAndClosed(PathOf("own.Part"), 1);

  OpenList(PathOf("taken.KORExchangeTest") + " " + PathOf("own.Part"));

  auto* exchange = dynamic_cast<KOROpenBoxExchangeDocument*>(Loaded(PathOf("taken.KORExchangeTest")));
  ASSERT_NE(exchange, nullptr);
  EXPECT_EQ(exchange->imports, 1);
  ASSERT_NE(Loaded(PathOf("own.Part")), nullptr);
  EXPECT_EQ(dynamic_cast<KOROpenBoxExchangeDocument*>(Loaded(PathOf("own.Part"))), nullptr);
  EXPECT_TRUE(Warnings().empty());
  EXPECT_TRUE(Loop().GetFailures().empty());
}

// Switched on by its variable, the open timer writes on stderr the local time before and after the load
// of each file read; off, it writes nothing. Each run is a fresh process, where the switch is read.
class OpenBoxTimerTest : public OpenBoxTest
{
protected:
  // What a fresh process reading one file writes on stderr, with the timer's variable as given.
  std::string TimedOpenErrors(const char* iSwitch)
  {
    KORTestEnvironment timer({{"FileOpenTimer", iSwitch}});
    const KORChildRun run = KORRunInChildProcess([this] {
      SavedAndClosed(PathOf("timed.Part"), 1);
      OpenList(PathOf("timed.Part"));
      ASSERT_NE(Loaded(PathOf("timed.Part")), nullptr);
    });
    EXPECT_TRUE(run.Passed()) << run.Report();
    return run.err;
  }
};

TEST_F(OpenBoxTimerTest, SwitchedOnItWritesTheLocalTimeBeforeAndAfterTheLoad)
{
  const std::string errors = TimedOpenErrors("1");
  // The child's folder is its own: the file is known by its name, the same before and after.
  const std::string time = R"(\n     ([0-9]{1,2})h([0-9]{1,2})mn([0-9]{1,2})s\n)";
  const std::regex traced(R"(date avant load de (/[^\n]*/timed\.Part))" + time + R"(date apres load de \1)" + time);
  std::smatch found;
  ASSERT_TRUE(std::regex_search(errors, found, traced)) << errors;
  for (int field = 2; field <= 7; ++field)
    EXPECT_LE(std::stoi(found[field].str()), field % 3 == 2 ? 23 : 60) << "field " << field << ": " << errors;
}

TEST_F(OpenBoxTimerTest, SwitchedOffItWritesNothing)
{
  const std::string errors = TimedOpenErrors(nullptr);
  EXPECT_EQ(errors.find("load de"), std::string::npos) << errors;
}
