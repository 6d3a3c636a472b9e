// Move deformation of a bicubic B-spline surface of 20 x 20 arcs (23 x 23 poles) between two axes:
// the whole creation with its first run (grid, fitting maps, analyses, syntheses, refit), and a rerun
// after the target axis moved (syntheses and refit only).
#include "KORBenchWavySurface.h"
#include "KORGlobalDeformation.h"
#include "KORMathAxis.h"

#include <benchmark/benchmark.h>

namespace
{
KORMathAxis GlobDefBenchAxis(double iShift)
{
  const double c = std::cos(0.3 + iShift), s = std::sin(0.3 + iShift);
  return KORMathAxis(KORMathPoint(2. + iShift, -1., 4.), KORMathVector(c, s, 0.), KORMathVector(-s, c, 0.),
                     KORMathVector(0., 0., 1.));
}

void BM_GlobalDeformationMoveCreateAndRun(benchmark::State& ioState)
{
  KORBenchWavySurface wavy;
  KORMathAxis axes[2] = {GlobDefBenchAxis(0.), GlobDefBenchAxis(0.5)};
  KORGeometry* objects[1] = {wavy.surface};
  long turn = 0;
  for (auto _ : ioState)
  {
    // Back and forth, so that the surface stays where it is.
    KORGlobalDeformation* deformation =
        CreateGlobalDeformation(wavy.factory, &axes[turn], &axes[1 - turn], 1, objects, BASIC);
    benchmark::DoNotOptimize(deformation->GetDiagnostic());
    Remove(deformation);
    turn = 1 - turn;
  }
}
BENCHMARK(BM_GlobalDeformationMoveCreateAndRun)->Unit(benchmark::kMicrosecond);

void BM_GlobalDeformationMoveRerun(benchmark::State& ioState)
{
  KORBenchWavySurface wavy;
  KORMathAxis source = GlobDefBenchAxis(0.), target = GlobDefBenchAxis(0.5);
  KORGeometry* objects[1] = {wavy.surface};
  KORGlobalDeformation* deformation = CreateGlobalDeformation(wavy.factory, &source, &target, 1, objects, BASIC);
  double shift = 0.5;
  for (auto _ : ioState)
  {
    shift = shift > 0.7 ? 0.5 : shift + 0.01;
    target = GlobDefBenchAxis(shift);
    deformation->Run();
    benchmark::DoNotOptimize(deformation->GetDiagnostic());
  }
  Remove(deformation);
}
BENCHMARK(BM_GlobalDeformationMoveRerun)->Unit(benchmark::kMicrosecond);
} // namespace
