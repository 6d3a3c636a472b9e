#include "KORDlgFile.h"
#include "KORDlgNotify.h"
#include "KOREventLoop.h"
#include "KORNotification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Logs which notifications a panel sent.
class AnswerLog : public KOREventSubscriber
{
public:
  std::vector<std::string> answers;
  void Listen(KORDialog* iPanel, KORNotification* iNotification, const char* iTag)
  {
    AddCallbackFunction(iPanel, iNotification->GetName(), [this, iTag](auto...) { answers.push_back(iTag); }, nullptr);
  }
  void ListenToBox(KORDlgNotify* iBox)
  {
    Listen(iBox, iBox->GetNfyOKNotification(), "OK");
    Listen(iBox, iBox->GetNfyCancelNotification(), "Cancel");
    Listen(iBox, iBox->GetNfyYesNotification(), "Yes");
    Listen(iBox, iBox->GetNfyNoNotification(), "No");
    Listen(iBox, iBox->GetWindCloseNotification(), "Close");
  }
};
} // namespace

TEST(KORDlgNotify, AScriptedMessageBoxGetsItsAnswerAndRecordsWhatItShowed)
{
  struct Case
  {
    unsigned long style;
    KORUserEvent::Kind answer;
    const char* received; // null: the box has no such button
  };
  const Case cases[] = {
    {0x8100200, KORUserEvent::OK, "OK"},     {0x8100200, KORUserEvent::Cancel, nullptr},
    {0x8200200, KORUserEvent::Cancel, "Cancel"}, {0x8200200, KORUserEvent::OK, "OK"},
    {0x2800200, KORUserEvent::Yes, "Yes"},   {0x2800200, KORUserEvent::No, "No"},
    {0x2800200, KORUserEvent::OK, nullptr},  {0x10100200, KORUserEvent::Close, "Close"},
    {0x1000200, KORUserEvent::Yes, "Yes"},   {0x1000200, KORUserEvent::Cancel, "Cancel"},
    {0x1000200, KORUserEvent::OK, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.style) + " answered " + std::to_string(c.answer));
    KOREventLoop loop;
    loop.Script("Question", KORUserEvent::On("", c.answer));
    auto* box = new KORDlgNotify(nullptr, "Question", c.style);
    AnswerLog log;
    log.ListenToBox(box);
    box->SetTitle("Save");
    box->SetText("Proceed?");
    EXPECT_TRUE(log.answers.empty()) << "answered before the loop ran";
    box->SetVisibility(2);
    loop.Run();
    ASSERT_EQ(loop.GetQuestions().size(), 1u);
    EXPECT_EQ(loop.GetQuestions()[0].name, "Question");
    EXPECT_EQ(loop.GetQuestions()[0].title, "Save");
    EXPECT_EQ(loop.GetQuestions()[0].text, "Proceed?");
    EXPECT_EQ(loop.GetPendingScriptCount(), 0);
    if (c.received)
    {
      EXPECT_EQ(log.answers, (std::vector<std::string>{c.received}));
      EXPECT_TRUE(loop.GetFailures().empty());
    }
    else
    {
      EXPECT_TRUE(log.answers.empty());
      EXPECT_EQ(loop.GetFailures().size(), 1u);
    }
    box->RequestDelayedDestruction();
  }
}

TEST(KORDlgNotify, AnUnscriptedQuestionFailsAndIsNeverAnsweredByDefault)
{
  KOREventLoop loop;
  loop.Script("Other", KORUserEvent::On("", KORUserEvent::OK));
  auto* box = new KORDlgNotify(nullptr, "Question", 0x8200200);
  AnswerLog log;
  log.ListenToBox(box);
  box->SetVisibility(2);
  auto* second = new KORDlgNotify(nullptr, "Other", 0x8100200);
  log.ListenToBox(second);
  second->SetVisibility(2);
  loop.Run();
  // The first question found a script for another panel: a failure, and the script waits for its own.
  EXPECT_EQ(loop.GetFailures(), (std::vector<std::string>{"unscripted question: Question"}));
  EXPECT_EQ(log.answers, (std::vector<std::string>{"OK"})) << "only the scripted panel was answered";
  EXPECT_EQ(box->GetVisibility(), 2) << "the question stays open";
  // Showing it again while shown asks nothing more; hiding and showing asks again.
  box->SetVisibility(2);
  box->SetVisibility(4);
  box->SetVisibility(2);
  EXPECT_EQ(loop.GetFailures().size(), 2u);
  box->RequestDelayedDestruction();
  second->RequestDelayedDestruction();
}

