#include "KORBrpHashTable.h"
#include "KORTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace
{
unsigned int KORTestValueHash(void* iItem) { return static_cast<unsigned int>(*static_cast<int*>(iItem)); }
int KORTestValueCompare(void* iStored, void* iProbe) { return *static_cast<int*>(iStored) == *static_cast<int*>(iProbe); }
} // namespace

TEST(KORBrpHashTable, NiceModuliSkipSmallPrimeFactors)
{
  const int cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {4, 5}, {10, 11}, {22, 23}, {94, 97}, {194, 197}, {400, 401}, {169, 173}, {529, 529}};
  for (const auto& [size, modulo] : cases)
    EXPECT_EQ(KORBrpHashTable(size).GetModulo(), modulo) << size;
}

// The growth trace switched on for a scope, then put back as it was.
class KORBrpGrowthTraceOn
{
public:
  KORBrpGrowthTraceOn() : _was(KORBrpHashTable::GrowthTrace().IsActive()) { KORBrpHashTable::GrowthTrace().SetActive(1); }
  ~KORBrpGrowthTraceOn() { KORBrpHashTable::GrowthTrace().SetActive(_was); }

private:
  int _was;
};

TEST(KORBrpHashTable, GrowthIsSilentUnlessItsTraceIsOn)
{
  ASSERT_EQ(KORBrpHashTable::GrowthTrace().IsActive(), 0);
  int items[3] = {};
  KORBrpHashTable table(1);
  testing::internal::CaptureStdout();
  for (int& item : items)
    table.Insert(&item);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(table.GetModulo(), 5);
}

TEST(KORBrpHashTable, GrowthLinesAndInsertionOrder)
{
  const KORBrpGrowthTraceOn traced;
  int items[3] = {};
  KORBrpHashTable table(1);
  testing::internal::CaptureStdout();
  for (int& item : items)
    EXPECT_EQ(table.Insert(&item), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Reallocating : 1 -> 2\nReallocating : 2 -> 5\n");
  EXPECT_EQ(table.Insert(&items[1]), 0);
  EXPECT_EQ(table.Size(), 3);
  void* walked = nullptr;
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(table.Get(i), &items[i]);
    walked = table.Next(walked);
    EXPECT_EQ(walked, &items[i]);
  }
  EXPECT_EQ(table.Next(walked), nullptr);
  EXPECT_EQ(table.Get(-1), nullptr);
  EXPECT_EQ(table.Get(3), nullptr);

  KORBrpHashTable empty;
  testing::internal::CaptureStdout();
  empty.Insert(&items[0]);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Reallocating : 0 -> 1\n");
  EXPECT_EQ(empty.GetModulo(), 1);
}

TEST(KORBrpHashTable, RemovalMovesTheLastEntryIntoTheGap)
{
  int items[3] = {};
  KORBrpHashTable table(5);
  for (int& item : items)
    table.Insert(&item);
  table.Remove(&items[0]);
  EXPECT_EQ(table.Size(), 2);
  EXPECT_EQ(table.Get(0), &items[2]);
  EXPECT_EQ(table.Get(1), &items[1]);
  EXPECT_EQ(table.Locate(&items[0]), nullptr);
  table.Remove(&items[0]);
  EXPECT_EQ(table.Size(), 2);
  table.RemoveAll();
  EXPECT_EQ(table.Size(), 0);
  EXPECT_EQ(table.Next(nullptr), nullptr);
}

TEST(KORBrpHashTable, KeyLookupSkipsOtherHashesOfTheBucket)
{
  // Modulus 5: keys 1, 6 and 11 share a bucket.
  int values[] = {1, 6, 11, 6};
  KORBrpHashTable table(5, KORTestValueHash, KORTestValueCompare);
  for (int i = 0; i < 3; ++i)
    table.Insert(&values[i]);
  EXPECT_EQ(table.Insert(&values[3]), 0); // equal to the stored 6
  EXPECT_EQ(table.KeyLocate(6), &values[1]);
  EXPECT_EQ(table.KeyLocate(11), &values[2]);
  EXPECT_EQ(table.KeyLocate(16), nullptr);
  EXPECT_EQ(table.NextWithKey(&values[1]), nullptr);
  EXPECT_EQ(table.Locate(&values[3])->item, &values[1]);
}

TEST(KORBrpHashTable, RandomInsertionsAndRemovalsAgreeWithASet)
{
  std::vector<int> pool(3000);
  std::mt19937 random(7);
  std::set<int*> reference;
  KORBrpHashTable table(1);
  testing::internal::CaptureStdout();
  for (int step = 0; step < 20000; ++step)
  {
    int* item = &pool[random() % pool.size()];
    if (random() % 3)
      EXPECT_EQ(table.Insert(item), reference.insert(item).second ? 1 : 0);
    else
    {
      table.Remove(item);
      reference.erase(item);
    }
  }
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(table.Size(), static_cast<int>(reference.size()));
  std::set<int*> listed;
  for (int i = 0; i < table.Size(); ++i)
    listed.insert(static_cast<int*>(table.Get(i)));
  EXPECT_EQ(listed, reference);
  for (int& item : pool)
    EXPECT_EQ(table.Locate(&item) != nullptr, reference.count(&item) == 1);
}
