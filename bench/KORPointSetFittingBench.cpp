// Point-set fitting: 1e3, 1e4 and 1e5 points of the closed-looking curve (10 cos s + 2 cos 3s,
// 10 sin s - 2 sin 3s, 3 sin 2s), s in [0, 1.9 pi], fitted by one quintic B-spline within 1e-3 through
// the fitting operator; the row reports the poles of the result and its largest deviation.

#include "KORBenchFittingCurve.h"
#include "KORCreateFitting.h"
#include "KORFitting.h"
#include "KORFrFNurbsMultiForm.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
void BM_PointSetFitting(benchmark::State& ioState)
{
  const long count = ioState.range(0);
  KORMathSetOfPointsNDTwoTangents points = KORFittingBenchPoints(count);
  long poles = 0;
  double deviation = 0.;
  for (auto _ : ioState)
  {
    KORFitting* fitting = CreateFitting(&points, 1e-3, BASIC);
    const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetResult());
    poles = result->GetNumberOfCPsByForm();
    deviation = fitting->GetMaxDeviation();
    benchmark::DoNotOptimize(result.get());
    Remove(fitting);
  }
  ioState.counters["poles"] = static_cast<double>(poles);
  ioState.counters["deviation"] = deviation;
  ioState.SetComplexityN(count);
  ioState.SetItemsProcessed(ioState.iterations() * count);
}
BENCHMARK(BM_PointSetFitting)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
} // namespace
