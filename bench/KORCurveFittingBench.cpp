// Curve fitting: a helix of radius 10 and pitch 5, three turns, fitted to 1e-3 (CreateCrvFittingToNurbsCrv:
// the helix has no exact form, so it is sampled and smoothed); the row reports the arcs and degree of the
// result, its poles and its deviation.

#include "KORCrvFittingToNurbsCrv.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORGeoFactory.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORMathLine.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>

namespace
{
void BM_CurveFittingHelix(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  const KORMathPoint origin(0, 0, 0);
  KORCurve* helix = factory->CreateHelix(KORMathLine(origin, KORMathVector(0, 0, 1)), KORMathPoint(10, 0, 0), 0.0,
                                         6.0 * std::numbers::pi, 5.0, 1, 0.0);
  long arcs = 0, degree = 0, poles = 0;
  double deviation = 0.;
  for (auto _ : ioState)
  {
    KORCrvFittingToNurbsCrv* fitting = CreateCrvFittingToNurbsCrv(factory, *helix, 1e-3, 1, BASIC);
    const std::unique_ptr<KORFrFNurbsMultiForm> result(fitting->GetNurbsMultiForm());
    arcs = result->GetKnotVector()->GetNumberOfArcs();
    degree = result->GetKnotVector()->GetDegree();
    poles = result->GetNumberOfCPsByForm();
    deviation = fitting->GetMaxDeviation();
    benchmark::DoNotOptimize(result.get());
    Remove(fitting);
  }
  KORCloseTOVContainer(factory);
  ioState.counters["arcs"] = static_cast<double>(arcs);
  ioState.counters["degree"] = static_cast<double>(degree);
  ioState.counters["poles"] = static_cast<double>(poles);
  ioState.counters["deviation"] = deviation;
}
BENCHMARK(BM_CurveFittingHelix)->Unit(benchmark::kMicrosecond);
} // namespace
