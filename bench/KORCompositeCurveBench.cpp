// Composite curves: a chain of 10 cubic B-splines of 10 arcs each, evaluated at 1e6 increasing
// parameters through the chain (curve index and parameter) and through its inner-loop form, and its
// normalised arc-length mapping: built, and evaluated at 1e6 increasing S.

#include "KORCrvLimits.h"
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

void BM_CompositeCurvePoints(benchmark::State& ioState)
{
  KORChainBenchFixture fixture;
  const KORFrFCompositeCurveMk2& chain = *fixture.chain;
  std::vector<KORFrFCCvParam> params;
  params.reserve(kChainPoints);
  const long perCurve = kChainPoints / kChainCurves;
  for (long c = 0; c < kChainCurves; ++c)
  {
    const KORCrvLimits limits = chain.GetOneCrvLimits(c);
    for (long k = 0; k < perCurve; ++k)
      params.emplace_back(c, KORCrvParam(static_cast<double>(k) / perCurve, limits), 0.0);
  }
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
        chain.FastEvalPoint(c, kChainArcs * static_cast<double>(k) / perCurve, xyz);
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
