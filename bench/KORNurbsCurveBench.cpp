// A cubic NURBS curve of 100 arcs: evaluation at 1e6 parameters, parameter conversion, boxes.

#include "KORBenchSupport.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORRootContainerTOV.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr long kArcs = 100;
constexpr long kSamples = 1000000;

// The curve (rational or not) in a root of its own, with kSamples parameters spread over it.
class Model
{
public:
  explicit Model(bool iRational) : _root(new KORRootContainerTOV(KORTOVExplicit))
  {
    const KORKnotVector vector = KORBenchCubicKnots(kArcs);
    const long poles = vector.GetNumberOfControlPoints();
    KORMathSetOfPoints points(poles);
    std::vector<double> weights;
    for (long i = 0; i < poles; ++i)
    {
      points.SetPoint(KORMathPoint(i, std::sin(0.5 * i), std::cos(0.3 * i)), i);
      weights.push_back(1.0 + 0.5 * std::sin(1.3 * i) * std::sin(1.3 * i));
    }
    _curve = _root->GetFactory()->CreateNurbsCurve(vector, iRational ? 1 : 0, points,
                                                   iRational ? weights.data() : nullptr, KORParameterizationAsGiven);
    _curve->GetMaxLimits(_limits);
    _globals.reserve(kSamples);
    _params.reserve(kSamples);
    for (long i = 0; i < kSamples; ++i)
    {
      _globals.push_back(KORCrvParam(static_cast<double>(i) / (kSamples - 1), _limits).GetParam());
      KORCrvParam param;
      _curve->CreateParam(_globals.back(), param);
      _params.push_back(param);
    }
  }

  KORNurbsCurve* _curve = nullptr;
  KORCrvLimits _limits;
  std::vector<double> _globals;
  std::vector<KORCrvParam> _params;

private:
  KORBenchRoot _root;
};

const Model& TheModel(bool iRational)
{
  static const Model polynomial(false);
  static const Model rational(true);
  return iRational ? rational : polynomial;
}

void Evaluate(benchmark::State& ioState, const KORCrvEvalCommand& iCommand)
{
  const Model& model = TheModel(ioState.range(0) != 0);
  for (auto _ : ioState)
  {
    KORMathPoint point;
    KORMathVector first;
    KORMathVector second;
    for (const KORCrvParam& param : model._params)
    {
      model._curve->Eval(param, iCommand, &point, &first, &second, nullptr);
      benchmark::DoNotOptimize(point);
      benchmark::DoNotOptimize(second);
    }
  }
  ioState.SetItemsProcessed(ioState.iterations() * kSamples);
}

void BM_NurbsCurveEvalPoint(benchmark::State& ioState) { Evaluate(ioState, KORCrvEvalCommand::EvalPoint); }

void BM_NurbsCurveEvalPointAndTwoDerivatives(benchmark::State& ioState)
{
  Evaluate(ioState, KORCrvEvalCommand::EvalUpToSecondDerivative);
}

// Global values to parameters on the arcs and back.
void BM_NurbsCurveGetParam(benchmark::State& ioState)
{
  const Model& model = TheModel(false);
  for (auto _ : ioState)
  {
    double sum = 0.0;
    for (double global : model._globals)
    {
      KORCrvParam param;
      model._curve->CreateParam(global, param);
      sum += param.GetParam();
    }
    benchmark::DoNotOptimize(sum);
  }
  ioState.SetItemsProcessed(ioState.iterations() * kSamples);
}

// The box cache rebuilt: after a change of limits (arc equations kept), after a change of a pole
// (arc equations refilled).
void BM_NurbsCurveBox(benchmark::State& ioState)
{
  const Model& model = TheModel(ioState.range(0) != 0);
  const bool pole = ioState.range(1) != 0;
  KORMathPoint first;
  model._curve->GetOneControlPoint(1, first);
  for (auto _ : ioState)
  {
    if (pole)
      model._curve->SetOneControlPoint(1, first);
    else
      model._curve->SetLimits(model._limits);
    KORMathBox box;
    model._curve->GetBoundingBox(box);
    benchmark::DoNotOptimize(box);
  }
}
} // namespace

BENCHMARK(BM_NurbsCurveEvalPoint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurbsCurveEvalPointAndTwoDerivatives)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurbsCurveGetParam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurbsCurveBox)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);
