// Creating N lines through the factory and removing them again, and finding each of N objects by its
// tag through the tag index that a container read from a stream keeps open.

#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORLine.h"
#include "KORMathPoint.h"
#include "KORRootContainerTOV.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVStream.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
struct RootCloser
{
  void operator()(KORRootContainerTOV* iRoot) const
  {
    iRoot->RemoveAll();
    iRoot->GetInterface()->Release();
  }
};
typedef std::unique_ptr<KORRootContainerTOV, RootCloser> Root;

std::vector<KORLine*> CreateLines(KORGeoFactory* iFactory, long iCount)
{
  std::vector<KORLine*> lines;
  lines.reserve(static_cast<std::size_t>(iCount));
  for (long i = 0; i < iCount; ++i)
  {
    const double x = static_cast<double>(i);
    lines.push_back(iFactory->CreateLine(KORMathPoint(x, 0., 0.), KORMathPoint(x, 1., 2.)));
  }
  return lines;
}

void BM_CreateAndRemoveLines(benchmark::State& ioState)
{
  const long count = ioState.range(0);
  const Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORGeoFactory* factory = root->GetFactory();
  for (auto _ : ioState)
  {
    for (KORLine* line : CreateLines(factory, count))
      factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
  }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}

void BM_FindObjectFromTagWithTheIndex(benchmark::State& ioState)
{
  const long count = ioState.range(0);
  const Root source(new KORRootContainerTOV(KORTOVExplicit));
  std::vector<unsigned long> tags;
  for (const KORLine* line : CreateLines(source->GetFactory(), count))
    tags.push_back(line->GetPersistentTag());
  KORTOVStream stream(static_cast<unsigned long>(count) * 64);
  source->WriteFile(stream, nullptr, KORTOVContainer::KORTOVWriteAll);
  stream.Reset();
  const Root copy(new KORRootContainerTOV(KORTOVExplicit));
  copy->ReadFile(stream, nullptr);
  if (!copy->GetImplicitContainer()->GetSharedData()->GetTagIndex())
  {
    ioState.SkipWithError("the container read has no tag index");
    return;
  }
  KORGeoFactory* factory = copy->GetFactory();
  for (auto _ : ioState)
  {
    for (unsigned long tag : tags)
      benchmark::DoNotOptimize(factory->FindObjectFromTag(tag));
  }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}
} // namespace

BENCHMARK(BM_CreateAndRemoveLines)->Arg(100)->Arg(10000);
BENCHMARK(BM_FindObjectFromTagWithTheIndex)->Arg(100)->Arg(10000);
