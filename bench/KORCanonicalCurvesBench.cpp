// Evaluation of a line and a circle at 1e6 parameters: the point alone, and the point with two
// derivatives, through the curve interface as callers use it; and the circle's point from a global
// value (CreateParam, then Eval).

#include "KORBenchSupport.h"
#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORRootContainerTOV.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace
{
constexpr long kParameters = 1000000;


void EvaluateAll(benchmark::State& ioState, const std::function<KORCurve*(KORGeoFactory*)>& iCreate, long iCommand)
{
  KORBenchRoot root(new KORRootContainerTOV(KORTOVExplicit));
  const KORCurve* curve = iCreate(root->GetFactory());
  const KORCrvParamReference* reference = curve->GetParamReference();
  const KORCrvEvalCommand command(iCommand);
  const double step = 1.0 / kParameters;
  for (auto _ : ioState)
  {
    KORMathPoint point;
    KORMathVector first;
    KORMathVector second;
    for (long i = 0; i < kParameters; ++i)
    {
      const KORCrvParam param(KORParamData{i * step, 1}, reference);
      curve->Eval(param, command, &point, &first, &second, nullptr);
      benchmark::DoNotOptimize(point);
      benchmark::DoNotOptimize(second);
    }
  }
  ioState.SetItemsProcessed(ioState.iterations() * kParameters);
  KORBenchNanosecondsPerOperation(ioState, kParameters);
}

// Each operation is CreateParam of a global value spread over the limits, then Eval of the point.
void EvaluateFromGlobals(benchmark::State& ioState, const std::function<KORCurve*(KORGeoFactory*)>& iCreate)
{
  KORBenchRoot root(new KORRootContainerTOV(KORTOVExplicit));
  const KORCurve* curve = iCreate(root->GetFactory());
  KORCrvLimits limits;
  curve->GetLimits(limits);
  const double low = limits.GetLowParam();
  const double step = (limits.GetHighParam() - low) / kParameters;
  for (auto _ : ioState)
  {
    KORMathPoint point;
    for (long i = 0; i < kParameters; ++i)
    {
      KORCrvParam param;
      curve->CreateParam(low + i * step, param);
      curve->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
      benchmark::DoNotOptimize(point);
    }
  }
  ioState.SetItemsProcessed(ioState.iterations() * kParameters);
  KORBenchNanosecondsPerOperation(ioState, kParameters);
}

KORCurve* Line(KORGeoFactory* iFactory) { return iFactory->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 3)); }

KORCurve* Circle(KORGeoFactory* iFactory)
{
  return iFactory->CreateCircle(2.0, KORMathPlane(KORMathPoint(1, 1, 1), KORMathVector(1, 0, 1), KORMathVector(0, 1, 0)),
                                0.0, 6.0);
}

void LinePoints(benchmark::State& ioState) { EvaluateAll(ioState, Line, 1); }
void LinePointsAndTwoDerivatives(benchmark::State& ioState) { EvaluateAll(ioState, Line, 7); }
void CirclePoints(benchmark::State& ioState) { EvaluateAll(ioState, Circle, 1); }
void CirclePointsAndTwoDerivatives(benchmark::State& ioState) { EvaluateAll(ioState, Circle, 7); }
void CirclePointsFromGlobals(benchmark::State& ioState) { EvaluateFromGlobals(ioState, Circle); }
} // namespace

BENCHMARK(LinePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(LinePointsAndTwoDerivatives)->Unit(benchmark::kMillisecond);
BENCHMARK(CirclePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(CirclePointsAndTwoDerivatives)->Unit(benchmark::kMillisecond);
BENCHMARK(CirclePointsFromGlobals)->Unit(benchmark::kMillisecond);
