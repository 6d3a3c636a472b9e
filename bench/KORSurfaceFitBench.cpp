// Surface fit to points and first derivatives: a 50 x 50 grid of a wavy surface on uniform bicubic
// knot vectors of 20 arcs, twists estimated from the data; the operator's creation (matrices and
// twist estimate) and a further Run.

#include "KORFitSurfToPtsAndDeriv.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr long kSurfFitGrid = 50;
constexpr long kSurfFitArcs = 20;

// z = sin(3u) cos(2v) sampled with its exact derivatives on [0, 1] x [0, 1].
struct KORSurfFitBenchFixture
{
  KORSurfFitBenchFixture()
    : factory(KORCreateTOVContainer(0.001)), knots(3, 0, kSurfFitArcs, 0.0, 1.0 / kSurfFitArcs)
  {
    for (long i = 0; i < kSurfFitGrid; ++i)
      params.push_back(static_cast<double>(i) / (kSurfFitGrid - 1));
    for (double u : params)
      for (double v : params)
      {
        points.emplace_back(u, v, std::sin(3 * u) * std::cos(2 * v));
        du.emplace_back(1.0, 0.0, 3 * std::cos(3 * u) * std::cos(2 * v));
        dv.emplace_back(0.0, 1.0, -2 * std::sin(3 * u) * std::sin(2 * v));
      }
    const long g = knots.GetNumberOfControlPoints();
    surface = factory->CreateNurbsSurface(knots, knots, 0, KORMathGridOfPoints(g, g), nullptr,
                                          KORParameterizationAsGiven);
  }
  ~KORSurfFitBenchFixture() { KORCloseTOVContainer(factory); }
  KORFitSurfToPtsAndDeriv* Create()
  {
    return CreateKORFitSurfToPtsAndDeriv(points.data(), du.data(), dv.data(), 1.0, 1.0, &knots, &knots, kSurfFitGrid,
                                         kSurfFitGrid, params.data(), params.data(), surface);
  }

  KORGeoFactory* factory;
  KORKnotVector knots;
  std::vector<double> params;
  std::vector<KORMathPoint> points;
  std::vector<KORMathVector> du, dv;
  KORNurbsSurface* surface = nullptr;
};

void BM_SurfaceFitCreation(benchmark::State& state)
{
  KORSurfFitBenchFixture fixture;
  for (auto _ : state)
  {
    KORFitSurfToPtsAndDeriv* fit = fixture.Create();
    benchmark::DoNotOptimize(fit);
    Remove(fit);
  }
}
BENCHMARK(BM_SurfaceFitCreation)->Unit(benchmark::kMillisecond);

void BM_SurfaceFitRun(benchmark::State& state)
{
  KORSurfFitBenchFixture fixture;
  KORFitSurfToPtsAndDeriv* fit = fixture.Create();
  for (auto _ : state)
    fit->Run();
  Remove(fit);
}
BENCHMARK(BM_SurfaceFitRun)->Unit(benchmark::kMillisecond);
} // namespace
