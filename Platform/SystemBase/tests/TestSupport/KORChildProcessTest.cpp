#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Counts the runs of a body in this process: a fresh process starts at zero.
int RunsInThisProcess = 0;
} // namespace

TEST(KORChildProcess, TheBodyRunsInAFreshProcessThatSeesTheSwitchesSetBefore)
{
  ++RunsInThisProcess;
  {
    const KORTestEnvironment switches({{"KOR_CHILD_PROCESS_TEST_SWITCH", "on"}});
    KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
      EXPECT_EQ(RunsInThisProcess, 1) << "the child runs the test from its start, once";
      EXPECT_STREQ(std::getenv("KOR_CHILD_PROCESS_TEST_SWITCH"), "on");
    });
  }
  EXPECT_EQ(std::getenv("KOR_CHILD_PROCESS_TEST_SWITCH"), nullptr) << "put back after the scope";
}

TEST(KORChildProcess, ReportsTheExitPathTheOutputsAndTheFailuresOfTheBody)
{
  const KORChildRun exited = KORRunInChildProcess([] {
    std::printf("out\n");
    std::fprintf(stderr, "err\n");
    std::fflush(nullptr);
    _exit(7);
  });
  EXPECT_FALSE(exited.bodyReturned);
  EXPECT_EQ(exited.exitCode, 7);
  EXPECT_EQ(exited.out, "out\n");
  EXPECT_EQ(exited.err, "err\n");
  EXPECT_FALSE(exited.Passed());

  const KORChildRun failed = KORRunInChildProcess([] { ADD_FAILURE() << "seen by the parent"; });
  EXPECT_TRUE(failed.bodyReturned);
  EXPECT_TRUE(failed.bodyFailed);
  EXPECT_FALSE(failed.Passed());
  EXPECT_NE(failed.out.find("seen by the parent"), std::string::npos) << failed.out;

  const KORChildRun killed = KORRunInChildProcess([] { std::raise(SIGKILL); });
  EXPECT_EQ(killed.signal, SIGKILL);
  EXPECT_NE(killed.Report().find("signal 9"), std::string::npos);
}

// A body that outlives its time limit is ended by SIGALRM; one that returns in time passes.
TEST(KORChildProcess, ATimeLimitEndsABodyThatDoesNotReturn)
{
  const KORChildRun stuck = KORRunInChildProcessWithin(1, [] {
    for (;;)
      pause();
  });
  EXPECT_EQ(stuck.signal, SIGALRM) << stuck.Report();
  EXPECT_FALSE(stuck.Passed());
  EXPECT_TRUE(KORRunInChildProcessWithin(5, [] {}).Passed());
}

TEST(KORChildProcess, AWholeTestRunsInAChild)
{
  KOR_TEST_IN_CHILD_PROCESS();
  ++RunsInThisProcess;
  EXPECT_EQ(RunsInThisProcess, 1);
  EXPECT_NE(std::getenv("KOR_TEST_CHILD"), nullptr);
}
