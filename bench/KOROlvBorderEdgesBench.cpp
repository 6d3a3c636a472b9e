// The free border of a legacy skin: a grid of n x n square faces (1e2, 1e3 and 1e4 faces) sharing
// their inner edges, walked by the border-edge iterator (faces read, edges counted, the 4n border edges
// given in walk order). The time should grow linearly with the faces.

#include "KORBorderEdgesIterator.h"
#include "KOROlvModelBuilder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
int GridSkin(KOROlvModelBuilder& ioBuilder, int iSide)
{
  const int plane = ioBuilder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const int n = iSide;
  // Horizontal edge (i, j) runs from (i, j) to (i + 1, j); vertical (i, j) from (i, j) to (i, j + 1).
  std::vector<int> horizontal, vertical;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i < n; ++i)
      horizontal.push_back(ioBuilder.Line({double(i), double(j), 0}, {1, 0, 0}, 0, 1));
  for (int j = 0; j < n; ++j)
    for (int i = 0; i <= n; ++i)
      vertical.push_back(ioBuilder.Line({double(i), double(j), 0}, {0, 1, 0}, 0, 1));
  std::vector<int> faces;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      faces.push_back(ioBuilder.Face(plane, {{horizontal[j * n + i], vertical[j * (n + 1) + i + 1],
                                              horizontal[(j + 1) * n + i], vertical[j * (n + 1) + i]}}));
  const int skin = ioBuilder.Holder(13, 1, faces);
  ioBuilder.Element(skin).parents = faces;
  return skin;
}

void BM_OlvSkinBorderEdges(benchmark::State& ioState)
{
  KOROlvModelBuilder builder;
  const int side = static_cast<int>(std::lround(std::sqrt(double(ioState.range(0)))));
  const int skin = GridSkin(builder, side);
  size_t border = 0;
  for (auto _ : ioState)
  {
    KORBorderEdgesIterator edges(skin);
    border = 0;
    while (edges.Next())
      ++border;
    benchmark::DoNotOptimize(border);
  }
  if (border != static_cast<size_t>(4 * side))
    ioState.SkipWithError("the border is not the grid's outline");
  ioState.counters["border"] = static_cast<double>(border);
  ioState.SetItemsProcessed(ioState.iterations() * side * side);
}
} // namespace

BENCHMARK(BM_OlvSkinBorderEdges)->Arg(100)->Arg(1024)->Arg(10000)->Unit(benchmark::kMillisecond);
