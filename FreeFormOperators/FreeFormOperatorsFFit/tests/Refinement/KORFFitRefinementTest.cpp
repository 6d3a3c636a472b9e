#include "Support/KORFFitSpanSetup.h"

#include "Numerics/KORFFitBreakpoint.h"
#include "Parameters/KORFFitDensity.h"
#include "Refinement/KORFFitKnotPlacement.h"
#include "Refinement/KORFFitMarking.h"
#include "Refinement/KORFFitRangeList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A density on points at parameters 0, 1, ..., n - 1, with its cumulative array.
struct KORFFitTestDensity
{
  explicit KORFFitTestDensity(std::vector<double> iValues) : values(std::move(iValues))
  {
    const long n = static_cast<long>(values.size());
    for (long i = 0; i < n; ++i)
      parameters.push_back(static_cast<double>(i));
    cumulative.resize(values.size());
    double end = static_cast<double>(n);
    double total = 0.;
    int error = 0;
    FRFWLCNLD(n, parameters.data(), values.data(), 9, cumulative.data(), 1., end, total, error);
    density = KORFFitKnotDensity{n, parameters.data(), values.data(), cumulative.data(), 0.};
  }

  std::vector<double> values;
  std::vector<double> parameters;
  std::vector<double> cumulative;
  KORFFitKnotDensity density;
};

struct KORFFitTestRanges
{
  explicit KORFFitTestRanges(const std::vector<std::pair<int, int>>& iRanges)
  {
    ranges.base = &base;
    int error = 0;
    ranges.Reserve(static_cast<long>(iRanges.size()), error);
    for (const auto& [first, last] : iRanges)
    {
      ranges.first[ranges.count] = first;
      ranges.last[ranges.count] = last;
      ranges.flags[ranges.count] = -1;
      ++ranges.count;
    }
  }
  ~KORFFitTestRanges() { ranges.Release(); }

  double base = 0.;
  KORFFitRangeList ranges;
};
} // namespace

TEST(FFitRefinement, SmoothingWeightsDropWhereTheCurveStaysTooFar)
{
  KORFFitSpanSetup setup(3, {1., 5., 9., 13.}, {2, 2});
  KORFFitKnotData& data = setup.data;
  for (long k = 0; k < 6; ++k)
    data.spanWeights[k] = 70.;
  const double ratios[] = {3., 1.5, 1. - 1e-16};
  KORFFitTestRanges part({{1, 2}, {3, 3}});
  double worst = 0.;
  int error = -1;
  ASSERT_EQ(FRFWLWUPD(data, ratios, part.ranges, 2, worst, error), 0);
  EXPECT_DOUBLE_EQ(data.spanWeights[0], 7.);      // 2 * 9 - 1 = 17, capped at 10
  EXPECT_DOUBLE_EQ(data.spanWeights[3], 20.);     // 2 * 2.25 - 1 = 3.5
  EXPECT_DOUBLE_EQ(data.spanWeights[4], 70.);     // at the tolerance: kept
  EXPECT_DOUBLE_EQ(worst, 0.1);
  // Over the whole curve the factor is at least 2.
  const double slightly[] = {1.2, 1.2, 1.2};
  KORFFitTestRanges whole({{1, 3}});
  ASSERT_EQ(FRFWLWUPD(data, slightly, whole.ranges, 2, worst, error), 0);
  EXPECT_DOUBLE_EQ(data.spanWeights[5], 35.);
  EXPECT_DOUBLE_EQ(worst, 0.5);
}

TEST(FFitRefinement, MarkedSpansAndTheirCrowdedNeighboursBecomeTheRanges)
{
  // Spans of 4 points, and a narrow fourth span of 1.5 positions.
  KORFFitSpanSetup setup(3, {1., 5., 9., 13., 14.5, 18., 22.}, {2, 2, 2, 2, 2});
  std::vector<double> ratios(static_cast<std::size_t>(setup.points), 0.5);
  ratios[5] = 2.;  // point 6, span 2
  ratios[13] = 3.; // point 14, the narrow span 4: it also marks spans 3 and 5
  KORFFitTestRanges list({{1, 6}});
  int error = -1;
  ASSERT_EQ(FRFWLKMRK(3., setup.data, setup.points, ratios.data(), 1., list.ranges, error), 0);
  ASSERT_EQ(list.ranges.count, 1);
  EXPECT_EQ(list.ranges.first[0], 2);
  EXPECT_EQ(list.ranges.last[0], 5);
  // Within the tolerance nothing is marked and the list stays.
  std::vector<double> fine(ratios.size(), 0.9);
  ASSERT_EQ(FRFWLKMRK(3., setup.data, setup.points, fine.data(), 1., list.ranges, error), 0);
  EXPECT_EQ(list.ranges.count, 1);
  // Apart, two runs.
  ratios[13] = 0.;
  ratios[20] = 5.;
  KORFFitTestRanges again({{1, 6}});
  ASSERT_EQ(FRFWLKMRK(3., setup.data, setup.points, ratios.data(), 1., again.ranges, error), 0);
  ASSERT_EQ(again.ranges.count, 2);
  EXPECT_EQ(again.ranges.first[1], 6);
  EXPECT_EQ(again.ranges.last[1], 6);
}

