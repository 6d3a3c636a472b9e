#ifndef KORBenchCounters_h
#define KORBenchCounters_h

#include <benchmark/benchmark.h>

// The counter "ns/op": nanoseconds per operation when every iteration of the benchmark loop runs
// iOperations of them.
inline void KORSetNanosecondsPerOperation(benchmark::State& ioState, long iOperations)
{
  ioState.counters["ns/op"] = benchmark::Counter(static_cast<double>(iOperations) * 1e-9,
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

#endif
