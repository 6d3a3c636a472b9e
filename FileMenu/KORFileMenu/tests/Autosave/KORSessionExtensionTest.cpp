#include "Autosave/KORAutosaveFixture.h"
#include "KORCommRoll.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORIBackup.h"
#include "KORIPersistent.h"
#include "KORISpecAttrKey.h"
#include "KORSessionExtension.h"
#include "KORSpecAttrKind.h"
#include "KORSettingRepository.h"
#include "KORUserEvent.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace
{
using KORSessionExtensionTest = KORAutosaveFixture;

const std::vector<std::string> kDefaults{"FileNew", "SelectActiveObjectBatch"};

// The work in progress of the child: a part with features, a product linking it, a drawing never
// saved; each with a property set and a storage, some changed since their last save.
void KORAutosaveMakeWork()
{
  auto* part = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", "/models/a.part"));
  auto* product = static_cast<KORFeatureDocument*>(KORDocument::Create("Product", "/models/b.product"));
  auto* drawing = static_cast<KORFeatureDocument*>(KORDocument::Create("Drawing", "Drawing1"));
  ASSERT_TRUE(part && product && drawing);
  for (int i = 0; i < 3; ++i)
  {
    KORFeature* pad = part->CreateFeature("Pad", ("Pad." + std::to_string(i + 1)).c_str());
    pad->AddAttribute("Depth", tk_double, 0);
    pad->AddAttribute("Sketch", tk_string, 0);
    KORISpecAttrKey* depth = pad->GetAttrKey("Depth");
    KORISpecAttrKey* sketch = pad->GetAttrKey("Sketch");
    pad->SetDouble(depth, 2.5 * i - 1.0 / 3.0, 0);
    pad->SetString(sketch, KORUnicodeString("sketch \t\n" + std::to_string(i)), 0);
    depth->Release();
    sketch->Release();
  }
  product->CreateFeature("Component", "a");
  product->AddLink(part);
  part->GetPropertySet("Summary")["Author"] = {'m', 'e', 0, 255};
  drawing->GetStorage("Sheet.1").data = {1, 2, 3, 0, 9};
  part->SetSaveFlag(1);
  product->SetSaveFlag(1);
  product->SetDirty(0);
  part->SetDirty(1);
  drawing->SetDirty(1);
  drawing->SetReadOnly(1);
  // The part and the product were edited; the drawing was not.
  part->SetClsIdEditor(IID_KORIPersistent);
  product->SetClsIdEditor(IID_KORIPersistent);
}

std::string KORAutosaveHex(const std::vector<unsigned char>& iBytes)
{
  std::string text;
  char digits[3];
  for (unsigned char byte : iBytes)
  {
    std::snprintf(digits, sizeof digits, "%02x", byte);
    text += digits;
  }
  return text;
}

// What a document is: its name, type, flags and the bytes of its file.
std::string KORAutosaveDescribe(KORDocument* iDocument)
{
  std::ostringstream text;
  text << iDocument->StorageName() << ' ' << iDocument->GetType() << ' ' << iDocument->DocReadOnly()
       << iDocument->IsSaved() << iDocument->IsDirty() << ' '
       << KORAutosaveHex(static_cast<KORFeatureDocument*>(iDocument)->SaveToBytes());
  return text.str();
}

// The child: makes the work under a starter document, rolls the session in and dies. The folders its
// own fixture made go first, since nothing of it ends.
void KORAutosaveRollInAndDie(const char* iWorkSpace, const std::filesystem::path& iOwnWorkSpace)
{
  std::filesystem::remove_all(iOwnWorkSpace);
  std::filesystem::remove_all(KORSettingRepository::GetFolder());
  KORRoll::CreateMain(iWorkSpace);
  KORSession::Create_Session("work");
  KORApplicationFrame frame;
  ASSERT_NE(KORDocument::Create("starter", (std::string(iWorkSpace) + "/DOC1.starter").c_str()), nullptr);
  KORAutosaveMakeWork();
  KORSessionExtension::Register();
  KORSessionExtension extension;
  ASSERT_EQ(extension.Rollin(), 0);
  EXPECT_EQ(frame.GetMessage(0).GetText(), "Autosave");
  for (KORDocument* document : KORSession::GetPtrSession()->ListDocuments())
    if (document->GetType() != "starter")
      std::printf("%s\n", KORAutosaveDescribe(document).c_str());
  std::fflush(stdout);
  std::abort();
}

// The documents of the session but the starter, described.
std::vector<std::string> KORAutosaveSessionWork()
{
  std::vector<std::string> described;
  if (KORSession* session = KORSession::GetPtrSession())
    for (KORDocument* document : session->ListDocuments())
      if (document->GetType() != "starter")
        described.push_back(KORAutosaveDescribe(document));
  return described;
}

std::vector<std::string> KORAutosaveLines(const std::string& iText)
{
  std::vector<std::string> lines;
  std::istringstream in(iText);
  for (std::string line; std::getline(in, line);)
    if (!line.empty())
      lines.push_back(line);
  return lines;
}

// Rolls work in from a child process that then dies; answers what the child described.
std::vector<std::string> KORAutosaveCrashedWork(const std::filesystem::path& iWorkSpace)
{
  // The child finds the parent's work space in its environment.
  const bool child = std::getenv("KOR_AUTOSAVE_TEST_WS") != nullptr;
  KORTestEnvironment where{{"KOR_AUTOSAVE_TEST_WS", child ? std::getenv("KOR_AUTOSAVE_TEST_WS") : iWorkSpace.c_str()}};
  const KORChildRun run = KORRunInChildProcess(
    [&iWorkSpace] { KORAutosaveRollInAndDie(std::getenv("KOR_AUTOSAVE_TEST_WS"), iWorkSpace); });
  EXPECT_EQ(run.signal, SIGABRT) << run.Report();
  EXPECT_FALSE(run.bodyFailed) << run.Report();
  return KORAutosaveLines(run.out);
}
} // namespace

