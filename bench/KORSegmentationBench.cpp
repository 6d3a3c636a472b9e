// Segmentation of a winding cubic NURBS curve of 100 arcs into the fewest arcs within 1e-3; the arc
// count found is reported as the counter "arcs", the result's poles as "poles", its measured distance to the
// curve as "deviation".

#include "KORBenchSupport.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORNurbsCurve.h"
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
  double deviation = 0.0;
  long poles = 0;
  for (auto _ : ioState)
  {
    double tolerance = 1e-3;
    KORSegmentation* segmentation = CreateSegmentation(factory, curve, tolerance, BASIC);
    arcs = segmentation->GetNbSeg();
    long first = 0;
    deviation = segmentation->GetMaxDistance(first);
    KORNurbsCurve** results = segmentation->GetResult();
    benchmark::DoNotOptimize(results);
    const KORKnotVector* knots = results[0]->GetKnotVector();
    poles = knots ? knots->GetNumberOfControlPoints() : 0;
    factory->Remove(results[0], KORITOVContainer::KORRemoveObjectOnly);
    Remove(segmentation);
  }
  ioState.counters["arcs"] = static_cast<double>(arcs);
  ioState.counters["poles"] = static_cast<double>(poles);
  ioState.counters["deviation"] = deviation;
}
BENCHMARK(BM_SegmentationToTolerance)->Unit(benchmark::kMicrosecond);
} // namespace
