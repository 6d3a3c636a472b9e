// Degree modification in place: a cubic NURBS curve of 100 arcs raised to degree 5 through the
// creation function (made, run and removed); the curve is set back to its cubic form, untimed,
// before every iteration.
#include "KORBenchSupport.h"
#include "KORCrvDegreeModification.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_CurveDegreeThreeToFive(benchmark::State& ioState)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  auto* curve = static_cast<KORNurbsCurve*>(KORBenchWindingCubic(factory, 100));
  const KORKnotVector cubic(*curve->GetKnotVector());
  KORMathSetOfPoints poles(cubic.GetNumberOfControlPoints());
  for (long k = 1; k <= cubic.GetNumberOfControlPoints(); ++k)
  {
    KORMathPoint pole;
    curve->GetOneControlPoint(k, pole);
    poles.SetPoint(pole, k - 1);
  }
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    curve->Set(cubic, 0, poles, nullptr);
    ioState.ResumeTiming();
    KORCrvDegreeModification* modification = CreateCrvDegreeModification(factory, curve, 5L, BASIC);
    benchmark::DoNotOptimize(modification->GetNewDegree());
    Remove(modification);
  }
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_CurveDegreeThreeToFive)->Unit(benchmark::kMicrosecond);
} // namespace
