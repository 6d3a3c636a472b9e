// Parameter-plane operators: the position of 1e5 points spread over the box of a loop of 50 p-circle
// arcs, one operator moved from point to point (its arc boxes kept); the time is per point.

#include "KORGeoFactory.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORPositionPtLoop.h"
#include "KORTOVEntryPoints.h"
#include "ParameterPlane/KORParameterPlaneLoops.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
void BM_PositionPtLoop(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(0, 0, 1)));
  const KORTestLoop loop = KORTestWavyLoop(factory, plane, 50, 3.0, 2.0);
  std::mt19937 random(42);
  std::uniform_real_distribution<double> u(0.5, 5.5), v(-0.5, 4.5);
  std::vector<KORSurParam> points(100000);
  for (KORSurParam& point : points)
    plane->CreateParam(u(random), v(random), point);
  KORPositionPtLoop position(factory, points[0], loop.Count(), loop.pcurves.data(), loop.starts.data(),
                             loop.ends.data());
  std::size_t next = 0;
  long inside = 0;
  for (auto _ : ioState)
  {
    position.SetSurParam(points[next]);
    position.Run();
    inside += position.GetPosition() == 1;
    next = next + 1 == points.size() ? 0 : next + 1;
  }
  ioState.counters["inside"] = static_cast<double>(inside) / static_cast<double>(ioState.iterations());
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_PositionPtLoop)->Unit(benchmark::kMicrosecond)->Iterations(100000);
} // namespace
