#include "SurSurResults/KORExitPositionOrder.h"

#include <gtest/gtest.h>

#include <vector>

TEST(KORExitPositionOrder, PositionsFollowTheInitialPointsTheyMeet)
{
  struct Case
  {
    std::vector<long> returned;
    std::vector<long> numbers;
    long initialPoints;
    std::vector<long> expected;
  };
  const Case cases[] = {
    {{7}, {3}, 5, {7}},
    // Branch met initial points 2, 0, 1 in that order: positions sorted by those numbers.
    {{0, 10, 20}, {2, 0, 1}, 3, {10, 20, 0}},
    // New numbers (not below the initial-point count) keep their place in the work list.
    {{0, 10, 20}, {2, 7, 8}, 3, {10, 0, 20}},
    // More numbers than positions: only the leading ones count.
    {{0, 10}, {1, 0, 2}, 3, {10, 0}},
    // Numbers of 100 and more never order: the previous index is taken again.
    {{0, 10, 20}, {150, 120, 2}, 200, {20, 20, 20}},
    {{0, 10, 20}, {1, 150, 0}, 200, {20, 0, 0}},
  };
  for (const Case& c : cases)
  {
    std::vector<long> positions(c.returned.size(), -9);
    KOROrderExitPositions(c.returned.data(), static_cast<long>(c.returned.size()), c.numbers.data(),
                          static_cast<long>(c.numbers.size()), c.initialPoints, positions.data());
    EXPECT_EQ(positions, c.expected);
  }
}
