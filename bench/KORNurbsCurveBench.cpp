// A cubic NURBS curve of 100 arcs: evaluation at 1e6 parameters, parameter conversion, boxes; a cubic
// B-spline of 100 uniform arcs and a rational circle of four quarters, each evaluated from global
// values (CreateParam then Eval) in increasing and in random order.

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

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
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
  KORBenchNanosecondsPerOperation(ioState, kSamples);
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
  KORBenchNanosecondsPerOperation(ioState, kSamples);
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
// A curve of its own root with kSamples global values spread over its maximum limits, increasing or
// shuffled (fixed seed).
class GlobalsModel
{
public:
  GlobalsModel(KORNurbsCurve* (*iCreate)(KORGeoFactory&), bool iShuffled)
    : _root(new KORRootContainerTOV(KORTOVExplicit))
  {
    _curve = iCreate(*_root->GetFactory());
    KORCrvLimits limits;
    _curve->GetMaxLimits(limits);
    _globals.reserve(kSamples);
    for (long i = 0; i < kSamples; ++i)
      _globals.push_back(KORCrvParam(static_cast<double>(i) / (kSamples - 1), limits).GetParam());
    if (iShuffled)
      std::shuffle(_globals.begin(), _globals.end(), std::mt19937(20240617));
  }

  KORNurbsCurve* _curve = nullptr;
  std::vector<double> _globals;

private:
  KORBenchRoot _root;
};

// Cubic, 100 arcs of length 1, polynomial.
KORNurbsCurve* UniformBSpline(KORGeoFactory& iFactory)
{
  std::vector<double> knots;
  std::vector<long> multiplicities;
  for (long i = 0; i <= kArcs; ++i)
  {
    knots.push_back(static_cast<double>(i));
    multiplicities.push_back(i == 0 || i == kArcs ? 4 : 1);
  }
  const KORKnotVector vector(3, 0, kArcs + 1, knots.data(), multiplicities.data());
  const long poles = vector.GetNumberOfControlPoints();
  KORMathSetOfPoints points(poles);
  for (long i = 0; i < poles; ++i)
    points.SetPoint(KORMathPoint(i, std::sin(0.5 * i), std::cos(0.3 * i)), i);
  return iFactory.CreateNurbsCurve(vector, 0, points, nullptr, KORParameterizationAsGiven);
}

// The unit circle as four rational quadratic quarters.
KORNurbsCurve* RationalCircle(KORGeoFactory& iFactory)
{
  const double knots[] = {0.0, 1.0, 2.0, 3.0, 4.0};
  const long multiplicities[] = {3, 2, 2, 2, 3};
  const KORKnotVector vector(2, 0, 5, knots, multiplicities);
  const double x[] = {1.0, 1.0, 0.0, -1.0, -1.0, -1.0, 0.0, 1.0, 1.0};
  const double y[] = {0.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0, -1.0, 0.0};
  KORMathSetOfPoints points(9);
  double weights[9];
  for (long i = 0; i < 9; ++i)
  {
    points.SetPoint(KORMathPoint(x[i], y[i], 0.0), i);
    weights[i] = i % 2 ? std::sqrt(0.5) : 1.0;
  }
  return iFactory.CreateNurbsCurve(vector, 1, points, weights, KORParameterizationAsGiven);
}

const GlobalsModel& TheGlobalsModel(bool iCircle, bool iShuffled)
{
  static const GlobalsModel increasing(UniformBSpline, false);
  static const GlobalsModel shuffled(UniformBSpline, true);
  static const GlobalsModel circle(RationalCircle, false);
  if (iCircle)
    return circle;
  return iShuffled ? shuffled : increasing;
}

// Each operation is CreateParam of a global value, then Eval.
void EvaluateGlobals(benchmark::State& ioState, const GlobalsModel& iModel, const KORCrvEvalCommand& iCommand)
{
  for (auto _ : ioState)
  {
    KORMathPoint point;
    KORMathVector first;
    KORMathVector second;
    for (double global : iModel._globals)
    {
      KORCrvParam param;
      iModel._curve->CreateParam(global, param);
      iModel._curve->Eval(param, iCommand, &point, &first, &second, nullptr);
      benchmark::DoNotOptimize(point);
      benchmark::DoNotOptimize(second);
    }
  }
  ioState.SetItemsProcessed(ioState.iterations() * kSamples);
  KORBenchNanosecondsPerOperation(ioState, kSamples);
}

// Argument: 0 increasing global values, 1 shuffled.
void BM_UniformBSplineCreateParamEvalPoint(benchmark::State& ioState)
{
  EvaluateGlobals(ioState, TheGlobalsModel(false, ioState.range(0) != 0), KORCrvEvalCommand::EvalPoint);
}

void BM_UniformBSplineCreateParamEvalTwoDerivatives(benchmark::State& ioState)
{
  EvaluateGlobals(ioState, TheGlobalsModel(false, false), KORCrvEvalCommand::EvalUpToSecondDerivative);
}

void BM_RationalCircleCreateParamEvalPoint(benchmark::State& ioState)
{
  EvaluateGlobals(ioState, TheGlobalsModel(true, false), KORCrvEvalCommand::EvalPoint);
}
} // namespace

BENCHMARK(BM_UniformBSplineCreateParamEvalPoint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UniformBSplineCreateParamEvalTwoDerivatives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RationalCircleCreateParamEvalPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurbsCurveEvalPoint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurbsCurveEvalPointAndTwoDerivatives)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurbsCurveGetParam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NurbsCurveBox)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);