TEST(FFitRefinement, KnotsGoWhereTheDensityIs)
{
  // Density concentrated on the last fifth of 51 points.
  std::vector<double> values(51, 0.05);
  for (std::size_t i = 40; i < values.size(); ++i)
    values[i] = 5.;
  const KORFFitTestDensity density(values);
  double boundaries[5];
  int error = -1;
  ASSERT_EQ(FRFWLAJLA(1., 51., density.density, 2., 4, boundaries, error), 0);
  EXPECT_EQ(boundaries[0], 1.);
  EXPECT_EQ(boundaries[4], 51.);
  for (long k = 1; k <= 3; ++k)
  {
    EXPECT_GT(boundaries[k], 40.) << k;
    EXPECT_GE(boundaries[k] - boundaries[k - 1], 2. - 0.5) << k;
  }
  // Pieces of equal integral.
  for (long k = 1; k <= 4; ++k)
    EXPECT_NEAR(KORFFitDensityIntegral(51, density.parameters.data(), density.values.data(),
                                       density.cumulative.data(), true, boundaries[k - 1], boundaries[k]),
                KORFFitDensityIntegral(51, density.parameters.data(), density.values.data(),
                                       density.cumulative.data(), true, 1., 51.) / 4.,
                1e-9);
  // Crowded pieces: the minimum of 8 points cannot hold in the dense fifth; the density is flattened
  // until every piece holds 8.
  ASSERT_EQ(FRFWLAJLA(1., 51., density.density, 8., 4, boundaries, error), 0);
  for (long k = 1; k <= 4; ++k)
    EXPECT_GE(std::round(boundaries[k] - boundaries[k - 1]), 8.) << k;
  // Exactly as many steps of the minimum as pieces: equal steps.
  ASSERT_EQ(FRFWLAJLA(1., 51., density.density, 12.5, 4, boundaries, error), 0);
  EXPECT_DOUBLE_EQ(boundaries[1], 13.5);
}

TEST(FFitRefinement, ARefinedRangeGetsAtLeastOneArcMoreAndAtMostHalfAsManyAgain)
{
  KORFFitSpanSetup setup(3, {1., 11., 21., 31., 41.}, {2, 2, 2});
  const KORFFitTestDensity uniform(std::vector<double>(41, 0.01));
  KORFFitTestRanges all({{1, 4}});
  std::vector<double> records(3 * 60);
  std::vector<int> old(60);
  long spans = 0;
  int error = -1;
  ASSERT_EQ(FRFWLDNLA(setup.data, all.ranges, 2, uniform.density, 3., 2, 60, records.data(), spans, old.data(), error), 0);
  EXPECT_GE(spans, 5);
  EXPECT_LE(spans, 6);
  EXPECT_EQ(records[0], 1.);
  EXPECT_EQ(records[static_cast<std::size_t>(3 * spans)], 41.);
  for (long s = 1; s <= spans; ++s)
    EXPECT_LT(records[static_cast<std::size_t>(3 * (s - 1))], records[static_cast<std::size_t>(3 * s)]);
  // Mode 1 (the first update) on a turning of pi split by a fixed boundary: one arc on each side.
  std::vector<double> turning(41, M_PI / 40.);
  const KORFFitTestDensity half(turning);
  KORFFitSetBoundary(setup.data.breakpoints + 3 * 2, 21., 20., 1, 1);
  KORFFitTestRanges first({{1, 4}});
  ASSERT_EQ(FRFWLDNLA(setup.data, first.ranges, 1, half.density, 3., 2, 60, records.data(), spans, old.data(), error), 0);
  ASSERT_EQ(spans, 2);
  EXPECT_EQ(records[3], 21.);
  EXPECT_EQ(KORFFitBoundaryFlag(records.data() + 3), 1);
  // Each new span takes the weights of an old span it covers.
  EXPECT_TRUE(old[0] == 1 || old[0] == 2);
  EXPECT_TRUE(old[1] == 3 || old[1] == 4);
}
