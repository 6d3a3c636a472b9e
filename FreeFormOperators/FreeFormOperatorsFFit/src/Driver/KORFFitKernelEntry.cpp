#include "Driver/KORFFitKernelEntry.h"

#include "Allocator/KORFFitKernelMemory.h"
#include "Driver/KORFFitDriver.h"
#include "Driver/KORFFitKernelInput.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>

namespace
{
// The kernel's pools, counters and trace records are process-wide: one fit at a time.
std::mutex& KORFFitKernelMutex()
{
  static std::mutex mutex;
  return mutex;
}
} // namespace

int RunFittingKernel(const KORFFitKernelInput& iInput, double* iPerPoint, KORFFitKernelOutput& oOutput)
{
  const std::lock_guard<std::mutex> lock(KORFFitKernelMutex());
  oOutput = KORFFitKernelOutput{};
  double base = 0.;
  void* block = nullptr;
  long capacity = 0;
  std::ptrdiff_t offset = 0;
  int error = 0;
  const int failed = FRFWLBSMF(iInput, &base, iPerPoint, oOutput, block, capacity, offset, error);
  oOutput.error = error;
  if (!failed && iInput.option % 10 == 2 && block)
  {
    const double* values = reinterpret_cast<const double*>(reinterpret_cast<std::uintptr_t>(&base) +
                                                          static_cast<std::uintptr_t>((offset - 1) * 8));
    const long controls = oOutput.poles * iInput.forms * iInput.dimension;
    oOutput.controls = new (std::nothrow) double[static_cast<std::size_t>(std::max(1L, controls))];
    oOutput.knotValues = new (std::nothrow) double[static_cast<std::size_t>(std::max(1L, oOutput.knots))];
    if (oOutput.controls && oOutput.knotValues)
    {
      std::copy(values, values + controls, oOutput.controls);
      std::copy(values + controls, values + controls + oOutput.knots, oOutput.knotValues);
    }
    else
    {
      delete[] oOutput.controls;
      delete[] oOutput.knotValues;
      oOutput.controls = oOutput.knotValues = nullptr;
      oOutput.error = error = 36;
    }
  }
  if (block)
    FRFWLRELM(block);
  return oOutput.error != 0 ? 1 : 0;
}
