// Curve intersections: two cubic NURBS curves of 50 arcs, (t, f(t), 0) and (t, -f(t), 0), crossing 20
// times, intersected through the creation function.

#include "KORCreateIntersection.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORTestCurves.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_CurveCurveIntersection(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  KORCurve* upper = KORTestSplineGraph(factory, 50, 20, 1.0);
  KORCurve* lower = KORTestSplineGraph(factory, 50, 20, -1.0);
  long points = 0;
  for (auto _ : ioState)
  {
    KORIntersectionCrvCrv* intersection = CreateIntersection(factory, upper, lower, BASIC);
    points = intersection->GetNumberOfPoints();
    Remove(intersection);
  }
  ioState.counters["points"] = static_cast<double>(points);
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_CurveCurveIntersection)->Unit(benchmark::kMicrosecond);
} // namespace
