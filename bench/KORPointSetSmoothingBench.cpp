// Point-set smoothing: 1e3 and 1e4 points of the fitting benchmark's curve smoothed within 1e-3 into
// the fewest quintic arcs (CreateLiss); the row reports the arcs and poles of the result and its deviation.

#include "KORBenchFittingCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORLiss.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void BM_PointSetSmoothing(benchmark::State& ioState)
{
  const long count = ioState.range(0);
  KORMathSetOfPointsNDTwoTangents points = KORFittingBenchPoints(count);
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  long arcs = 0, poles = 0;
  double deviation = 0.;
  for (auto _ : ioState)
  {
    double tolerance = 1e-3;
    KORLiss* smoothing = CreateLiss(factory, &points, tolerance, BASIC);
    const std::unique_ptr<KORFrFNurbsMultiForm> result(smoothing->GetMultiForm());
    arcs = result->GetKnotVector()->GetNumberOfArcs();
    poles = result->GetNumberOfCPsByForm();
    deviation = smoothing->GetMaxDeviation();
    benchmark::DoNotOptimize(result.get());
    Remove(smoothing);
  }
  KORCloseTOVContainer(factory);
  ioState.counters["arcs"] = static_cast<double>(arcs);
  ioState.counters["poles"] = static_cast<double>(poles);
  ioState.counters["deviation"] = deviation;
  ioState.SetItemsProcessed(ioState.iterations() * count);
}
BENCHMARK(BM_PointSetSmoothing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
