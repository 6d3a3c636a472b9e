#include "KORFECloseNotification.h"
#include "KORFECommand.h"
#include "KORFEEndFirstCleanNotif.h"
#include "KORFETraces.h"
#include "KORFEUpdateNotification.h"
#include "KORTrace.h"

#include <gtest/gtest.h>

#include <climits>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
// An editor object that records the numbers it receives and may pass them on.
class Listener : public KORFECommand
{
public:
  void Receive(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback)
  {
    const int number = static_cast<KORFEUpdateNotification*>(iNotification)->GetNotificationNumber();
    received.push_back(number);
    if (forward)
      SendUpdate(number);
  }
  std::vector<int> received;
  bool forward = false;
};
} // namespace

TEST(KORFECommand, AnUpdateIsDispatchedOncePerNumber)
{
  KORFECommand sender;
  Listener listener;
  listener.AddCallback(&sender, KORFECommand::UPDATE_EVENT(), &Listener::Receive, nullptr);
  sender.SendUpdate(7);
  sender.SendUpdate(7);
  sender.SendUpdate(8);
  EXPECT_EQ(listener.received, (std::vector<int>{7, 8}));
  EXPECT_EQ(sender.GetUpdateNotification()->GetNotificationNumber(), 8);
  EXPECT_STREQ(KORFECommand::UPDATE_EVENT(), "KORFECommandUPDATE_EVENTEvt");
}

TEST(KORFECommand, ObjectsSubscribedToEachOtherStopAfterOneExchange)
{
  Listener a;
  Listener b;
  a.forward = b.forward = true;
  a.AddCallback(&b, KORFECommand::UPDATE_EVENT(), &Listener::Receive, nullptr);
  b.AddCallback(&a, KORFECommand::UPDATE_EVENT(), &Listener::Receive, nullptr);
  const int number = KORFECommand::GetNotificationCount();
  a.SendUpdate(number);
  EXPECT_EQ(b.received, std::vector<int>{number});
  EXPECT_EQ(a.received, std::vector<int>{number});
  // Three objects in a ring, the change entering twice: each passes it on once.
  Listener c;
  c.forward = true;
  c.AddCallback(&a, KORFECommand::UPDATE_EVENT(), &Listener::Receive, nullptr);
  c.AddCallback(&b, KORFECommand::UPDATE_EVENT(), &Listener::Receive, nullptr);
  const int next = KORFECommand::GetNotificationCount();
  b.SendUpdate(next);
  // c hears it from a and from b, but each of the three dispatches it once.
  EXPECT_EQ(c.received, (std::vector<int>{next, next}));
  EXPECT_EQ(a.received, (std::vector<int>{number, next}));
  EXPECT_EQ(b.received, (std::vector<int>{number, next}));
}

TEST(KORFECommand, NotificationNumbersIncreaseAndWrapToOne)
{
  const int first = KORFECommand::GetNotificationCount();
  const int second = KORFECommand::GetNotificationCount();
  EXPECT_GT(first, 0);
  EXPECT_EQ(second, first + 1);
  // Running the counter to its end changes process-wide state: done in a child.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0)
  {
    int number = second;
    while (number != INT_MAX)
      number = KORFECommand::GetNotificationCount();
    const int wrapped = KORFECommand::GetNotificationCount();
    _exit(wrapped == 1 && KORFECommand::GetNotificationCount() == 2 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(KORFECommand, NotificationClassesAnswerTheirNames)
{
  KORFEUpdateNotification update(KORFECommand::UPDATE_EVENT());
  KORFECloseNotification close;
  KORFEEndFirstCleanNotif clean;
  struct Row
  {
    const char* name;
    const char* isA;
    const char* className;
    int (*kindOf)(const void*, const char*);
    const char* getName;
  };
  const Row rows[] = {
    {"KORFEUpdateNotification", update.IsA(), KORFEUpdateNotification::ClassName(),
     [](const void* n, const char* k) { return static_cast<const KORFEUpdateNotification*>(n)->IsAKindOf(k); },
     update.GetName()},
    {"KORFECloseNotification", close.IsA(), KORFECloseNotification::ClassName(),
     [](const void* n, const char* k) { return static_cast<const KORFECloseNotification*>(n)->IsAKindOf(k); },
     close.GetName()},
    {"KORFEEndFirstCleanNotif", clean.IsA(), KORFEEndFirstCleanNotif::ClassName(),
     [](const void* n, const char* k) { return static_cast<const KORFEEndFirstCleanNotif*>(n)->IsAKindOf(k); },
     clean.GetName()},
  };
  const void* objects[] = {&update, &close, &clean};
  for (int i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(rows[i].name);
    EXPECT_STREQ(rows[i].isA, rows[i].name);
    EXPECT_STREQ(rows[i].className, rows[i].name);
    EXPECT_STREQ(rows[i].getName, rows[i].name);
    EXPECT_EQ(rows[i].kindOf(objects[i], rows[i].name), 1);
    EXPECT_EQ(rows[i].kindOf(objects[i], "KORNotification"), 1);
    EXPECT_EQ(rows[i].kindOf(objects[i], nullptr), 0);
    EXPECT_EQ(rows[i].kindOf(objects[i], rows[(i + 1) % 3].name), 0);
  }
  EXPECT_EQ(update.GetNotificationNumber(), 0);
  EXPECT_STREQ(update.GetEventName(), "KORFECommandUPDATE_EVENTEvt");
}

TEST(KORFECommand, TracesAreMadeWithTheLibrary)
{
  ASSERT_NE(KORFEDebugTrace, nullptr);
  ASSERT_NE(KORFERunTrace, nullptr);
  EXPECT_STREQ(KORFEDebugTrace->GetName(), "FE0XYDebug");
  EXPECT_STREQ(KORFEDebugTrace->GetTitle(), "Debug FunctionEditor");
  EXPECT_STREQ(KORFERunTrace->GetName(), "FE0XYRun");
  EXPECT_STREQ(KORFERunTrace->GetTitle(), "Environment RunTime du FunctionEditor");
  KORTrace* debug = KORFEDebugTrace;
  EXPECT_EQ(KORFETraceInit(), 0);
  EXPECT_EQ(KORFEDebugTrace, debug);
}
