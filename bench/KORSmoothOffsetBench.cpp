// Smooth offset by 0.5 of a bicubic B-spline graph of 20 x 20 arcs to 1e-3: sampling, fold scan, the
// fits in U and V and the surfaces made, with the pole counts of the result.
#include "KORBenchWavySurface.h"
#include "KORSmoothOffsetSurface.h"
#include "KORSurLimits.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_SmoothOffsetOfABicubicGraph(benchmark::State& ioState)
{
  KORBenchWavySurface wavy;
  KORSurLimits limits;
  wavy.surface->GetLimits(limits);
  long polesU = 0, polesV = 0, pieces = 0;
  double deviation = 0.0;
  for (auto _ : ioState)
  {
    KORSmoothOffsetSurface* offset = CreateSmoothOffsetSurface(wavy.factory, wavy.surface, 0.5, 1e-3, limits, BASIC);
    pieces = offset->GetNumberOfOffsetSurfaces();
    deviation = offset->GetMaxDeviation();
    for (long p = 0; p < pieces; ++p)
    {
      KORNurbsSurface* result = offset->GetOffsetSurface(p);
      polesU = result->GetKnotVectorU()->GetNumberOfControlPoints();
      polesV = result->GetKnotVectorV()->GetNumberOfControlPoints();
      wavy.factory->Remove(result, KORITOVContainer::KORRemoveObjectOnly);
    }
    Remove(offset);
  }
  ioState.counters["pieces"] = static_cast<double>(pieces);
  ioState.counters["polesU"] = static_cast<double>(polesU);
  ioState.counters["polesV"] = static_cast<double>(polesV);
  ioState.counters["deviation"] = deviation;
}
BENCHMARK(BM_SmoothOffsetOfABicubicGraph)->Unit(benchmark::kMillisecond);
} // namespace
