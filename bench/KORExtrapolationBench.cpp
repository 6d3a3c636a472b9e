// Extrapolations: the first extension (four sides and corners) of a bicubic B-spline surface of
// 20 x 20 arcs, and the C2 extension of a cubic NURBS curve of 100 arcs at its end. Each iteration
// extends a fresh copy, made and removed outside the timing.

#include "KORBenchSupport.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORExtrapolNurbsCurve.h"
#include "KORExtrapolNurbsSurface.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathVector2D.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORRootContainerTOV.h"
#include "KORSurParam.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
void BM_ExtendBicubicSurfaceFirstTime(benchmark::State& ioState)
{
  KORBenchRoot root(new KORRootContainerTOV(KORTOVExplicit));
  KORGeoFactory* factory = root->GetFactory();
  factory->SetModelSize(1.0e4);
  const KORKnotVector knots = KORBenchCubicKnots(20);
  const long poles = knots.GetNumberOfControlPoints();
  KORMathGridOfPoints grid(poles, poles);
  for (long i = 0; i < poles; ++i)
    for (long j = 0; j < poles; ++j)
      grid.SetPoint(KORMathPoint(i, j, std::sin(0.5 * i) * std::cos(0.3 * j)), i, j);
  KORNurbsSurface* original = factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    KORNurbsSurface* surface = factory->CreateNurbsSurface(original);
    KORSurParam corner;
    surface->CreateParam(0.0, 0.0, corner);
    ioState.ResumeTiming();
    Remove(CreateExtrapolation(factory, surface, KORMathVector2D(2.0, 2.0), corner));
    ioState.PauseTiming();
    factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
    ioState.ResumeTiming();
  }
}
BENCHMARK(BM_ExtendBicubicSurfaceFirstTime)->Unit(benchmark::kMicrosecond);

void BM_ExtendCubicCurveC2(benchmark::State& ioState)
{
  KORBenchRoot root(new KORRootContainerTOV(KORTOVExplicit));
  KORGeoFactory* factory = root->GetFactory();
  factory->SetModelSize(1.0e4);
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    auto* curve = static_cast<KORNurbsCurve*>(KORBenchWindingCubic(factory, 100));
    KORCrvLimits limits;
    curve->GetMaxLimits(limits);
    KORCrvParam end;
    limits.GetHigh(end);
    ioState.ResumeTiming();
    Remove(CreateExtrapolation(factory, curve, 5.0, end));
    ioState.PauseTiming();
    factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
    ioState.ResumeTiming();
  }
}
BENCHMARK(BM_ExtendCubicCurveC2)->Unit(benchmark::kMicrosecond);
} // namespace
