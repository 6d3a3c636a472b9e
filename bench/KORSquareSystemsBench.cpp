#include "KORMathIntervalND.h"
#include "KORMathLinearX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSumXYs.h"
#include "KORMathSystem3x3sImp.h"
#include "KORMathTrigonometricX.h"
#include "KORTestPolynomialSystem.h"

#include <benchmark/benchmark.h>

// Square systems: every root of a 2 x 2 polynomial system in a box (interval search, search by
// samples, a touching root), and the safe Newton iteration of a 2 x 2 and of a 3 x 3 system.

namespace
{
using Forms = KORTestPolynomialSystem::Forms;

// The unit circle and the ellipse x^2 / 4 + 4 y^2 = 1: four crossings.
KORTestPolynomialSystem CircleAndEllipse(Forms iForms)
{
  return KORTestPolynomialSystem(KORTestCircle(0.0, 0.0, 1.0),
                                 KORTestPolynomial({{2, 0, 0.25}, {0, 2, 4.0}, {0, 0, -1.0}}), iForms);
}

void Solve(benchmark::State& ioState, KORMathSystemXY& ioSystem, const KORMathInterval2D& iBox, long iRoots)
{
  KORMathSetOfPointsND roots(2, 32);
  for (auto _ : ioState)
  {
    roots.Reset();
    ioSystem.Solve(iBox, roots);
    benchmark::DoNotOptimize(roots.GetPoints());
  }
  if (roots.GetNumberOfPoints() != iRoots)
    ioState.SkipWithError("wrong number of roots");
}

void BM_AllRootsCircleEllipseIntervals(benchmark::State& ioState)
{
  KORTestPolynomialSystem system = CircleAndEllipse(Forms::Intervals);
  Solve(ioState, system, KORMathInterval2D(-2.0, 2.0, -2.0, 2.0), 4);
}
BENCHMARK(BM_AllRootsCircleEllipseIntervals);

void BM_AllRootsCircleEllipseSamples(benchmark::State& ioState)
{
  KORTestPolynomialSystem system = CircleAndEllipse(Forms::Points);
  Solve(ioState, system, KORMathInterval2D(-2.0, 2.0, -2.0, 2.0), 4);
}
BENCHMARK(BM_AllRootsCircleEllipseSamples);

// T5(x) = T5(y) = 0: 25 roots.
void BM_AllRootsChebyshevIntervals(benchmark::State& ioState)
{
  KORTestPolynomialSystem system(KORTestPolynomial({{5, 0, 16.0}, {3, 0, -20.0}, {1, 0, 5.0}}),
                                 KORTestPolynomial({{0, 5, 16.0}, {0, 3, -20.0}, {0, 1, 5.0}}), Forms::Intervals);
  Solve(ioState, system, KORMathInterval2D(-1.0, 1.0, -1.0, 1.0), 25);
}
BENCHMARK(BM_AllRootsChebyshevIntervals);

void BM_AllRootsTangentLine(benchmark::State& ioState)
{
  KORTestPolynomialSystem system(KORTestCircle(0.0, 0.0, 1.0), KORTestLine(0.0, 1.0, 1.0), Forms::Intervals);
  Solve(ioState, system, KORMathInterval2D(-2.0, 2.0, -2.0, 2.0), 1);
}
BENCHMARK(BM_AllRootsTangentLine);

void BM_SafeNewtonXY(benchmark::State& ioState)
{
  KORTestPolynomialSystem system = CircleAndEllipse(Forms::Points);
  const KORMathInterval2D box(0.0, 2.0, 0.0, 2.0);
  for (auto _ : ioState)
  {
    double x[] = {1.5, 0.1};
    benchmark::DoNotOptimize(system.SolveSafeNewton(box, x));
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_SafeNewtonXY);

// The line (-2, 0.3, 0.5) + t (1, 0, 0.2) against the cylinder (cos u, sin u, v).
void BM_SafeNewtonLineCylinder(benchmark::State& ioState)
{
  const KORMathTrigonometricX cosine(1.0, 0.0, 0.0, 1.0), sine(0.0, 1.0, 0.0, 1.0);
  const KORMathLinearX zero(0.0, 0.0), identity(0.0, 1.0);
  const KORMathSumXYs x(&cosine, &zero), y(&sine, &zero), z(&zero, &identity);
  const KORMathLinearX lineX(-2.0, 1.0), lineY(0.3, 0.0), lineZ(0.5, 0.2);
  KORMathSystem3x3sImp system(&x, &y, &z, &lineX, &lineY, &lineZ);
  const double mins[] = {0.0, -1.0, 0.0}, maxs[] = {3.0, 3.0, 5.0};
  const KORMathIntervalND box(3, mins, maxs);
  for (auto _ : ioState)
  {
    double point[] = {0.5, 0.5, 2.5};
    benchmark::DoNotOptimize(system.SolveSafeNewton(box, point));
    benchmark::DoNotOptimize(point);
  }
}
BENCHMARK(BM_SafeNewtonLineCylinder);
} // namespace
