// Distances: the point nearest to a space point on a bicubic B-spline surface of 20 x 20 arcs, through
// the creation function (the engine's general strategy) and through the self-contained operator.

#include "Distances/KORDistanceMinPtSurMk2.h"
#include "KORBenchWavySurface.h"
#include "KORCreateDistance.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
void BM_PointSurfaceDistance(benchmark::State& ioState)
{
  KORBenchWavySurface geometry;
  const std::vector<KORMathPoint> points = KORBenchWavySurfacePoints();
  std::size_t next = 0;
  for (auto _ : ioState)
  {
    KORDistanceMinPtSur* op = CreateDistanceMin(geometry.factory, points[next], geometry.surface, 1);
    benchmark::DoNotOptimize(op->GetDistance());
    Remove(op);
    next = (next + 1) % points.size();
  }
}
BENCHMARK(BM_PointSurfaceDistance)->Unit(benchmark::kMicrosecond);

void BM_PointSurfaceDistanceSelfContained(benchmark::State& ioState)
{
  KORBenchWavySurface geometry;
  const std::vector<KORMathPoint> points = KORBenchWavySurfacePoints();
  KORDistanceMinPtSurMk2 op(geometry.factory, points[0], geometry.surface, 1);
  std::size_t next = 0;
  for (auto _ : ioState)
  {
    op.SetPoint(points[next]);
    op.Run();
    benchmark::DoNotOptimize(op.GetDistance());
    next = (next + 1) % points.size();
  }
}
BENCHMARK(BM_PointSurfaceDistanceSelfContained)->Unit(benchmark::kMicrosecond);
} // namespace
