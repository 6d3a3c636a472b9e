// Equation system of a deformable bicubic net of nv x nv control points (n = 400 and 1600), three
// coordinates, one point constraint row (the sixteen bicubic basis values at an inner point): the whole
// reduction and finish, and a solve with new constraint right-hand sides only (mask 0x08).
#include "DS_energy_eqns.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace
{
constexpr int kBenchDim = 3;

// Stiffness coupling the points of a net within three columns and rows of each other (the support of
// bicubic elements), diagonally dominant so that it is positive definite; a smooth load.
void AssembleNet(DS_energy_eqns& ioEqns, int iNv)
{
  const int n = iNv * iNv;
  ioEqns.size_arrays(n, kBenchDim, 1, 0);
  ioEqns.clear_stiffness();
  ioEqns.clear_load();
  ioEqns.clear_solution();
  for (int i = 0; i < n; ++i)
  {
    const int iu = i % iNv, iv = i / iNv;
    ioEqns.add_stiffness(i, i, 60.0);
    for (int j = i + 1; j < n; ++j)
    {
      const int ju = j % iNv, jv = j / iNv;
      if (jv - iv > 3)
        break;
      if (std::abs(ju - iu) > 3)
        continue;
      ioEqns.add_stiffness(i, j, -1.0 / (1.0 + std::abs(ju - iu) + (jv - iv)));
    }
    for (int k = 0; k < kBenchDim; ++k)
      ioEqns.add_load(i, k, std::sin(0.1 * i + k));
  }
}

// The row of a point at (u, v) = (0.4, 0.7) inside the element whose first point is (iNv/2, iNv/2).
void AssemblePointRow(DS_energy_eqns& ioEqns, int iNv, double iShift)
{
  auto bernstein = [](int i, double t) {
    const double s = 1.0 - t;
    const double values[4] = {s * s * s, 3.0 * t * s * s, 3.0 * t * t * s, t * t * t};
    return values[i];
  };
  ioEqns.clear_cstrn_rows();
  const int first = iNv / 2;
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
      ioEqns.add_cstrn_coef(0, (first + b) * iNv + first + a, bernstein(a, 0.4) * bernstein(b, 0.7));
  for (int k = 0; k < kBenchDim; ++k)
    ioEqns.add_cstrn_rhs(0, k, 0.5 + k + iShift);
}

void BM_EnergyEqnsReduceAndFinish(benchmark::State& ioState)
{
  const int nv = static_cast<int>(ioState.range(0));
  DS_energy_eqns eqns(0, 0, 0, 0, 3 * nv + 3);
  AssembleNet(eqns, nv);
  for (auto _ : ioState)
  {
    AssemblePointRow(eqns, nv, 0.0);
    eqns.reset_dof_states(0);
    benchmark::DoNotOptimize(eqns.solve(0x7F));
    benchmark::DoNotOptimize(eqns.x[0]);
  }
  ioState.counters["n"] = nv * nv;
}
BENCHMARK(BM_EnergyEqnsReduceAndFinish)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_EnergyEqnsRightHandSideOnly(benchmark::State& ioState)
{
  const int nv = static_cast<int>(ioState.range(0));
  DS_energy_eqns eqns(0, 0, 0, 0, 3 * nv + 3);
  AssembleNet(eqns, nv);
  AssemblePointRow(eqns, nv, 0.0);
  eqns.reset_dof_states(0);
  eqns.solve(0x7F);
  double shift = 0.0;
  for (auto _ : ioState)
  {
    shift = shift > 0.5 ? 0.0 : shift + 0.1;
    eqns.clear_cstrn_rhs();
    for (int k = 0; k < kBenchDim; ++k)
      eqns.add_cstrn_rhs(0, k, 0.5 + k + shift);
    benchmark::DoNotOptimize(eqns.solve(0x08));
    benchmark::DoNotOptimize(eqns.x[0]);
  }
  ioState.counters["n"] = nv * nv;
}
BENCHMARK(BM_EnergyEqnsRightHandSideOnly)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
} // namespace
