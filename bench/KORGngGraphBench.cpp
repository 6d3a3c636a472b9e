// Naming graph: 1e6 pointers hashed (inserted and found again), 1e4 transactions undone and redone,
// the graph of a 1,666-sided prism (10,000 named cells) written and read, a label of it located, and
// labels built 1,000 scopes deep and through a 30-level diamond of modifications.
#include "KORBrpGraph.h"
#include "KORBrpHashTable.h"
#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
struct KORBenchGraphReleaser
{
  void operator()(KORBrpGraph* iGraph) const { iGraph->Release(); }
};
using KORBenchGraph = std::unique_ptr<KORBrpGraph, KORBenchGraphReleaser>;

// The prism: 1,668 faces, 4,998 edges and 3,332 vertices named by their kind and rank, made by
// scope 1; a second operation modifies every face.
KORBenchGraph KORMakePrismGraph()
{
  KORBenchGraph graph(new KORBrpGraph());
  const int sides = 1666;
  const int cells = (sides + 2) + 3 * sides + 2 * sides;
  KORBrpScope* make = graph->CreateScope(1, cells);
  std::vector<KORBrpObject*> faces;
  for (int i = 0; i < cells; ++i)
  {
    KORBrpObject* node = make->CreateNode();
    node->CreateInfo();
    node->SetInfo(KORRawCollint{i < sides + 2 ? 1 : 2, i});
    if (i < sides + 2)
      faces.push_back(node);
  }
  KORBrpScope* modify = graph->CreateScope(2, cells);
  for (int i = 1; i <= make->GetNbNodes(); ++i)
    modify->AddToScope(make->GetNode(i), KORBrpRoot::Check);
  for (KORBrpObject* face : faces)
  {
    modify->RemoveFromScope(face);
    modify->CreateNode()->SetFather(face);
  }
  return graph;
}

void HashPointers(benchmark::State& ioState)
{
  constexpr int kCount = 1000000;
  std::vector<long> items(kCount);
  for (auto _ : ioState)
  {
    KORBrpHashTable table(kCount);
    for (long& item : items)
      table.Insert(&item);
    long found = 0;
    for (long& item : items)
      found += table.Locate(&item) != nullptr;
    benchmark::DoNotOptimize(found);
  }
  ioState.SetItemsProcessed(ioState.iterations() * kCount);
}
BENCHMARK(HashPointers)->Unit(benchmark::kMillisecond);

void UndoRedoTransactions(benchmark::State& ioState)
{
  constexpr int kCount = 10000;
  KORBenchGraph graph(new KORBrpGraph());
  int first = 0;
  int last = 0;
  for (int i = 0; i < kCount; ++i)
  {
    last = graph->NewTransaction();
    first = first ? first : last;
    graph->CreateScope(i + 1, 1)->CreateNode();
  }
  for (auto _ : ioState)
  {
    // Undone from the last down to the first; redone from the first: the last was undone first.
    graph->AbortTransaction(first);
    graph->RedoTransaction(last);
  }
  ioState.SetItemsProcessed(ioState.iterations() * kCount);
}
BENCHMARK(UndoRedoTransactions)->Unit(benchmark::kMillisecond);

void WritePrismGraph(benchmark::State& ioState)
{
  KORBenchGraph graph = KORMakePrismGraph();
  for (auto _ : ioState)
  {
    unsigned char* bytes = nullptr;
    long length = 0;
    graph->Write(bytes, length);
    benchmark::DoNotOptimize(bytes);
    delete[] bytes;
  }
}
BENCHMARK(WritePrismGraph)->Unit(benchmark::kMillisecond);

void ReadPrismGraph(benchmark::State& ioState)
{
  KORBenchGraph graph = KORMakePrismGraph();
  unsigned char* bytes = nullptr;
  long length = 0;
  graph->Write(bytes, length);
  for (auto _ : ioState)
  {
    KORBenchGraph read(new KORBrpGraph());
    read->Read(bytes, length);
    benchmark::DoNotOptimize(read->GetNbNodes());
    // The read, not the end of the graph.
    ioState.PauseTiming();
    read.reset();
    ioState.ResumeTiming();
  }
  delete[] bytes;
}
BENCHMARK(ReadPrismGraph)->Unit(benchmark::kMillisecond);

void LocatePrismFace(benchmark::State& ioState)
{
  KORBenchGraph graph = KORMakePrismGraph();
  KORBrpScope* modify = graph->FindScope(2);
  KORBrpLocation* label = graph->FindScope(1)->GetNode(800)->GetLocation();
  for (auto _ : ioState)
  {
    KORListPtrKORBrpObject found;
    modify->Locate(label, found);
    benchmark::DoNotOptimize(found.Size());
  }
  label->Erase();
}
BENCHMARK(LocatePrismFace)->Unit(benchmark::kMillisecond);

// A cell modified once by each of n scopes: its label goes down the n modifications.
void LabelThroughScopes(benchmark::State& ioState)
{
  const int depth = static_cast<int>(ioState.range(0));
  KORBenchGraph graph(new KORBrpGraph());
  KORBrpObject* node = graph->CreateScope(1, 1)->CreateNode();
  node->CreateInfo();
  for (int i = 2; i <= depth; ++i)
  {
    KORBrpObject* next = graph->CreateScope(i, 1)->CreateNode();
    next->SetFather(node);
    node = next;
  }
  for (auto _ : ioState)
  {
    KORBrpLocation* label = node->GetLocation();
    benchmark::DoNotOptimize(label);
    label->Erase();
  }
  ioState.SetComplexityN(depth);
}
BENCHMARK(LabelThroughScopes)->Arg(250)->Arg(500)->Arg(1000)->Complexity();

// Two cells merged and split again level after level: 2^levels paths, 2 * levels nodes.
void LabelThroughDiamond(benchmark::State& ioState)
{
  const int levels = static_cast<int>(ioState.range(0));
  KORBenchGraph graph(new KORBrpGraph());
  KORBrpScope* make = graph->CreateScope(1, 2);
  KORBrpScope* modify = graph->CreateScope(2, 2 * levels);
  KORListPtrKORBrpObject level;
  for (int i = 0; i < 2; ++i)
  {
    KORBrpObject* node = make->CreateNode();
    node->CreateInfo();
    node->SetInfo(static_cast<long>(i));
    level.Append(node);
  }
  for (int depth = 0; depth < levels; ++depth)
  {
    KORListPtrKORBrpObject next;
    for (int i = 0; i < 2; ++i)
    {
      KORBrpObject* node = modify->CreateNode();
      node->SetFather(level);
      next.Append(node);
    }
    level = next;
  }
  for (auto _ : ioState)
  {
    KORBrpLocation* label = level[1]->GetLocation();
    benchmark::DoNotOptimize(label);
    label->Erase();
  }
  ioState.SetComplexityN(levels);
}
BENCHMARK(LabelThroughDiamond)->Arg(10)->Arg(20)->Arg(30)->Complexity();
} // namespace
