// Bicubic B-spline surface of 20 x 20 elements in 3-D: position and its nine partial derivatives at
// 64 points of every element (points grouped per element), per point: from the element tables, and
// through the shape's evaluation. The image of a slanted straight domain line on a bicubic of 4 x 4 elements fitted
// to a tolerance no fit reaches: the refinement runs to its 4,096-element stop (domain lines cut at the knot lines
// by the tests' straight-line seam).
#include "../EnergyDeformationToolkit/tests/StraightLineCallbacks.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "KORBenchEnergyBasis.h"

#include <memory>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
void BicubicPointAndNineDerivatives(benchmark::State& ioState)
{
  constexpr int kElems = 20;
  constexpr int kSide = 8;
  constexpr int kPerElem = kSide * kSide;
  DS_bspline_basis_func* u = KORBenchEnergyBasis(3, kElems);
  DS_bspline_basis_func* v = KORBenchEnergyBasis(3, kElems);
  const int n = u->dof_count() * v->dof_count();
  std::vector<double> net(static_cast<size_t>(3 * n));
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c)
      net[static_cast<size_t>(3 * i + c)] = std::sin(0.37 * i + c) + c;
  DS_bspline_surface_pfunc surface(u, v, net.data(), nullptr, 3, 1, 10, 0, 0, 0, 0);
  const int dsize = surface.eval_scratch_doubles(kPerElem);
  const int isize = surface.eval_scratch_ints();
  std::vector<double> dscratch(static_cast<size_t>(dsize));
  std::vector<int> iscratch(static_cast<size_t>(isize));
  const int edofs = surface.elem_dof_count();
  std::vector<double> basis(static_cast<size_t>(10 * kPerElem * edofs));
  std::vector<double> pts(2 * kPerElem);
  std::vector<double> out(static_cast<size_t>(10 * kPerElem * 3));
  for (auto _ : ioState)
  {
    double sum = 0.0;
    for (int e = 0; e < surface.elem_count(); ++e)
    {
      double lo[2];
      double hi[2];
      surface.elem_min(e, lo);
      surface.elem_max(e, hi);
      for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
        {
          pts[static_cast<size_t>(i * kSide + j)] = lo[0] + (hi[0] - lo[0]) * (i + 0.5) / kSide;
          pts[static_cast<size_t>(kPerElem + i * kSide + j)] = lo[1] + (hi[1] - lo[1]) * (j + 0.5) / kSide;
        }
      surface.eval_elem_basis(e, kPerElem, 4, kPerElem, pts.data(), static_cast<int>(basis.size()), basis.data(), dsize,
                              dscratch.data(), isize, iscratch.data());
      const int* dofs = surface.elem_dofs(e, nullptr);
      for (int b = 0; b < 10 * kPerElem; ++b)
      {
        const double* row = basis.data() + b * edofs;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        for (int k = 0; k < edofs; ++k)
        {
          const double* p = net.data() + 3 * dofs[k];
          x += row[k] * p[0];
          y += row[k] * p[1];
          z += row[k] * p[2];
        }
        out[static_cast<size_t>(3 * b)] = x;
        out[static_cast<size_t>(3 * b + 1)] = y;
        out[static_cast<size_t>(3 * b + 2)] = z;
      }
      sum += out[3 * 10 * kPerElem - 1];
    }
    benchmark::DoNotOptimize(sum);
  }
  ioState.SetItemsProcessed(ioState.iterations() * kElems * kElems * kPerElem);
}

// The same points through the shape's own evaluation (element runs found by the shape).
void BicubicEvalPointAndNineDerivatives(benchmark::State& ioState)
{
  constexpr int kElems = 20;
  constexpr int kSide = 8;
  constexpr int kPoints = kElems * kElems * kSide * kSide;
  DS_bspline_basis_func* u = KORBenchEnergyBasis(3, kElems);
  DS_bspline_basis_func* v = KORBenchEnergyBasis(3, kElems);
  const int n = u->dof_count() * v->dof_count();
  std::vector<double> net(static_cast<size_t>(3 * n));
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c)
      net[static_cast<size_t>(3 * i + c)] = std::sin(0.37 * i + c) + c;
  DS_bspline_surface_pfunc surface(u, v, net.data(), nullptr, 3, 1, 10, 0, 0, 0, 0);
  std::vector<double> pts(2 * kPoints);
  int k = 0;
  for (int e = 0; e < surface.elem_count(); ++e)
  {
    double lo[2];
    double hi[2];
    surface.elem_min(e, lo);
    surface.elem_max(e, hi);
    for (int i = 0; i < kSide; ++i)
      for (int j = 0; j < kSide; ++j, ++k)
      {
        pts[static_cast<size_t>(k)] = lo[0] + (hi[0] - lo[0]) * (i + 0.5) / kSide;
        pts[static_cast<size_t>(kPoints + k)] = lo[1] + (hi[1] - lo[1]) * (j + 0.5) / kSide;
      }
  }
  std::vector<double> out(static_cast<size_t>(10 * kPoints * 3));
  for (auto _ : ioState)
  {
    surface.eval(kPoints, pts.data(), 3, static_cast<int>(out.size()), out.data());
    benchmark::DoNotOptimize(out.data());
  }
  ioState.SetItemsProcessed(ioState.iterations() * kPoints);
}
void FitDcurveImageToItsElementStop(benchmark::State& ioState)
{
  DSSupportCallbacksScope scope(StraightLineCallbacks::table());
  DS_bspline_basis_func* u = KORBenchEnergyBasis(3, 4);
  DS_bspline_basis_func* v = KORBenchEnergyBasis(3, 4);
  const int n = u->dof_count() * v->dof_count();
  std::vector<double> net(static_cast<size_t>(3 * n));
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c)
      net[static_cast<size_t>(3 * i + c)] = std::sin(0.37 * i + c) + 0.2 * i + c;
  DS_bspline_surface_pfunc surface(u, v, net.data(), nullptr, 3, 0, 10, 0, 0, 0, 0);
  double lo[2], hi[2];
  surface.domain_min(lo);
  surface.domain_max(hi);
  const double pts[] = {lo[0] + 0.05 * (hi[0] - lo[0]), lo[1] + 0.1 * (hi[1] - lo[1]), lo[0] + 0.95 * (hi[0] - lo[0]),
                        lo[1] + 0.9 * (hi[1] - lo[1])};
  DS_bspline_curve_pfunc line(KORBenchEnergyBasis(1, 1), pts, nullptr, 2, 0, 10, 0);
  int refused = 0;
  for (auto _ : ioState)
  {
    std::unique_ptr<DS_pfunc> fitted(surface.DS_fit_dcurve_image(&line, 3, 1e-300));
    refused += fitted ? 0 : 1;
    benchmark::DoNotOptimize(fitted.get());
  }
  ioState.counters["solutions"] = ioState.iterations() - refused;
  ioState.counters["poles"] = n;
  ioState.counters["deviation"] = 0.0; // refused: no curve to measure
}
} // namespace

BENCHMARK(FitDcurveImageToItsElementStop)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BicubicPointAndNineDerivatives)->Unit(benchmark::kMillisecond);
BENCHMARK(BicubicEvalPointAndNineDerivatives)->Unit(benchmark::kMillisecond);
