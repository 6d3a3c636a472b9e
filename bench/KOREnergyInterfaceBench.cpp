// The tag-addressed DM_ interface: a DM_ call with the journal off (DM_get_cstrn_state on a model with one
// constraint, and on one with 100 constraints and 100 loads), and a pick (DM_find_tag_by_image_line) on a
// bicubic of 20 x 20 poles holding 100 point constraints and 100 springs, every kind drawn.
#include "DMCstrnInterface.h"
#include "DMLoadInterface.h"
#include "DMModelInterface.h"
#include "DMPfuncInterface.h"
#include "DMPickInterface.h"
#include "DMShapeSettingsInterface.h"
#include "DS_dmod.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
// A wavy bicubic of n x n poles over [0, 1]^2, drawn with its control points, constraints and loads.
DS_dmod* InterfaceSheet(int n)
{
  const int spans = n - 3;
  std::vector<double> knots;
  std::vector<int> index;
  for (int i = 0; i <= spans; ++i)
    knots.push_back(static_cast<double>(i) / spans);
  index.push_back(2);
  for (int i = 1; i < spans; ++i)
    index.push_back(2 + i);
  index.push_back(n + 1);
  std::vector<double> poles;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      const double s = static_cast<double>(i) / (n - 1), t = static_cast<double>(j) / (n - 1);
      poles.insert(poles.end(), {10.0 * s, 10.0 * t, 0.4 * std::sin(3.0 * s) * std::cos(2.0 * t)});
    }
  int rtn = 0;
  const int k = static_cast<int>(knots.size());
  DS_pfunc* shape = DM_make_bspline_surface(rtn, 3, 3, n, k, index.data(), knots.data(), 3, n, k, index.data(),
                                            knots.data(), poles.data(), poles.data(), 0, 0, 0, 0);
  return DM_make_dmod_surface(rtn, shape, nullptr, 1 | 4 | 8, 2, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0,
                              0.0);
}

// count point constraints and count springs on two interleaved grids of the domain; the first constraint's tag.
int Populate(DS_dmod* model, int count)
{
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  int rtn = 0, first = 0;
  for (int i = 0; i < count; ++i)
  {
    double at[2] = {(0.5 + i % side) / side, (0.5 + i / side) / side};
    const int tag =
      DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, at, nullptr, nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0, -1);
    if (i == 0)
      first = tag;
  }
  for (int i = 0; i < count; ++i)
  {
    double at[2] = {(0.25 + i % side) / side, (0.25 + i / side) / side};
    DM_add_spring(rtn, model, 1, 2, at, nullptr, 0, 1.0, -1);
  }
  return first;
}

void BM_GetCstrnStateJournalOff(benchmark::State& state)
{
  DS_dmod* model = InterfaceSheet(20);
  const int tag = Populate(model, static_cast<int>(state.range(0)));
  int rtn = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(DM_get_cstrn_state(rtn, model, tag));
  if (rtn != 0)
    state.SkipWithError("lookup failed");
  DM_delete_dmod(rtn, model);
}
BENCHMARK(BM_GetCstrnStateJournalOff)->Arg(1)->Arg(100);

void BM_FindTagByImageLine(benchmark::State& state)
{
  DS_dmod* model = InterfaceSheet(20);
  Populate(model, 100);
  // A line across the sheet's normal through a point between the grids: it picks the nearest candidate.
  double p0[3] = {3.7, 5.2, 5.0}, p1[3] = {3.75, 5.25, -5.0};
  int rtn = 0, index = 0, tag = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(tag = DM_find_tag_by_image_line(rtn, model, p0, p1, 0.5, index));
  if (tag == -120)
    state.SkipWithError("nothing picked");
  DM_delete_dmod(rtn, model);
}
BENCHMARK(BM_FindTagByImageLine)->Unit(benchmark::kMicrosecond);
} // namespace
