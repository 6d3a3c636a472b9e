// The NURBS multi-forms: evaluation, knot insertion, degree elevation and L2 projection.

#include "KORBenchSupport.h"
#include "KORCrvEvalCommand.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// A cubic form of iArcs arcs on knots 0, 1, ..., iArcs with simple inner knots, poles on a helix.
KORFrFNurbsMultiForm Helix(long iArcs)
{
  const KORKnotVector knotVector(3, 0, iArcs, 0.0, 1.0, 0);
  std::vector<KORMathPoint> poles;
  for (long k = 0; k < knotVector.GetNumberOfControlPoints(); ++k)
    poles.emplace_back(std::cos(0.3 * k), std::sin(0.3 * k), 0.1 * k);
  KORFrFNurbsMultiForm form;
  form.Set(poles.data(), 0, &knotVector, 3, 1, nullptr);
  return form;
}

constexpr long kParameters = 1000000;

// Argument: the number of arcs.
void Evaluate(benchmark::State& ioState, const KORCrvEvalCommand& iCommand)
{
  const long arcs = ioState.range(0);
  const KORFrFNurbsMultiForm form = Helix(arcs);
  double point[3];
  double first[3];
  double second[3];
  for (auto _ : ioState)
  {
    for (long k = 0; k < kParameters; ++k)
    {
      const long arc = 1 + k % arcs;
      const double local = static_cast<double>(k % 997) / 997.0;
      form.Eval(local, arc, 1, iCommand, point, first, second);
      benchmark::DoNotOptimize(point);
      benchmark::DoNotOptimize(second);
    }
  }
  ioState.SetItemsProcessed(ioState.iterations() * kParameters);
  KORBenchNanosecondsPerOperation(ioState, kParameters);
}

void BM_MultiFormEvalPoint(benchmark::State& ioState) { Evaluate(ioState, KORCrvEvalCommand::EvalPoint); }

void BM_MultiFormEvalSecondDerivative(benchmark::State& ioState)
{
  Evaluate(ioState, KORCrvEvalCommand::EvalUpToSecondDerivative);
}

void BM_MultiFormInsert1000Knots(benchmark::State& ioState)
{
  const KORFrFNurbsMultiForm form = Helix(10);
  std::vector<double> knots;
  for (long k = 0; k < 1000; ++k)
    knots.push_back(10.0 * (k + 0.5) / 1000.0);
  const std::vector<long> multiplicities(knots.size(), 1);
  for (auto _ : ioState)
  {
    KORFrFNurbsMultiForm work(form);
    work.MultipleKnotInsertion(knots.data(), multiplicities.data(), static_cast<long>(knots.size()));
    benchmark::DoNotOptimize(work.GetControlPoints());
  }
}

void BM_MultiFormDegreeElevation(benchmark::State& ioState)
{
  const KORFrFNurbsMultiForm form = Helix(100);
  for (auto _ : ioState)
  {
    KORFrFNurbsMultiForm work(form);
    work.IncreaseDegree(ioState.range(0));
    benchmark::DoNotOptimize(work.GetControlPoints());
  }
}

void BM_MultiFormProjection100Arcs(benchmark::State& ioState)
{
  const KORFrFNurbsMultiForm form = Helix(100);
  const KORKnotVector coarser(3, 0, 50, 0.0, 2.0, 0);
  for (auto _ : ioState)
  {
    KORFrFNurbsMultiForm work(form);
    work.ChangeKnotVector(&coarser, 0, 0);
    benchmark::DoNotOptimize(work.GetControlPoints());
  }
}
} // namespace

BENCHMARK(BM_MultiFormEvalPoint)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiFormEvalSecondDerivative)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiFormInsert1000Knots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MultiFormDegreeElevation)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MultiFormProjection100Arcs)->Unit(benchmark::kMicrosecond);
