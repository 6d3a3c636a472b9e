#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDlgDialog.h"
#include "KORDlgPushButton.h"
#include "KOREventLoop.h"
#include "KORPanelAcquisition.h"
#include "KORStateCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The command of a single action: a state without agents and an unconditioned transition to the end.
class OneShotProbeCommand : public KORStateCommand
{
public:
  explicit OneShotProbeCommand(std::vector<std::string>& oLog, bool iLoops = false)
    : KORStateCommand("OneShot"), _log(oLog), _loops(iLoops)
  {
  }
  void BuildGraph() override
  {
    _log.push_back("graph");
    KORDialogState* initial = GetInitialState("Only");
    AddTransition(initial, _loops ? initial : nullptr, nullptr, Action(&OneShotProbeCommand::Final));
  }
  KORStatusChangeRC Activate(KORCommand*, KORNotification*) override
  {
    _log.push_back("activate");
    return 0;
  }
  KORStatusChangeRC Cancel(KORCommand*, KORNotification*) override
  {
    _log.push_back("cancel");
    return 0;
  }
  bool Final(void*)
  {
    if (!_loops)
      _log.push_back("final");
    return true;
  }

private:
  std::vector<std::string>& _log;
  bool _loops;
};

// A panel whose acquisition agent loops on any notification and ends on OK; a button of the panel
// reports to the command through its father.
class PanelChoiceCommand : public KORStateCommand
{
public:
  explicit PanelChoiceCommand(std::vector<std::string>& oLog) : KORStateCommand("PanelChoice"), _log(oLog) {}
  ~PanelChoiceCommand() override
  {
    delete _agent;
    _panel->RequestDelayedDestruction();
  }
  void BuildGraph() override
  {
    _panel = new KORDlgDialog(nullptr, "ChoicePanel");
    auto* more = new KORDlgPushButton(_panel, "More");
    more->SetFather(this);
    _agent = new KORPanelAcquisition("choice", _panel);
    _agent->AcceptOnEvent(_panel->GetDiaOKNotification());
    _agent->AcceptOnEvent(_panel->GetDiaAPPLYNotification());
    KORDialogState* start = GetInitialState("Start");
    KORDialogState* choosing = AddDialogState("Choosing");
    choosing->AddDialogAgent(_agent);
    AddTransition(start, choosing, nullptr, Action(&PanelChoiceCommand::Show));
    AddTransition(choosing, nullptr, IsLastModifiedAgentCondition(_agent, _panel->GetDiaOKNotification()),
                  Action(&PanelChoiceCommand::Log, nullptr, nullptr, const_cast<char*>("ok")));
    AddTransition(choosing, choosing, IsLastModifiedAgentCondition(_agent),
                  Action(&PanelChoiceCommand::Log, nullptr, nullptr, const_cast<char*>("loop")));
  }
  int AnalyseNotification(KORCommand* iFrom, KORNotification*) override
  {
    _log.push_back("from " + iFrom->GetName());
    return 1;
  }
  bool Show(void*)
  {
    _panel->SetVisibility(2);
    return true;
  }
  bool Log(void* iText)
  {
    _log.push_back(static_cast<const char*>(iText));
    return true;
  }

private:
  std::vector<std::string>& _log;
  KORDlgDialog* _panel = nullptr;
  KORPanelAcquisition* _agent = nullptr;
};
} // namespace

TEST(KORStateCommand, BuildsThenActivatesThenLeavesAStateWithoutAgentsAtOnce)
{
  KOREventLoop loop;
  std::vector<std::string> log;
  auto* command = new OneShotProbeCommand(log);
  EXPECT_TRUE(log.empty());
  loop.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"graph", "activate", "final", "cancel"}));
  EXPECT_FALSE(loop.IsAlive(command));
  EXPECT_TRUE(loop.GetFailures().empty());

  // Going round a state without agents would never end: cut short, reported, ended.
  log.clear();
  new OneShotProbeCommand(log, true);
  loop.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"graph", "activate", "cancel"}));
  EXPECT_EQ(loop.GetFailures(), (std::vector<std::string>{"OneShot goes round states without agents"}));
}

TEST(KORStateCommand, APanelAcquisitionLoopsOnItsOtherNotificationsAndEndsOnOK)
{
  KOREventLoop loop;
  std::vector<std::string> log;
  auto* command = new PanelChoiceCommand(log);
  loop.Run();
  ASSERT_NE(loop.FindCommand("ChoicePanel"), nullptr);
  EXPECT_EQ(command->GetCurrentState()->GetName(), "Choosing");
  loop.Post(KORUserEvent::On("ChoicePanel", KORUserEvent::Apply));
  loop.Post(KORUserEvent::On("More", KORUserEvent::Activate));
  loop.Post(KORUserEvent::On("ChoicePanel", KORUserEvent::Apply));
  loop.Post(KORUserEvent::On("ChoicePanel", KORUserEvent::OK));
  loop.Run();
  EXPECT_EQ(log, (std::vector<std::string>{"loop", "from More", "loop", "ok"}));
  EXPECT_FALSE(loop.IsAlive(command));
  EXPECT_EQ(loop.FindCommand("ChoicePanel"), nullptr);
  EXPECT_TRUE(loop.GetFailures().empty());
}
