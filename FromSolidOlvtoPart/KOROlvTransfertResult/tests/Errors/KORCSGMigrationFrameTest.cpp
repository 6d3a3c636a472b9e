#include "KORCSGError.h"
#include "KORCSGMigrationFrame.h"
#include "KORCSGTrace.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

namespace
{
[[noreturn]] int Refuse() { KORCSGRaiseImpossible(); }

// Runs iBody in a child whose channel is active and whose switch is iSwitch (both read at load in
// the parent, so a fresh process keeps them from other tests); answers what the child wrote.
std::string TracedInChild(int iSwitch, const std::function<void()>& iBody)
{
  const KORChildRun run = KORRunInChildProcess([&] {
    CSGTrace.SetActive(1);
    CSGTraceOn = iSwitch;
    iBody();
    std::fflush(stdout);
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  return run.out;
}

// The message a refusal carries, for the lines that quote it.
std::string RefusalMessage()
{
  try
  {
    Refuse();
  }
  catch (const KORError& error)
  {
    return error.GetNLSMessage();
  }
  return {};
}
} // namespace

TEST(CSGMigrationFrame, AnswersTheStepOrTheHandlerAndTracesOnlyTheRefusal)
{
  const std::string out = TracedInChild(1, [] {
    int handled = 0;
    EXPECT_EQ(KORCSGMigrationFrame("KORNode::Kept", [] { return 7; }, [&](const KORError&) { return ++handled; }), 7);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(KORCSGMigrationFrame("KORNode::Refused", [] { return Refuse(); }, [](const KORError&) { return -1; }),
              -1);
    bool raisedAgain = false;
    try
    {
      KORCSGMigrationFrame("void  KORNode::Passed ", [] { Refuse(); });
    }
    catch (const KORError&)
    {
      raisedAgain = true;
    }
    EXPECT_TRUE(raisedAgain);
    // Only the conversion's own errors are framed: others pass untraced.
    EXPECT_THROW(KORCSGMigrationFrame("KORNode::Foreign", [] { throw std::runtime_error("x"); }, [](const KORError&) {}),
                 std::runtime_error);
  });
  EXPECT_EQ(out, " Error Throw into KORNode::Refused\n Error Throw into void  KORNode::Passed \n");
}

TEST(CSGMigrationFrame, EachTraceWritesItsLineWhenItsSwitchSaysSo)
{
  const std::string message = RefusalMessage();
  ASSERT_FALSE(message.empty());
  struct Case
  {
    int traceSwitch;
    KORCSGFrameTrace trace;
    std::string line;
  };
  const Case cases[] = {
    {1, KORCSGFrameTrace::Name, " Error Throw into KORNode::Migre\n"},
    {1, KORCSGFrameTrace::NameAndMessage, " Error Throw into KORNode::Migre: " + message + "\n"},
    {1, KORCSGFrameTrace::Channel, " Error Throw into KORNode::Migre\n"},
    {0, KORCSGFrameTrace::Name, ""},
    {0, KORCSGFrameTrace::NameAndMessage, ""},
    {0, KORCSGFrameTrace::Channel, " Error Throw into KORNode::Migre\n"},
  };
  for (const Case& c : cases)
  {
    const std::string out = TracedInChild(c.traceSwitch, [&] {
      KORCSGMigrationFrame("KORNode::Migre", [] { Refuse(); }, [](const KORError&) {}, c.trace);
    });
    EXPECT_EQ(out, c.line) << "switch " << c.traceSwitch << ", trace " << static_cast<int>(c.trace);
  }
}
