#include "KORMapGeometry.h"

#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// Distinct addresses to use as keys: entries of an array that outlives the map.
std::vector<char>& MapGeometryTestKeys()
{
  static std::vector<char> keys(4096);
  return keys;
}

const void* MapKey(int iIndex) { return &MapGeometryTestKeys()[static_cast<size_t>(iIndex)]; }
void* MapValue(int iIndex) { return &MapGeometryTestKeys()[static_cast<size_t>(iIndex) + 2000]; }
} // namespace

TEST(KORMapGeometryTest, PrimeSizingKeepsItsDivisorTest)
{
  struct Case
  {
    int n, prime;
  };
  // The test only tries the divisors up to 19: 529 = 23 x 23 passes it.
  for (const Case& c : {Case{64, 67}, Case{134, 137}, Case{526, 529}, Case{2, 2}, Case{24, 29}})
    EXPECT_EQ(KORMapGeometry::NextPrime(c.n), c.prime) << c.n;
}

TEST(KORMapGeometryTest, GrowsPastItsBlockWithEveryPairStillFound)
{
  KORMapGeometry map(64, 16);
  EXPECT_EQ(map.GetBucketCount(), 67);
  for (int i = 0; i < 1072; ++i)
    map.Insert(MapKey(i), MapKey(i + 1), MapValue(i));
  EXPECT_EQ(map.GetBucketCount(), 67);
  EXPECT_EQ(map.GetCount(), 1072);
  map.Insert(MapKey(1072), MapKey(1073), MapValue(1072));
  EXPECT_EQ(map.GetBucketCount(), 137);
  EXPECT_EQ(map.GetCount(), 1073);
  for (int i = 0; i <= 1072; ++i)
  {
    void* value = nullptr;
    ASSERT_TRUE(map.Locate(MapKey(i), MapKey(i + 1), value)) << i;
    EXPECT_EQ(value, MapValue(i));
  }
  void* value = nullptr;
  EXPECT_FALSE(map.Locate(MapKey(1), MapKey(0), value));
}

TEST(KORMapGeometryTest, APresentPairKeepsItsFirstValueAndPairsOfOneFirstKeyAreBothFound)
{
  KORMapGeometry map(64, 16);
  map.Insert(MapKey(5), MapKey(6), MapValue(1));
  map.Insert(MapKey(5), MapKey(6), MapValue(2));
  map.Insert(MapKey(5), MapKey(7), MapValue(3));
  EXPECT_EQ(map.GetCount(), 2);
  void* value = nullptr;
  ASSERT_TRUE(map.Locate(MapKey(5), MapKey(6), value));
  EXPECT_EQ(value, MapValue(1));
  ASSERT_TRUE(map.Locate(MapKey(5), MapKey(7), value));
  EXPECT_EQ(value, MapValue(3));
}

TEST(KORMapGeometryTest, TheCursorStopsAtTheStoredPairs)
{
  KORMapGeometry map(4, 2);
  for (int i = 0; i < 3; ++i)
    map.Insert(MapKey(i), MapKey(i), MapValue(i));
  map.Rewind();
  const void* key1 = nullptr;
  const void* key2 = nullptr;
  void* value = nullptr;
  for (int i = 0; i < 3; ++i)
  {
    ASSERT_TRUE(map.Next(key1, key2, value));
    EXPECT_EQ(key1, MapKey(i));
    EXPECT_EQ(value, MapValue(i));
  }
  // Nothing is read past the stored pairs, however often it is asked.
  EXPECT_FALSE(map.Next(key1, key2, value));
  EXPECT_FALSE(map.Next(key1, key2, value));
  map.Rewind();
  EXPECT_TRUE(map.Next(key1, key2, value));
}

TEST(KORMapGeometryTest, StatisticsListAtMostTenPairs)
{
  KORMapGeometry map(64, 16);
  for (int i = 0; i < 25; ++i)
    map.Insert(MapKey(i), MapKey(i), MapValue(i));
  std::ostringstream text;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&text);
  map.Rewind();
  map.PrintStats();
  KORTOVOutput::_std_out.SetStream(previous);
  const std::string printed = text.str();
  EXPECT_NE(printed.find(" DimArrayI = 67"), std::string::npos);
  EXPECT_NE(printed.find("  Nombre de couple stocké = 25"), std::string::npos);
  size_t listed = 0;
  for (size_t at = printed.find(" couple  "); at != std::string::npos; at = printed.find(" couple  ", at + 1))
    ++listed;
  EXPECT_EQ(listed, 10u);
}
