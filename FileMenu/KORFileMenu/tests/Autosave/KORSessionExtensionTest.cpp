#include "Autosave/KORAutosaveFixture.h"
#include "KORCommRoll.h"
#include "KOREventLoop.h"
#include "KORFrmEditor.h"
#include "KORUserEvent.h"

namespace
{
using KORSessionExtensionTest = KORAutosaveFixture;

const std::vector<std::string> kDefaults{"FileNew", "SelectActiveObjectBatch"};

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
