// Segmentation of a winding cubic NURBS curve of 100 arcs into the fewest arcs within 1e-3; the arc
// count found is reported as the counter "arcs".

#include "KORBenchSupport.h"
#include "KORITOVContainer.h"
#include "KORSegmentation.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_SegmentationToTolerance(benchmark::State& ioState)
{
  KORBenchRoot root(new KORRootContainerTOV(KORTOVExplicit));
  KORGeoFactory* factory = root->GetFactory();
  KORCurve* curve = KORBenchWindingCubic(factory, 100);
  long arcs = 0;
  for (auto _ : ioState)
  {
    double tolerance = 1e-3;
    KORSegmentation* segmentation = CreateSegmentation(factory, curve, tolerance, BASIC);
    arcs = segmentation->GetNbSeg();
    KORNurbsCurve** results = segmentation->GetResult();
    benchmark::DoNotOptimize(results);
    factory->Remove(results[0], KORITOVContainer::KORRemoveObjectOnly);
    Remove(segmentation);
  }
  ioState.counters["arcs"] = static_cast<double>(arcs);
}
BENCHMARK(BM_SegmentationToTolerance)->Unit(benchmark::kMicrosecond);
} // namespace
