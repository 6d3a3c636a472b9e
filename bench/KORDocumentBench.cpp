// A document whose root container holds 10,000 curves (lines, circles and NURBS curves in turn): its
// file made in memory, read back into a new document, and the durable save to a real file (written,
// synced and renamed into place; bound by the disk, so reported apart).

#include "KORBenchCounters.h"
#include "KORBenchMixedCurves.h"

#include "KORDocument.h"
#include "KORFeatureDocument.h"
#include "KORIPersistent.h"
#include "KORSession.h"
#include "KORTOVContainerSection.h"
#include "KORTOVEntryPoints.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr long kDocumentCurves = 10000;

// A session and one document of the curves, ended with the benchmark.
class BenchCurvesDocument
{
public:
  explicit BenchCurvesDocument(const std::string& iPath)
  {
    KORSession::Delete_Session();
    KORSession::Create_Session("bench document");
    _document = static_cast<KORFeatureDocument*>(KORDocument::Create("KORPart", iPath.c_str()));
    KORGeoFactory* factory = KORCreateTOVContainer(0.001);
    if (!factory)
      return;
    KORBench::AddMixedCurves(factory, kDocumentCurves);
    if (!_document || !KORSetDocumentTOVContainer(_document, factory))
    {
      KORCloseTOVContainer(factory);
      _document = nullptr;
    }
  }
  ~BenchCurvesDocument() { KORSession::Delete_Session(); }
  BenchCurvesDocument(const BenchCurvesDocument&) = delete;
  BenchCurvesDocument& operator=(const BenchCurvesDocument&) = delete;

  KORFeatureDocument* Get() const { return _document; }

private:
  KORFeatureDocument* _document = nullptr;
};

// Where the durable save writes: KOR_BENCH_DIR when set (to measure a given disk), else the current
// folder.
std::string BenchFilePath()
{
  const char* folder = std::getenv("KOR_BENCH_DIR");
  const std::filesystem::path base = folder && *folder ? std::filesystem::path(folder) : std::filesystem::current_path();
  return (base / "KORDocumentBench.KORPart").string();
}

void BM_SaveDocumentToBytes(benchmark::State& ioState)
{
  const BenchCurvesDocument document("/bench/curves.KORPart");
  if (!document.Get())
  {
    ioState.SkipWithError("no document of curves (is the container implementation loaded?)");
    return;
  }
  std::size_t size = 0;
  for (auto _ : ioState)
  {
    const std::vector<unsigned char> bytes = document.Get()->SaveToBytes();
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  KORBench::CountPerObject(ioState, kDocumentCurves);
  ioState.counters["bytes"] = static_cast<double>(size);
}

void BM_LoadDocumentFromBytes(benchmark::State& ioState)
{
  std::vector<unsigned char> bytes;
  {
    const BenchCurvesDocument document("/bench/curves.KORPart");
    if (document.Get())
      bytes = document.Get()->SaveToBytes();
  }
  if (bytes.empty())
  {
    ioState.SkipWithError("no document of curves (is the container implementation loaded?)");
    return;
  }
  for (auto _ : ioState)
  {
    auto* read = new KORFeatureDocument;
    const int result = read->LoadFromBytes(bytes.data(), bytes.size());
    ioState.PauseTiming();
    if (result != 0 || !KORGetDocumentTOVContainer(read))
      ioState.SkipWithError("the document read lacks its container");
    read->Release();
    ioState.ResumeTiming();
  }
  KORBench::CountPerObject(ioState, kDocumentCurves);
}

// Encoding included: what the Save command costs, the disk's sync being most of it.
void BM_SaveDocumentDurably(benchmark::State& ioState)
{
  const std::string path = BenchFilePath();
  const BenchCurvesDocument document(path);
  if (!document.Get())
  {
    ioState.SkipWithError("no document of curves (is the container implementation loaded?)");
    return;
  }
  for (auto _ : ioState)
  {
    if (KORIPersistent_var(document.Get())->Save() != S_OK)
    {
      ioState.SkipWithError("the document could not be saved");
      break;
    }
  }
  std::remove(path.c_str());
}
} // namespace

BENCHMARK(BM_SaveDocumentToBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDocumentFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDocumentDurably)->Unit(benchmark::kMillisecond)->UseRealTime();
