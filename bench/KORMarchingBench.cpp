#include "KORMathAttrList.h"
#include "KORMathAttrRepartition.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORTestImplicitCurves.h"

#include <benchmark/benchmark.h>

#include <cmath>

// Marching of implicit systems: the circle where a sphere meets a plane (3 unknowns, 2 equations,
// closed) and the curve where two cylinders meet, in their parameters (4 unknowns, 3 equations,
// from face to face), at a deflection of 1e-4. The rate Mpoints (millions of points a second) is the points marched per microsecond.

namespace
{
void March(benchmark::State& ioState, KORMathImplicitSystem& ioSystem, const KORMathIntervalND& iBox,
           const double* iStart, const double* iTangent, KORMathDiagnostic iExpected)
{
  const KORMathAttrRepartition repartition(1e-4, 1e-7, 0.5);
  const KORMathAttrList options(repartition);
  KORMathSetOfPointsNDWithVectors track(ioSystem.GetDimension(), 1024);
  long points = 0;
  for (auto _ : ioState)
  {
    if (ioSystem.Solve(iBox, iStart, iTangent, track, &options) != iExpected)
      ioState.SkipWithError("unexpected end code");
    points += track.GetNumberOfPoints();
    benchmark::DoNotOptimize(track.GetPoints());
  }
  ioState.counters["points"] = static_cast<double>(track.GetNumberOfPoints());
  ioState.counters["Mpoints"] =
    benchmark::Counter(static_cast<double>(points) * 1e-6, benchmark::Counter::kIsRate);
}

void BM_MarchSpherePlaneCircle(benchmark::State& ioState)
{
  KORTestSpherePlane system(1.5, 0.9);
  const double mins[] = {-2.0, -2.0, -2.0};
  const double maxs[] = {2.0, 2.0, 2.0};
  const double start[] = {1.2, 0.0, 0.9};
  const double tangent[] = {0.0, 1.0, 0.0};
  March(ioState, system, KORMathIntervalND(3, mins, maxs), start, tangent, 2);
}
BENCHMARK(BM_MarchSpherePlaneCircle);

void BM_MarchCylinderCylinderCurve(benchmark::State& ioState)
{
  KORTestCylinders system(1.0, 0.6);
  const double mins[] = {-1.5, -1.0, -KORPI, -1.5};
  const double maxs[] = {1.5, 1.0, KORPI, 1.5};
  const double start[] = {std::atan2(-0.6, 0.8), 0.0, -KORPI, 0.8};
  const double tangent[] = {0.0, 0.0, 1.0, 0.0};
  March(ioState, system, KORMathIntervalND(4, mins, maxs), start, tangent, 1);
}
BENCHMARK(BM_MarchCylinderCylinderCurve);
} // namespace
