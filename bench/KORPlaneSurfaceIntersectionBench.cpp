// Plane/surface intersection: a plane across a bicubic B-spline graph of 20 x 20 arcs. The operator is
// made once and run again at each iteration; the counters give the curves found and the largest
// distance of their marched points to the plane. The plane is given first to CreateIntersectionPlnSur,
// whose results come surface first.

#include "CurveIntersections/KORGraphSurface.h"
#include "KORCreateIntersection.h"
#include "KORIntersectionSurSur.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORPlane.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace
{
void BM_PlaneBicubicSurface(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  KORSurface* graph =
    KORGraphSurface(factory, 20, [](double iX, double iY) { return std::sin(0.7 * iX) * std::cos(0.4 * iY); });
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.2), KORMathVector(0.05, 0.02, 1.)));
  KORIntersectionSurSur* intersection = CreateIntersectionPlnSur(factory, plane, graph, ADVANCED);
  for (auto _ : ioState)
  {
    intersection->Run();
    benchmark::DoNotOptimize(intersection->GetNumberOfCurves());
  }
  double deviation = 0.;
  KORMathPlane math;
  plane->GetAxis(math);
  intersection->BeginningCurve();
  while (intersection->NextCurve())
  {
    KORMathSetOfPointsNDTwoTangents points(4);
    intersection->GetDefinitionPoints(points);
    for (long k = 0; k < points.GetNumberOfPoints(); ++k)
    {
      const double* p = points.GetPoint(k);
      KORSurParam param;
      graph->CreateParam(p[0], p[1], param);
      deviation = std::max(deviation, math.Distance(graph->EvalPoint(param)));
    }
  }
  ioState.counters["curves"] = static_cast<double>(intersection->GetNumberOfCurves());
  ioState.counters["deviation"] = deviation;
  Remove(intersection);
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_PlaneBicubicSurface)->Unit(benchmark::kMicrosecond);
} // namespace
