#include "DMErrorFrame.h"
#include "DM_exception.h"
#include "DSArrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<double> Values(const double* iArray, int iCount)
{
  return std::vector<double>(iArray, iArray + iCount);
}
} // namespace

TEST(DSArrays, SizeKeepsALargeEnoughArrayAndFreesOnZero)
{
  double* array = nullptr;
  DS_size_doubles(&array, 0, 8);
  ASSERT_NE(array, nullptr);
  for (int i = 0; i < 8; ++i)
    array[i] = i;
  double* const held = array;
  DS_size_doubles(&array, 8, 5);
  EXPECT_EQ(array, held);
  EXPECT_EQ(Values(array, 8), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7}));
  DS_size_doubles(&array, 8, 0);
  EXPECT_EQ(array, nullptr);

  int* ints = nullptr;
  DS_size_ints(&ints, 0, 3);
  ASSERT_NE(ints, nullptr);
  DS_zero_ints(ints, 3);
  const int three[] = {4, 5, 6};
  DS_copy_ints(ints, three, 3);
  EXPECT_EQ(ints[2], 6);
  DS_size_ints(&ints, 3, -1);
  EXPECT_EQ(ints, nullptr);

  // A failed allocation leaves null behind, never the freed array.
  DS_size_doubles(&array, 0, 4);
  DM_fail_allocation_after(1);
  EXPECT_THROW(DS_size_doubles(&array, 4, 9), DM_exception);
  EXPECT_EQ(array, nullptr);
}

TEST(DSArrays, InsertPlacesTheValuesAtTheirPosition)
{
  struct Case
  {
    int pos;
    std::vector<double> expected;
  };
  const double inserted[] = {10, 11};
  for (const Case& entry : {Case{1, {0, 10, 11, 1, 2, 3}}, Case{0, {10, 11, 0, 1, 2, 3}},
                            Case{4, {0, 1, 2, 3, 10, 11}}, Case{9, {0, 1, 2, 3, 10, 11}}})
  {
    double* array = nullptr;
    DS_size_doubles(&array, 0, 4);
    for (int i = 0; i < 4; ++i)
      array[i] = i;
    DS_insert_doubles(&array, 4, entry.pos, 2, inserted);
    EXPECT_EQ(Values(array, 6), entry.expected) << entry.pos;
    DS_size_doubles(&array, 6, 0);
  }
  // Into nothing; and a failed allocation keeps the old array whole.
  double* array = nullptr;
  DS_insert_doubles(&array, 0, 0, 2, inserted);
  EXPECT_EQ(Values(array, 2), (std::vector<double>{10, 11}));
  DM_fail_allocation_after(1);
  EXPECT_THROW(DS_insert_doubles(&array, 2, 1, 2, inserted), DM_exception);
  EXPECT_EQ(Values(array, 2), (std::vector<double>{10, 11}));
  DS_size_doubles(&array, 2, 0);

  int* ints = nullptr;
  const int pair[] = {7, 8};
  DS_insert_ints(&ints, 0, 0, 2, pair);
  DS_insert_ints(&ints, 2, 1, 2, pair);
  EXPECT_EQ(std::vector<int>(ints, ints + 4), (std::vector<int>{7, 7, 8, 8}));
  DS_size_ints(&ints, 4, 0);
}

TEST(DSArrays, CopyAllowsOverlapAndZeroClears)
{
  double values[] = {1, 2, 3, 4, 5};
  DS_copy_doubles(values + 1, values, 4);
  EXPECT_EQ(Values(values, 5), (std::vector<double>{1, 1, 2, 3, 4}));
  DS_copy_doubles(values, values + 2, 3);
  EXPECT_EQ(Values(values, 5), (std::vector<double>{2, 3, 4, 3, 4}));
  DS_zero_doubles(values + 3, 2);
  EXPECT_EQ(Values(values, 5), (std::vector<double>{2, 3, 4, 0, 0}));
  DS_copy_doubles(values, nullptr, 3);
  DS_zero_doubles(nullptr, 3);
  DS_copy_doubles(values, values + 1, 0);
  EXPECT_EQ(Values(values, 5), (std::vector<double>{2, 3, 4, 0, 0}));
}
