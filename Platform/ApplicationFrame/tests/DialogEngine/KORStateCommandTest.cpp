#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDlgDialog.h"
#include "KOREventLoop.h"
#include "KORStateCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A dialog with OK and Cancel agents; from "start", three transitions on the OK agent are added in
// the order the test gives their condition answers; each logs its condition's evaluation and its
// action. Cancel (or the close box) ends the command.
class GraphProbeCommand : public KORStateCommand
{
public:
  struct Branch
  {
    bool condition;
    bool action;
    bool ends;
  };

  GraphProbeCommand(std::vector<Branch> iBranches, std::vector<std::string>& oLog)
    : KORStateCommand("GraphProbe", 0, 0), _branches(std::move(iBranches)), _log(oLog)
  {
  }
  ~GraphProbeCommand() override
  {
    delete _ok;
    delete _cancel;
    if (_dialog)
      _dialog->RequestDelayedDestruction();
  }

  void BuildGraph() override
  {
    _dialog = new KORDlgDialog(nullptr, "GraphDialog");
    _dialog->SetVisibility(2);
    _ok = new KORDialogAgent("ok");
    _ok->AcceptOnNotify(_dialog, _dialog->GetDiaOKNotification());
    _cancel = new KORDialogAgent("cancel");
    _cancel->AcceptOnNotify(_dialog, _dialog->GetDiaCANCELNotification());
    _cancel->AcceptOnNotify(_dialog, _dialog->GetWindCloseNotification());
    KORDialogState* start = GetInitialState("start");
    start->AddDialogAgent(_ok);
    start->AddDialogAgent(_cancel);
    KORDialogState* next = AddDialogState("next");
    next->AddDialogAgent(_ok);
    next->AddDialogAgent(_cancel);
    for (size_t i = 0; i < _branches.size(); ++i)
    {
      AddTransition(start, _branches[i].ends ? nullptr : next,
                    Condition(&GraphProbeCommand::Test, &_branches[i]), Action(&GraphProbeCommand::Act, nullptr, nullptr, &_branches[i]));
    }
    AddTransition(start, nullptr, IsLastModifiedAgentCondition(_cancel));
    AddTransition(next, nullptr,
                  OrCondition(IsLastModifiedAgentCondition(_ok, _dialog->GetDiaOKNotification()),
                              IsOutputSetCondition(_cancel)));
  }
  KORStatusChangeRC Cancel(KORCommand*, KORNotification*) override
  {
    _log.push_back("cancelled");
    return 0;
  }
  bool Test(void* iBranch)
  {
    _log.push_back("test " + std::to_string(static_cast<Branch*>(iBranch) - _branches.data()));
    return static_cast<Branch*>(iBranch)->condition && _ok->IsOutputSet();
  }
  bool Act(void* iBranch)
  {
    _log.push_back("act " + std::to_string(static_cast<Branch*>(iBranch) - _branches.data()));
    return static_cast<Branch*>(iBranch)->action;
  }

private:
  std::vector<Branch> _branches;
  std::vector<std::string>& _log;
  KORDlgDialog* _dialog = nullptr;
  KORDialogAgent* _ok = nullptr;
  KORDialogAgent* _cancel = nullptr;
};
} // namespace

