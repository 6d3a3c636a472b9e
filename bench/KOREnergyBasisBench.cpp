// B-spline basis with derivatives to order 3: element search and evaluation at 1e6 points spread over
// a 20-element clamped basis, per point.
#include "DS_bspline_basis_func.h"
#include "KORBenchEnergyBasis.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
void BasisWithThreeDerivatives(benchmark::State& ioState)
{
  const int degree = static_cast<int>(ioState.range(0));
  const std::unique_ptr<DS_bspline_basis_func> owned(KORBenchEnergyBasis(degree, 20));
  DS_bspline_basis_func& basis = *owned;
  constexpr int kPoints = 1000000;
  std::vector<double> pts(kPoints);
  for (int k = 0; k < kPoints; ++k)
    pts[k] = (k * 0.6180339887498949) - static_cast<long long>(k * 0.6180339887498949);
  std::vector<double> out(4 * (degree + 1));
  std::vector<int> dofs(degree + 1);
  for (auto _ : ioState)
  {
    double sum = 0.0;
    for (int k = 0; k < kPoints; ++k)
    {
      const int elem = basis.find_elem(pts[k], -1);
      basis.eval_elem(elem, 1, 4, &pts[k], degree + 1, dofs.data(), static_cast<int>(out.size()), out.data());
      sum += out[degree];
    }
    benchmark::DoNotOptimize(sum);
  }
  ioState.SetItemsProcessed(ioState.iterations() * kPoints);
}
} // namespace

BENCHMARK(BasisWithThreeDerivatives)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
