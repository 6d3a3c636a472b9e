// Deformable models through the DM_ interface: a bicubic surface of n x n poles (20, 40 and 80) pulled through a
// point by one point constraint, first DM_solve (assembly included, one iteration) and a solve after moving only
// the target; a cubic curve of 1000 poles held at two points; two 20 x 20 surfaces linked C1 along a shared
// border, solved jointly.
#include "DMModelInterface.h"
#include "DMPfuncInterface.h"
#include "DMSolveInterface.h"
#include "DS_cstrn.h"
#include "DS_dmod.h"
#include "DS_energy_eqns.h"
#include "DS_link_cstrn_coupling.h"
#include "DS_link_mesh.h"
#include "DS_patch_link_cstrn.h"
#include "DS_point_cstrn.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// Clamped uniform cubic knots for n poles over [0, 1] in the kernel's description.
void UniformKnots(int n, std::vector<int>& index, std::vector<double>& knots)
{
  const int spans = n - 3;
  index.clear();
  knots.clear();
  for (int i = 0; i <= spans; ++i)
    knots.push_back(static_cast<double>(i) / spans);
  index.push_back(2);
  for (int i = 1; i < spans; ++i)
    index.push_back(2 + i);
  index.push_back(2 + spans - 1 + 3);
}

DS_dmod* MakeSheet(int n, double shift)
{
  std::vector<int> index;
  std::vector<double> knots;
  UniformKnots(n, index, knots);
  std::vector<double> poles;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      const double s = static_cast<double>(i) / (n - 1), t = static_cast<double>(j) / (n - 1);
      poles.insert(poles.end(), {10.0 * s + shift, 10.0 * t, 0.4 * std::sin(3.0 * s) * std::cos(2.0 * t)});
    }
  int rtn = 0;
  DS_pfunc* shape = DM_make_bspline_surface(rtn, 3, 3, n, static_cast<int>(knots.size()), index.data(), knots.data(), 3,
                                            n, static_cast<int>(knots.size()), index.data(), knots.data(), poles.data(),
                                            poles.data(), 0, 0, 0, 0);
  return DM_make_dmod_surface(rtn, shape, nullptr, 0, 2, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0);
}

DS_point_cstrn* HoldPoint(DS_dmod* model, const double* uv, const double* target)
{
  auto* c = new DS_point_cstrn(model, nullptr, ds_src_user, nullptr, uv, target, nullptr, nullptr, nullptr, nullptr,
                               DS_CST_POS_1, 1.0, 1.0, ++model->tag_counter, nullptr);
  model->add_cstrn(c, 1);
  return c;
}

void BM_EnergyModelFirstSolve(benchmark::State& ioState)
{
  const int n = static_cast<int>(ioState.range(0));
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    DS_dmod* model = MakeSheet(n, 0.0);
    const double uv[2] = {0.5, 0.5};
    const double target[3] = {5.0, 5.0, 1.0};
    HoldPoint(model, uv, target);
    int rtn = 0;
    ioState.ResumeTiming();
    DM_solve(rtn, model, 1, 0.0);
    benchmark::DoNotOptimize(rtn);
    ioState.PauseTiming();
    ioState.counters["solutions"] = rtn >= 0 ? 1 : 0;
    // Peak bytes of the system's storage: the stiffness, the reduced stiffness and their workspace.
    ioState.counters["system_bytes"] = static_cast<double>(model->eqns->system_bytes());
    DM_delete_dmod(rtn, model);
    ioState.ResumeTiming();
  }
  ioState.counters["poles"] = n * n;
}
BENCHMARK(BM_EnergyModelFirstSolve)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

