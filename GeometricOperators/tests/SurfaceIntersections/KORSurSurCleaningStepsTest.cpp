#include "KORMathSetOfPointsNDWithVectors.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "SurfaceIntersections/KORSurSurCleaningSteps.h"

#include "KORMathLinearXY.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// Chains of curve ends: every loop found closes (each curve, run the way its orientation says, ends
// where the next starts, the last where the first starts) and ends no chain can close stay out.
TEST(KORSurSurCleaningStepsTest, ChainsEndsOfEqualIndexIntoOrientedLoops)
{
  struct Case
  {
    const char* name;
    std::vector<long> endIndexes;
    std::vector<std::vector<long>> loops;
  };
  const Case cases[] = {
    {"one closed curve", {0, 0}, {{0}}},
    {"two curves end to end", {0, 1, 1, 0}, {{0, 1}}},
    {"three open curves", {0, 1, 2, 3, 4, 5}, {}},
    {"three curves, two run backwards", {0, 1, 2, 1, 2, 0}, {{0, 2, 1}}},
    {"an open curve before a closed one", {0, 1, 2, 2}, {{1}}},
    {"two loops sharing no end", {0, 1, 2, 3, 1, 0, 3, 2}, {{0, 2}, {1, 3}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<long>> loops;
    KORChainCurveEnds(c.endIndexes, loops);
    EXPECT_EQ(loops, c.loops);
    for (const std::vector<long>& loop : loops)
    {
      const long count = static_cast<long>(loop.size());
      std::vector<long> starts, ends;
      for (long curve : loop)
      {
        starts.push_back(c.endIndexes[2 * curve]);
        ends.push_back(c.endIndexes[2 * curve + 1]);
      }
      std::vector<short> orientations(count);
      KORChainOrientations(count, starts.data(), ends.data(), orientations.data());
      for (long k = 0; k < count; ++k)
      {
        const long next = (k + 1) % count;
        const long arrival = orientations[k] > 0 ? ends[k] : starts[k];
        const long departure = orientations[next] > 0 ? starts[next] : ends[next];
        EXPECT_EQ(arrival, departure) << "curve " << k;
      }
    }
  }
}

// A track along the line (t, 0.5, 0) where the planes (u1, v1, 0) and (u2, 0.5, v2) meet, run towards
// decreasing t, cut at a point inside its third segment: each side keeps its own points and ends or
// starts at the cut point with the system's tangent turned the track's way.
TEST(KORSurSurCleaningStepsTest, CutsATrackAtAPointOfOneOfItsSegments)
{
  const KORMathLinearXY u(1, 0, 0), v(0, 1, 0), zero(0, 0, 0), half(0, 0, 0.5);
  const KORMathFunctionXY* first[3] = {&u, &v, &zero};
  const KORMathFunctionXY* second[3] = {&u, &half, &v};
  KORFunctionIntersectionSurSur system(first, second, 1e-6, 1e-10);
  KORMathSetOfPointsNDWithVectors track(4);
  const double backwards[] = {-M_SQRT1_2, 0.0, -M_SQRT1_2, 0.0};
  for (int k = 0; k < 6; ++k)
  {
    const double point[] = {-double(k), 0.5, -double(k), 0.0};
    track.AddPointWithVector(point, backwards);
  }
  const double cut[] = {-2.25, 0.5, -2.25, 0.0};
  for (int side : {-1, 1})
  {
    SCOPED_TRACE(side);
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> part(KORCutTrackAt(track, system, cut, side));
    ASSERT_NE(part, nullptr);
    const std::vector<double> expectedU = side < 0 ? std::vector<double>{0.0, -1.0, -2.25}
                                                   : std::vector<double>{-2.25, -3.0, -4.0, -5.0};
    ASSERT_EQ(part->GetNumberOfPoints(), static_cast<long>(expectedU.size()));
    for (long k = 0; k < part->GetNumberOfPoints(); ++k)
    {
      EXPECT_DOUBLE_EQ(part->GetPoint(k)[0], expectedU[k]);
      EXPECT_LT(part->GetVector(k)[0], 0.0);
    }
  }
  const double nearTheStart[] = {-0.5, 0.5, -0.5, 0.0};
  EXPECT_EQ(KORCutTrackAt(track, system, nearTheStart, -1), nullptr);
  const double nearTheEnd[] = {-4.5, 0.5, -4.5, 0.0};
  EXPECT_EQ(KORCutTrackAt(track, system, nearTheEnd, 1), nullptr);
}
