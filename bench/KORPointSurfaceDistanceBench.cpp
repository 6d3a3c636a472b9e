// Distances: the point nearest to a space point on a bicubic B-spline surface of 20 x 20 arcs, through
// the creation function (the engine's general strategy) and through the self-contained operator.

#include "Distances/KORDistanceMinPtSurMk2.h"
#include "KORCreateDistance.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr long kSurfaceArcs = 20;

struct SurfaceGeometry
{
  SurfaceGeometry() : factory(KORCreateTOVContainer(0.001))
  {
    const KORKnotVector knots(3, 0, kSurfaceArcs, 0.0, 1.0);
    const long count = kSurfaceArcs + 3;
    KORMathGridOfPoints grid(count, count);
    for (long i = 0; i < count; ++i)
      for (long j = 0; j < count; ++j)
        grid.SetPoint(KORMathPoint(double(i), double(j), std::sin(0.7 * i) * std::cos(0.4 * j)), i, j);
    surface = factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  }
  ~SurfaceGeometry() { KORCloseTOVContainer(factory); }

  KORGeoFactory* factory;
  KORNurbsSurface* surface = nullptr;
};

// Points above, below and around the surface.
std::vector<KORMathPoint> SurfaceQueryPoints()
{
  std::vector<KORMathPoint> points;
  for (int i = 0; i < 64; ++i)
    points.emplace_back(0.37 * i - 1.0, 22.0 * (0.5 + 0.5 * std::sin(0.91 * i)), 1.8 * std::cos(0.53 * i));
  return points;
}

void BM_PointSurfaceDistance(benchmark::State& ioState)
{
  SurfaceGeometry geometry;
  const std::vector<KORMathPoint> points = SurfaceQueryPoints();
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
  SurfaceGeometry geometry;
  const std::vector<KORMathPoint> points = SurfaceQueryPoints();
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
