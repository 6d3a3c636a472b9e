// Legacy elements served in place through the modeler's interfaces: points of a legacy cubic NURBS
// curve of 100 arcs (1e6 parameters, increasing and random), its grid form across the arcs, global
// values to curve parameters, a 100 x 100 grid of points of a legacy grid of 20 x 20 bicubic Bezier
// patches (point by point and by the grid form), and the continuity of a legacy NURBS curve of 1e4
// knots.

#include "KORBezierSurface.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORLegacyContinuity.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORNurbsCurve.h"
#include "KOROlvModelBuilder.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORVABinding.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace
{
constexpr int kCurveArcs = 100;
constexpr long kCurveSamples = 1000000;
constexpr long kCurveGridPoints = 10000;
constexpr int kPatches = 20;
constexpr long kSurfaceGrid = 100;
constexpr int kContinuityKnots = 10000;

// A clamped cubic legacy NURBS curve of iArcs arcs of unequal lengths winding in space.
int AddLegacyCubic(KOROlvModelBuilder& ioBuilder, int iArcs)
{
  std::vector<double> knots;
  std::vector<int> multiplicities;
  for (int i = 0; i <= iArcs; ++i)
  {
    knots.push_back(i + 0.3 * std::sin(0.7 * i));
    multiplicities.push_back(i == 0 || i == iArcs ? 4 : 1);
  }
  std::vector<KOROlvModelBuilder::Xyz> poles;
  for (int i = 0; i < iArcs + 3; ++i)
    poles.push_back({static_cast<double>(i), std::sin(0.5 * i), std::cos(0.3 * i)});
  return ioBuilder.NurbsCurve(3, knots, multiplicities, poles);
}

// A legacy grid of kPatches x kPatches bicubic Bezier patches on a bumped sheet, neighbours sharing
// their boundary poles.
int AddLegacyPatchGrid(KOROlvModelBuilder& ioBuilder)
{
  std::vector<double> block{kPatches, kPatches, 3.0, 3.0};
  for (int pv = 0; pv < kPatches; ++pv)
    for (int pu = 0; pu < kPatches; ++pu)
      for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
        {
          const double i = 3 * pu + a, j = 3 * pv + b;
          block.insert(block.end(), {0.7 * i + 2.0, 1.1 * j - 3.0, 0.5 * std::cos(0.9 * i - 0.6 * j)});
        }
  return ioBuilder.Add(5, 2, std::move(block));
}

// Nanoseconds per operation when each iteration makes iOperations of them (the modeler's bench support
// stands on the object model, which these benchmarks do not link).
void NanosecondsPerOperation(benchmark::State& ioState, long iOperations)
{
  ioState.counters["ns/op"] = benchmark::Counter(static_cast<double>(iOperations),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

template <class Interface>
Interface* Serve(int iElement, const char* iName)
{
  auto* served = static_cast<Interface*>(KORVABindInterface(iElement, iName, 1));
  if (!served)
    std::abort();
  return served;
}

// The legacy model of every benchmark, kept for the process (the served interfaces are never released:
// the legacy model outlives them).
class LegacyModel
{
public:
  LegacyModel()
  {
    curve = Serve<KORNurbsCurve>(AddLegacyCubic(_builder, kCurveArcs), "KORNurbsCurve");
    longCurve = AddLegacyCubic(_builder, kContinuityKnots - 1);
    surface = Serve<KORBezierSurface>(AddLegacyPatchGrid(_builder), "KORBezierSurface");
    curve->GetLimits(curveLimits);
    const double start = curve->GetStartLimit().GetParam(), end = curve->GetEndLimit().GetParam();
    for (long i = 0; i < kCurveSamples; ++i)
    {
      globals.push_back(start + (end - start) * static_cast<double>(i) / (kCurveSamples - 1));
      increasing.push_back(curve->CreateParam(globals.back()));
    }
    random = increasing;
    std::shuffle(random.begin(), random.end(), std::mt19937(20261217));
    surfaceLimits = surface->GetLimits();
    const KORSurParam low = surfaceLimits.GetStartParam(), high = surfaceLimits.GetEndParam();
    for (long j = 0; j < kSurfaceGrid; ++j)
      for (long i = 0; i < kSurfaceGrid; ++i)
      {
        const double u = low.GetParamU() + (high.GetParamU() - low.GetParamU()) * i / (kSurfaceGrid - 1);
        const double v = low.GetParamV() + (high.GetParamV() - low.GetParamV()) * j / (kSurfaceGrid - 1);
        surfaceParams.push_back(surface->CreateParam(u, v));
      }
  }

  int Model() const { return _builder.Model(); }

  KORNurbsCurve* curve = nullptr;
  int longCurve = 0;
  KORBezierSurface* surface = nullptr;
  KORCrvLimits curveLimits;
  KORSurLimits surfaceLimits;
  std::vector<double> globals;
  std::vector<KORCrvParam> increasing;
  std::vector<KORCrvParam> random;
  std::vector<KORSurParam> surfaceParams;

private:
  KOROlvModelBuilder _builder;
};

LegacyModel& TheModel()
{
  static LegacyModel model;
  return model;
}

void CurvePoints(benchmark::State& ioState, const std::vector<KORCrvParam>& iParams)
{
  const KORNurbsCurve* curve = TheModel().curve;
  for (auto _ : ioState)
    for (const KORCrvParam& param : iParams)
      benchmark::DoNotOptimize(curve->EvalPoint(param));
  NanosecondsPerOperation(ioState, static_cast<long>(iParams.size()));
}

void BM_LegacyNurbsCurvePointIncreasing(benchmark::State& ioState) { CurvePoints(ioState, TheModel().increasing); }

void BM_LegacyNurbsCurvePointRandom(benchmark::State& ioState) { CurvePoints(ioState, TheModel().random); }

// kCurveGridPoints points equally spaced over the curve's 100 arcs, by the grid form.
void BM_LegacyNurbsCurveGrid(benchmark::State& ioState)
{
  const LegacyModel& model = TheModel();
  KORMathSetOfPoints points(kCurveGridPoints);
  KORMathSetOfPoints* pointsOut = &points;
  KORMathSetOfVectors* none = nullptr;
  for (auto _ : ioState)
  {
    model.curve->Eval(model.curveLimits, 1, pointsOut, none, none);
    benchmark::DoNotOptimize(points.GetPoint(kCurveGridPoints / 2));
  }
  NanosecondsPerOperation(ioState, kCurveGridPoints);
}

void BM_LegacyNurbsCurveCreateParam(benchmark::State& ioState)
{
  const LegacyModel& model = TheModel();
  for (auto _ : ioState)
  {
    double sum = 0.0;
    for (double global : model.globals)
    {
      KORCrvParam param;
      model.curve->CreateParam(global, param);
      sum += param.GetLocalParam();
    }
    benchmark::DoNotOptimize(sum);
  }
  NanosecondsPerOperation(ioState, kCurveSamples);
}

void BM_LegacyBezierSurfacePoint(benchmark::State& ioState)
{
  const LegacyModel& model = TheModel();
  for (auto _ : ioState)
    for (const KORSurParam& param : model.surfaceParams)
      benchmark::DoNotOptimize(model.surface->EvalPoint(param));
  NanosecondsPerOperation(ioState, kSurfaceGrid * kSurfaceGrid);
}

void BM_LegacyBezierSurfaceGrid(benchmark::State& ioState)
{
  const LegacyModel& model = TheModel();
  KORMathGridOfPoints grid(kSurfaceGrid, kSurfaceGrid);
  for (auto _ : ioState)
  {
    model.surface->Eval(model.surfaceLimits, 1, &grid, nullptr, nullptr);
    benchmark::DoNotOptimize(grid.GetPoint(kSurfaceGrid / 2, kSurfaceGrid / 2));
  }
  NanosecondsPerOperation(ioState, kSurfaceGrid * kSurfaceGrid);
}

// The continuity of a cubic of 1e4 distinct knots (its whole description read); microseconds per call.
void BM_LegacyNurbsCurveContinuity(benchmark::State& ioState)
{
  const LegacyModel& model = TheModel();
  const int modelNumber = model.Model(), element = model.longCurve;
  for (auto _ : ioState)
  {
    int continuity = 0, code = 0;
    if (gsccoc(&modelNumber, &element, &continuity, &code) != 0 || continuity != 2)
      ioState.SkipWithError("gsccoc failed");
    benchmark::DoNotOptimize(continuity);
  }
}
} // namespace

BENCHMARK(BM_LegacyNurbsCurvePointIncreasing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LegacyNurbsCurvePointRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LegacyNurbsCurveGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LegacyNurbsCurveCreateParam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LegacyBezierSurfacePoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LegacyBezierSurfaceGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LegacyNurbsCurveContinuity)->Unit(benchmark::kMicrosecond);
