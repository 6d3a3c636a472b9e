#include "Refinement/KORFFitRangeList.h"

#include "Allocator/KORFFitKernelMemory.h"
#include "Spans/KORFFitWorkArrays.h"

#include <cstdint>

namespace
{
constexpr long KORFFitRangeSizes[3] = {4, 4, 1};
constexpr long KORFFitRangePerUnit[3] = {1, 1, 1};
} // namespace

int KORFFitRangeList::Reserve(long iRanges, int& oError)
{
  oError = 0;
  if (handle && units >= iRanges)
    return 0;
  const long wanted = iRanges > 2 * units ? iRanges : 2 * units;
  if (FRFWLALTB(base, 3, wanted, KORFFitRangeSizes, KORFFitRangePerUnit, handle ? 3 : 0, units, handle, capacity,
                positions, oError) != 0)
    return 1;
  units = wanted;
  const auto at = [this](long iArray) {
    return reinterpret_cast<std::uintptr_t>(base) +
           static_cast<std::uintptr_t>(positions[iArray] * KORFFitRangeSizes[iArray]);
  };
  first = reinterpret_cast<int*>(at(0));
  last = reinterpret_cast<int*>(at(1));
  flags = reinterpret_cast<signed char*>(at(2));
  return 0;
}

int KORFFitRangeList::SetAll(long iSpans, int& oError)
{
  if (Reserve(1, oError) != 0)
    return 1;
  count = 1;
  first[0] = 1;
  last[0] = static_cast<int>(iSpans);
  flags[0] = 0;
  return 0;
}

void KORFFitRangeList::Release()
{
  if (handle)
    FRFWLRELM(handle);
  count = 0;
  units = 0;
  capacity = 0;
}
