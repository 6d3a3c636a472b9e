// B-rep access by name, intersection edges: a prism named and filleted along one side edge (1,666
// sides: 10,000 named cells; fewer sides to show how the time grows with the scope's nodes); an edge
// between two lateral faces away from the fillet, picked before it, found again on the filleted body
// (GetBrep), and its extended label written and read as text and as octets.
#include "KORBRepLoop.h"
#include "KORBenchFilletedPrism.h"
#include "KORReportIRedge.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace
{
// The prism of iSides sides, filleted; a side edge of the lateral face at two thirds of the way round
// kept picked before the fillet.
class KORBenchEdgePrism
{
public:
  explicit KORBenchEdgePrism(int iSides) : _prism(iSides)
  {
    const auto& faces = _prism.Body()->GetFaces();
    const KORBRepFace* lateral = faces[2 + 2 * static_cast<size_t>(iSides) / 3];
    for (const auto& use : lateral->GetLoop(0)->GetEdges())
    {
      KORBRepEdge* edge = use.first;
      const auto& around = _prism.Body()->GetUpward(edge);
      if (around.size() == 2 && around[0].first != faces[0] && around[0].first != faces[1] &&
          around[1].first != faces[0] && around[1].first != faces[1])
        _edge = edge;
    }
    KORReportIRedge picked(KORBaseUnknown_var(_edge), _prism.Made());
    _text.reset(picked.GetExtendedLabel());
    _octets.reset(picked.GetExtendedLabelSequence());
    _prism.Fillet();
  }

  KORBrpScope* Filleted() const { return _prism.Filleted(); }
  KORBrpGraph* Graph() const { return _prism.Graph(); }
  KORBaseUnknown_var Edge() const { return KORBaseUnknown_var(_edge); }
  const KORString& Text() const { return *_text; }
  const _SEQUENCE_octet& Octets() const { return *_octets; }

private:
  KORBenchFilletedPrism _prism;
  KORBRepEdge* _edge = nullptr;
  std::unique_ptr<KORString> _text;
  std::unique_ptr<_SEQUENCE_octet> _octets;
};

KORBenchEdgePrism& KORBenchEdgePrismOf(int iSides)
{
  static std::map<int, std::unique_ptr<KORBenchEdgePrism>> prisms;
  std::unique_ptr<KORBenchEdgePrism>& prism = prisms[iSides];
  if (!prism)
    prism = std::make_unique<KORBenchEdgePrism>(iSides);
  return *prism;
}

void FindStoredIntersectionEdge(benchmark::State& ioState)
{
  KORBenchEdgePrism& prism = KORBenchEdgePrismOf(static_cast<int>(ioState.range(0)));
  {
    KORReportIRedge edge(&prism.Text());
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(edge.GetBrep(prism.Filleted(), prism.Graph()));
    if (!cells || cells->Size() != 1 || !((*cells)[1] == prism.Edge()))
    {
      std::fprintf(stderr, "FindStoredIntersectionEdge: the edge is not found\n");
      std::abort();
    }
  }
  for (auto _ : ioState)
  {
    KORReportIRedge edge(&prism.Text());
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(edge.GetBrep(prism.Filleted(), prism.Graph()));
    benchmark::DoNotOptimize(cells->Size());
  }
  ioState.SetComplexityN(prism.Filleted()->GetNbNodes());
}
BENCHMARK(FindStoredIntersectionEdge)
    ->Arg(208)
    ->Arg(416)
    ->Arg(833)
    ->Arg(1666)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void WriteIntersectionEdgeText(benchmark::State& ioState)
{
  const KORReportIRedge edge(&KORBenchEdgePrismOf(1666).Text());
  for (auto _ : ioState)
  {
    std::unique_ptr<KORString> text(edge.GetExtendedLabel());
    benchmark::DoNotOptimize(text->GetLengthInChar());
  }
}
BENCHMARK(WriteIntersectionEdgeText)->Unit(benchmark::kMicrosecond);

void ReadIntersectionEdgeText(benchmark::State& ioState)
{
  const KORString& text = KORBenchEdgePrismOf(1666).Text();
  for (auto _ : ioState)
  {
    KORReportIRedge edge(&text);
    benchmark::DoNotOptimize(edge.GetFlag());
  }
}
BENCHMARK(ReadIntersectionEdgeText)->Unit(benchmark::kMicrosecond);

void WriteIntersectionEdgeOctets(benchmark::State& ioState)
{
  const KORReportIRedge edge(&KORBenchEdgePrismOf(1666).Octets());
  for (auto _ : ioState)
  {
    std::unique_ptr<_SEQUENCE_octet> octets(edge.GetExtendedLabelSequence());
    benchmark::DoNotOptimize(octets->length());
  }
}
BENCHMARK(WriteIntersectionEdgeOctets)->Unit(benchmark::kMicrosecond);

void ReadIntersectionEdgeOctets(benchmark::State& ioState)
{
  const _SEQUENCE_octet& octets = KORBenchEdgePrismOf(1666).Octets();
  for (auto _ : ioState)
  {
    KORReportIRedge edge(&octets);
    benchmark::DoNotOptimize(edge.GetFlag());
  }
}
BENCHMARK(ReadIntersectionEdgeOctets)->Unit(benchmark::kMicrosecond);
} // namespace
