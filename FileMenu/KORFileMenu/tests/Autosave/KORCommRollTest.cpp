#include "Autosave/KORAutosaveFixture.h"
#include "KORCommRoll.h"
#include "KOREventLoop.h"
#include "KORMsgCatalog.h"
#include "KORTrace.h"
#include "KORSettingRepository.h"
#include "KORUserEvent.h"

#include <cstring>

namespace
{
using KORCommRollTest = KORAutosaveFixture;

const std::vector<std::string> kDefaultCommands{"FileNew", "SelectActiveObjectBatch"};
} // namespace

TEST_F(KORCommRollTest, TimeRollSettingDefaultsAndRepositoryValue)
{
  struct Case
  {
    const char* variable; // QYD_XOT_IN, null: unset
    std::optional<int> stored;
    int expected;
  };
  const Case cases[] = {
    {nullptr, std::nullopt, 1800000}, {"", std::nullopt, 0},  {"1", std::nullopt, 0},
    {"1", 600000, 600000},            {nullptr, 0, 0},        {nullptr, 42, 42},
  };
  KORSettingRepository* repository = KORSettingRepository::GetRepository("WarmStart");
  ASSERT_NE(repository, nullptr);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.variable ? c.variable : "(unset)") + " " + std::to_string(c.stored.value_or(-1)));
    KORTestEnvironment environment{{"QYD_XOT_IN", c.variable}};
    repository->RemoveSetting("TimeRollSetting");
    if (c.stored)
      repository->WriteSetting("TimeRollSetting", *c.stored);
    EXPECT_EQ(KORCommRoll::ReadTimeRollSetting(), c.expected);
  }
  repository->RemoveSetting("TimeRollSetting");
}

TEST_F(KORCommRollTest, AutosaveOffDeletesRollFilesKeepsDotFilesAndOpensTheDefaultDocument)
{
  KORTestEnvironment off{{"QYD_XOT_IN", "1"}};
  MakeFrame();
  for (const char* name : {"DOC1.starter", "DOC2.roll", ".KORTagcs", ".keep"})
    Touch(name);
  std::filesystem::create_directories(_workSpace / ".dotfolder");
  auto* command = new KORCommRoll;
  KOREventLoop& loop = _frame->GetEventLoop();
  loop.Run();
  EXPECT_EQ(Entries(), (std::vector<std::string>{".KORTagcs", ".dotfolder", ".keep"}));
  EXPECT_TRUE(loop.GetQuestions().empty()) << "nothing is asked";
  EXPECT_TRUE(loop.GetFailures().empty());
  EXPECT_EQ(Started(), kDefaultCommands);
  EXPECT_EQ(static_cast<const char*>(_fileNew.GetArgument()), std::string("Product"));
  EXPECT_EQ(static_cast<const char*>(_select.GetArgument()), std::string(""));
  EXPECT_FALSE(loop.IsAlive(command));
}

TEST_F(KORCommRollTest, WithoutRollFileTheUserIsToldAndTheDefaultDocumentOpens)
{
  // Only entries beginning with "." are there: they neither allow a warm start nor are deleted.
  Touch(".KORTagcs");
  struct Case
  {
    const char* name;
    bool rollManager;
    bool batch;
    KORUserEvent::Kind answer;
  };
  const Case cases[] = {
    {"dot-files, OK", true, false, KORUserEvent::OK},
    {"dot-files, window closed", true, false, KORUserEvent::Close},
    {"no roll manager", false, false, KORUserEvent::OK},
    {"dot-files, batch", true, true, KORUserEvent::OK},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Started().clear();
    MakeFrame();
    if (!c.rollManager)
      KORRoll::DeleteMain();
    KORSetAppArgsFM(c.batch ? std::vector<std::string>{"-x", "BATCH"} : std::vector<std::string>{});
    KOREventLoop& loop = _frame->GetEventLoop();
    if (!c.batch)
      loop.Script("WarningWarmStart", KORUserEvent::On("", c.answer));
    auto* command = new KORCommRoll;
    loop.Run();
    EXPECT_TRUE(loop.GetFailures().empty());
    EXPECT_EQ(loop.GetPendingScriptCount(), 0);
    if (c.batch)
    {
      EXPECT_TRUE(loop.GetQuestions().empty());
      EXPECT_TRUE(Started().empty()) << "no default document in batch mode";
    }
    else
    {
      ASSERT_EQ(loop.GetQuestions().size(), 1u);
      EXPECT_EQ(loop.GetQuestions()[0].title, "WarmStart");
      EXPECT_EQ(loop.GetQuestions()[0].text, "No warm start available.");
      EXPECT_EQ(Started(), kDefaultCommands);
    }
    EXPECT_FALSE(loop.IsAlive(command));
    EXPECT_EQ(Entries(), std::vector<std::string>{".KORTagcs"});
    _frame.reset();
    KORRoll::CreateMain(_workSpace.c_str());
  }
}

