#include "IntersectionsFromInits/KORInitialPointRules.h"

#include <gtest/gtest.h>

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
