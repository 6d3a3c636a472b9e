// Point-by-point functions of the function editor: a piecewise-linear function built from a sorted table
// of 1e5 points in one call (aim: under 100 ms), with its one update passed on; and the table's values
// read back at random abscissae.
#include "KORFunctionPtPt.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
struct KORPtPtBenchTable
{
  std::vector<double> x;
  std::vector<double> y;
};

// Strictly increasing abscissas with uneven steps, noisy ordinates.
KORPtPtBenchTable MakeTable(int iCount)
{
  KORPtPtBenchTable table;
  std::mt19937 random(static_cast<unsigned>(iCount));
  std::uniform_real_distribution<double> step(0.01, 1.0);
  std::normal_distribution<double> noise(0.0, 1.0);
  double at = -500.0;
  for (int i = 0; i < iCount; ++i)
  {
    at += step(random);
    table.x.push_back(at);
    table.y.push_back(0.5 * at + noise(random));
  }
  return table;
}

void BM_PointFunctionFromTable(benchmark::State& ioState)
{
  const int count = static_cast<int>(ioState.range(0));
  const KORPtPtBenchTable table = MakeTable(count);
  for (auto _ : ioState)
  {
    auto* function = new KORFunctionPtPt();
    benchmark::DoNotOptimize(function->AddPoint(table.x.data(), table.y.data(), count));
    benchmark::DoNotOptimize(function->GetYMax());
    // The pieces are deleted outside the measure.
    ioState.PauseTiming();
    delete function;
    ioState.ResumeTiming();
  }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}
BENCHMARK(BM_PointFunctionFromTable)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PointFunctionEvaluateRandom(benchmark::State& ioState)
{
  const int count = static_cast<int>(ioState.range(0));
  const KORPtPtBenchTable table = MakeTable(count);
  KORFunctionPtPt function(table.x.data(), table.y.data(), count, 0);
  std::mt19937 random(11);
  std::uniform_real_distribution<double> abscissa(table.x.front(), table.x.back());
  std::vector<double> at(4096);
  for (double& value : at)
    value = abscissa(random);
  size_t i = 0;
  for (auto _ : ioState)
  {
    benchmark::DoNotOptimize(function.Evaluate(at[i], 0));
    i = (i + 1) & 4095;
  }
}
BENCHMARK(BM_PointFunctionEvaluateRandom)->Arg(100000);
} // namespace
