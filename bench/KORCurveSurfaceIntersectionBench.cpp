// Curve/surface intersection: a line against a bicubic B-spline graph of 20 x 20 arcs that it crosses
// several times, and a cubic NURBS curve of 100 arcs winding across a plane. The operator is made once
// and run again at each iteration; the counters give the points found and those expected, and the
// largest gap between the curve's and the surface's points of one solution.

#include "CurveIntersections/KORGraphSurface.h"
#include "KORBenchSupport.h"
#include "KORCreateIntersection.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORIntersectionCrvSur.h"
#include "KORLine.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
struct CrvSurScene
{
  CrvSurScene() : factory(KORCreateTOVContainer(0.001)) {}
  ~CrvSurScene() { KORCloseTOVContainer(factory); }
  CrvSurScene(const CrvSurScene&) = delete;
  CrvSurScene& operator=(const CrvSurScene&) = delete;

  KORGeoFactory* factory;
};

// Runs the operator at each iteration and reports the points it found against those expected.
void RunIntersection(benchmark::State& ioState, KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                     long iExpected)
{
  KORIntersectionCrvSur* intersection = CreateIntersection(iFactory, iCurve, iSurface, ADVANCED);
  for (auto _ : ioState)
  {
    intersection->Run();
    benchmark::DoNotOptimize(intersection->GetNumberOfPoints());
  }
  double deviation = 0.0;
  intersection->BeginningPoint();
  while (intersection->NextPoint())
  {
    KORCrvParam onCurve;
    KORSurParam onSurface;
    intersection->GetCurveParam(onCurve);
    intersection->GetSurfaceParam(onSurface);
    deviation = std::fmax(deviation, KORPointAt(iCurve, onCurve).DistanceTo(KORSurfacePointAt(*iSurface, onSurface)));
  }
  ioState.counters["points"] = static_cast<double>(intersection->GetNumberOfPoints());
  ioState.counters["expected"] = static_cast<double>(iExpected);
  ioState.counters["deviation"] = deviation;
  Remove(intersection);
}

void BM_LineBicubicSurface(benchmark::State& ioState)
{
  CrvSurScene scene;
  KORSurface* graph = KORGraphSurface(scene.factory, 20, [](double iX, double iY)
                                      { return std::sin(0.7 * iX) * std::cos(0.4 * iY); });
  KORCurve* line = scene.factory->CreateLine(KORMathPoint(0.5, 1., 0.1), KORMathPoint(19.5, 18., -0.1));
  KORCrvParam start;
  KORCrvParam end;
  line->GetStartLimit(start);
  line->GetEndLimit(end);
  const auto expected = static_cast<long>(KORGraphCrossings(graph, line, start.GetParam(), end.GetParam()).size());
  RunIntersection(ioState, scene.factory, line, graph, expected);
}
BENCHMARK(BM_LineBicubicSurface)->Unit(benchmark::kMicrosecond);

void BM_CubicCurvePlane(benchmark::State& ioState)
{
  CrvSurScene scene;
  KORCurve* curve = KORBenchWindingCubic(scene.factory, 100);
  KORSurface* plane = scene.factory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.)));
  // The curve starts on the plane, and its y changes sign between consecutive samples this fine at each
  // other crossing.
  double previous = KORPointAt(*curve, 0.).GetY();
  long expected = std::fabs(previous) < 1e-12 ? 1 : 0;
  for (long k = 1; k <= 100000; ++k)
  {
    const double y = KORPointAt(*curve, 100. * k / 100000.).GetY();
    expected += (y < 0.) != (previous < 0.) ? 1 : 0;
    previous = y;
  }
  RunIntersection(ioState, scene.factory, curve, plane, expected);
}
BENCHMARK(BM_CubicCurvePlane)->Unit(benchmark::kMicrosecond);
} // namespace
