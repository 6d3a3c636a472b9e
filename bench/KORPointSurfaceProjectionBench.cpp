// Projections: the normal feet of a space point on a bicubic B-spline surface of 20 x 20 arcs, and its
// projection along a direction, each through the creation function as its callers make it.

#include "KORBenchWavySurface.h"
#include "KORCartesianPoint.h"
#include "KORCreateProjection.h"
#include "KORMathDirection.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
void ProjectPoints(benchmark::State& ioState, KORMathDirection* iDirection)
{
  KORBenchWavySurface geometry;
  std::vector<KORPoint*> points;
  for (const KORMathPoint& point : KORBenchWavySurfacePoints())
    points.push_back(geometry.factory->CreateCartesianPoint(point));
  std::size_t next = 0;
  long feet = 0;
  for (auto _ : ioState)
  {
    KORProjectionPtSur* projection = CreateProjection(geometry.factory, points[next], geometry.surface, iDirection);
    feet += projection->GetNumberOfPoints();
    Remove(projection);
    next = (next + 1) % points.size();
  }
  ioState.counters["feet"] = benchmark::Counter(double(feet), benchmark::Counter::kAvgIterations);
}

void BM_PointSurfaceProjection(benchmark::State& ioState) { ProjectPoints(ioState, nullptr); }
BENCHMARK(BM_PointSurfaceProjection)->Unit(benchmark::kMicrosecond);

void BM_PointSurfaceProjectionAlongDirection(benchmark::State& ioState)
{
  KORMathDirection down(0.1, -0.2, -1.0);
  ProjectPoints(ioState, &down);
}
BENCHMARK(BM_PointSurfaceProjectionAlongDirection)->Unit(benchmark::kMicrosecond);
} // namespace
