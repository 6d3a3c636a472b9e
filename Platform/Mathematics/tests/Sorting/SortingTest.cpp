#include "KORMathPackedArray.h"
#include "KORMathSortedArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(MathSortedArray, IndicesFollowTheValuesAndEqualValuesKeepTheirOrderWhenStable)
{
  double values[] = {3., 1., 2., 1., 0.5, 2.};
  int indices[] = {10, 11, 12, 13, 14, 15};
  KORMathSortedArray(2).Sort(6, values, indices);
  EXPECT_EQ(std::vector<double>(values, values + 6), (std::vector<double>{0.5, 1., 1., 2., 2., 3.}));
  EXPECT_EQ(std::vector<int>(indices, indices + 6), (std::vector<int>{14, 11, 13, 12, 15, 10}));

  // Mode 1: the same values; each index still travels with its value.
  double unstable[] = {3., 1., 2., 1., 0.5, 2.};
  long ranks[] = {0, 1, 2, 3, 4, 5};
  const double original[] = {3., 1., 2., 1., 0.5, 2.};
  KORMathSortedArray(1).Sort(6, unstable, ranks);
  for (long k = 0; k < 6; ++k)
  {
    EXPECT_EQ(unstable[k], original[ranks[k]]);
    if (k > 0)
    {
      EXPECT_LE(unstable[k - 1], unstable[k]);
    }
  }
}

TEST(MathSortedArray, ValuesThatAreNotNumbersGoLast)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double values[] = {nan, 2., -1., nan, 0.};
  long order[5];
  KORMathSortedArray(2).SortedOrder(5, values, order);
  EXPECT_EQ(std::vector<long>(order, order + 5), (std::vector<long>{2, 4, 1, 0, 3}));
  KORMathSortedArray(1).Sort(0, nullptr, static_cast<int*>(nullptr));
}

TEST(MathPackedArray, CountingSortByBoxWithTheFirstAxisFastest)
{
  // Axes z, y, x, as a cloud sorts its points: boxes of size 1 from 0, counts (2, 2, 3).
  const long coordinates[] = {2, 1, 0};
  const double lower[] = {0., 0., 0.};
  const double sizes[] = {1., 1., 1.};
  const KORMathPackedArray packed(3, coordinates, lower, sizes);
  const float points[] = {
    2.5f, 0.5f, 0.5f, // x cell 2: box 0 + 2 (0 + 2 * 2) = 8
    0.5f, 1.5f, 1.5f, // z 1, y 1, x 0: box 1 + 2 * 1 = 3
    0.5f, 0.5f, 0.5f, // box 0
    9.0f, -4.f, 0.2f, // clamped: x cell 2, y cell 0: box 8
    0.1f, 0.1f, 0.9f, // box 0, after point 2
  };
  const long counts[] = {2, 2, 3};
  long permutation[5];
  long first[12];
  ASSERT_EQ(packed.KORMathFloatExtPackSort(5, points, counts, permutation, first), 12);
  EXPECT_EQ(std::vector<long>(permutation, permutation + 5), (std::vector<long>{2, 4, 1, 0, 3}));
  // Empty boxes point where their points would start.
  EXPECT_EQ(std::vector<long>(first, first + 12), (std::vector<long>{0, 2, 2, 2, 3, 3, 3, 3, 3, 5, 5, 5}));

  float triples[15];
  std::copy(points, points + 15, triples);
  KORMathPackedArray::KORMathFloatExtIndApply(5, permutation, triples);
  for (long k = 0; k < 5; ++k)
    for (long c = 0; c < 3; ++c)
      EXPECT_EQ(triples[3 * k + c], points[3 * permutation[k] + c]);

  unsigned char bits[1] = {0x0A}; // points 1 and 3
  KORMathPackedArray::KORMathBitExtIndApply(5, permutation, bits);
  EXPECT_EQ(bits[0], 0x14); // now at positions 2 and 4

  EXPECT_EQ(packed.KORMathFloatExtPackSort(5, points, (const long[]){2, 0, 3}, permutation, first), 0);
}
