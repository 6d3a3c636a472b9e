#include "Allocator/KORFFitBlocks.h"

#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

TEST(FFitBlocks, EmptyAndNegativeSizesGiveNothingAndCountNothing)
{
  const KORFFitBlockCounters before = KORFFitGetBlockCounters();
  EXPECT_EQ(frfalloc(0), nullptr);
  EXPECT_EQ(frfalloc(-5), nullptr);
  const KORFFitBlockCounters after = KORFFitGetBlockCounters();
  EXPECT_EQ(after.allocations, before.allocations);
  EXPECT_EQ(after.total, before.total);
}

TEST(FFitBlocks, TotalsCountEveryLiveBlockWithItsHeaderAndResizingKeepsTheContent)
{
  const KORFFitBlockCounters before = KORFFitGetBlockCounters();
  char* block = static_cast<char*>(frfalloc(13));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
  std::memcpy(block, "fitting data", 13);
  EXPECT_EQ(KORFFitGetBlockCounters().total, before.total + 13 + 16);
  EXPECT_EQ(KORFFitGetBlockCounters().liveBlocks, before.liveBlocks + 1);

  block = static_cast<char*>(frfrealoc(block, 4000));
  ASSERT_NE(block, nullptr);
  EXPECT_STREQ(block, "fitting data");
  EXPECT_EQ(KORFFitGetBlockCounters().total, before.total + 4000 + 16);
  EXPECT_GE(KORFFitGetBlockCounters().peak, before.total + 4000 + 16);
  frffree(block);
  EXPECT_EQ(KORFFitGetBlockCounters().total, before.total);
  EXPECT_EQ(KORFFitGetBlockCounters().liveBlocks, before.liveBlocks);
}

TEST(FFitBlocks, ForeignPointersGoToTheHeapUncountedAndAreNotResized)
{
  const KORFFitBlockCounters before = KORFFitGetBlockCounters();
  void* foreign = std::malloc(64);
  EXPECT_EQ(frfrealoc(foreign, 128), nullptr);
  frffree(foreign); // the heap's own block, released by the heap (a sanitizer sees any misuse)
  frffree(nullptr);
  EXPECT_EQ(KORFFitGetBlockCounters().total, before.total);
  EXPECT_EQ(KORFFitGetBlockCounters().allocations, before.allocations);
}

TEST(FFitBlocks, LengthReportsStartAboveTheLimit)
{
  const KORTestEnvironment environment{{"KORALLOC_DEBUG", "1"}, {"KORALLOC_LEN_WARN", "1000"}};
  const KORChildRun run = KORRunInChildProcess([] {
    frffree(frfalloc(1000));
    frffree(frfalloc(1001));
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_NE(run.err.find(" KORALLOC_DEBUG IMMEDIATLY ACTIVATED !\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(" ALLOCATION LENGTH WARNING ACTIVE  : limit = 1000!\n"), std::string::npos);
  EXPECT_NE(run.err.find("===>  TOP ALLOC____NO_EXP_ FOUND : 1001!!! \n"), std::string::npos);
  EXPECT_NE(run.err.find("alloc( 1001 ) Called by :\n"), std::string::npos);
  EXPECT_TRUE(KORContainsPattern(run.err, "===>  TOP ALLOC____NO_EXP_ FREED : [0-9a-f]+ 1001!!! \n"));
  EXPECT_EQ(run.err.find(": 1000!!!"), std::string::npos);
}

TEST(FFitBlocks, TotalReportsFireOnceOnEachCrossing)
{
  const KORTestEnvironment environment{{"KORALLOC_DEBUG", "1"}, {"KORALLOC_TOT_WARN", "5000"}};
  const KORChildRun run = KORRunInChildProcess([] {
    void* first = frfalloc(3000);
    void* second = frfalloc(3000); // crosses 5000
    void* third = frfalloc(10);    // stays above
    frffree(second);               // falls under
    frffree(third);
    frffree(first);
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  const std::string over = "===>  TOTAL OF ALLOCS EXCEEDS LIMIT ->  5000 !!! \n";
  const std::string under = "===>  TOTAL OF ALLOCS IS NOW UNDER LIMIT ->  5000 !!! \n";
  ASSERT_NE(run.err.find(over), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(over, run.err.find(over) + 1), std::string::npos);
  ASSERT_NE(run.err.find(under), std::string::npos);
  EXPECT_EQ(run.err.find(under, run.err.find(under) + 1), std::string::npos);
  EXPECT_LT(run.err.find(over), run.err.find(under));
}

TEST(FFitBlocks, UselessZonesAreTheUnwrittenRunsOfABlock)
{
  const KORTestEnvironment environment{{"KORALLOC_USELESS_WARN", "8"}};
  const KORChildRun run = KORRunInChildProcess([] {
    unsigned char* block = static_cast<unsigned char*>(frfalloc(100));
    for (long k = 0; k < 50; ++k)
      block[k] = static_cast<unsigned char>(k);
    frffree(block);
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_NE(run.err.find(" A WARNING WILL BE TRIGGERED IF USELESS ZONE EXCEEDS 8 OCTETS !\n"), std::string::npos);
  EXPECT_NE(run.err.find("Found blocks of 8 or more unused characters\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(" unused size           : 50 bytes (50 % of alloc____no_exp_)\n"), std::string::npos);
  EXPECT_TRUE(KORContainsPattern(run.err, " greatest unused block : 50 bytes 0x[0-9a-f]+ - 0x[0-9a-f]+\n"));
  EXPECT_NE(run.err.find(" allocating routine    : UNKNOWN\n"), std::string::npos);
}

TEST(FFitBlocks, AnOverwrittenGuardOfALiveBlockIsReportedAndAborts)
{
  const KORChildRun run = KORRunInChildProcess([] {
    unsigned char* block = static_cast<unsigned char*>(frfalloc(32));
    block[-1] ^= 0xFF; // a write just before the caller's area
    frffree(block);
  });
  EXPECT_EQ(run.signal, SIGABRT) << run.Report();
  EXPECT_TRUE(KORContainsPattern(run.err, "ecrasement sur zone 0x[0-9a-f]+\n")) << run.err;
}
