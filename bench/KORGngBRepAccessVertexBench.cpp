// B-rep access by name, vertices: a 1,666-sided prism (10,000 named cells) named and filleted along one
// side edge; a corner label stored before the fillet found again on the filleted body (GetBrep), the
// corners common to its three faces (GetCommunVertices), and its extended label written and read as
// text and as octets.
#include "KORBRepVertex.h"
#include "KORBenchFilletedPrism.h"
#include "KORReportVertex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// A corner of a lateral face away from the fillet, picked before it; its three faces on the filleted body.
class KORBenchVertexPrism
{
public:
  KORBenchVertexPrism()
  {
    _corner = _prism.Body()->GetVertices()[1600];
    KORReportVertex picked(KORBaseUnknown_var(_corner), _prism.Made());
    _text.reset(picked.GetExtendedLabel());
    _octets.reset(picked.GetExtendedLabelSequence());
    _prism.Fillet();
    for (const auto& edge : _prism.Body()->GetUpward(_corner))
      for (const auto& face : _prism.Body()->GetUpward(edge.first))
        if (std::find(_faces.begin(), _faces.end(), face.first) == _faces.end())
          _faces.push_back(face.first);
    for (KORCell* face : _faces)
    {
      _sets.push_back(std::make_unique<KORListValKORBaseUnknown_var>());
      _sets.back()->Append(KORBaseUnknown_var(face));
      _setPointers.push_back(_sets.back().get());
    }
  }

  KORBrpScope* Filleted() const { return _prism.Filleted(); }
  KORBrpGraph* Graph() const { return _prism.Graph(); }
  KORBaseUnknown_var Body() const { return KORBaseUnknown_var(_prism.Body()); }
  KORBaseUnknown_var Corner() const { return KORBaseUnknown_var(_corner); }
  const KORString& Text() const { return *_text; }
  const _SEQUENCE_octet& Octets() const { return *_octets; }
  KORListValKORBaseUnknown_var** FaceSets() { return _setPointers.data(); }
  int NbFaceSets() const { return static_cast<int>(_setPointers.size()); }

private:
  KORBenchFilletedPrism _prism;
  KORBRepVertex* _corner = nullptr;
  std::unique_ptr<KORString> _text;
  std::unique_ptr<_SEQUENCE_octet> _octets;
  std::vector<KORCell*> _faces;
  std::vector<std::unique_ptr<KORListValKORBaseUnknown_var>> _sets;
  std::vector<KORListValKORBaseUnknown_var*> _setPointers;
};

// A result other than the corner alone means the benchmark measures the wrong work.
void KORBenchExpectCorner(const KORListValKORBaseUnknown_var* iCells, const KORBaseUnknown_var& iCorner,
                          const char* iWhat)
{
  if (!iCells || iCells->Size() != 1 || !((*iCells)[1] == iCorner))
  {
    std::fprintf(stderr, "%s: the corner is not found\n", iWhat);
    std::abort();
  }
}

KORBenchVertexPrism& KORBenchCornerPrism()
{
  static KORBenchVertexPrism prism;
  return prism;
}

void FindStoredVertex(benchmark::State& ioState)
{
  KORBenchVertexPrism& prism = KORBenchCornerPrism();
  {
    KORReportVertex vertex(prism.Text());
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(vertex.GetBrep(prism.Filleted(), prism.Graph()));
    KORBenchExpectCorner(cells.get(), prism.Corner(), "FindStoredVertex");
  }
  for (auto _ : ioState)
  {
    KORReportVertex vertex(prism.Text());
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(vertex.GetBrep(prism.Filleted(), prism.Graph()));
    benchmark::DoNotOptimize(cells->Size());
  }
}
BENCHMARK(FindStoredVertex)->Unit(benchmark::kMillisecond);

void CommonVertexOfThreeFaces(benchmark::State& ioState)
{
  KORBenchVertexPrism& prism = KORBenchCornerPrism();
  const KORBaseUnknown_var body = prism.Body();
  {
    std::unique_ptr<KORListValKORBaseUnknown_var> common(
        KORReportTopoAccess::GetCommunVertices(body, prism.FaceSets(), prism.NbFaceSets()));
    KORBenchExpectCorner(common.get(), prism.Corner(), "CommonVertexOfThreeFaces");
  }
  for (auto _ : ioState)
  {
    std::unique_ptr<KORListValKORBaseUnknown_var> common(
        KORReportTopoAccess::GetCommunVertices(body, prism.FaceSets(), prism.NbFaceSets()));
    benchmark::DoNotOptimize(common->Size());
  }
}
BENCHMARK(CommonVertexOfThreeFaces)->Unit(benchmark::kMicrosecond);

void WriteVertexText(benchmark::State& ioState)
{
  const KORReportVertex vertex(KORBenchCornerPrism().Text());
  for (auto _ : ioState)
  {
    std::unique_ptr<KORString> text(vertex.GetExtendedLabel());
    benchmark::DoNotOptimize(text->GetLengthInChar());
  }
}
BENCHMARK(WriteVertexText)->Unit(benchmark::kMicrosecond);

void ReadVertexText(benchmark::State& ioState)
{
  const KORString& text = KORBenchCornerPrism().Text();
  for (auto _ : ioState)
  {
    const KORReportVertex vertex(text);
    benchmark::DoNotOptimize(vertex.GetSupports().Size());
  }
}
BENCHMARK(ReadVertexText)->Unit(benchmark::kMicrosecond);

void WriteVertexOctets(benchmark::State& ioState)
{
  const KORReportVertex vertex(KORBenchCornerPrism().Octets());
  for (auto _ : ioState)
  {
    std::unique_ptr<_SEQUENCE_octet> octets(vertex.GetExtendedLabelSequence());
    benchmark::DoNotOptimize(octets->length());
  }
}
BENCHMARK(WriteVertexOctets)->Unit(benchmark::kMicrosecond);

void ReadVertexOctets(benchmark::State& ioState)
{
  const _SEQUENCE_octet& octets = KORBenchCornerPrism().Octets();
  for (auto _ : ioState)
  {
    const KORReportVertex vertex(octets);
    benchmark::DoNotOptimize(vertex.GetSupports().Size());
  }
}
BENCHMARK(ReadVertexOctets)->Unit(benchmark::kMicrosecond);
} // namespace
