// Quintic interpolation of points on a helix (1e3, 1e4 and 1e5 points, chord-length parameters, nothing
// imposed): the band normal matrix, its Cholesky solve and the derivative sets, with the fitted
// complexity in the count.

#include "KORCreateCurveConstruction.h"
#include "KORMathSetOfPointsND.h"

#include <benchmark/benchmark.h>

#include <cmath>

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

void BM_QuinticInterpolation(benchmark::State& ioState)
{
  const KORMathSetOfPointsND points = HelixPoints(ioState.range(0));
  for (auto _ : ioState)
  {
    KORQuinticInterpolation* interpolation =
      CreateCrvQuinticInterpolation(&points, nullptr, nullptr, nullptr, nullptr, BASIC);
    benchmark::DoNotOptimize(interpolation);
    Remove(interpolation);
  }
  ioState.SetComplexityN(ioState.range(0));
  ioState.SetItemsProcessed(ioState.iterations() * ioState.range(0));
}
BENCHMARK(BM_QuinticInterpolation)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(
  benchmark::kMillisecond);
} // namespace
