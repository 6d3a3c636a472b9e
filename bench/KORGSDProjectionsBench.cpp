// Repeated normal projection for the global deformation: 1e4 points 0.2 off the bicubic 20 x 20-arc
// surface along its normal, in a serpentine 100 x 100 order, each warm-started from the previous foot.

#include "KORBenchWavySurface.h"
#include "KORGSDSurProjections.h"
#include "KORMathDirection.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr long kGSDProjSide = 100;

std::vector<KORMathPoint> GSDProjBenchPoints(const KORNurbsSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  std::vector<KORMathPoint> points;
  for (long i = 0; i < kGSDProjSide; ++i)
    for (long k = 0; k < kGSDProjSide; ++k)
    {
      const long j = (i % 2) ? kGSDProjSide - 1 - k : k;
      const double fu = 0.01 + 0.98 * double(i) / double(kGSDProjSide - 1);
      const double fv = 0.01 + 0.98 * double(j) / double(kGSDProjSide - 1);
      const KORSurParam param(u0 + fu * (u1 - u0), v0 + fv * (v1 - v0), iSurface->GetParamReference());
      KORMathPoint point;
      KORMathDirection normal;
      iSurface->EvalPoint(param, point);
      iSurface->EvalNormal(param, normal);
      points.push_back(point + 0.2 * normal);
    }
  return points;
}

void BM_GSDWarmNormalProjection(benchmark::State& ioState)
{
  KORBenchWavySurface wavy;
  std::vector<KORMathPoint> points = GSDProjBenchPoints(wavy.surface);
  KORGSDSurProjections* projections = CreateKORGSDSurProjections(wavy.factory, wavy.surface);
  long failures = 0;
  for (auto _ : ioState)
    for (KORMathPoint& point : points)
    {
      projections->SetPoint(&point);
      projections->Run();
      failures += 1 - projections->ResultIsOK();
    }
  benchmark::DoNotOptimize(failures);
  ioState.counters["failures"] = double(failures);
  ioState.SetItemsProcessed(ioState.iterations() * static_cast<long>(points.size()));
  Remove(projections);
}
BENCHMARK(BM_GSDWarmNormalProjection)->Unit(benchmark::kMillisecond);
} // namespace