TEST_F(KORSessionExtensionTest, AChildRollsInAndDiesTheParentRestoresTheSameDocuments)
{
  const std::vector<std::string> crashed = KORAutosaveCrashedWork(_workSpace);
  ASSERT_EQ(crashed.size(), 3u);
  EXPECT_EQ(crashed[2].substr(0, 20), "Drawing1 Drawing 101") << "read-only, flags rolled in";

  MakeFrame();
  KOREventLoop& loop = _frame->GetEventLoop();
  loop.Script("WarningWarmStart", KORUserEvent::On("", KORUserEvent::OK));
  auto* command = new KORCommRoll;
  loop.Run();
  EXPECT_TRUE(loop.GetFailures().empty());
  ASSERT_EQ(loop.GetQuestions().size(), 1u);
  EXPECT_EQ(loop.GetQuestions()[0].text, "Do you want to recover previous session data ?");
  EXPECT_FALSE(loop.IsAlive(command));

  ASSERT_NE(KORSession::GetPtrSession(), nullptr);
  EXPECT_EQ(KORSession::GetPtrSession()->GetName(), "test session");
  EXPECT_EQ(KORAutosaveSessionWork(), crashed);
  EXPECT_EQ(KORSession::GetPtrSession()->ListDocuments().size(), 3u) << "the starter document is removed";
  EXPECT_EQ(KORRoll::GetMain()->GetRollOutEnds(), std::vector<int>{0});
  EXPECT_TRUE(Started().empty()) << "no default document after a warm start";
  // The documents that had an editor have one again, shown in a window.
  ASSERT_EQ(_frame->GetEditors().size(), 2u);
  EXPECT_EQ(_frame->GetEditors()[0]->GetDocument()->StorageName(), "/models/a.part");
  EXPECT_EQ(_frame->GetEditors()[1]->GetDocument()->StorageName(), "/models/b.product");
  for (const auto& editor : _frame->GetEditors())
    EXPECT_EQ(editor->GetWindowCount(), 1);
  EXPECT_FALSE(KORBindParameters::IsLoadProhibited());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"DOC1.starter", "DOC2.roll", "DOC3.roll", "DOC4.roll"}))
    << "the roll files stay";
}

