#include "KORNewtonInBracket.h"
#include "KORSampling.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace
{
constexpr int kDegree = 9;

// A lane's polynomial (value coefficients, slope coefficients) and its start.
struct NewtonLane
{
  double value[kDegree + 1] = {};
  double slope[kDegree] = {};
  double start = 0.0;
};

NewtonLane MakeLane(const double* iValue, double iStart)
{
  NewtonLane lane;
  for (int p = 0; p <= kDegree; ++p)
    lane.value[p] = iValue[p];
  for (int p = 1; p <= kDegree; ++p)
    lane.slope[p - 1] = static_cast<double>(p) * iValue[p];
  lane.start = iStart;
  return lane;
}

double LaneValue(const NewtonLane& iLane, double iX)
{
  double f = 0.0;
  for (int p = kDegree; p >= 0; --p)
    f = f * iX + iLane.value[p];
  return f;
}

// The search alone: KORNewtonInBracket with the lanes' Horner sums.
double SearchAlone(const NewtonLane& iLane, double iLow, double iHigh, double iTolerance)
{
  const auto evaluate = [&iLane](double iX, double& oF, double& oSlope)
  {
    double f = 0.0, d = 0.0;
    for (int i = kDegree; i >= 1; --i)
    {
      f = f * iX + iLane.value[i];
      d = d * iX + iLane.slope[i - 1];
    }
    oF = f * iX + iLane.value[0];
    oSlope = d;
  };
  double root = iLane.start;
  KORNewtonInBracket(evaluate, iLow, iHigh, LaneValue(iLane, iLow), KORDefaultNewtonIterations, iTolerance, root);
  return root;
}

// (t - r) q(t), q with positive coefficients: its only root on t >= 0 is r.
std::vector<double> WithRoot(double iRoot, std::mt19937_64& ioRandom, double iFlip)
{
  std::uniform_real_distribution<double> positive(0.1, 2.0);
  double q[kDegree] = {};
  for (double& c : q)
    c = positive(ioRandom);
  std::vector<double> p(kDegree + 1, 0.0);
  for (int k = 0; k < kDegree; ++k)
  {
    p[static_cast<std::size_t>(k) + 1] += iFlip * q[k];
    p[static_cast<std::size_t>(k)] -= iFlip * iRoot * q[k];
  }
  return p;
}
} // namespace

// Each lane, whatever its neighbours, ends on the bits its search alone ends on: random polynomials with
// one root, starts anywhere in the bracket, every lane count (each register width), and the lanes that
// stop at once (a root at the start), take a zero slope (the bracket's end), or evaluate to NaN.
TEST(KORNewtonLanes, EachLaneEndsOnItsSearchAlone)
{
  std::mt19937_64 random(71);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int round = 0; round < 60; ++round)
  {
    const double low = 0.0, high = 0.05 + 3.0 * unit(random);
    const double tolerance = KORRelativeAbscissaTolerance * (high - low + 1.0);
    const int count = 1 + round % KORNewtonLanes<kDegree>::kLanes;
    std::vector<NewtonLane> lanes;
    std::vector<double> roots;
    for (int k = 0; k < count; ++k)
    {
      const double root = low + (0.02 + 0.96 * unit(random)) * (high - low);
      const std::vector<double> p = WithRoot(root, random, k % 2 == 0 ? 1.0 : -1.0);
      double start = low + unit(random) * (high - low);
      if (k == 1 && round % 3 == 0)
        start = root; // may give f == 0 at once, else a tiny step
      lanes.push_back(MakeLane(p.data(), start));
      roots.push_back(root);
    }
    if (round % 4 == 1)
    {
      // A minimum of the value inside the bracket, started on it: a zero slope sends the step to the end.
      const double minimum = 0.5 * (low + high);
      double p[kDegree + 1] = {-0.25 * (high - low) * (high - low) + minimum * minimum, -2.0 * minimum, 1.0};
      lanes.back() = MakeLane(p, minimum);
      roots.back() = nan;
    }
    if (round % 5 == 2)
    {
      double p[kDegree + 1] = {-1.0, 1.0, nan};
      lanes.front() = MakeLane(p, 0.5 * high);
      roots.front() = nan;
    }
    KORNewtonLanes<kDegree> run(kDegree, low, high, tolerance, KORDefaultNewtonIterations);
    for (const NewtonLane& lane : lanes)
    {
      const int at = run.Add(LaneValue(lane, low), lane.start);
      for (int p = 0; p <= kDegree; ++p)
        run.Value(p)[at] = lane.value[p];
      for (int p = 0; p < kDegree; ++p)
        run.Slope(p)[at] = lane.slope[p];
    }
    run.Run();
    ASSERT_EQ(run.Count(), count);
    for (int k = 0; k < count; ++k)
    {
      SCOPED_TRACE(::testing::Message() << "round " << round << " lane " << k);
      const double alone = SearchAlone(lanes[static_cast<std::size_t>(k)], low, high, tolerance);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(run.Root(k)), std::bit_cast<std::uint64_t>(alone));
      const double root = roots[static_cast<std::size_t>(k)];
      if (root == root)
        EXPECT_NEAR(run.Root(k), root, 4.0 * tolerance);
      else
        EXPECT_TRUE(run.Root(k) >= low && run.Root(k) <= high);
    }
    run.Clear();
    EXPECT_EQ(run.Count(), 0);
  }
}
