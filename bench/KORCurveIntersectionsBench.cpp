// Curve intersections: two cubic NURBS curves of 50 arcs, (t, f(t), 0) and (t, -f(t), 0), crossing 20
// times, intersected through the creation function.

#include "KORCreateIntersection.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORTestCurves.h"

#include <benchmark/benchmark.h>

#include <cmath>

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
  // The largest gap between the two curves' points of one solution.
  KORIntersectionCrvCrv* intersection = CreateIntersection(factory, upper, lower, BASIC);
  double deviation = 0.0;
  intersection->BeginningPoint();
  while (intersection->NextPoint())
    deviation = std::fmax(deviation, KORPointAt(upper, intersection->GetCurveParam(upper))
                                       .DistanceTo(KORPointAt(lower, intersection->GetCurveParam(lower))));
  Remove(intersection);
  ioState.counters["points"] = static_cast<double>(points);
  ioState.counters["deviation"] = deviation;
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_CurveCurveIntersection)->Unit(benchmark::kMicrosecond);
} // namespace