TEST_F(KORCommRollTest, RollFilesThatCannotAllBeDeletedReportAFailureAndTheRestGo)
{
  KORCommRoll command;
  Touch("DOC1.starter");
  Touch("DOC2.roll");
  // A folder is no file to delete.
  std::filesystem::create_directories(_workSpace / "sub");
  EXPECT_EQ(command.ExistRollFile(), 1);
  EXPECT_EQ(command.rmAllRollFiles(), 0);
  EXPECT_EQ(Entries(), std::vector<std::string>{"sub"});
  std::filesystem::remove(_workSpace / "sub");
  EXPECT_EQ(command.ExistRollFile(), 0);
  EXPECT_EQ(command.rmAllRollFiles(), 1) << "nothing left to fail";

  KORRoll::CreateMain((_workSpace / "missing").c_str());
  EXPECT_EQ(command.ExistRollFile(), 0);
  EXPECT_EQ(command.rmAllRollFiles(), 0);
  KORRoll::CreateMain("");
  EXPECT_EQ(command.ExistRollFile(), 0);
  EXPECT_EQ(command.rmAllRollFiles(), 0);
}

TEST_F(KORCommRollTest, CatalogTextsAreUsedOnlyWhenTheWindowHasBothKeys)
{
  struct Case
  {
    const char* name;
    const char* catalog;
    const char* title;
    const char* text;
    bool traced;
  };
  const Case cases[] = {
    {"both keys", "WarmStartTitle = \"Recovery\";\nNoWarmStartWarning = \"Nothing to recover.\";\n", "Recovery",
     "Nothing to recover.", false},
    {"title only", "WarmStartTitle = \"Recovery\";\n", "WarmStart", "No warm start available.", true},
    {"text only", "NoWarmStartWarning = \"Nothing to recover.\";\n", "WarmStart", "No warm start available.", true},
  };
  const std::filesystem::path folder = KORUniqueTempFile("roll-catalog");
  const std::filesystem::path traceFile = folder / "roll.trace";
  std::filesystem::create_directories(folder);
  KORTrace* former = TraceRoll;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::ofstream(folder / "KORFMNotify.msgcat") << c.catalog;
    KORMsgCatalog::AddSearchDirectory(folder.c_str());
    TraceRoll = new KORTrace("RollSession", "To follow roll actions", 1, traceFile.c_str(), 1024);
    MakeFrame();
    KOREventLoop& loop = _frame->GetEventLoop();
    loop.Script("WarningWarmStart", KORUserEvent::On("", KORUserEvent::OK));
    new KORCommRoll;
    loop.Run();
    ASSERT_EQ(loop.GetQuestions().size(), 1u);
    EXPECT_EQ(loop.GetQuestions()[0].title, c.title);
    EXPECT_EQ(loop.GetQuestions()[0].text, c.text);
    _frame.reset();
    delete TraceRoll;
    TraceRoll = former;
    KORMsgCatalog::ClearSearchDirectories();
    std::ifstream in(traceFile);
    const std::string traced((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(traced.find("Problem while reading NLS catalog .") != std::string::npos, c.traced) << traced;
  }
  std::filesystem::remove_all(folder);
}
