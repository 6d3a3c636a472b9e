#include "Allocator/KORFFitBlocks.h"
#include "Allocator/KORFFitBuffer.h"
#include "Allocator/KORFFitPools.h"

#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace
{
double* KORFFitElements(const void* iBase, std::ptrdiff_t iOffset)
{
  return reinterpret_cast<double*>(reinterpret_cast<std::uintptr_t>(iBase) +
                                   static_cast<std::uintptr_t>((iOffset - 1) * 8));
}

// Allocates 10 reals on a base, fills them, grows the block to 1000 and checks them at the new offset.
void KORFFitCheckPoolBlockOn(const void* iBase)
{
  std::ptrdiff_t offset = 0;
  void* handle = nullptr;
  ASSERT_EQ(frfpoolalloc(5, "TESTPOOL", 0, iBase, 3, 10, offset, handle), 0);
  double* elements = KORFFitElements(iBase, offset);
  // Whole element steps from the base, inside the block.
  EXPECT_GE(reinterpret_cast<std::uintptr_t>(elements), reinterpret_cast<std::uintptr_t>(handle));
  for (long k = 0; k < 10; ++k)
    elements[k] = 0.5 * static_cast<double>(k);

  ASSERT_EQ(frfpoolalloc(5, "TESTPOOL", 0, iBase, 3, 1000, offset, handle), 0);
  elements = KORFFitElements(iBase, offset);
  for (long k = 0; k < 10; ++k)
    EXPECT_EQ(elements[k], 0.5 * static_cast<double>(k));
  elements[999] = 7.0;

  char name[8];
  long size = 0;
  long end = 0;
  void* walk = nullptr;
  frfpoolnext(5, walk, name, size, end);
  EXPECT_EQ(walk, handle);
  EXPECT_EQ(std::string(name, 8), "TESTPOOL");
  EXPECT_GE(size, 1001 * 8);
  EXPECT_EQ(end, 1);
  frfdetes2(5, handle);
  EXPECT_EQ(handle, nullptr);
  walk = nullptr;
  frfpoolnext(5, walk, name, size, end);
  EXPECT_EQ(end, 2);
}
} // namespace

TEST(FFitPools, ElementsLieAtWholeStepsFromABaseFourBytesOffAlignment)
{
  alignas(8) static char storage[16];
  KORFFitCheckPoolBlockOn(storage + 4);
}

TEST(FFitPools, ElementsAreAddressedFromAStackBase)
{
  double base = 0.;
  KORFFitCheckPoolBlockOn(&base);
}

TEST(FFitPools, ForeignHandlesAndBadPoolsAreRefusedWithAnAbendLine)
{
  double base = 0.;
  std::ptrdiff_t offset = 0;
  void* handle = nullptr;
  ASSERT_EQ(frfpoolalloc(6, "A", 0, &base, 3, 4, offset, handle), 0);
  void* foreign = &base;
  testing::internal::CaptureStderr();
  EXPECT_EQ(frfpoolalloc(6, "A", 0, &base, 3, 8, offset, foreign), 1);
  EXPECT_EQ(frfpoolalloc(11, "A", 0, &base, 3, 8, offset, handle), 1);
  frfdetes2(7, handle); // not a block of pool 7
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ABEND U101 : evt=301\n"), std::string::npos) << err;
  EXPECT_NE(err.find("ABEND U100 : evt=300\n"), std::string::npos);
  EXPECT_TRUE(KORContainsPattern(err, "ABEND U104 : evt=302 parm=[0-9a-f]+\n"));
  ASSERT_NE(handle, nullptr);
  adios(6);
  char name[8];
  long size = 0;
  long end = 0;
  void* walk = nullptr;
  frfpoolnext(6, walk, name, size, end);
  EXPECT_EQ(end, 2);
}

TEST(FFitPools, ADamagedEndMarkerIsReportedWhenTheChainIsChecked)
{
  double base = 0.;
  std::ptrdiff_t offset = 0;
  void* handle = nullptr;
  ASSERT_EQ(frfpoolalloc(8, "B", 0, &base, 3, 3, offset, handle), 0);
  KORFFitElements(&base, offset)[3] = 1.0; // one element too far: over the marker
  testing::internal::CaptureStderr();
  frfaltver2(8);
  frfdetes2(8, handle);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(KORContainsPattern(err, "ABEND U104 : evt=304 parm=[0-9a-f]+\n")) << err;
  EXPECT_EQ(handle, nullptr);
}

TEST(FFitPools, StatisticsCountTheWatchedPoolOnly)
{
  long on = 1;
  long buckets = 0;
  frfpoolstat(9, on, buckets, nullptr);
  EXPECT_EQ(buckets, 5);
  double base = 0.;
  std::ptrdiff_t offset = 0;
  void* watched = nullptr;
  void* other = nullptr;
  ASSERT_EQ(frfpoolalloc(9, "W", 0, &base, 3, 10, offset, watched), 0);  // (88 + 87) & ~7 = 168 bytes
  ASSERT_EQ(frfpoolalloc(10, "O", 0, &base, 3, 10, offset, other), 0);
  frfdetes2(9, watched);
  frfdetes2(10, other);
  long off = 0;
  long statistics[20] = {};
  frfpoolstat(9, off, buckets, statistics);
  EXPECT_EQ(off, 1);
  // Bucket 2 (up to 512 bytes): one allocation and one release of the same size.
  EXPECT_EQ(statistics[4], 1);
  EXPECT_EQ(statistics[5], 168);
  EXPECT_EQ(statistics[6], 1);
  EXPECT_EQ(statistics[7], 168);
  EXPECT_EQ(statistics[0], 0);
}

TEST(FFitPools, KernelBuffersGrowInPlaceOfTheirContent)
{
  KORFFitBuffer<int> buffer;
  ASSERT_TRUE(buffer.Reserve(3));
  buffer[0] = 1;
  buffer[2] = 3;
  ASSERT_TRUE(buffer.Reserve(5000));
  EXPECT_EQ(buffer[0], 1);
  EXPECT_EQ(buffer[2], 3);
  EXPECT_GE(buffer.Capacity(), 5000);
}

TEST(FFitPools, TraceSwitchesComeFromMarkerFilesOfTheTraceDirectory)
{
  const std::string directory = KORUniqueTempFile("trace");
  std::filesystem::create_directories(directory);
  const std::string marker = directory + "/memchk";
  std::FILE* file = std::fopen(marker.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  const KORTestEnvironment environment{{"BaseTrace", directory.c_str()}};
  const KORChildRun run = KORRunInChildProcess([] {
    double base = 0.;
    std::ptrdiff_t offset = 0;
    void* handle = nullptr;
    frfmemalloc(1, 0, &base, 3, 2, offset, handle);
    frfmemfree(1, handle);
  });
  std::filesystem::remove_all(directory);
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_NE(run.err.find("-------fichier memchk present dans $BaseTrace----\n"), std::string::npos) << run.err;
}
