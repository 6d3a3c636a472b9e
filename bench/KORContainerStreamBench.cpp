// Saving a container of N objects to a stream and loading it into a new container: the stream test
// classes linked in chains, and 10,000 curves made by the factory (lines, circles and NURBS curves in
// turn, one NURBS curve in two rational).

#include "KORBenchCounters.h"
#include "KORBenchMixedCurves.h"
#include "KORTOVStreamTestObjects.h"

#include "KORRootContainerTOV.h"
#include "KORTOVStream.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using KORBench::Root;

constexpr long kCurves = 10000;

// Half points, half nodes; each node rests on the point before it and on the node before that one,
// so that loading reads linked objects first along chains.
Root Model(long iObjects)
{
  Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORTOVStreamTestNode* previous = nullptr;
  for (long i = 0; i + 1 < iObjects; i += 2)
  {
    auto* point = KORTOVAddStreamObject<KORTOVStreamTestPoint>(root.get(), KORTOVExplicit);
    point->_x = static_cast<double>(i);
    auto* node = KORTOVAddStreamObject<KORTOVStreamTestNode>(root.get(), KORTOVExplicit);
    node->_value = i;
    node->Use(point->Interface());
    if (previous)
      node->Use(previous->Interface());
    previous = node;
  }
  return root;
}

std::vector<unsigned char> Saved(KORRootContainerTOV* iRoot)
{
  KORTOVStream stream;
  iRoot->WriteFile(stream, nullptr, KORTOVContainer::KORTOVWriteAll);
  const auto* bytes = static_cast<const unsigned char*>(stream.GetBuffer());
  return std::vector<unsigned char>(bytes, bytes + stream.GetLength());
}

Root MixedCurves(long iCurves)
{
  Root root(new KORRootContainerTOV(KORTOVExplicit));
  KORBench::AddMixedCurves(root->GetFactory(), iCurves);
  return root;
}

void BM_SaveMixedCurves(benchmark::State& ioState)
{
  const Root root = MixedCurves(kCurves);
  for (auto _ : ioState)
  {
    KORTOVStream stream;
    root->WriteFile(stream, nullptr, KORTOVContainer::KORTOVWriteAll);
    benchmark::DoNotOptimize(stream.GetLength());
  }
  KORBench::CountPerObject(ioState, kCurves);
}

void BM_LoadMixedCurves(benchmark::State& ioState)
{
  const std::vector<unsigned char> bytes = Saved(MixedCurves(kCurves).get());
  for (auto _ : ioState)
  {
    Root copy(new KORRootContainerTOV(KORTOVExplicit));
    KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0, KORTOVStream::BorrowBytes);
    copy->ReadFile(stream, nullptr);
    ioState.PauseTiming();
    if (copy->GetImplicitContainer()->GetObjectsCount() != kCurves)
      ioState.SkipWithError("the container read lacks curves");
    copy.reset();
    ioState.ResumeTiming();
  }
  KORBench::CountPerObject(ioState, kCurves);
}

Root NurbsCurves(long iCurves)
{
  Root root(new KORRootContainerTOV(KORTOVExplicit));
  for (long i = 0; i < iCurves; ++i)
    KORBench::CreateNurbsCurve(root->GetFactory(), i);
  return root;
}

// NURBS curves alone (five poles each, one in two rational): the reader's own cost per curve.
void BM_LoadNurbsCurves(benchmark::State& ioState)
{
  const std::vector<unsigned char> bytes = Saved(NurbsCurves(kCurves).get());
  for (auto _ : ioState)
  {
    Root copy(new KORRootContainerTOV(KORTOVExplicit));
    KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0, KORTOVStream::BorrowBytes);
    copy->ReadFile(stream, nullptr);
    ioState.PauseTiming();
    if (copy->GetImplicitContainer()->GetObjectsCount() != kCurves)
      ioState.SkipWithError("the container read lacks curves");
    copy.reset();
    ioState.ResumeTiming();
  }
  KORBench::CountPerObject(ioState, kCurves);
  ioState.counters["poles"] = 5.0 * static_cast<double>(kCurves);
}

void BM_SaveContainer(benchmark::State& ioState)
{
  const Root root = Model(ioState.range(0));
  for (auto _ : ioState)
  {
    KORTOVStream stream(static_cast<unsigned long>(ioState.range(0)) * 64);
    root->WriteFile(stream, nullptr, KORTOVContainer::KORTOVWriteAll);
    benchmark::DoNotOptimize(stream.GetLength());
  }
  KORBench::CountPerObject(ioState, ioState.range(0));
}

void BM_LoadContainer(benchmark::State& ioState)
{
  const std::vector<unsigned char> bytes = Saved(Model(ioState.range(0)).get());
  for (auto _ : ioState)
  {
    Root copy(new KORRootContainerTOV(KORTOVExplicit));
    KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0, KORTOVStream::BorrowBytes);
    copy->ReadFile(stream, nullptr);
    ioState.PauseTiming();
    copy.reset();
    // The test objects log every read: the log, grown by each load, is no part of the container's.
    KORTOVStreamTestLog::Clear();
    ioState.ResumeTiming();
  }
  KORBench::CountPerObject(ioState, ioState.range(0));
}
} // namespace

BENCHMARK(BM_SaveMixedCurves);
BENCHMARK(BM_LoadMixedCurves);
BENCHMARK(BM_LoadNurbsCurves);
BENCHMARK(BM_SaveContainer)->Arg(100)->Arg(10000);
BENCHMARK(BM_LoadContainer)->Arg(100)->Arg(10000);
