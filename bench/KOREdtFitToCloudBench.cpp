// Fit to a point cloud: one round (every point projected onto the surface, its spring's ends moved, one
// solve written back) of 1e3 points above a bicubic B-spline surface of 10 x 10 poles, borders held.
#include "KOREdtFitToCloud.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{
void BM_FitToCloudRound(benchmark::State& state)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  const int n = 10;
  const KORKnotVector knots(3, 0, n - 3, 0.0, 1.0);
  KORMathGridOfPoints grid(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      grid.SetPoint(KORMathPoint(10.0 * i / (n - 1), 10.0 * j / (n - 1), 0.3 * std::sin(0.5 * i) * std::cos(0.4 * j)),
                    i, j);
  KORNurbsSurface* surface = factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  // 40 x 25 points a little above the surface, off its borders.
  KORMathSetOfPointsND cloud(3);
  for (int a = 0; a < 40; ++a)
    for (int b = 0; b < 25; ++b)
    {
      const double x = 0.2 + 9.6 * a / 39.0, y = 0.2 + 9.6 * b / 24.0;
      const double xyz[3] = {x, y, 0.5 + 0.2 * std::sin(0.7 * x + 0.3 * y)};
      cloud.AddPoint(xyz);
    }
  int held[4] = {1, 1, 1, 1};
  {
    // A bound no round reaches, one round per call; the first call makes the springs.
    KOREdtFitToCloud fit(surface, held, &cloud, 0.0, nullptr, 1);
    fit.Solve();
    for (auto _ : state)
      fit.Solve();
  }
  KORCloseTOVContainer(factory);
}
BENCHMARK(BM_FitToCloudRound)->Unit(benchmark::kMillisecond);
} // namespace
