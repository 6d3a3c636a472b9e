#include "KORDlgDialog.h"
#include "KORDlgPushButton.h"
#include "KOREventLoop.h"
#include "KORNotification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A started command with a window and a button: pressing the button asks for the command's deletion
// and then goes on using the command, which must still be there until the event is handled.
class LoopProbeCommand : public KORCommand
{
public:
  LoopProbeCommand(std::vector<std::string>& oLog) : KORCommand("LoopProbe", 0), _log(oLog) {}
  ~LoopProbeCommand() override
  {
    _log.push_back("deleted");
    if (_window)
      _window->RequestDelayedDestruction();
  }
  KORStatusChangeRC Activate(KORCommand*, KORNotification*) override
  {
    _log.push_back("activated");
    _window = new KORDlgDialog(nullptr, "ProbeWindow");
    auto* button = new KORDlgPushButton(_window, "End");
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), &LoopProbeCommand::Pressed, nullptr);
    _window->SetVisibility(2);
    return 0;
  }
  void Pressed(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
  {
    RequestDelayedDestruction();
    _log.push_back(KOREventLoop::Current().IsAlive(this) ? "alive after the request" : "gone too early");
  }

private:
  std::vector<std::string>& _log;
  KORDlgDialog* _window = nullptr;
};
} // namespace

TEST(KOREventLoop, StartsCommandsOnRunAndDeletesRequestsOnceTheEventIsHandled)
{
  KOREventLoop loop;
  std::vector<std::string> log;
  auto* command = new LoopProbeCommand(log);
  EXPECT_TRUE(log.empty()) << "activated before the loop ran";
  loop.Run();
  ASSERT_EQ(log, (std::vector<std::string>{"activated"}));
  ASSERT_NE(loop.FindCommand("End"), nullptr);

  loop.Post(KORUserEvent::On("End", KORUserEvent::Activate));
  EXPECT_EQ(loop.Run(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"activated", "alive after the request", "deleted"}));
  EXPECT_FALSE(loop.IsAlive(command));
  // The window the command asked to delete went with its button in the same flush.
  EXPECT_EQ(loop.FindCommand("ProbeWindow"), nullptr);
  EXPECT_EQ(loop.FindCommand("End"), nullptr);
  EXPECT_TRUE(loop.GetFailures().empty());
}

TEST(KOREventLoop, EventsForMissingDeletedHiddenOrWrongWidgetsAreRecordedFailures)
{
  KOREventLoop loop;
  auto* window = new KORDlgDialog(nullptr, "Window");
  auto* button = new KORDlgPushButton(window, "Button");
  int pressed = 0;
  KOREventSubscriber listener;
  listener.AddCallbackFunction(button, button->GetPushBActivateNotification()->GetName(), [&](auto...) { ++pressed; },
                               nullptr);

  loop.Post(KORUserEvent::On("Button", KORUserEvent::Activate)); // its window is hidden
  loop.Post(KORUserEvent::On("Nothing", KORUserEvent::OK));
  loop.Run();
  window->SetVisibility(2);
  button->SetSensitivity(16);
  loop.Post(KORUserEvent::On("Button", KORUserEvent::Activate)); // disabled
  loop.Run();
  button->SetSensitivity(8);
  loop.Post(KORUserEvent::On("Button", KORUserEvent::OK)); // a push button has no OK
  loop.Post(KORUserEvent::On("Button", KORUserEvent::Activate));
  loop.Run();
  EXPECT_EQ(pressed, 1);

  KORUserEvent late = KORUserEvent::On("", KORUserEvent::Activate);
  late.target = button;
  window->RequestDelayedDestruction();
  loop.Run();
  loop.Post(late); // its button went with the window
  loop.Run();
  EXPECT_EQ(loop.GetFailures(), (std::vector<std::string>{"Activate refused by Button",
                                                          "OK for a widget that does not exist: Nothing",
                                                          "Activate refused by Button", "OK refused by Button",
                                                          "Activate for a widget that no longer exists"}));
}

namespace
{
// A command that logs the loop's clock when it is activated.
class ClockProbeCommand : public KORCommand
{
public:
  explicit ClockProbeCommand(std::vector<std::string>& oLog) : KORCommand("ClockProbe", 0), _log(oLog) {}
  KORStatusChangeRC Activate(KORCommand*, KORNotification*) override
  {
    _log.push_back("activated at " + std::to_string(KOREventLoop::Current().GetClock()));
    RequestDelayedDestruction();
    return 0;
  }

private:
  std::vector<std::string>& _log;
};
} // namespace

// Timers fire when the clock passes their time, in time order, as often as their period fits in the
// step, the loop running after each; a timer removed by another's action never fires again.
TEST(KOREventLoopTest, TimersFireInTimeOrderAsTheClockAdvances)
{
  KOREventLoop loop;
  std::vector<std::string> log;
  int removable = 0;
  const int every300 = loop.AddTimer(300, [&] {
    log.push_back("300 at " + std::to_string(loop.GetClock()));
    new ClockProbeCommand(log);
  });
  const int every500 = loop.AddTimer(500, [&] {
    log.push_back("500 at " + std::to_string(loop.GetClock()));
    loop.RemoveTimer(removable);
  });
  removable = loop.AddTimer(700, [&] { log.push_back("700 at " + std::to_string(loop.GetClock())); });
  EXPECT_NE(every300, every500);
  for (const auto& [period, name] : {std::pair{std::int64_t{0}, "0"}, {std::int64_t{-5}, "-5"}})
    EXPECT_EQ(loop.AddTimer(period, [] {}), 0) << name;
  EXPECT_EQ(loop.AddTimer(10, nullptr), 0);

  loop.AdvanceClock(299);
  EXPECT_TRUE(log.empty());
  loop.AdvanceClock(1001);
  EXPECT_EQ(loop.GetClock(), 1300);
  EXPECT_EQ(log, (std::vector<std::string>{"300 at 300", "activated at 300", "500 at 500", "300 at 600",
                                           "activated at 600", "300 at 900", "activated at 900", "500 at 1000",
                                           "300 at 1200", "activated at 1200"}));
  log.clear();
  loop.RemoveTimer(every300);
  loop.RemoveTimer(every500);
  loop.AdvanceClock(100000);
  loop.AdvanceClock(-5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(loop.GetClock(), 101300);
}
