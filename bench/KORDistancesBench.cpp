// Distances: the point nearest to a space point on a cubic NURBS curve of 100 arcs, and the extremal
// distance between a line and a bicubic patch.

#include "KORBenchSupport.h"
#include "KORCreateDistance.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr long kCurveArcs = 100;

struct Geometry
{
  Geometry() : factory(KORCreateTOVContainer(0.001))
  {
    curve = KORBenchWindingCubic(factory, kCurveArcs);

    const KORKnotVector patchKnots(3, 0, 1, 0.0, 1.0);
    KORMathGridOfPoints grid(4, 4);
    for (long i = 0; i < 4; ++i)
      for (long j = 0; j < 4; ++j)
        grid.SetPoint(KORMathPoint(static_cast<double>(i), static_cast<double>(j), std::sin(1.1 * i) * std::cos(0.8 * j)),
                      i, j);
    patch = factory->CreateNurbsSurface(patchKnots, patchKnots, 0, grid, nullptr, KORParameterizationAsGiven);
    line = factory->CreateLine(KORMathPoint(-1.0, 0.2, 2.0), KORMathPoint(4.0, 2.7, 1.5));
  }
  ~Geometry() { KORCloseTOVContainer(factory); }

  KORGeoFactory* factory;
  KORCurve* curve = nullptr;
  KORNurbsSurface* patch = nullptr;
  KORCurve* line = nullptr;
};

// Points spread along the curve and off it.
std::vector<KORMathPoint> QueryPoints()
{
  std::vector<KORMathPoint> points;
  for (int i = 0; i < 64; ++i)
    points.emplace_back(2.4 * i + 0.3, 3.0 * std::cos(0.37 * i), 1.5 * std::sin(0.53 * i) + 0.16 * i);
  return points;
}

void BM_PointCurveDistance(benchmark::State& ioState)
{
  Geometry geometry;
  const std::vector<KORMathPoint> points = QueryPoints();
  std::size_t next = 0;
  for (auto _ : ioState)
  {
    KORDistanceMinPtCrv* op = CreateDistanceMin(geometry.factory, points[next], geometry.curve);
    benchmark::DoNotOptimize(op->GetDistance());
    Remove(op);
    next = (next + 1) % points.size();
  }
  // Solutions: one per point; deviation: the largest gap between the distance and the foot's distance.
  double deviation = 0.0;
  for (const KORMathPoint& point : points)
  {
    KORDistanceMinPtCrv* op = CreateDistanceMin(geometry.factory, point, geometry.curve);
    deviation = std::fmax(deviation,
                          std::fabs(KORPointAt(geometry.curve, op->GetCrvParam()).DistanceTo(point) - op->GetDistance()));
    Remove(op);
  }
  ioState.counters["solutions"] = 1.0;
  ioState.counters["deviation"] = deviation;
}
BENCHMARK(BM_PointCurveDistance)->Unit(benchmark::kMicrosecond);

void BM_LinePatchDistance(benchmark::State& ioState)
{
  Geometry geometry;
  const auto type = static_cast<KORDistanceType>(ioState.range(0));
  for (auto _ : ioState)
  {
    KORDistanceCrvSur* op = CreateDistance(geometry.factory, geometry.line, geometry.patch, type);
    op->BeginningPoint();
    op->NextPoint();
    benchmark::DoNotOptimize(op->GetDistance());
    Remove(op);
  }
}
BENCHMARK(BM_LinePatchDistance)->Arg(KORAbsoluteMinDist)->Arg(KORLocalMinDist)->Unit(benchmark::kMicrosecond);
} // namespace
