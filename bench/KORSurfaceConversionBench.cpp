// Exact conversion of a surface of revolution of a 20-arc cubic profile through the creation
// function: the operator is made, run and removed (with its result) at every iteration.
#include "KORBenchSupport.h"
#include "KORConvertSurToNurbsSur.h"
#include "KORMathAxis.h"
#include "KORRevolutionSurface.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_RevolutionSurfaceToNurbs(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  const long arcs = 20;
  const KORKnotVector knots(3, 0, arcs, 0.0, 1.0);
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < arcs + 3; ++i)
    poles.emplace_back(3.0 + std::sin(0.9 * i), 0.0, 0.5 * i);
  KORCurve* profile = factory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(arcs + 3, poles.data()), nullptr,
                                                KORParameterizationAsGiven);
  const KORMathAxis axis(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0),
                         KORMathVector(0.0, 0.0, 1.0));
  KORRevolutionSurface* surface = factory->CreateRevolutionSurface(profile, axis, 0.0, 5.0);
  for (auto _ : ioState)
  {
    KORConvertSurToNurbsSur* conversion = CreateConvertSurToNurbsSur(factory, *surface, BASIC);
    benchmark::DoNotOptimize(conversion);
    Remove(conversion);
  }
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_RevolutionSurfaceToNurbs)->Unit(benchmark::kMicrosecond);
} // namespace
