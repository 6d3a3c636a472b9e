// B-rep access by name, faces: a 1,666-sided prism (10,000 named cells) named and filleted along one
// side edge; a face label stored before the fillet found again on the filleted body (GetBrep), and a
// face of the filleted body selected (partitions, limits, label), and the face label written and read as
// text and as octets.
#include "KORBenchFilletedPrism.h"
#include "KORReportRsur.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// The named prism, filleted; one lateral face away from the fillet is kept picked before it.
class KORBenchFacePrism
{
public:
  KORBenchFacePrism()
  {
    KORReportRsur picked(KORBaseUnknown_var(_prism.Body()->GetFaces()[800]), _prism.Made());
    _stored.reset(picked.GetExtendedLabel());
    _octets.reset(picked.GetExtendedLabelSequence());
    _prism.Fillet();
  }

  KORBrpScope* Filleted() const { return _prism.Filleted(); }
  const KORString& Stored() const { return *_stored; }
  const _SEQUENCE_octet& Octets() const { return *_octets; }
  KORBaseUnknown_var Face() const { return KORBaseUnknown_var(_prism.Body()->GetFaces()[800]); }

private:
  KORBenchFilletedPrism _prism;
  std::unique_ptr<KORString> _stored;
  std::unique_ptr<_SEQUENCE_octet> _octets;
};

KORBenchFacePrism& KORBenchPrism()
{
  static KORBenchFacePrism prism;
  return prism;
}

void FindStoredFace(benchmark::State& ioState)
{
  KORBenchFacePrism& prism = KORBenchPrism();
  for (auto _ : ioState)
  {
    KORReportRsur face(&prism.Stored());
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(face.GetBrep(prism.Filleted(), nullptr));
    benchmark::DoNotOptimize(cells->Size());
  }
}
BENCHMARK(FindStoredFace)->Unit(benchmark::kMillisecond);

void SelectFace(benchmark::State& ioState)
{
  KORBenchFacePrism& prism = KORBenchPrism();
  const KORBaseUnknown_var face = prism.Face();
  for (auto _ : ioState)
  {
    KORReportRsur picked(face, prism.Filleted());
    std::unique_ptr<KORString> label(picked.GetExtendedLabel());
    benchmark::DoNotOptimize(label->GetLengthInChar());
  }
}
BENCHMARK(SelectFace)->Unit(benchmark::kMillisecond);

void WriteFaceText(benchmark::State& ioState)
{
  const KORReportRsur face(&KORBenchPrism().Stored());
  for (auto _ : ioState)
  {
    std::unique_ptr<KORString> text(face.GetExtendedLabel());
    benchmark::DoNotOptimize(text->GetLengthInChar());
  }
}
BENCHMARK(WriteFaceText)->Unit(benchmark::kMicrosecond);

void ReadFaceText(benchmark::State& ioState)
{
  const KORString& text = KORBenchPrism().Stored();
  for (auto _ : ioState)
  {
    KORReportRsur face(&text);
    benchmark::DoNotOptimize(face.GetFlag());
  }
}
BENCHMARK(ReadFaceText)->Unit(benchmark::kMicrosecond);

void WriteFaceOctets(benchmark::State& ioState)
{
  const KORReportRsur face(&KORBenchPrism().Octets());
  for (auto _ : ioState)
  {
    std::unique_ptr<_SEQUENCE_octet> octets(face.GetExtendedLabelSequence());
    benchmark::DoNotOptimize(octets->length());
  }
}
BENCHMARK(WriteFaceOctets)->Unit(benchmark::kMicrosecond);

void ReadFaceOctets(benchmark::State& ioState)
{
  const _SEQUENCE_octet& octets = KORBenchPrism().Octets();
  for (auto _ : ioState)
  {
    KORReportRsur face(&octets);
    benchmark::DoNotOptimize(face.GetFlag());
  }
}
BENCHMARK(ReadFaceOctets)->Unit(benchmark::kMicrosecond);
} // namespace
