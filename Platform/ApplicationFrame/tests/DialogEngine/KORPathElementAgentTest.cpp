#include "KORActivate.h"
#include "KORClassMacros.h"
#include "KORDialogState.h"
#include "KORDialogTransition.h"
#include "KOREventLoop.h"
#include "KORIUIActivate.h"
#include "KORMove.h"
#include "KORPathElementAgent.h"
#include "KORStateCommand.h"
#include "TIE_KORIUIActivate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// An object that serves KORIUIActivate, and one that serves nothing.
class KORPickActivable : public KORBaseUnknown
{
  KORDeclareClass

public:
  int UIActivate(int) { return 0; }
};

KORImplementClass(KORPickActivable, Implementation, KORBaseUnknown, PlatformTests)
KORImplementTIE(KORIUIActivate, KORPickActivable)

class KORPickPlain : public KORBaseUnknown
{
};

// "pick" holds an agent for activable objects, then one for anything, and the end agent; "more",
// reached by the first, holds the last two. The end's transition leaves both states; "more" also ends
// by a transition without condition.
class KORPickProbeCommand : public KORStateCommand
{
public:
  explicit KORPickProbeCommand(std::vector<std::string>& oLog) : KORStateCommand("PickProbe", 0, 1), _log(oLog) {}
  void BuildGraph() override
  {
    KORDialogState* pick = GetInitialState("pick");
    pick->AddDialogAgent(&activable);
    pick->AddDialogAgent(&anything);
    pick->AddDialogAgent(&end);
    KORDialogState* more = AddDialogState("more");
    more->AddDialogAgent(&anything);
    more->AddDialogAgent(&end);
    // Added first, but without a condition: tried after the conditioned transition below.
    AddTransition(more, nullptr, nullptr, Action(&KORPickProbeCommand::Fallback));
    AddTransition(pick, more, IsOutputSetCondition(&activable));
    KORDialogTransition* end = AddTransition(pick, nullptr, IsOutputSetCondition(&this->end),
                                             Action(&KORPickProbeCommand::Ended));
    end->AddInitialState(more);
  }
  bool Fallback(void*)
  {
    _log.push_back("fallback");
    return true;
  }
  bool Ended(void*)
  {
    _log.push_back("ended");
    return true;
  }

  KORPathElementAgent activable{"activable", "KORIUIActivate", 0x800800};
  KORPathElementAgent anything{"anything"};
  KORDialogAgent end{"end"};

private:
  std::vector<std::string>& _log;
};
} // namespace

TEST(KORPathElementAgent, APickGoesToTheFirstAgentOfTheStateWhoseTypeTheLeafOffers)
{
  KOREventLoop loop;
  std::vector<std::string> log;
  auto* command = new KORPickProbeCommand(log);
  loop.Run();
  auto* activable = new KORPickActivable;
  auto* plain = new KORPickPlain;
  KORPathElement activableLeaf, plainLeaf;
  activableLeaf.AddChildElement(plain);
  activableLeaf.AddChildElement(activable);
  plainLeaf.AddChildElement(activable);
  plainLeaf.AddChildElement(plain);
  activable->Release();
  plain->Release();
  KORActivate click;
  KORMove move;

  // A mouse move is no pick; the leaf decides, not the objects above it.
  EXPECT_EQ(command->OfferPick(activableLeaf, &move), 0);
  EXPECT_EQ(command->OfferPick(plainLeaf, &click), 1);
  EXPECT_FALSE(command->activable.IsOutputSet());
  ASSERT_NE(command->anything.GetValue(), nullptr);
  EXPECT_EQ(command->GetCurrentState()->GetName(), "pick");
  EXPECT_EQ(command->OfferPick(activableLeaf, &click), 1);
  EXPECT_EQ(command->GetCurrentState()->GetName(), "more");
  EXPECT_EQ(command->activable.GetListOfValues().size(), 1u);
  EXPECT_EQ(command->activable.GetValue(), nullptr) << "the state left empties its agents";

  // In "more", the end's transition, shared with "pick", comes before the one without condition.
  command->end.Accept();
  EXPECT_EQ(log, std::vector<std::string>{"ended"});
  EXPECT_EQ(command->IsEnded(), 1);
  loop.Run();

  // From "pick" the same transition ends it.
  log.clear();
  auto* first = new KORPickProbeCommand(log);
  loop.Run();
  first->end.Accept();
  EXPECT_EQ(log, std::vector<std::string>{"ended"});
  loop.Run();

  // A pick on anything in "more" finds no conditioned transition: the fallback ends the command.
  log.clear();
  auto* second = new KORPickProbeCommand(log);
  loop.Run();
  second->OfferPick(activableLeaf, &click);
  EXPECT_EQ(second->OfferPick(plainLeaf, &click), 1);
  EXPECT_EQ(log, std::vector<std::string>{"fallback"});
  loop.Run();
  EXPECT_TRUE(loop.GetFailures().empty());
}
