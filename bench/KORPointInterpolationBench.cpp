// Interpolation of points by a NURBS curve: 1e4 points of a helix of radius 10 and pitch 5 (three
// turns) interpolated by a cubic through every point (CreateInterpolPtToNurbsCrv); the row reports
// the poles of the result. The first row creates an operator per run; the second runs one operator
// again and again, as a caller that refits changing points does.

#include "KORFrFNurbsMultiForm.h"
#include "KORInterpolPtToNurbsCrv.h"
#include "KORMathSetOfPointsND.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
KORMathSetOfPointsND InterpolationBenchHelix(long iCount)
{
  KORMathSetOfPointsND points(3, iCount);
  for (long i = 0; i < iCount; ++i)
  {
    const double t = 6.0 * std::numbers::pi * i / (iCount - 1.0);
    const double coords[3] = {10.0 * std::cos(t), 10.0 * std::sin(t), 5.0 * t / (2.0 * std::numbers::pi)};
    points.AddPoint(coords);
  }
  return points;
}

// Times iInterpolate, which returns a new multiform, once per iteration.
template <class Interpolate>
void TimeInterpolation(benchmark::State& ioState, Interpolate&& iInterpolate)
{
  long poles = 0;
  for (auto _ : ioState)
  {
    const std::unique_ptr<KORFrFNurbsMultiForm> result(iInterpolate());
    poles = result->GetNumberOfCPsByForm();
    benchmark::DoNotOptimize(result.get());
  }
  ioState.counters["poles"] = static_cast<double>(poles);
  ioState.SetItemsProcessed(ioState.iterations() * ioState.range(0));
}

void BM_PointInterpolation(benchmark::State& ioState)
{
  const KORMathSetOfPointsND points = InterpolationBenchHelix(ioState.range(0));
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  const long i0 = 0, i1 = 1, i2 = 2;
  TimeInterpolation(ioState, [&] {
    KORInterpolPtToNurbsCrv* interpolation = CreateInterpolPtToNurbsCrv(factory, &points, i0, i1, i2, BASIC);
    KORFrFNurbsMultiForm* result = interpolation->GetNurbsMultiForm();
    Remove(interpolation);
    return result;
  });
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_PointInterpolation)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PointInterpolationRerun(benchmark::State& ioState)
{
  const KORMathSetOfPointsND points = InterpolationBenchHelix(ioState.range(0));
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  const long i0 = 0, i1 = 1, i2 = 2;
  KORInterpolPtToNurbsCrv* interpolation = CreateInterpolPtToNurbsCrv(factory, &points, i0, i1, i2, ADVANCED);
  TimeInterpolation(ioState, [&] {
    interpolation->SetGlobalPoints(&points, i0, i1, i2);
    interpolation->Run();
    return interpolation->GetNurbsMultiForm();
  });
  Remove(interpolation);
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_PointInterpolationRerun)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
