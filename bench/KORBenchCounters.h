#ifndef KORBenchCounters_h
#define KORBenchCounters_h

#include <benchmark/benchmark.h>

#include <chrono>

// The counter "ns/op": wall nanoseconds per operation of a benchmark whose every iteration runs
// iOperations of them. Made before the benchmark loop; the counter is set when it goes.
class KORNanosecondsPerOperation
{
public:
  KORNanosecondsPerOperation(benchmark::State& ioState, long iOperations)
    : _state(ioState), _operations(iOperations), _start(std::chrono::steady_clock::now())
  {
  }
  ~KORNanosecondsPerOperation()
  {
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - _start;
    const double operations = static_cast<double>(_state.iterations()) * static_cast<double>(_operations);
    _state.counters["ns/op"] = operations > 0.0 ? elapsed.count() / operations : 0.0;
  }
  KORNanosecondsPerOperation(const KORNanosecondsPerOperation&) = delete;
  KORNanosecondsPerOperation& operator=(const KORNanosecondsPerOperation&) = delete;

private:
  benchmark::State& _state;
  long _operations;
  std::chrono::steady_clock::time_point _start;
};

#endif