TEST(KORDlgFile, AScriptedFileDialogReturnsTheFilesAndFilterChosen)
{
  KOREventLoop loop;
  KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
  chosen.files = {"/tmp/a.part", "/tmp/b.part"};
  chosen.filterIndex = 1;
  loop.Script("Panel1", chosen);
  KORUserEvent badFilter = chosen;
  badFilter.filterIndex = 5;
  loop.Script("Panel1", badFilter);
  loop.Script("Panel1", KORUserEvent::On("", KORUserEvent::Cancel));

  auto* dialog = new KORDlgFile(nullptr, "Panel1", 0x1801200);
  const KORUnicodeString names[] = {"part", "product"};
  const KORUnicodeString patterns[] = {"*.part", "*.product"};
  dialog->SetFilterStrings(names, patterns, 2);
  dialog->SetDirectory("/tmp");
  AnswerLog log;
  log.Listen(dialog, dialog->GetDiaOKNotification(), "OK");
  log.Listen(dialog, dialog->GetDiaCANCELNotification(), "Cancel");
  dialog->SetVisibility(2);
  loop.Run();
  EXPECT_EQ(log.answers, (std::vector<std::string>{"OK"}));
  ASSERT_EQ(dialog->GetSelectionCount(), 2);
  KORUnicodeString files[2];
  dialog->GetSelection(files, 2);
  EXPECT_EQ(files[0], KORUnicodeString("/tmp/a.part"));
  EXPECT_EQ(files[1], KORUnicodeString("/tmp/b.part"));
  EXPECT_EQ(dialog->GetActiveFilterIndex(), 1);

  // A filter the dialog does not have is refused, keeping the former choice; Cancel comes through.
  for (int i = 0; i < 2; ++i)
  {
    dialog->SetVisibility(4);
    dialog->SetVisibility(2);
    loop.Run();
  }
  EXPECT_EQ(log.answers, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(loop.GetFailures(), (std::vector<std::string>{"OK refused by Panel1"}));
  EXPECT_EQ(dialog->GetActiveFilterIndex(), 1);
  dialog->RequestDelayedDestruction();
}

TEST(KORDlgNotify, ABlockingDisplayReturnsTheScriptedAnswersCodeOrNothing)
{
  struct Case
  {
    unsigned long style;
    bool scripted;
    KORUserEvent::Kind answer;
    int code;
  };
  const Case cases[] = {
    {0x2800200, true, KORUserEvent::Yes, 3},   {0x2800200, true, KORUserEvent::No, 4},
    {0x2800200, true, KORUserEvent::Close, 5}, {0x8200200, true, KORUserEvent::OK, 1},
    {0x8200200, true, KORUserEvent::Cancel, 2}, {0x8100200, true, KORUserEvent::Yes, 0},
    {0x2800200, false, KORUserEvent::Yes, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.style) + " answered " + std::to_string(c.answer));
    KOREventLoop loop;
    if (c.scripted)
      loop.Script("OverWrite", KORUserEvent::On("", c.answer));
    KORDlgNotify box(nullptr, "OverWrite", c.style);
    AnswerLog log;
    log.ListenToBox(&box);
    box.SetText("The item: /p/a.part already exists .");
    EXPECT_EQ(box.DisplayBlocked(), c.code);
    EXPECT_EQ(box.GetVisibility(), 4);
    EXPECT_TRUE(log.answers.empty()) << "a blocking answer is returned, not sent";
    ASSERT_EQ(loop.GetQuestions().size(), 1u);
    EXPECT_EQ(loop.GetQuestions()[0].text, "The item: /p/a.part already exists .");
    EXPECT_EQ(loop.GetFailures().size(), c.code == 0 ? 1u : 0u);
    EXPECT_EQ(loop.Run(), 0) << "nothing left in the queue";
  }
}
