#include "KORPointerMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// Against a std::map on many keys, across the growth of a table made too small: every key once, its
// value kept, absent keys and null never found.
TEST(KORPointerMapTest, AgreesWithAnOrderedMapAcrossGrowth)
{
  std::vector<std::unique_ptr<double>> objects;
  for (int i = 0; i < 5000; ++i)
    objects.push_back(std::make_unique<double>(i));
  KORPointerMap<int> map(3);
  std::map<const void*, int> truth;
  for (int pass = 0; pass < 2; ++pass)
  {
    for (size_t i = 0; i < objects.size(); i += 1 + pass)
    {
      const auto [value, added] = map.Insert(objects[i].get(), static_cast<int>(i));
      const bool expected = truth.emplace(objects[i].get(), static_cast<int>(i)).second;
      ASSERT_EQ(added, expected) << i;
      ASSERT_EQ(*value, truth[objects[i].get()]) << i;
      ++*value;
      ++truth[objects[i].get()];
    }
  }
  EXPECT_EQ(map.Size(), truth.size());
  for (const auto& [key, value] : truth)
    ASSERT_TRUE(map.Find(key) && *map.Find(key) == value);
  const double outside = 0.;
  EXPECT_EQ(map.Find(&outside), nullptr);
  EXPECT_EQ(map.Find(nullptr), nullptr);
  EXPECT_FALSE(map.Insert(nullptr, 1).second);
  EXPECT_EQ(map.Size(), truth.size());
}
