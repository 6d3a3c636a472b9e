// Analytic extrapolation: a G2 band of width 2 beyond the u-end border of a bicubic B-spline surface of
// 20 x 20 arcs, the operator made, run and removed in each iteration; the band is removed untimed.

#include "KORAnalyticBlendSurface.h"
#include "KORBenchWavySurface.h"
#include "KORCrvLimits.h"
#include "KORITOVContainer.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_AnalyticExtrapolationG2(benchmark::State& ioState)
{
  KORBenchWavySurface wavy;
  KORGeoFactory* factory = wavy.factory;
  KORSurLimits domain;
  wavy.surface->GetLimits(domain);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  domain.GetExtremities(u0, v0, u1, v1);
  KORPLine* border = factory->CreatePLine(wavy.surface->CreateParam(u1, v0), wavy.surface->CreateParam(u1, v1),
                                         wavy.surface);
  KORCrvLimits limits;
  border->GetLimits(limits);
  for (auto _ : ioState)
  {
    KORAnalyticBlendSurface* band = CreateAnalyticBlendSurface(factory, border, limits, nullptr, KORCrvLimits(), ADVANCED);
    band->SetTransitionContinuity(1, 2);
    band->SetTangencyParameter(1, 2.0);
    band->Run();
    band->BeginningBlend();
    band->NextBlend();
    KORSurface* surface = band->GetSurface();
    benchmark::DoNotOptimize(surface);
    Remove(band);
    ioState.PauseTiming();
    factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
    ioState.ResumeTiming();
  }
}
BENCHMARK(BM_AnalyticExtrapolationG2)->Unit(benchmark::kMicrosecond);
} // namespace
