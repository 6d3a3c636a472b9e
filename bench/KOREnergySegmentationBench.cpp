// Segmentation of a domain curve by the modeler: a cubic curve of 10 arcs winding across the domain of a
// bicubic surface of 49 x 49 elements (50 + 50 knot lines), cut through the kernel's segmentation and the
// modeler's callbacks (a root container per call, one parameter-plane intersection per knot line).
#include "DMErrorFrame.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "KORBenchEnergyBasis.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
void SegmentTenArcsByFiftyAndFiftyIsoLines(benchmark::State& ioState)
{
  DS_bspline_basis_func* u = KORBenchEnergyBasis(3, 49);
  DS_bspline_basis_func* v = KORBenchEnergyBasis(3, 49);
  const int n = u->dof_count() * v->dof_count();
  std::vector<double> net(static_cast<size_t>(3 * n));
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c)
      net[static_cast<size_t>(3 * i + c)] = std::sin(0.37 * i + c) + c;
  DS_bspline_surface_pfunc surface(u, v, net.data(), nullptr, 3, 1, 10, 0, 0, 0, 0);
  // A wave from (0.05, 0.1) to (0.95, 0.9), inside the domain.
  DS_bspline_basis_func* basis = KORBenchEnergyBasis(3, 10);
  std::vector<double> pts;
  for (int i = 0; i < basis->dof_count(); ++i)
  {
    const double s = i / (basis->dof_count() - 1.0);
    pts.push_back(0.05 + 0.9 * s);
    pts.push_back(0.1 + 0.8 * s + 0.08 * std::sin(9.0 * s));
  }
  DS_bspline_curve_pfunc curve(basis, pts.data(), nullptr, 2, 1, 10, 0);
  int cuts = 0;
  for (auto _ : ioState)
  {
    int* cont = nullptr;
    int count = 0;
    double* params = surface.segment_dcurve(&curve, &cont, &count);
    cuts = count + 1;
    benchmark::DoNotOptimize(params);
    DM_free(params);
    DM_free(cont);
  }
  ioState.counters["cuts"] = cuts;
}
} // namespace

BENCHMARK(SegmentTenArcsByFiftyAndFiftyIsoLines)->Unit(benchmark::kMillisecond);
