#include "KORChildProcess.h"
#include "KORPUXMEM.h"
#include "KORPUXMEMPool.h"
#include "KORTOVOutput.h"
#include "KORTOVThreadManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace
{
// Restores the allocator's process-wide switches after each test.
class KORPUXMEMTest : public ::testing::Test
{
protected:
  void TearDown() override
  {
    KORPUXMEM::strategy = KORMemoryFreeList;
    KORPUXMEM::needfollow = 0;
    KORPUXMEM::SetMemoryLimit(0);
    KORTOVThreadManager::_mode = _previousThreadMode;
  }
  const int _previousThreadMode = KORTOVThreadManager::_mode;

  // A pool of its own for each run of a test. Pools live as long as the process, as the class pools do
  // (their chunks are never given back), so they are kept.
  static KORPUXMEMPool& NewPool(const char* iName, int iBlocksPerChunk)
  {
    static std::deque<KORPUXMEMPool>& pools = *new std::deque<KORPUXMEMPool>;
    return pools.emplace_back(iName, iBlocksPerChunk);
  }
  static std::ptrdiff_t Stride(const KORPUXMEMPool& iPool)
  {
    return std::ptrdiff_t(iPool.GetDescriptor().blockSize) * 8;
  }
  static std::ptrdiff_t Distance(void* iHigh, void* iLow)
  {
    return static_cast<char*>(iHigh) - static_cast<char*>(iLow);
  }
};
} // namespace

TEST_F(KORPUXMEMTest, FreshBlocksComeDownTheChunkBeforeReleasedOnesWhichComeBackLastInFirstOut)
{
  KORPUXMEMPool& pool = NewPool("ReuseOrder", 4);
  void* a = pool.Allocate(40);
  void* b = pool.Allocate(40);
  void* c = pool.Allocate(40);
  const std::ptrdiff_t stride = Stride(pool);
  // The block holds the request plus two words of room in front of the next one.
  EXPECT_GE(stride, 40 + 2 * std::ptrdiff_t(sizeof(void*)));
  EXPECT_EQ(Distance(a, b), stride);
  EXPECT_EQ(Distance(b, c), stride);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);

  pool.Release(b);
  EXPECT_EQ(*static_cast<uintptr_t*>(b), 0xFACADE17u);
  void* d = pool.Allocate(40);
  EXPECT_EQ(Distance(c, d), stride) << "the last fresh block of the chunk comes before the released one";
  EXPECT_EQ(d, pool.GetDescriptor().lowestBlock);
  EXPECT_EQ(pool.GetDescriptor().nextBlock, nullptr);

  EXPECT_EQ(pool.Allocate(40), b);
  pool.Release(c);
  pool.Release(a);
  EXPECT_EQ(pool.Allocate(40), a);
  EXPECT_EQ(pool.Allocate(40), c);

  void* fromNewChunk = pool.Allocate(40);
  for (void* old : {a, b, c, d})
    EXPECT_NE(fromNewChunk, old);
  for (void* block : {a, b, c, d, fromNewChunk})
    pool.Release(block);
}

TEST_F(KORPUXMEMTest, CountsGrowAndPeakFieldFollowsTheReleases)
{
  KORPUXMEMPool& pool = NewPool("Counts", 10);
  std::vector<void*> blocks;
  for (int i = 0; i < 3; ++i)
    blocks.push_back(pool.Allocate(24));
  pool.Release(blocks.back());
  blocks.pop_back();
  const t_KORMKNewMetaBloc& descriptor = pool.GetDescriptor();
  EXPECT_EQ(descriptor.allocationCount, 3);
  EXPECT_EQ(descriptor.releaseCount, 1);
  EXPECT_EQ(descriptor.peak, 3);

  blocks.push_back(pool.Allocate(24));
  blocks.push_back(pool.Allocate(24));
  EXPECT_EQ(descriptor.peak, 3) << "the field moves at releases only";
  EXPECT_EQ(KORPUXMEM::GetPeakCount(&descriptor), 4);
  EXPECT_EQ(KORPUXMEM::GetLiveCount(&descriptor), 4);
  pool.Release(blocks.back());
  blocks.pop_back();
  EXPECT_EQ(descriptor.peak, 4);
  EXPECT_EQ(KORPUXMEM::GetLiveCount(&descriptor), 3);
  for (void* block : blocks)
    pool.Release(block);
  EXPECT_EQ(descriptor.allocationCount, 5);
  EXPECT_EQ(descriptor.releaseCount, 5);
}

TEST_F(KORPUXMEMTest, LoggingOnlyWhenFollowIsOne)
{
  KORPUXMEMPool& pool = NewPool("Follow", 5);
  for (unsigned char follow : {0, 2, 1})
  {
    KORPUXMEM::needfollow = follow;
    pool.Release(pool.Allocate(8));
  }
  EXPECT_EQ(pool.GetDescriptor().loggedNews, 1);
  EXPECT_EQ(pool.GetDescriptor().loggedDeletes, 1);
}

