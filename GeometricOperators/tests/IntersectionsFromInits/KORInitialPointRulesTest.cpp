#include "IntersectionsFromInits/KORInitialPointRules.h"
#include "SurSurResults/KORExitPositionOrder.h"

#include <gtest/gtest.h>

#include <vector>

TEST(KORInitialPointRules, BorderTangentPointsIntoTheDomainOrIsRejected)
{
  const double low[4] = {0., 0., -1., -1.};
  const double high[4] = {1., 2., 1., 1.};
  const double r = 1e-3;
  struct Case
  {
    double point[4];
    double tangent[4];
    KORBorderTangent expected;
  };
  const Case cases[] = {
    {{0.5, 1., 0., 0.}, {1., 0., 0., 0.}, KORBorderTangent::BothWays},
    {{0., 1., 0., 0.}, {1., 0., 0., 0.}, KORBorderTangent::Keep},
    {{0., 1., 0., 0.}, {-1., 0., 0., 0.}, KORBorderTangent::Reverse},
    {{0.5, 2., 0., 0.}, {0., 1., 0., 0.}, KORBorderTangent::Reverse},
    {{0.5, 2., 0., 0.}, {0., -1., 0., 0.}, KORBorderTangent::Keep},
    // Within the resolution of a face counts as on it; a component within it does not cross.
    {{0.5, 2. - 5e-4, 0., 0.}, {0., -1., 0., 0.}, KORBorderTangent::Keep},
    {{0., 1., 0., 0.}, {5e-4, 1., 0., 0.}, KORBorderTangent::BothWays},
    // Corners: entering through both faces, or through one and out through the other.
    {{0., 0., 0., 0.}, {1., 1., 0., 0.}, KORBorderTangent::Keep},
    {{0., 2., 0., 0.}, {1., 1., 0., 0.}, KORBorderTangent::Reject},
    {{1., 1., 0., -1.}, {1., 0., 0., 1.}, KORBorderTangent::Reject},
    // The face met first enters, the one met last leaves: still both, still rejected.
    {{0., 0., 0., 0.}, {1., -1., 0., 0.}, KORBorderTangent::Reject},
    {{0., 0., 0., 0.}, {-1., 1., 0., 0.}, KORBorderTangent::Reject},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORChooseBorderTangent(low, high, c.point, c.tangent, r), c.expected)
      << c.point[0] << " " << c.point[1] << " " << c.point[3] << " / " << c.tangent[0] << " " << c.tangent[1];
}

TEST(KORInitialPointRules, SignsGiveTypesAndOrientations)
{
  struct Case
  {
    KORIntersectionSign sign;
    long type;
    int orientation;
    bool bothWays;
  };
  const Case cases[] = {{0, 1, 0, false}, {1, 1, 1, false},  {-1, 1, -1, false}, {5, 1, 0, true},
                        {6, 2, -1, false}, {8, 2, 1, false}, {10, 2, 0, false},  {12, 1, 0, true},
                        {13, 4, 0, false}};
  for (const Case& c : cases)
  {
    EXPECT_EQ(KORInitPointTypeOfSign(c.sign), c.type) << c.sign;
    EXPECT_EQ(KORSignOrientation(c.sign), c.orientation) << c.sign;
    EXPECT_EQ(KORIsBothWaysSign(c.sign), c.bothWays) << c.sign;
  }
}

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
