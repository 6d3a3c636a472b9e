#include "KORFileMenuOperationsFixture.h"

#include "KORDataObjectDocument.h"
#include "KORFileAccessDenial.h"
#include "Support/KORFileMenuTraceOn.h"
#include "Support/KORSaveMarkOf.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KORMRUManager.h"
#include "KOROleClipboard.h"

namespace
{
using KORFileMenuSaveTest = KORFileMenuOperationsFixture;

KORUnicodeString KORSaveText(const char* iKey) { return KORFileMenuMethods::ReadFM_MsgCatalog(iKey, ""); }
} // namespace

TEST_F(KORFileMenuSaveTest, SaveWritesThePulledInDocumentsFirstAndStopsAtTheFirstFailure)
{
  KORFeatureDocument* main = SavedDocument(PathOf("main.Part"), 1);
  KORFeatureDocument* a = SavedDocument(PathOf("a.Part"), 1);
  KORFeatureDocument* b = SavedDocument(PathOf("b.Part"), 1);
  main->AddLink(a);
  a->AddLink(b);
  ASSERT_EQ(KORFileMenuMethods::Save(main), 0);
  const std::vector<char> mainOld = Bytes(PathOf("main.Part"));
  const std::vector<char> aOld = Bytes(PathOf("a.Part"));
  const std::vector<char> bOld = Bytes(PathOf("b.Part"));
  EXPECT_EQ(KORFileMenuMethods::Save(main), 0) << "nothing to save";

  main->CreateFeature("Pad", "Pad.2");
  a->CreateFeature("Pad", "Pad.2");
  b->CreateFeature("Pad", "Pad.2");
  a->SetSaveFailureForTest(true);
  KORFileMenuTraceOn trace;
  EXPECT_EQ(KORFileMenuMethods::Save(main), E_FAIL);
  EXPECT_NE(trace.Text().find("pb de sauvegarde : numero 2"), std::string::npos);
  EXPECT_NE(Bytes(PathOf("b.Part")), bOld) << "saved before the failure";
  EXPECT_EQ(Bytes(PathOf("a.Part")), aOld);
  EXPECT_EQ(Bytes(PathOf("main.Part")), mainOld) << "nothing after the failure";
  EXPECT_EQ(_frame->GetMessage(0), KORSaveText("SaveProblemMsg") + KORUnicodeString(PathOf("main.Part")) +
                                     KORSaveText("SaveAbortMsg"));

  // Without alerts the failure is still told by the result.
  _frame->SetDisplayAlertsMode(0);
  EXPECT_EQ(KORFileMenuMethods::Save(main), E_FAIL);
  a->SetSaveFailureForTest(false);
  _frame->SetDisplayAlertsMode(1);
  EXPECT_EQ(KORFileMenuMethods::Save(main), 0);
  EXPECT_NE(Bytes(PathOf("main.Part")), mainOld);
  EXPECT_EQ(_frame->GetMessage(3), KORUnicodeString(PathOf("main.Part")) + KORSaveText("SavedMsg"));
}

TEST_F(KORFileMenuSaveTest, SaveRefusesWhatItCannotSave)
{
  EXPECT_EQ(KORFileMenuMethods::Save(nullptr), E_FAIL);
  KORDocument* fresh = KORFileMenuMethods::New("Part", 0);
  EXPECT_EQ(KORFileMenuMethods::Save(fresh), E_UNEXPECTED) << "never saved: it needs a name";
  KORFeatureDocument* saved = SavedDocument(PathOf("locked.Part"), 1);
  saved->CreateFeature("Pad", "Pad.2");
  const std::vector<char> old = Bytes(PathOf("locked.Part"));
  {
    KORFileAccessDenial denial(PathOf("locked.Part").c_str(), 2);
    EXPECT_EQ(KORFileMenuMethods::Save(saved), E_FAIL);
  }
  saved->SetReadOnly(1);
  EXPECT_EQ(KORFileMenuMethods::Save(saved), E_FAIL);
  EXPECT_EQ(Bytes(PathOf("locked.Part")), old);
}

