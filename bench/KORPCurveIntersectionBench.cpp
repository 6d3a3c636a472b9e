// P-curve/p-curve intersection: two cubic p-splines of 50 arcs each crossing 10 times, one operator
// run again and again (its working arrays kept); the time is per run.

#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORIntersectionPCrvPCrv.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// A p-spline through 51 points (u0 + k du, v(k)), k = 0 .. 50: 50 cubic arcs.
template <class Height>
KORPCurve* SplineOf50Arcs(KORGeoFactory* iFactory, KORPlane* iPlane, double iU0, double iDu, Height iHeight)
{
  KORMathSetOfPointsND points(2);
  std::vector<double> parameters;
  for (int k = 0; k <= 50; ++k)
  {
    const double uv[2] = {iU0 + k * iDu, iHeight(k)};
    points.AddPoint(uv);
    parameters.push_back(k);
  }
  return iFactory->CreatePSpline(&points, 0, 1, parameters.data(), iPlane);
}

void BM_IntersectionPSplinePSpline(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(0, 0, 1)));
  KORPCurve* wave = SplineOf50Arcs(factory, plane, 0.0, 0.2, [](int k) { return std::sin(k * KOR2PI / 10.0 + 0.3); });
  KORPCurve* flat = SplineOf50Arcs(factory, plane, -0.2, 0.21, [](int k) { return 0.1 + 0.001 * k; });
  KORIntersectionPCrvPCrv* intersection = CreateIntersection(factory, wave, flat, ADVANCED);
  long points = 0;
  for (auto _ : ioState)
  {
    intersection->Run();
    points = intersection->GetNumberOfPoints();
  }
  // The largest gap between the two p-curves' points of one solution.
  double deviation = 0.0;
  intersection->BeginningPoint();
  while (intersection->NextPoint())
    deviation = std::fmax(deviation, KORPointAt(wave, intersection->GetCurveParam(wave))
                                       .DistanceTo(KORPointAt(flat, intersection->GetCurveParam(flat))));
  ioState.counters["points"] = static_cast<double>(points);
  ioState.counters["deviation"] = deviation;
  Remove(intersection);
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_IntersectionPSplinePSpline)->Unit(benchmark::kMicrosecond);
} // namespace
