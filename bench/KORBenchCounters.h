#ifndef KORBenchCounters_h
#define KORBenchCounters_h

#include "KORRootContainerTOV.h"

#include <benchmark/benchmark.h>

#include <memory>

// What the factory and stream benchmarks share: a root container closed at the end of its scope, and
// the counters every row reports (nanoseconds per object and the objects of one iteration).
namespace KORBench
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

// The timed CPU time of the run over every object handled: ns/op; objects: those of one iteration.
inline void CountPerObject(benchmark::State& ioState, long iObjects)
{
  const double objects = static_cast<double>(ioState.iterations()) * static_cast<double>(iObjects);
  ioState.counters["ns/op"] =
    benchmark::Counter(objects / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  ioState.counters["objects"] = static_cast<double>(iObjects);
  ioState.SetItemsProcessed(static_cast<int64_t>(objects));
}
} // namespace KORBench

#endif