TEST_F(KORPUXMEMTest, GiveBackAndHolesBagStrategies)
{
  KORPUXMEMPool& pool = NewPool("Strategies", 2);
  void* a = pool.Allocate(16);
  void* b = pool.Allocate(16);

  // Given back to the allocator: handed out again once the chunk is used up.
  KORPUXMEM::strategy = KORMemoryGiveBack;
  pool.Release(a);
  EXPECT_EQ(pool.GetDescriptor().freeList, nullptr);
  EXPECT_EQ(pool.Allocate(16), a);

  // Holes bag: the two words in front of the block hold the previous head and the pool.
  KORPUXMEM::strategy = KORMemoryHolesHandbag;
  double* previousHead = KORPUXMEM::TheHolesHandbag;
  pool.Release(b);
  void** words = reinterpret_cast<void**>(b) - 2;
  EXPECT_EQ(KORPUXMEM::TheHolesHandbag, reinterpret_cast<double*>(words));
  EXPECT_EQ(words[0], previousHead);
  EXPECT_EQ(words[1], &pool.GetDescriptor());
  EXPECT_EQ(pool.GetDescriptor().freeList, nullptr);

  KORPUXMEM::strategy = KORMemoryFreeList;
  void* fresh = pool.Allocate(16);
  EXPECT_NE(fresh, b) << "a block in the holes bag is not handed out again";
  pool.Release(fresh);
  pool.Release(a);
}

TEST_F(KORPUXMEMTest, NullWhenNoMemoryIsLeftAndNothingCounted)
{
  KORPUXMEMPool& pool = NewPool("Exhausted", 1);
  void* first = pool.Allocate(64);
  ASSERT_NE(first, nullptr);
  KORPUXMEM::SetMemoryLimit(KORPUXMEM::GetChunkBytes());
  EXPECT_EQ(pool.Allocate(64), nullptr);
  EXPECT_EQ(pool.GetDescriptor().allocationCount, 1);

  // A released block is still handed out under the cap.
  pool.Release(first);
  EXPECT_EQ(pool.Allocate(64), first);
  // A request larger than the pool's blocks is refused.
  KORPUXMEM::SetMemoryLimit(0);
  EXPECT_EQ(pool.Allocate(4096), nullptr);
  pool.Release(first);
}

TEST_F(KORPUXMEMTest, ThreadsSharingOnePoolUnderTheLockKeepExactCounts)
{
  KORTOVThreadManager::_mode = 1;
  KORPUXMEMPool& pool = NewPool("Threads", 7);
  constexpr int threads = 4;
  constexpr int rounds = 500;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&pool] {
      std::vector<void*> held;
      for (int i = 0; i < rounds; ++i)
      {
        held.push_back(pool.Allocate(32));
        if (i % 3 == 2)
        {
          pool.Release(held.front());
          held.erase(held.begin());
        }
      }
      for (void* block : held)
        pool.Release(block);
    });
  for (std::thread& worker : workers)
    worker.join();
  EXPECT_EQ(pool.GetDescriptor().allocationCount, threads * rounds);
  EXPECT_EQ(pool.GetDescriptor().releaseCount, threads * rounds);
  EXPECT_EQ(KORPUXMEM::GetLiveCount(&pool.GetDescriptor()), 0);
}

TEST_F(KORPUXMEMTest, StatisticsNamesAreCappedAndSampleWritesOnlyWhenFollowing)
{
  KORPUXMEMPool& pool = NewPool("AVeryLongPoolNameThatGoesBeyondThirtyTwoCharacters", 3);
  void* block = pool.Allocate(8);
  std::ostringstream text;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&text);
  KORPUXMEM::EventforSample("silent");
  EXPECT_EQ(text.str(), "");
  KORPUXMEM::needfollow = 1;
  KORPUXMEM::EventforSample("Container->ReadFile (before)");
  KORTOVOutput::_std_out.SetStream(previous);
  EXPECT_NE(text.str().find("KORPUXMEM sample: Container->ReadFile (before)\n"), std::string::npos);
  EXPECT_NE(text.str().find("AVeryLongPoolNameThatGoesBeyondT live        1 peak        1\n"), std::string::npos)
    << text.str();
  pool.Release(block);
}

TEST(KORPUXMEM_AtExit, HooksRunAtExitLastRegisteredFirst)
{
  const KORChildRun run = KORRunInChildProcess([] {
    KORPUXMEM_AtExit([] { std::fputs("first\n", stderr); return 0; });
    KORPUXMEM_AtExit([] { std::fputs("second\n", stderr); return 84; });
    std::exit(0);
  });
  EXPECT_TRUE(run.Ended(0, "second\nfirst\n")) << run.Report();
}
