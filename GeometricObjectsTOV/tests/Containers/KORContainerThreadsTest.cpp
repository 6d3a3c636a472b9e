#include "KORChildProcess.h"

#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMK_NTOV.h"
#include "KORMathPoint.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVStreamTestObjects.h"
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

// Each thread makes, writes, reads back and closes iRounds containers of lines, each line carrying an
// attribute of its own value when iWithAttributes; the number of threads for which a container did not
// write again the bytes it was read from.
int SideBySideRoundTripFailures(int iRounds, bool iWithAttributes)
{
  return FailuresAtOnce([=](int iThread) {
    bool same = true;
    for (int round = 0; round < iRounds && same; ++round)
    {
      KORGeoFactory* factory = KORCreateTOVContainer(0.001);
      for (int i = 0; i <= iThread + round; ++i)
      {
        KORLine* line = factory->CreateLine(KORMathPoint(iThread, i, 0), KORMathPoint(iThread, i, 1));
        if (!iWithAttributes)
          continue;
        auto* attribute = new KORTOVStreamTestAttribute;
        attribute->_value = 1000 * iThread + i;
        line->PutAttribute(attribute);
      }
      const std::string bytes = SavedBytesOf(factory);
      std::stringstream file(bytes);
      KORGeoFactory* read = KORLoadTOVContainer(file);
      same = read && SavedBytesOf(read) == bytes;
      KORCloseTOVContainer(read);
      KORCloseTOVContainer(factory);
    }
    return same;
  });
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

// The first lookups of the debug implementations, from any facade, wait for the one that loads them.
TEST_F(KORContainerThreadsTest, FirstLookupsOfTheDebugImplementationFromSeveralThreadsFindIt)
{
  KOR_TEST_IN_CHILD_PROCESS();
  EXPECT_EQ(FailuresAtOnce([](int) { return KORMK_NTOV::GetDebug("KORTOVDebug") != nullptr; }), 0);
}

// Containers made, written, read and closed side by side each read back what they wrote.
TEST_F(KORContainerThreadsTest, ContainersReadAndClosedSideBySideKeepTheirOwnObjects)
{
  EXPECT_EQ(SideBySideRoundTripFailures(5, false), 0);
}

// Attributes written side by side keep the numbers of their own container's definitions: a container
// whose attributes took another thread's numbers reads back without them, or not at all.
TEST_F(KORContainerThreadsTest, AttributesWrittenSideBySideReadBackWithTheirValues)
{
  EXPECT_EQ(SideBySideRoundTripFailures(50, true), 0);
}

// The first writes and reads of a process set up the stream versions' types once, every caller waiting.
TEST_F(KORContainerThreadsTest, FirstWritesAndReadsFromSeveralThreadsReadBack)
{
  KOR_TEST_IN_CHILD_PROCESS();
  EXPECT_EQ(SideBySideRoundTripFailures(1, true), 0);
}