TEST(KORStateCommand, TriesTheTransitionsOfTheCurrentStateInInsertionOrder)
{
  struct Case
  {
    const char* name;
    std::vector<GraphProbeCommand::Branch> branches;
    std::vector<KORUserEvent::Kind> events;
    std::vector<std::string> log;
    const char* state; // null: ended and deleted
  };
  const Case cases[] = {
    {"the first that holds is taken, later ones are not tried",
     {{false, true, false}, {true, true, false}, {true, true, true}},
     {KORUserEvent::OK},
     {"test 0", "test 1", "act 1"},
     "next"},
    {"an action answering false keeps the state and stops the search",
     {{true, false, true}, {true, true, true}},
     {KORUserEvent::OK},
     {"test 0", "act 0"},
     "start"},
    {"a null target ends the command: cancelled, then deleted after the event",
     {{false, true, false}, {true, true, true}},
     {KORUserEvent::OK},
     {"test 0", "test 1", "act 1", "cancelled"},
     nullptr},
    {"no condition holds: the command waits; the close box ends it",
     {{false, true, true}},
     {KORUserEvent::OK, KORUserEvent::Close},
     {"test 0", "test 0", "cancelled"},
     nullptr},
    {"the next state's agents start empty and OK there ends",
     {{true, true, false}},
     {KORUserEvent::OK, KORUserEvent::OK},
     {"test 0", "act 0", "cancelled"},
     nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOREventLoop loop;
    std::vector<std::string> log;
    auto* command = new GraphProbeCommand(c.branches, log);
    loop.Run();
    for (KORUserEvent::Kind kind : c.events)
      loop.Post(KORUserEvent::On("GraphDialog", kind));
    loop.Run();
    EXPECT_EQ(log, c.log);
    EXPECT_TRUE(loop.GetFailures().empty());
    if (!c.state)
    {
      EXPECT_FALSE(loop.IsAlive(command));
      EXPECT_EQ(loop.FindCommand("GraphDialog"), nullptr);
      continue;
    }
    ASSERT_TRUE(loop.IsAlive(command));
    ASSERT_NE(command->GetCurrentState(), nullptr);
    EXPECT_EQ(command->GetCurrentState()->GetName(), c.state);
    command->RequestDelayedDestruction();
  }
}

TEST(KORStateCommand, AnAgentValuedFromCodeOutsideTheCurrentStateIsIgnored)
{
  KOREventLoop loop;
  struct TwoStates : KORStateCommand
  {
    KORDialogAgent first{"first"};
    KORDialogAgent second{"second"};
    TwoStates() : KORStateCommand("TwoStates") {}
    void BuildGraph() override
    {
      KORDialogState* a = GetInitialState("a");
      a->AddDialogAgent(&first);
      KORDialogState* b = AddDialogState("b");
      b->AddDialogAgent(&second);
      AddTransition(a, b, IsOutputSetCondition(&first));
      AddTransition(b, a, IsOutputSetCondition(&second));
    }
  };
  auto* command = new TwoStates();
  loop.Run();
  command->second.Accept();
  EXPECT_EQ(command->GetCurrentState()->GetName(), "a");
  command->first.Accept();
  EXPECT_EQ(command->GetCurrentState()->GetName(), "b");
  EXPECT_FALSE(command->first.IsOutputSet()) << "the agents of the state left start empty";
  command->second.Accept();
  EXPECT_EQ(command->GetCurrentState()->GetName(), "a");
  command->RequestDelayedDestruction();
}

TEST(KORStateCommand, AgentsValuedByTheActivationOrAnActionCarryTheCommandOn)
{
  // "a" waits on "start" (valued by the activation when asked); a -> b values "next" in its action,
  // unless it fails; b waits on "next" and "user"; "next" ends the command.
  struct Chain : KORStateCommand
  {
    KORDialogAgent start{"start"};
    KORDialogAgent next{"next"};
    KORDialogAgent user{"user"};
    bool startAtActivation;
    bool actionFails;
    std::vector<std::string>& log;
    Chain(bool iStart, bool iFail, std::vector<std::string>& oLog)
      : KORStateCommand("Chain", 0, 0), startAtActivation(iStart), actionFails(iFail), log(oLog)
    {
    }
    void BuildGraph() override
    {
      KORDialogState* a = GetInitialState("a");
      a->AddDialogAgent(&start);
      a->AddDialogAgent(&user);
      KORDialogState* b = AddDialogState("b");
      b->AddDialogAgent(&next);
      b->AddDialogAgent(&user);
      AddTransition(a, b, IsOutputSetCondition(&start), Action(&Chain::ValueNext));
      AddTransition(a, b, IsOutputSetCondition(&user));
      AddTransition(b, nullptr, IsOutputSetCondition(&next), Action(&Chain::Last));
    }
    KORStatusChangeRC Activate(KORCommand*, KORNotification*) override
    {
      if (startAtActivation)
        start.Accept();
      return 0;
    }
    bool ValueNext(void*)
    {
      log.push_back("a->b");
      next.Accept();
      return !actionFails;
    }
    bool Last(void*)
    {
      log.push_back("b->end");
      return true;
    }
  };
  struct Case
  {
    bool startAtActivation;
    bool actionFails;
    std::vector<std::string> log;
    const char* state;
  };
  const Case cases[] = {
    {true, false, {"a->b", "b->end"}, nullptr},
    {false, false, {}, "a"},
    {true, true, {"a->b"}, "a"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.startAtActivation) + std::to_string(c.actionFails));
    KOREventLoop loop;
    std::vector<std::string> log;
    auto* command = new Chain(c.startAtActivation, c.actionFails, log);
    loop.Run();
    EXPECT_EQ(log, c.log);
    if (!c.state)
    {
      EXPECT_FALSE(loop.IsAlive(command));
      continue;
    }
    ASSERT_TRUE(loop.IsAlive(command));
    EXPECT_EQ(command->GetCurrentState()->GetName(), c.state);
    // A value that a failed action gave is not carried into a state entered later.
    command->user.Accept();
    EXPECT_EQ(command->GetCurrentState()->GetName(), "b");
    EXPECT_FALSE(command->next.IsOutputSet());
    command->RequestDelayedDestruction();
  }
}

