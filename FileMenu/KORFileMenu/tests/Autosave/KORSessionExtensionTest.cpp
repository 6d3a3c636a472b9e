#include "Autosave/KORAutosaveFixture.h"
#include "KORCommRoll.h"
#include "KOREventLoop.h"
#include "KORFrmEditor.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORUserEvent.h"

namespace
{
using KORSessionExtensionTest = KORAutosaveFixture;

const std::vector<std::string> kDefaults{"FileNew", "SelectActiveObjectBatch"};

int KORAutosaveFeatureCount(KORDocument* iDocument)
{
  if (!iDocument)
    return -1;
  KORListValKORBaseUnknown_var members;
  static_cast<KORFeatureDocument*>(iDocument)->ListMembersHere(nullptr, members);
  return members.Size();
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
  KORRoll::CreateMain("");
  KORSession::Create_Session("test session");
  EXPECT_TRUE(KORSession::GetPtrSession()->ListDocuments().empty()) << "no work space, no starter";
  KORSessionExtension extension;
  EXPECT_EQ(extension.Rollout(), 1);
  const std::vector<KORDocument*>& documents = KORSession::GetPtrSession()->ListDocuments();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0]->GetType(), "starter");
  EXPECT_EQ(documents[0]->StorageName(), "") << "made from an empty path";
  KORRoll::DeleteMain();
  EXPECT_EQ(extension.Rollout(), 1);
  EXPECT_EQ(KORSession::GetPtrSession()->ListDocuments().size(), 1u);
}

TEST_F(KORSessionExtensionTest, ACutOrAlteredStarterFileRestoresNothing)
{
  const std::vector<std::string> crashed = KORAutosaveCrashedWork(_workSpace);
  ASSERT_EQ(crashed.size(), 3u);
  const std::filesystem::path starter = _workSpace / "DOC1.starter";
  std::string whole;
  {
    std::ifstream in(starter, std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Restores the starter file as given: answers the result and what the session then holds but the starter.
  auto restore = [&](const std::string& iBytes) {
    std::ofstream(starter, std::ios::binary | std::ios::trunc) << iBytes;
    KORSession::Delete_Session();
    KORSession::Create_Session("test session");
    const int result = KORSessionExtension().Rollout();
    return std::make_pair(result, KORAutosaveSessionWork());
  };
  EXPECT_EQ(restore(whole), std::make_pair(0, crashed));
  // Every cut short of the end mark fails (the last line end alone adds nothing).
  for (std::size_t size = 0; size + 1 < whole.size(); ++size)
    EXPECT_EQ(restore(whole.substr(0, size)), std::make_pair(1, std::vector<std::string>{})) << "cut at " << size;
  // Lengths and counts beyond what is there, a roll file that does not exist, a type left empty.
  const std::pair<std::string, std::string> alterations[] = {
    {"\n3\n", "\n4\n"},
    {"\n3\n", "\n99999\n"},
    {"DOC3.roll", "DOC9.roll"},
    {"4:Part", "0:"},
    {"14:/models/a.part", "999999:/models/a.part"},
  };
  for (const auto& [from, to] : alterations)
  {
    std::string altered = whole;
    const std::size_t at = altered.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    altered.replace(at, from.size(), to);
    EXPECT_EQ(restore(altered), std::make_pair(1, std::vector<std::string>{})) << to;
  }
}

// The host's autosave: a session started with a roll work space has its starter; the application's
// timer rolls it in every "TimeRollSetting" milliseconds, each document with an editor recording its
// windows first; a fresh session's warm start brings the documents back as they were rolled in.
TEST_F(KORSessionExtensionTest, TheTimerRollsTheSessionInAndAWarmStartBringsItBack)
{
  KORSettingRepository* settings = KORSettingRepository::GetRepository("WarmStart");
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(settings->WriteSetting("TimeRollSetting", 60000), 1);
  KORSession::Create_Session("work");
  ASSERT_EQ(KORSession::GetPtrSession()->ListDocuments().size(), 1u);
  MakeFrame();
  KOREventLoop& loop = _frame->GetEventLoop();
  auto* shown = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", "/models/shown.part"));
  auto* hidden = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", "/models/hidden.part"));
  ASSERT_TRUE(shown && hidden);
  shown->CreateFeature("Pad", "Pad.1");
  hidden->CreateFeature("Pocket", "Pocket.1");
  hidden->CreateFeature("Pad", "Pad.2");
  _frame->CreateEditor(shown)->CreateDefaultWindow();
  _frame->CreateEditor(hidden);
  EXPECT_EQ(shown->IsDirty() + hidden->IsDirty(), 2);

  loop.AdvanceClock(59999);
  EXPECT_EQ(Entries(), std::vector<std::string>{}) << "not yet";
  loop.AdvanceClock(1);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"DOC1.starter", "DOC2.roll", "DOC3.roll"}));
  EXPECT_EQ(_frame->GetMessage(0).GetText(), "Autosave");
  EXPECT_EQ(shown->IsDirty() + hidden->IsDirty(), 2) << "an autosave changes nothing of the user's";
  ASSERT_NE(shown->FindPropertySet("KORVisuData"), nullptr);
  EXPECT_EQ(shown->FindPropertySet("KORVisuData")->at("Shown"), std::vector<unsigned char>{'1'});
  EXPECT_EQ(hidden->FindPropertySet("KORVisuData")->at("Shown"), std::vector<unsigned char>{'0'});
  // A later change goes with the next roll-in, a minute on.
  hidden->CreateFeature("Hole", "Hole.1");
  loop.AdvanceClock(60000);
  const std::vector<std::string> rolled = KORAutosaveSessionWork();
  ASSERT_EQ(rolled.size(), 2u);

  // The application ends without saving; the next one warm starts.
  _frame.reset();
  KORSession::Delete_Session();
  MakeFrame();
  KORSetAppArgsFM({"BATCH"});
  auto* command = new KORCommRoll;
  _frame->GetEventLoop().Run();
  EXPECT_FALSE(_frame->GetEventLoop().IsAlive(command));
  EXPECT_EQ(KORAutosaveSessionWork(), rolled);
  EXPECT_EQ(KORAutosaveFeatureCount(KORSession::GetPtrSession()->FindDocument("/models/hidden.part")), 3);
  EXPECT_TRUE(_frame->GetEventLoop().GetFailures().empty());
}

TEST_F(KORSessionExtensionTest, NoTimerWithoutRollingTimeOrWorkSpace)
{
  KORSettingRepository* settings = KORSettingRepository::GetRepository("WarmStart");
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(settings->WriteSetting("TimeRollSetting", 0), 1);
  KORSession::Create_Session("work");
  MakeFrame();
  KORDocument::Create("Part", "/models/a.part");
  _frame->GetEventLoop().AdvanceClock(int64_t{1} << 40);
  EXPECT_TRUE(Entries().empty()) << "0: no autosave";
  _frame.reset();
  KORSession::Delete_Session();

  ASSERT_EQ(settings->WriteSetting("TimeRollSetting", 1000), 1);
  KORRoll::CreateMain("");
  KORSession::Create_Session("work");
  EXPECT_TRUE(KORSession::GetPtrSession()->ListDocuments().empty());
  MakeFrame();
  KORDocument::Create("Part", "/models/a.part");
  _frame->GetEventLoop().AdvanceClock(5000);
  EXPECT_TRUE(Entries().empty()) << "no work space: no autosave";
  EXPECT_TRUE(_frame->GetMessages().empty());
}
