// Filled by the function editor and fitting simulation work.
#include <benchmark/benchmark.h>