TEST(KORStateCommand, AnAgentValuedByAnActionIsTakenInTheStateTheActionLedTo)
{
  KOREventLoop loop;
  // a --go--> b (the action values b's "next", or "back" when told) --next--> c, --back--> b again.
  struct Chain : KORStateCommand
  {
    KORDialogAgent go{"go"};
    KORDialogAgent next{"next"};
    KORDialogAgent back{"back"};
    KORDialogAgent stay{"stay"};
    bool goBack = false;
    int backs = 0;
    Chain() : KORStateCommand("Chain") {}
    void BuildGraph() override
    {
      KORDialogState* a = GetInitialState("a");
      a->AddDialogAgent(&go);
      KORDialogState* b = AddDialogState("b");
      b->AddDialogAgent(&next);
      b->AddDialogAgent(&back);
      KORDialogState* c = AddDialogState("c");
      c->AddDialogAgent(&stay);
      AddTransition(a, b, IsOutputSetCondition(&go), Action(&Chain::Value));
      AddTransition(b, c, IsOutputSetCondition(&next));
      AddTransition(b, b, IsOutputSetCondition(&back), Action(&Chain::Back));
    }
    bool Value(void*)
    {
      (goBack ? back : next).Accept();
      stay.Accept();  // an agent of a state further on is not taken there
      return true;
    }
    bool Back(void*)
    {
      if (++backs == 1)
        next.Accept();
      return true;
    }
  };
  auto* command = new Chain();
  loop.Run();
  command->go.Accept();
  EXPECT_EQ(command->GetCurrentState()->GetName(), "c");
  EXPECT_FALSE(command->stay.IsOutputSet());
  command->RequestDelayedDestruction();
  loop.Run();

  // A transition back to its own state takes the value its action gave, once.
  auto* again = new Chain();
  again->goBack = true;
  loop.Run();
  again->go.Accept();
  EXPECT_EQ(again->backs, 1);
  EXPECT_EQ(again->GetCurrentState()->GetName(), "c");
  again->RequestDelayedDestruction();
  loop.Run();
  EXPECT_TRUE(loop.GetFailures().empty());
}

namespace
{
// Its graph sends its own agent a value before the first state is entered, as a panel refreshed while
// the graph is built notifies its father; counts the action that value leads to.
class EarlyValueProbeCommand : public KORStateCommand
{
public:
  explicit EarlyValueProbeCommand(bool iEndFirst) : KORStateCommand("EarlyValueProbe", 0, 0), _endFirst(iEndFirst) {}
  ~EarlyValueProbeCommand() override { delete _agent; }

  void BuildGraph() override
  {
    _agent = new KORDialogAgent("early");
    KORDialogState* start = GetInitialState("start");
    start->AddDialogAgent(_agent);
    AddTransition(start, start, IsOutputSetCondition(_agent), Action(&EarlyValueProbeCommand::Count));
    _agent->Accept(nullptr);
    _agent->Accept(nullptr);
    if (_endFirst)
      RequestDelayedDestruction();
  }
  bool Count(void*)
  {
    ++taken;
    return true;
  }
  int taken = 0;

private:
  bool _endFirst;
  KORDialogAgent* _agent = nullptr;
};
} // namespace

TEST(KORStateCommand, AValueGivenWhileTheGraphIsBuiltIsTakenOnceTheFirstStateIsEntered)
{
  KOREventLoop loop;
  auto* command = new EarlyValueProbeCommand(false);
  loop.Run();
  // Two values before the start count as one, as the agent holds one value.
  EXPECT_EQ(command->taken, 1);
  EXPECT_EQ(command->GetCurrentState()->GetName(), "start");
  command->RequestDelayedDestruction();
  loop.Run();

  new EarlyValueProbeCommand(true);
  EXPECT_NO_THROW(loop.Run());
  EXPECT_TRUE(loop.GetFailures().empty());
}
