#include "KORChildProcess.h"

#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathPoint.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int SideBySideThreads = 8;

// Runs iWork on SideBySideThreads threads released together; the number of them for which it failed
// (answered false or raised).
template <class Work>
int FailuresAtOnce(const Work& iWork)
{
  std::latch start(SideBySideThreads);
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < SideBySideThreads; ++i)
  {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      try
      {
        if (!iWork(i))
          ++failures;
      }
      catch (...)
      {
        ++failures;
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  return failures;
}

std::string SavedBytesOf(const KORGeoFactory* iFactory)
{
  std::stringstream stream;
  KORSaveTOVContainer(iFactory, stream);
  return stream.str();
}

// In multi-thread mode for the test's length.
class KORContainerThreadsTest : public ::testing::Test
{
protected:
  void SetUp() override { KORTOVThreadManager::_mode = 1; }
  void TearDown() override { KORTOVThreadManager::_mode = 0; }
};
} // namespace

// The first calls of a process find the topology library once, and every caller waits for it.
TEST_F(KORContainerThreadsTest, FirstCreationsFromSeveralThreadsAllGetAContainer)
{
  KOR_TEST_IN_CHILD_PROCESS();
  std::vector<KORGeoFactory*> factories(SideBySideThreads);
  const int failures = FailuresAtOnce([&](int iThread) {
    factories[iThread] = KORCreateTOVContainer(0.001);
    return factories[iThread] != nullptr;
  });
  for (KORGeoFactory* factory : factories)
    KORCloseTOVContainer(factory);
  EXPECT_EQ(failures, 0);
}

// Containers made, written, read and closed side by side each read back what they wrote.
TEST_F(KORContainerThreadsTest, ContainersReadAndClosedSideBySideKeepTheirOwnObjects)
{
  const int failures = FailuresAtOnce([](int iThread) {
    bool same = true;
    for (int round = 0; round < 5; ++round)
    {
      KORGeoFactory* factory = KORCreateTOVContainer(0.001);
      for (int i = 0; i <= iThread + round; ++i)
        factory->CreateLine(KORMathPoint(iThread, i, 0), KORMathPoint(iThread, i, 1));
      const std::string bytes = SavedBytesOf(factory);
      std::stringstream file(bytes);
      KORGeoFactory* read = KORLoadTOVContainer(file);
      same = same && read && SavedBytesOf(read) == bytes;
      KORCloseTOVContainer(read);
      KORCloseTOVContainer(factory);
    }
    return same;
  });
  EXPECT_EQ(failures, 0);
}
