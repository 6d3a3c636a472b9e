// Creating lines and circles through the factory and removing lines, each timed on its own over
// batches of objects; creating and removing N lines in one loop; finding each of N objects by its tag
// through the tag index that a container read from a stream keeps open.

#include "KORBenchCounters.h"

#include "KORCircle.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORRootContainerTOV.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVStream.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using KORBench::Root;

// Objects removed per timed section: the pause between sections costs far less than them.
constexpr long kBatch = 1000;

KORLine* CreateLine(KORGeoFactory* iFactory, long iRank)
{
  const double x = static_cast<double>(iRank);
  return iFactory->CreateLine(KORMathPoint(x, 0., 0.), KORMathPoint(x, 1., 2.));
}

// The circles' plane is made once: the creation alone is timed.
KORCircle* CreateCircle(KORGeoFactory* iFactory, long iRank)
{
  static const KORMathPlane plane(KORMathPoint(0., 1., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 0.6, 0.8));
  return iFactory->CreateCircle(1. + 1e-3 * static_cast<double>(iRank), plane, 0., KOR2PI);
}

std::vector<KORLine*> CreateLines(KORGeoFactory* iFactory, long iCount)
{
  std::vector<KORLine*> lines;
  lines.reserve(static_cast<std::size_t>(iCount));
  for (long i = 0; i < iCount; ++i)
    lines.push_back(CreateLine(iFactory, i));
  return lines;
}

template <class Itf>
void RemoveAll(KORGeoFactory* iFactory, const std::vector<Itf*>& iObjects)
{
  for (Itf* object : iObjects)
    iFactory->Remove(object, KORITOVContainer::KORRemoveObjectOnly);
}

// Creation alone: each batch (the argument) is created timed into an empty container and removed with
// the clock paused.
template <class Itf, Itf* (*Create)(KORGeoFactory*, long)>
void BM_Create(benchmark::State& ioState)
{
  const long count = ioState.range(0);
  const Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORGeoFactory* factory = root->GetFactory();
  std::vector<Itf*> objects(static_cast<std::size_t>(count));
  for (auto _ : ioState)
  {
    for (long i = 0; i < count; ++i)
      objects[static_cast<std::size_t>(i)] = Create(factory, i);
    ioState.PauseTiming();
    RemoveAll(factory, objects);
    ioState.ResumeTiming();
  }
  KORBench::CountPerObject(ioState, count);
}

void BM_CreateLine(benchmark::State& ioState) { BM_Create<KORLine, &CreateLine>(ioState); }

void BM_CreateCircle(benchmark::State& ioState) { BM_Create<KORCircle, &CreateCircle>(ioState); }

// Removal alone: each batch is created with the clock paused and removed timed.
void BM_RemoveLine(benchmark::State& ioState)
{
  const Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORGeoFactory* factory = root->GetFactory();
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    const std::vector<KORLine*> lines = CreateLines(factory, kBatch);
    ioState.ResumeTiming();
    RemoveAll(factory, lines);
  }
  KORBench::CountPerObject(ioState, kBatch);
}

void BM_CreateAndRemoveLines(benchmark::State& ioState)
{
  const long count = ioState.range(0);
  const Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORGeoFactory* factory = root->GetFactory();
  for (auto _ : ioState)
    RemoveAll(factory, CreateLines(factory, count));
  KORBench::CountPerObject(ioState, count);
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
  KORBench::CountPerObject(ioState, count);
}
} // namespace

BENCHMARK(BM_CreateLine)->Arg(1000)->Arg(10000);
BENCHMARK(BM_CreateCircle)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RemoveLine);
BENCHMARK(BM_CreateAndRemoveLines)->Arg(100)->Arg(10000);
BENCHMARK(BM_FindObjectFromTagWithTheIndex)->Arg(100)->Arg(10000);