void BM_EnergyModelMovedTarget(benchmark::State& ioState)
{
  const int n = static_cast<int>(ioState.range(0));
  DS_dmod* model = MakeSheet(n, 0.0);
  const double uv[2] = {0.5, 0.5};
  double target[3] = {5.0, 5.0, 1.0};
  DS_point_cstrn* c = HoldPoint(model, uv, target);
  int rtn = 0;
  DM_solve(rtn, model, 1, 0.0);
  for (auto _ : ioState)
  {
    target[2] = target[2] > 1.5 ? 0.5 : target[2] + 0.1;
    model->set_pt_cstrn_xyz(c, 0, target);
    DM_solve(rtn, model, 1, 0.0);
    benchmark::DoNotOptimize(rtn);
  }
  DM_delete_dmod(rtn, model);
  ioState.counters["poles"] = n * n;
}
BENCHMARK(BM_EnergyModelMovedTarget)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_EnergyModelLongCurve(benchmark::State& ioState)
{
  const int n = 1000;
  std::vector<int> index;
  std::vector<double> knots;
  UniformKnots(n, index, knots);
  std::vector<double> poles;
  for (int i = 0; i < n; ++i)
    poles.insert(poles.end(), {0.01 * i, std::sin(0.02 * i), 0.3 * std::cos(0.015 * i)});
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    int rtn = 0;
    DS_pfunc* shape = DM_make_bspline_curve(rtn, 3, 3, n, static_cast<int>(knots.size()), index.data(), knots.data(),
                                            poles.data(), poles.data(), 0);
    DS_dmod* model = DM_make_dmod_curve(rtn, shape, nullptr, 0, 2, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    double lo = 0.0, hi = 0.0;
    model->pfunc->domain_min(&lo);
    model->pfunc->domain_max(&hi);
    const double a = lo + 0.25 * (hi - lo), b = lo + 0.75 * (hi - lo);
    const double pa[3] = {2.5, 1.0, 0.0}, pb[3] = {7.5, -1.0, 0.5};
    HoldPoint(model, &a, pa);
    HoldPoint(model, &b, pb);
    ioState.ResumeTiming();
    DM_solve(rtn, model, 1, 0.0);
    benchmark::DoNotOptimize(rtn);
    ioState.PauseTiming();
    DM_delete_dmod(rtn, model);
    ioState.ResumeTiming();
  }
}
BENCHMARK(BM_EnergyModelLongCurve)->Unit(benchmark::kMillisecond);
} // namespace

namespace
{
// The domain line u = at of a model whose domain is [0, 1]^2 after the rescale, as a degree-1 curve.
DS_pfunc* BorderLine(double at, double scale)
{
  int rtn = 0;
  int index[2] = {0, 1};
  double knots[2] = {0.0, 1.0};
  double poles[4] = {at * scale, 0.0, at * scale, scale};
  return DM_make_bspline_curve(rtn, 2, 1, 2, 2, index, knots, poles, poles, 0);
}

void BM_EnergyModelLinkedSheets(benchmark::State& ioState)
{
  const int n = 20;
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    DS_dmod* a = MakeSheet(n, 0.0);
    DS_dmod* b = MakeSheet(n, 10.0);
    const double scale = a->total_domain_scale();
    std::vector<double> params;
    for (int k = 0; k <= n - 3; ++k)
      params.push_back(static_cast<double>(k) / (n - 3));
    DS_link_coupling* coupling = new DS_link_cstrn_coupling();
    auto* link = new DS_patch_link_cstrn(coupling, a, b, BorderLine(1.0, scale), BorderLine(0.0, scale), nullptr,
                                         nullptr, nullptr, ds_src_link, n - 3, params.data(), params.data(),
                                         DS_CST_POS_LINK_1 | DS_CST_POS_LINK_2 | DS_CST_TAN_LINK_1 | DS_CST_TAN_LINK_2,
                                         -1, nullptr, nullptr);
    a->add_cstrn(link, 1);
    b->add_cstrn(link, 2);
    auto* mesh = new DS_link_mesh(a, -1);
    int offset = 0;
    mesh->add_dmod(b, &offset);
    mesh->add_link(link, -1);
    const double uv[2] = {0.5 * scale, 0.5 * scale};
    const double target[3] = {5.0, 5.0, 1.0};
    HoldPoint(a, uv, target);
    int rtn = 0;
    ioState.ResumeTiming();
    DM_solve(rtn, a, 1, 0.0);
    benchmark::DoNotOptimize(rtn);
    ioState.PauseTiming();
    if (rtn != 0)
      ioState.SkipWithError("the joint solve failed");
    DM_delete_dmod(rtn, b);
    DM_delete_dmod(rtn, a);
    ioState.ResumeTiming();
  }
}
BENCHMARK(BM_EnergyModelLinkedSheets)->Unit(benchmark::kMillisecond);
} // namespace
