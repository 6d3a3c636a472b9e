#include "KORBoxNotify.h"
#include "KORCommandHeader.h"
#include "KORFeature.h"
#include "KORFrmEditor.h"
#include "KORPathElement.h"
#include "SavAsBox.h"
#include "SavAsTestFixture.h"

namespace
{
// Starts the command as the menu would and lets the loop run it.
SavAsBox* SavAsStart(KOREventLoop& ioLoop, SavAsOutcomeLog& oLog)
{
  KORCommandHeader header("SavAsBox", fctCreateSavAsBox);
  auto* command = static_cast<SavAsBox*>(header.StartCommand());
  oLog.Listen(command, SavAsBox::HasBeenDeleted(), "deleted");
  oLog.Listen(command, SavAsBox::SaveCancelled(), "cancelled");
  ioLoop.Run();
  return command;
}

TEST_F(SavAsTest, TheCommandTellsASaveFromACancelByItsEvents)
{
  EXPECT_STREQ(SavAsBox::HasBeenDeleted(), "SavAsBoxHasBeenDeletedEvt");
  EXPECT_STREQ(SavAsBox::SaveCancelled(), "SavAsBoxSaveCancelledEvt");
  struct Case
  {
    KORUserEvent answer;
    const char* event;
    bool written;
  };
  const Case cases[] = {
    {Chosen(PathOf("saved")), "deleted", true},
    {Answer(KORUserEvent::Cancel), "cancelled", false},
    {Answer(KORUserEvent::Close), "cancelled", false},
  };
  int rank = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.event);
    KORFeatureDocument* document = Make(PathOf("orig" + std::to_string(rank++) + ".SavAsPart"));
    _frame->CreateEditor(document);
    Loop().Script("Panel1", c.answer);
    SavAsOutcomeLog log;
    SavAsBox* command = SavAsStart(Loop(), log);
    EXPECT_EQ(log.outcomes, std::vector<std::string>{c.event});
    EXPECT_FALSE(Loop().IsAlive(command)) << "the command ends after its event";
    EXPECT_EQ(std::filesystem::exists(PathOf("saved.SavAsPart")), c.written);
    std::filesystem::remove(PathOf("saved.SavAsPart"));
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, WithoutADocumentTheCommandOnlyWarns)
{
  Loop().Script("warnDlg", Answer(KORUserEvent::OK));
  SavAsOutcomeLog log;
  SavAsBox* command = SavAsStart(Loop(), log);
  EXPECT_EQ(QuestionNames(), std::vector<std::string>{"warnDlg"});
  EXPECT_TRUE(log.outcomes.empty());
  EXPECT_EQ(command->GetDialog(), nullptr);
  ASSERT_TRUE(Loop().IsAlive(command)) << "it stays until the framework cancels it";
  command->Cancel(nullptr, nullptr);
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_TRUE(log.outcomes.empty());
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(SavAsTest, ASecondActivationLeavesTheOpenDialogAlone)
{
  KORFeatureDocument* document = Make(PathOf("orig.SavAsPart"));
  _frame->CreateEditor(document);
  // No answer yet: the dialog stays open (its question is recorded unanswered).
  SavAsOutcomeLog log;
  SavAsBox* command = SavAsStart(Loop(), log);
  SavAsBoxDialog* dialog = command->GetDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetDocument(), document);
  command->Activate(nullptr, nullptr);
  EXPECT_EQ(command->GetDialog(), dialog);
  EXPECT_EQ(QuestionNames(), std::vector<std::string>{"Panel1"});

  KORUserEvent chosen = Chosen(PathOf("later"));
  chosen.target = dialog;
  Loop().Post(chosen);
  Loop().Run();
  EXPECT_EQ(log.outcomes, std::vector<std::string>{"deleted"});
  EXPECT_EQ(document->StorageName(), PathOf("later.SavAsPart"));
  EXPECT_EQ(Loop().GetFailures(), std::vector<std::string>{"unscripted question: Panel1"});
}

TEST_F(SavAsTest, TheDialogOpensOnTheDocumentEditedInContext)
{
  KORFeatureDocument* assembly = Make(PathOf("assembly.SavAsProduct"), "SavAsProduct");
  KORFeatureDocument* part = Make(PathOf("part.SavAsPart"));
  KORFrmEditor* editor = _frame->CreateEditor(assembly);
  KORPathElement inContext;
  inContext.AddChildElement(part->CreateFeature("Pad", "Pad.1"));
  editor->SetActivePath(inContext);

  Loop().Script("Panel1", Chosen(PathOf("renamed")));
  SavAsOutcomeLog log;
  SavAsBox* command = SavAsStart(Loop(), log);
  EXPECT_EQ(log.outcomes, std::vector<std::string>{"deleted"});
  EXPECT_FALSE(Loop().IsAlive(command));
  EXPECT_EQ(part->StorageName(), PathOf("renamed.SavAsPart"));
  EXPECT_EQ(assembly->StorageName(), PathOf("assembly.SavAsProduct"));
  EXPECT_TRUE(std::filesystem::exists(PathOf("renamed.SavAsPart")));
  EXPECT_FALSE(std::filesystem::exists(PathOf("renamed.SavAsProduct")));
  EXPECT_TRUE(Loop().GetFailures().empty());
}
} // namespace