TEST_F(KORSessionExtensionTest, BatchRestoresWithoutEditorsAndKeepsTheStarter)
{
  const std::vector<std::string> crashed = KORAutosaveCrashedWork(_workSpace);
  ASSERT_EQ(crashed.size(), 3u);
  MakeFrame();
  KORSetAppArgsFM({"BATCH"});
  auto* command = new KORCommRoll;
  KOREventLoop& loop = _frame->GetEventLoop();
  loop.Run();
  EXPECT_TRUE(loop.GetQuestions().empty());
  EXPECT_FALSE(loop.IsAlive(command));
  EXPECT_EQ(KORAutosaveSessionWork(), crashed);
  const std::vector<KORDocument*>& documents = KORSession::GetPtrSession()->ListDocuments();
  ASSERT_EQ(documents.size(), 4u);
  EXPECT_EQ(documents.back()->GetType(), "starter");
  EXPECT_TRUE(_frame->GetEditors().empty());
  EXPECT_EQ(Entries().size(), 4u);
}

TEST_F(KORSessionExtensionTest, AFailedRestoreShowsTheErrorThenCleansAndOpensTheDefaultDocument)
{
  const std::vector<std::string> crashed = KORAutosaveCrashedWork(_workSpace);
  ASSERT_EQ(crashed.size(), 3u);
  const std::filesystem::path kept = _workSpace.string() + ".kept";
  std::filesystem::copy(_workSpace, kept);
  struct Case
  {
    const char* name;
    bool batch;
  };
  for (const Case& c : {Case{"interactive", false}, Case{"batch", true}})
  {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(_workSpace);
    std::filesystem::copy(kept, _workSpace);
    // The roll file of the second document is cut short: the first one, restored already, goes again.
    std::filesystem::resize_file(_workSpace / "DOC3.roll", 20);
    Started().clear();
    MakeFrame();
    KORSetAppArgsFM(c.batch ? std::vector<std::string>{"BATCH"} : std::vector<std::string>{});
    KOREventLoop& loop = _frame->GetEventLoop();
    if (!c.batch)
    {
      loop.Script("WarningWarmStart", KORUserEvent::On("", KORUserEvent::OK));
      loop.Script("ErrorWarmStart", KORUserEvent::On("", KORUserEvent::OK));
    }
    auto* command = new KORCommRoll;
    loop.Run();
    EXPECT_TRUE(loop.GetFailures().empty());
    EXPECT_EQ(loop.GetPendingScriptCount(), 0);
    if (!c.batch)
    {
      ASSERT_EQ(loop.GetQuestions().size(), 2u);
      EXPECT_EQ(loop.GetQuestions()[1].name, "ErrorWarmStart");
      EXPECT_EQ(loop.GetQuestions()[1].title, "WarmStart");
      EXPECT_EQ(loop.GetQuestions()[1].text, "Warm Start operations failed.");
    }
    EXPECT_EQ(KORSession::GetPtrSession(), nullptr) << "the session of the restore is deleted";
    EXPECT_FALSE(loop.IsAlive(command));
    EXPECT_TRUE(Entries().empty()) << "the roll files are deleted";
    EXPECT_EQ(Started(), c.batch ? std::vector<std::string>{} : kDefaults);
    EXPECT_TRUE(KORRoll::GetMain()->GetRollOutEnds().empty());
    _frame.reset();
  }
  std::filesystem::remove_all(kept);
}

TEST_F(KORSessionExtensionTest, RolloutWithoutWorkSpaceOrRollManagerFails)
{
  KORSession::Create_Session("test session");
  KORSessionExtension extension;
  KORRoll::CreateMain("");
  EXPECT_EQ(extension.Rollout(), 1);
  const std::vector<KORDocument*>& documents = KORSession::GetPtrSession()->ListDocuments();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0]->GetType(), "starter");
  EXPECT_EQ(documents[0]->StorageName(), "") << "made from an empty path";
  KORRoll::DeleteMain();
  EXPECT_EQ(extension.Rollout(), 1);
  EXPECT_EQ(KORSession::GetPtrSession()->ListDocuments().size(), 1u);
}