TEST_F(KORFileMenuSaveTest, SaveAsNamesTypesAndAsksBeforeReplacingAFile)
{
  KORFeatureDocument* document = static_cast<KORFeatureDocument*>(KORFileMenuMethods::New("Part", 1));
  document->CreateFeature("Pad", "Pad.1");
  KORFeatureDocument* linking = static_cast<KORFeatureDocument*>(KORFileMenuMethods::New("Part", 0));
  linking->AddLink(document);

  // No type: the document's, added as extension.
  EXPECT_EQ(KORFileMenuMethods::SavAs(document, PathOf("plate"), ""), 0);
  EXPECT_EQ(document->StorageName(), PathOf("plate.Part"));
  EXPECT_TRUE(std::filesystem::exists(PathOf("plate.Part")));
  EXPECT_EQ(linking->GetLinks(), (std::vector<std::string>{PathOf("plate.Part")}));
  EXPECT_EQ(KORFrmLayout::GetCurrentLayout()->GetCurrentWindow()->GetBaseName(), KORUnicodeString("plate.Part"));
  EXPECT_EQ(_frame->GetMRUManager()->GetEntries().front(), KORUnicodeString(PathOf("plate.Part")));
  EXPECT_EQ(_frame->GetMessage(0), KORUnicodeString(PathOf("plate.Part")) + KORSaveText("SavedMsg"));

  // Onto its own file: no question; read-only refused.
  EXPECT_EQ(KORFileMenuMethods::SavAs(document, PathOf("plate.Part"), "Part"), 0);
  document->SetReadOnly(1);
  EXPECT_EQ(KORFileMenuMethods::SavAs(document, PathOf("plate.Part"), "Part"), E_FAIL);
  document->SetReadOnly(0);
  EXPECT_TRUE(Loop().GetQuestions().empty());

  // Over another file: asked; No keeps it, Yes replaces it. The path goes on a line of its own past 60.
  const std::string shortName = PathOf("o.Part");
  const std::string padding(61 > static_cast<int>(shortName.size()) ? 61 - shortName.size() : 0, 'x');
  const std::string longName = PathOf(padding + "o.Part");
  ASSERT_EQ(longName.size(), 61u + (shortName.size() > 61 ? shortName.size() - 61 : 0));
  // One character shorter, shown inline: only when the folder leaves room for it.
  std::vector<std::string> targets{longName};
  if (!padding.empty())
    targets.push_back(PathOf(padding.substr(1) + "o.Part"));
  for (const std::string& target : targets)
  {
    SCOPED_TRACE(target);
    Write(target, {'o', 'l', 'd'});
    Loop().Script("OverWrite", KORUserEvent::On("", KORUserEvent::No));
    EXPECT_EQ(KORFileMenuMethods::SavAs(document, target, "Part"), E_FAIL);
    EXPECT_EQ(Bytes(target), (std::vector<char>{'o', 'l', 'd'}));
    const std::string shown = target.size() > 60 ? "\n" + target + "\n" : target;
    EXPECT_EQ(Loop().GetQuestions().back().text,
              (KORSaveText("ItemText") + KORUnicodeString(shown) + KORSaveText("ExistsText")).GetText());
    EXPECT_EQ(Loop().GetQuestions().back().title, KORSaveText("SaveAsTitle").GetText());
    Loop().Script("OverWrite", KORUserEvent::On("", KORUserEvent::Yes));
    EXPECT_EQ(KORFileMenuMethods::SavAs(document, target, "Part"), 0);
    EXPECT_NE(Bytes(target), (std::vector<char>{'o', 'l', 'd'}));
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORFileMenuSaveTest, SaveAsRefusesBadTargetsBeforeWritingAnything)
{
  KORFeatureDocument* document = SavedDocument(PathOf("own.Part"), 1);
  KORFeatureDocument* other = SavedDocument(PathOf("other.Part"), 2);
  const std::vector<char> otherBytes = Bytes(PathOf("other.Part"));
  std::filesystem::create_directories(PathOf("locked"));
  KORFileAccessDenial denial(PathOf("locked").c_str(), 2);

  struct Case
  {
    std::string path;
    const char* type;
    long result;
  };
  const Case cases[] = {
    {"", "Part", E_UNEXPECTED},
    {PathOf("/.Part"), "Part", E_UNEXPECTED},
    {PathOf("locked/x.Part"), "Part", E_UNEXPECTED},
    {PathOf("other.Part"), "Part", E_FAIL},  // another loaded document's file
    {PathOf("x.step"), "Part", E_FAIL},      // conversion to another type
    {"ISTO:x.Part", "Part", E_FAIL},         // no storage here: nothing written
  };
  _frame->SetDisplayAlertsMode(0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(KORFileMenuMethods::SavAs(document, c.path, c.type), c.result);
    EXPECT_EQ(document->StorageName(), PathOf("own.Part"));
  }
  EXPECT_EQ(Bytes(PathOf("other.Part")), otherBytes);
  EXPECT_EQ(FeatureCount(other), 2);
  EXPECT_FALSE(std::filesystem::exists(PathOf("x.step")));
  EXPECT_FALSE(std::filesystem::exists("ISTO:x.Part"));
  EXPECT_EQ(KORFileMenuMethods::SavAs(nullptr, PathOf("x.Part"), "Part"), E_FAIL);
  EXPECT_TRUE(Loop().GetQuestions().empty());

  // With alerts the clash with another document is told, and the conversion too.
  _frame->SetDisplayAlertsMode(1);
  Loop().Script("OverWrite", KORUserEvent::On("", KORUserEvent::OK));
  EXPECT_EQ(KORFileMenuMethods::SavAs(document, PathOf("other.Part"), "Part"), E_FAIL);
  ASSERT_EQ(Loop().GetQuestions().size(), 1u);
  const std::string otherPath = PathOf("other.Part");
  const std::string shown = otherPath.size() > 60 ? "\n" + otherPath + "\n" : otherPath;
  EXPECT_EQ(Loop().GetQuestions()[0].text,
            (KORSaveText("ItemText") + KORUnicodeString(shown) + KORSaveText("ExistsInSessionText")).GetText());
  EXPECT_EQ(KORFileMenuMethods::SavAs(document, PathOf("x.step"), "Part"), E_FAIL);
  EXPECT_EQ(_frame->GetMessage(0), KORSaveText("ConvertNotImplMsg"));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORFileMenuSaveTest, CloseAndExitEndEditorsAndDocumentsWithoutQuestions)
{
  KORDocument* first = KORFileMenuMethods::New("Part", 1);
  KORDocument* second = KORFileMenuMethods::New("Part", 1);
  static_cast<KORFeatureDocument*>(second)->CreateFeature("Pad", "Pad.1"); // modified: still no question
  KORFrmEditor* firstEditor = _frame->GetEditors()[0].get();
  {
    KOROleClipboard clipboard;
    clipboard.SetActiveLinkCount(1);
    clipboard.SetSourceDocument(first);
    EXPECT_EQ(KORFileMenuMethods::Close(firstEditor, "title"), 0);
    EXPECT_EQ(clipboard.GetOpenCount(), 1);
    EXPECT_EQ(clipboard.GetCloseCount(), 1);
  }
  EXPECT_EQ(Session().ListDocuments(), (std::vector<KORDocument*>{second}));
  EXPECT_EQ(_frame->GetEditors().size(), 1u);
  EXPECT_EQ(KORFileMenuMethods::Close(nullptr, ""), 0) << "the current editor";
  EXPECT_TRUE(Session().ListDocuments().empty());
  EXPECT_EQ(KORFileMenuMethods::Close(nullptr, ""), 0) << "none left";

  KORFileMenuMethods::New("Part", 1);
  KORFileMenuMethods::New("Drawing", 1);
  EXPECT_EQ(KORFileMenuMethods::Exit(), 0);
  EXPECT_TRUE(_frame->GetEditors().empty());
  EXPECT_EQ(KORSession::GetPtrSession(), nullptr);
  EXPECT_EQ(_frame->IsDestroyed(), 1);
  EXPECT_EQ(_frame->GetDisplayAlertsMode(), 0);
  EXPECT_TRUE(Loop().GetQuestions().empty());
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORFileMenuSaveTest, SavesMarkTheUndoRecordOfWhatTheySavedAndExportsGoThroughTheDataObject)
{
  KORFeatureDocument* main = SavedDocument(PathOf("marked.Part"), 1);
  KORFeatureDocument* a = SavedDocument(PathOf("markedA.Part"), 1);
  KORFeatureDocument* b = SavedDocument(PathOf("markedB.Part"), 1);
  main->AddLink(a);
  a->AddLink(b);
  // One undo step since the first save: a save marks 1, a document not saved again keeps 0.
  const auto change = [](KORFeatureDocument* iDocument) {
    iDocument->OpenUndoStep();
    iDocument->CreateFeature("Pad", "Pad.2");
    iDocument->CloseUndoStep();
  };
  for (KORFeatureDocument* document : {main, a, b})
    change(document);
  a->SetSaveFailureForTest(true);
  EXPECT_EQ(KORFileMenuMethods::Save(main), E_FAIL);
  EXPECT_EQ(KORSaveMarkOf(b), 1) << "saved before the failure";
  EXPECT_EQ(KORSaveMarkOf(a), 0);
  EXPECT_EQ(KORSaveMarkOf(main), 0);
  a->SetSaveFailureForTest(false);
  EXPECT_EQ(KORFileMenuMethods::Save(main), 0);
  EXPECT_EQ(KORSaveMarkOf(a), 1);
  EXPECT_EQ(KORSaveMarkOf(main), 1);

  KORFeatureDocument* renamed = SavedDocument(PathOf("renamed.Part"), 1);
  change(renamed);
  renamed->SetSaveFailureForTest(true);
  EXPECT_EQ(KORFileMenuMethods::SavAs(renamed, PathOf("moved.Part"), "Part"), E_FAIL);
  EXPECT_EQ(KORSaveMarkOf(renamed), 0);
  renamed->SetSaveFailureForTest(false);
  EXPECT_EQ(KORFileMenuMethods::SavAs(renamed, PathOf("moved.Part"), "Part"), 0);
  EXPECT_EQ(KORSaveMarkOf(renamed), 1);

  // A type the document exports itself: written by its data object, not saved natively; the document
  // keeps its file and name. A failed export is told, and writes nothing.
  KORDataObjectDocument* exporting = KORDataObjectDocument::Create("Part", PathOf("exporting.Part").c_str(), {"dxf"});
  ASSERT_NE(exporting, nullptr);
  EXPECT_EQ(KORFileMenuMethods::SavAs(exporting, PathOf("exported"), "dxf"), 0);
  const std::vector<char> written = Bytes(PathOf("exported.dxf"));
  EXPECT_EQ(std::string(written.begin(), written.begin() + std::min<size_t>(4, written.size())), "dxf\n");
  ASSERT_EQ(exporting->GetExports().size(), 1u);
  EXPECT_EQ(exporting->StorageName(), PathOf("exporting.Part"));
  exporting->SetExportFailure(true);
  EXPECT_EQ(KORFileMenuMethods::SavAs(exporting, PathOf("failed.dxf"), "dxf"), E_FAIL);
  EXPECT_FALSE(std::filesystem::exists(PathOf("failed.dxf")));
  EXPECT_FALSE(std::filesystem::exists(PathOf("exporting.Part"))) << "never saved natively";
}
