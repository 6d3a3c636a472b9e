// Quintic interpolation of points on a helix (1e3, 1e4 and 1e5 points, chord-length parameters), with
// the fitted complexity in the count: nothing imposed (the square band system by LU), and first and
// second derivatives imposed at every tenth point (least squares on the band by rotations).

#include "KORCreateCurveConstruction.h"
#include "KORMathSetOfPointsND.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
KORMathSetOfPointsND HelixPoints(long iCount)
{
  KORMathSetOfPointsND points(3, iCount);
  for (long i = 0; i < iCount; ++i)
  {
    const double angle = 0.05 * static_cast<double>(i);
    const double point[3] = {std::cos(angle), std::sin(angle), 0.01 * angle};
    points.AddPoint(point);
  }
  return points;
}

// Nothing imposed, or the helix's own first derivative at every tenth point and both at the ends.
void RunQuinticInterpolation(benchmark::State& ioState, bool iImposed)
{
  const long count = ioState.range(0);
  const KORMathSetOfPointsND points = HelixPoints(count);
  KORMathSetOfPointsND first(3, count);
  KORMathSetOfPointsND second(3, count);
  std::vector<long> flags(static_cast<size_t>(count), 0);
  for (long i = 0; i < count; ++i)
  {
    const double angle = 0.05 * static_cast<double>(i);
    const double tangent[3] = {-std::sin(angle), std::cos(angle), 0.01};
    const double zero[3] = {0.0, 0.0, 0.0};
    first.AddPoint(tangent);
    second.AddPoint(zero);
    flags[i] = i % 10 == 0 ? 1 : 0;
  }
  flags.front() = flags.back() = 3;
  for (auto _ : ioState)
  {
    KORQuinticInterpolation* interpolation = CreateCrvQuinticInterpolation(
      &points, nullptr, iImposed ? &first : nullptr, iImposed ? &second : nullptr, iImposed ? flags.data() : nullptr,
      BASIC);
    benchmark::DoNotOptimize(interpolation);
    Remove(interpolation);
  }
  ioState.SetComplexityN(count);
  ioState.SetItemsProcessed(ioState.iterations() * count);
}

void BM_QuinticInterpolation(benchmark::State& ioState)
{
  RunQuinticInterpolation(ioState, false);
}
BENCHMARK(BM_QuinticInterpolation)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(
  benchmark::kMillisecond);

void BM_QuinticInterpolationImposed(benchmark::State& ioState)
{
  RunQuinticInterpolation(ioState, true);
}
BENCHMARK(BM_QuinticInterpolationImposed)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(
  benchmark::kMillisecond);
} // namespace
