// Arc length, parameter from length and local analysis, on the free-form geometry that the modeler's
// operators meet most: a cubic NURBS curve of 100 arcs and a bicubic B-spline surface of 20 x 20 arcs.

#include "KORBenchSupport.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLocalAnalysis1D.h"
#include "KORLocalAnalysis2D.h"
#include "KORMassProperties1D.h"
#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr long kCurveArcs = 100;
constexpr long kSurfaceArcs = 20;

struct Geometry
{
  Geometry() : factory(KORCreateTOVContainer(0.001))
  {
    curve = KORBenchWindingCubic(factory, kCurveArcs);

    const KORKnotVector surfaceKnots(3, 0, kSurfaceArcs, 0.0, 1.0);
    const long count = kSurfaceArcs + 3;
    KORMathGridOfPoints grid(count, count);
    for (long i = 0; i < count; ++i)
      for (long j = 0; j < count; ++j)
        grid.SetPoint(KORMathPoint(static_cast<double>(i), static_cast<double>(j), std::sin(0.7 * i) * std::cos(0.4 * j)),
                      i, j);
    surface = factory->CreateNurbsSurface(surfaceKnots, surfaceKnots, 0, grid, nullptr, KORParameterizationAsGiven);
  }
  ~Geometry() { KORCloseTOVContainer(factory); }

  KORGeoFactory* factory;
  KORCurve* curve = nullptr;
  KORNurbsSurface* surface = nullptr;
};

void BM_CurveLength(benchmark::State& ioState)
{
  Geometry geometry;
  KORMassProperties1D length(geometry.curve);
  for (auto _ : ioState)
    benchmark::DoNotOptimize(length.GetLength());
  // Deviation: from the length of a polyline of 1e6 points on the curve (within 1e-9 of the length).
  constexpr long samples = 1000000;
  double polyline = 0.0;
  KORMathPoint previous = KORPointAt(*geometry.curve, 0.0);
  for (long i = 1; i <= samples; ++i)
  {
    const KORMathPoint next = KORPointAt(*geometry.curve, static_cast<double>(kCurveArcs) * i / samples);
    polyline += previous.DistanceTo(next);
    previous = next;
  }
  ioState.counters["solutions"] = 1.0;
  ioState.counters["deviation"] = std::fabs(length.GetLength() - polyline);
}
BENCHMARK(BM_CurveLength)->Unit(benchmark::kMicrosecond);

// From the start to a tenth, a half and nine tenths of the length, in turn.
void BM_ParamFromLength(benchmark::State& ioState)
{
  Geometry geometry;
  KORMassProperties1D length(geometry.curve);
  const double total = length.GetLength();
  KORCrvParam start;
  geometry.curve->CreateParam(0.0, start);
  const double walks[3] = {0.1 * total, 0.5 * total, 0.9 * total};
  long i = 0;
  for (auto _ : ioState)
    benchmark::DoNotOptimize(length.GetParamFromLength(start, walks[i++ % 3]));
}
BENCHMARK(BM_ParamFromLength)->Unit(benchmark::kMicrosecond);

// Curvature, mean and principal curvatures at a 50 x 50 grid of parameters.
void BM_SurfaceLocalAnalysis(benchmark::State& ioState)
{
  Geometry geometry;
  KORSurLimits limits;
  geometry.surface->GetLimits(limits);
  constexpr int side = 50;
  std::vector<KORSurParam> params;
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j)
      params.emplace_back((i + 0.5) / side, (j + 0.5) / side, limits);
  KORLocalAnalysis2D analysis(geometry.surface, params.front());
  for (auto _ : ioState)
    for (const KORSurParam& param : params)
    {
      analysis.SetParam(param);
      double kMin = 0.0, kMax = 0.0;
      analysis.GetMinMaxCurvature(kMin, kMax);
      benchmark::DoNotOptimize(kMin + kMax);
    }
  ioState.SetItemsProcessed(ioState.iterations() * side * side);
}
BENCHMARK(BM_SurfaceLocalAnalysis)->Unit(benchmark::kMicrosecond);

void BM_CurveLocalAnalysis(benchmark::State& ioState)
{
  Geometry geometry;
  constexpr int count = 1000;
  std::vector<KORCrvParam> params(count);
  for (int i = 0; i < count; ++i)
    geometry.curve->CreateParam(kCurveArcs * (i + 0.5) / count, params[i]);
  KORLocalAnalysis1D analysis(geometry.curve, params.front());
  for (auto _ : ioState)
    for (const KORCrvParam& param : params)
    {
      analysis.SetParam(param);
      benchmark::DoNotOptimize(analysis.GetCurvature() + analysis.GetTorsion());
    }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}
BENCHMARK(BM_CurveLocalAnalysis)->Unit(benchmark::kMicrosecond);
} // namespace
