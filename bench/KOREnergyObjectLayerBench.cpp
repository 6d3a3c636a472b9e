// The object layer of the energy deformation toolkit on a bicubic surface of 20 x 20 poles (17 x 17 uniform
// arcs) in a container: the deformable surface made on it, one spring from its middle to a point above, the
// solve and the write-back of the poles into the surface, then the model deleted.
#include "KOREdtLoadSurSpr.h"
#include "KOREnergyDeformableSurface.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
void BM_ObjectLayerSpringSolve(benchmark::State& state)
{
  const long arcs = 17;
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  const KORKnotVector knots(3, 0, arcs, 0.0, 1.0);
  KORMathGridOfPoints grid(arcs + 3, arcs + 3);
  for (long i = 0; i < arcs + 3; ++i)
    for (long j = 0; j < arcs + 3; ++j)
      grid.SetPoint(KORMathPoint(double(i), double(j), 0.5 * std::sin(0.7 * i) * std::cos(0.4 * j)), i, j);
  KORNurbsSurface* surface = factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  KORSurParam middle;
  surface->CreateParam(8.5, 8.5, middle);
  KORMathPoint target(9.5, 9.5, 2.0);
  int solved = 0;
  for (auto _ : state)
  {
    KOREnergyDeformableSurface model(surface);
    auto* spring = static_cast<KOREdtLoadSurSpr*>(model.CreateLoad(KOREdtLoadSurSprType));
    spring->SetGain(100.0);
    spring->SetSpringEnds(middle, &target);
    spring->SetActivity(1);
    solved += model.Solve();
    benchmark::ClobberMemory();
  }
  if (solved != 0)
    state.SkipWithError("a solve failed");
  KORCloseTOVContainer(factory);
}
} // namespace

BENCHMARK(BM_ObjectLayerSpringSolve)->Unit(benchmark::kMillisecond);
