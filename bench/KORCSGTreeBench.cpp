// The tree of a legacy CSG solid built from its history (history read, root found, every entry
// visited and every primitive asked of its factory): a chain, each entry uniting the one before with a
// primitive, and a balanced tree of unions over primitives, of 1e3 and 1e4 entries. The primitives
// are isolated solids, which give no node, so that the walk itself is measured.

#include "KORCSGSolid.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace
{
using History = std::vector<std::array<int, 3>>;

History Chain(int iEntries)
{
  History history{{0, 1, 0}};
  for (int i = 1; i < iEntries; ++i)
    history.push_back({1, -i, 2});
  return history;
}

// Leaves first, then unions of pairs level by level.
History Balanced(int iEntries)
{
  const int leaves = (iEntries + 1) / 2;
  History history;
  std::vector<int> level;
  for (int i = 0; i < leaves; ++i)
  {
    history.push_back({0, 1 + i % 2, 0});
    level.push_back(i);
  }
  while (level.size() > 1)
  {
    std::vector<int> next;
    for (size_t i = 0; i + 1 < level.size(); i += 2)
    {
      history.push_back({1, -1 - level[i], -1 - level[i + 1]});
      next.push_back(static_cast<int>(history.size()) - 1);
    }
    if (level.size() % 2)
      next.push_back(level.back());
    level = next;
  }
  return history;
}

void BuildTree(benchmark::State& ioState, const History& iHistory)
{
  KOROlvModelBuilder builder;
  const int first = builder.Primitive(0, {}, {}, {});
  const int second = builder.Primitive(0, {}, {}, {});
  const int jsol = builder.Solid({first, second}, iHistory);
  KORCSGSolid solid(KOROlvModel::Instance().GetBoundObject(jsol));
  for (auto _ : ioState)
    benchmark::DoNotOptimize(solid.Tree());
  ioState.SetItemsProcessed(ioState.iterations() * static_cast<long>(iHistory.size()));
}

void BM_CSGTreeChain(benchmark::State& ioState) { BuildTree(ioState, Chain(static_cast<int>(ioState.range(0)))); }
void BM_CSGTreeBalanced(benchmark::State& ioState)
{
  BuildTree(ioState, Balanced(static_cast<int>(ioState.range(0))));
}
} // namespace

BENCHMARK(BM_CSGTreeChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CSGTreeBalanced)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
