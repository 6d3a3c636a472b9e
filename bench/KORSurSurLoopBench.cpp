// Two bicubic B-spline surfaces of 8 x 8 arcs crossing in one closed loop that touches no border: the
// search for its returning points over the pairs of patches.

#include "KORSurLimits.h"
#include "KORMathSetOfPointsND.h"
#include "KORTOVEntryPoints.h"
#include "SurfaceIntersections/KORCrossingPatchesGeometry.h"
#include "SurfaceIntersections/KORReturningPointSearch.h"

#include <benchmark/benchmark.h>

namespace
{
struct LoopScene
{
  LoopScene() : factory(KORCreateTOVContainer(0.001)), patches(KORMakeCrossingPatches(factory, 8))
  {
    patches.dome->GetLimits(domeLimits);
    patches.sheet->GetLimits(sheetLimits);
  }
  ~LoopScene() { KORCloseTOVContainer(factory); }
  LoopScene(const LoopScene&) = delete;
  LoopScene& operator=(const LoopScene&) = delete;

  KORGeoFactory* factory;
  KORCrossingPatches patches;
  KORSurLimits domeLimits, sheetLimits;
};

void BM_ReturningPointsOfCrossingBicubics(benchmark::State& ioState)
{
  LoopScene scene;
  KORMathSetOfPointsND points(4);
  for (auto _ : ioState)
  {
    points.Reset();
    KORSearchReturningPoints(*scene.patches.dome, scene.domeLimits, *scene.patches.sheet, scene.sheetLimits, nullptr,
                             0.001, points);
    benchmark::DoNotOptimize(points.GetNumberOfPoints());
  }
  ioState.counters["points"] = static_cast<double>(points.GetNumberOfPoints());
}
BENCHMARK(BM_ReturningPointsOfCrossingBicubics)->Unit(benchmark::kMicrosecond);
} // namespace
