// Composite curves: a chain of 10 cubic B-splines of 10 arcs each, evaluated at the same 1e6 increasing
// parameter values through the chain (curve index and parameter) and through its inner-loop form, and its
// normalised arc-length mapping: built, and evaluated at 1e6 increasing S.

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurveMappingMk2.h"
#include "KORFrFCompositeCurveMk2.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace
{
constexpr long kChainCurves = 10;
constexpr long kChainArcs = 10;
constexpr long kChainPoints = 1000000;

// Ten wavy cubic B-splines end to end along x, each over [0, 10].
struct KORChainBenchFixture
{
  KORChainBenchFixture() : factory(KORCreateTOVContainer(0.001))
  {
    std::vector<KORCurve*> curves;
    for (long c = 0; c < kChainCurves; ++c)
    {
      const KORKnotVector knots(3, 0, kChainArcs, 0.0, 1.0);
      std::vector<KORMathPoint> poles;
      const long count = kChainArcs + 3;
      for (long k = 0; k < count; ++k)
      {
        const double x = 10.0 * c + 10.0 * k / (count - 1);
        const bool end = k == 0 || k == count - 1;
        poles.emplace_back(x, end ? 0.0 : std::sin(0.7 * k + c), end ? 0.0 : 0.3 * std::cos(1.1 * k));
      }
      curves.push_back(factory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(count, poles.data()), nullptr,
                                                 KORParameterizationAsGiven));
    }
    chain = std::make_unique<KORFrFCompositeCurveMk2>(kChainCurves, curves.data());
  }
  ~KORChainBenchFixture()
  {
    chain.reset();
    KORCloseTOVContainer(factory);
  }
  KORGeoFactory* factory;
  std::unique_ptr<KORFrFCompositeCurveMk2> chain;
};

// The parameter values of both point benchmarks: curve c at t = arcs x k / perCurve, spread over its
// whole range [0, 10].
double ChainParameter(long iK) { return kChainArcs * static_cast<double>(iK) / (kChainPoints / kChainCurves); }

void BM_CompositeCurvePoints(benchmark::State& ioState)
{
  KORChainBenchFixture fixture;
  const KORFrFCompositeCurveMk2& chain = *fixture.chain;
  std::vector<KORFrFCCvParam> params;
  params.reserve(kChainPoints);
  const long perCurve = kChainPoints / kChainCurves;
  for (long c = 0; c < kChainCurves; ++c)
  {
    const KORCurve* curve = chain.GetOneCurve(c);
    for (long k = 0; k < perCurve; ++k)
    {
      KORCrvParam param;
      curve->CreateParam(ChainParameter(k), param);
      params.emplace_back(c, param, 0.0);
    }
  }
  // Deviation: the largest gap between the points evaluated here and those of the inner-loop form at
  // the same parameter values (sampled).
  double deviation = 0.0;
  for (long c = 0; c < kChainCurves; ++c)
    for (long k = 0; k < perCurve; k += 997)
    {
      KORMathPoint point;
      chain.EvalPoint(params[static_cast<std::size_t>(c * perCurve + k)], &point);
      double xyz[3];
      chain.FastEvalPoint(c, ChainParameter(k), xyz);
      deviation = std::fmax(deviation, point.DistanceTo(KORMathPoint(xyz[0], xyz[1], xyz[2])));
    }
  ioState.counters["deviation"] = deviation;
  double sum = 0.0;
  for (auto _ : ioState)
  {
    KORMathPoint point;
    for (const KORFrFCCvParam& param : params)
    {
      chain.EvalPoint(param, &point);
      sum += point.GetY();
    }
  }
  benchmark::DoNotOptimize(sum);
  ioState.SetItemsProcessed(ioState.iterations() * kChainPoints);
}
BENCHMARK(BM_CompositeCurvePoints)->Unit(benchmark::kMillisecond);

void BM_CompositeCurveFastPoints(benchmark::State& ioState)
{
  KORChainBenchFixture fixture;
  const KORFrFCompositeCurveMk2& chain = *fixture.chain;
  const long perCurve = kChainPoints / kChainCurves;
  double sum = 0.0;
  for (auto _ : ioState)
  {
    double xyz[3];
    for (long c = 0; c < kChainCurves; ++c)
    {
      for (long k = 0; k < perCurve; ++k)
      {
        chain.FastEvalPoint(c, ChainParameter(k), xyz);
        sum += xyz[1];
      }
    }
  }
  benchmark::DoNotOptimize(sum);
  ioState.SetItemsProcessed(ioState.iterations() * kChainPoints);
}
BENCHMARK(BM_CompositeCurveFastPoints)->Unit(benchmark::kMillisecond);

void BM_CompositeCurveMappingBuild(benchmark::State& ioState)
{
  KORChainBenchFixture fixture;
  for (auto _ : ioState)
  {
    KORFrFCompositeCurveMappingMk2 mapping(fixture.chain.get());
    benchmark::DoNotOptimize(mapping.GetTotalLength());
  }
}
BENCHMARK(BM_CompositeCurveMappingBuild)->Unit(benchmark::kMicrosecond);

void BM_CompositeCurveMappingPoints(benchmark::State& ioState)
{
  KORChainBenchFixture fixture;
  KORFrFCompositeCurveMappingMk2 mapping(fixture.chain.get());
  double sum = 0.0;
  for (auto _ : ioState)
  {
    for (long k = 0; k < kChainPoints; ++k)
      sum += mapping.EvalPoint(static_cast<double>(k) / kChainPoints).GetY();
  }
  benchmark::DoNotOptimize(sum);
  ioState.SetItemsProcessed(ioState.iterations() * kChainPoints);
}
BENCHMARK(BM_CompositeCurveMappingPoints)->Unit(benchmark::kMillisecond);
} // namespace
