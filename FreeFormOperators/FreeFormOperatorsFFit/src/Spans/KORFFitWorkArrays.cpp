#include "Spans/KORFFitWorkArrays.h"

#include "Allocator/KORFFitKernelMemory.h"
#include "Numerics/KORFFitConventions.h"
#include "Spans/KORFFitKnotData.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
constexpr long KORFFitMaxArrays = 20;

// Byte positions of the arrays for a unit count, relative to the block's start; the total bytes.
long long KORFFitLayout(long iArrays, long iUnits, const long* iElementSizes, const long* iPerUnit,
                        long long* oBytePositions)
{
  long long end = 0;
  for (long i = 0; i < iArrays; ++i)
  {
    const long long size = iElementSizes[i];
    end = (end + size - 1) / size * size;
    oBytePositions[i] = end;
    end += static_cast<long long>(iUnits) * iPerUnit[i] * size;
  }
  return end;
}

char* KORFFitByteAt(const void* iBase, long long iBytes)
{
  return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(iBase) + static_cast<std::uintptr_t>(iBytes));
}
} // namespace

int FRFWLALTB(const void* iBase, long iArrays, long iUnits, const long* iElementSizes, const long* iPerUnit,
              long iPresent, long iPreviousUnits, void*& ioHandle, long& ioCapacity, std::ptrdiff_t* ioPositions,
              int& oError)
{
  oError = 0;
  if (iArrays > KORFFitMaxArrays || iArrays < 1 || iPresent > iArrays || iUnits < 0)
    return KORFFitFail(oError, KORFFitPoolExhausted, 1, "FRFWLALTB ;");
  if (!ioHandle)
  {
    ioCapacity = 0;
    iPresent = 0;
  }
  long long positions[KORFFitMaxArrays];
  long long previous[KORFFitMaxArrays];
  const long long total = (KORFFitLayout(iArrays, iUnits, iElementSizes, iPerUnit, positions) + 7) / 8;
  KORFFitLayout(iArrays, iPreviousUnits, iElementSizes, iPerUnit, previous);
  if (total > (1LL << 31))
    return KORFFitFail(oError, KORFFitPoolExhausted, 2, "FRFWLALTB ;");
  // The block's start, in bytes from the base: where array 1 lies.
  long long start = iPresent > 0 ? static_cast<long long>(ioPositions[0]) * iElementSizes[0] : 0;
  if (ioCapacity < total || !ioHandle)
  {
    std::ptrdiff_t offset = 0;
    const long reals = static_cast<long>(std::max(total, 1LL));
    if (FRFWLGETM(iBase, 3, reals, offset, ioHandle) != 0)
      return KORFFitFail(oError, KORFFitPoolExhausted, 3, "FRFWLALTB ;");
    ioCapacity = reals;
    start = static_cast<long long>(offset - 1) * 8;
  }
  if (iPresent > 0 && iUnits != iPreviousUnits)
  {
    const auto move = [&](long iArray) {
      const long long bytes =
        static_cast<long long>(std::min(iUnits, iPreviousUnits)) * iPerUnit[iArray] * iElementSizes[iArray];
      if (bytes > 0 && positions[iArray] != previous[iArray])
        std::memmove(KORFFitByteAt(iBase, start + positions[iArray]), KORFFitByteAt(iBase, start + previous[iArray]),
                     static_cast<std::size_t>(bytes));
    };
    if (iUnits > iPreviousUnits)
      for (long i = iPresent - 1; i >= 0; --i)
        move(i);
    else
      for (long i = 0; i < iPresent; ++i)
        move(i);
  }
  for (long i = 0; i < iArrays; ++i)
    ioPositions[i] = static_cast<std::ptrdiff_t>((start + positions[i]) / iElementSizes[i]);
  return 0;
}

int FRFWLALDN(long iArcs, long iExtraUnits, KORFFitKnotData& ioData, int& oError)
{
  oError = 0;
  const long units = iArcs + iExtraUnits;
  const long first = KORFFitKnotData::FirstBlockArrays;
  const long second = KORFFitKnotData::ArrayCount - first;
  if (!ioData.handles[0] || ioData.units[0] < units)
  {
    int error = 0;
    if (FRFWLALTB(ioData.base, first, units, KORFFitKnotArraySizes, ioData.perUnit, ioData.handles[0] ? first : 0,
                  ioData.units[0], ioData.handles[0], ioData.capacities[0], ioData.positions, error) != 0)
      return KORFFitFail(oError, error, 5, "FRFWLALDN ;");
    ioData.units[0] = units;
  }
  if (!ioData.handles[1] || ioData.units[1] < units)
  {
    int error = 0;
    if (FRFWLALTB(ioData.base, second, units, KORFFitKnotArraySizes + first, ioData.perUnit + first,
                  ioData.handles[1] ? second : 0, ioData.units[1], ioData.handles[1], ioData.capacities[1],
                  ioData.positions + first, error) != 0)
      return KORFFitFail(oError, error, 10, "FRFWLALDN ;");
    ioData.units[1] = units;
  }
  ioData.Bind();
  return 0;
}

int FRFWLWSIZ(long iDegree, long iMultiplicity, long iImposed, const long* iContinuities, long iSupport,
              long iSpanWeights, long iColumns, long* oPerUnit, long& oUnits, int& oError)
{
  oError = 0;
  const long d = iDegree;
  const long e = iMultiplicity;
  long imposedPoles = 0;
  for (long i = 0; i < iImposed; ++i)
    imposedPoles += d - iContinuities[i];
  const long base = std::max(0L, imposedPoles + d + 1 - iImposed * e);
  const long unit[KORFFitKnotData::ArrayCount] = {
    e, 1, 3, (d + 1) * iSupport * e, e, e, e, e * (d + 1), iSpanWeights, e * iColumns, e * iColumns};
  const long needed[KORFFitKnotData::ArrayCount] = {base + d + 1,
                                                    1,
                                                    3,
                                                    base * iSupport * (d + 1),
                                                    base,
                                                    base,
                                                    base,
                                                    (d + 1) * base,
                                                    iSpanWeights,
                                                    base * iColumns,
                                                    base * iColumns};
  oUnits = 0;
  for (long i = 0; i < KORFFitKnotData::ArrayCount; ++i)
  {
    oPerUnit[i] = unit[i];
    if (unit[i] > 0)
      oUnits = std::max(oUnits, needed[i] / unit[i] + 1);
  }
  return 0;
}

void KORFFitKnotData::Bind()
{
  const auto at = [this](long iArray) {
    return reinterpret_cast<std::uintptr_t>(base) +
           static_cast<std::uintptr_t>(positions[iArray] * KORFFitKnotArraySizes[iArray]);
  };
  knots = reinterpret_cast<double*>(at(0));
  lastBasis = reinterpret_cast<int*>(at(1));
  breakpoints = reinterpret_cast<double*>(at(2));
  powerBasis = reinterpret_cast<double*>(at(3));
  firstSpan = reinterpret_cast<int*>(at(4));
  lastSpan = reinterpret_cast<int*>(at(5));
  fixed = reinterpret_cast<unsigned char*>(at(6));
  normal = reinterpret_cast<double*>(at(7));
  spanWeights = reinterpret_cast<double*>(at(8));
  controls = reinterpret_cast<double*>(at(9));
  rhs = reinterpret_cast<double*>(at(10));
}

void KORFFitKnotData::Release()
{
  for (void*& handle : handles)
    if (handle)
      FRFWLRELM(handle);
  units[0] = units[1] = 0;
  capacities[0] = capacities[1] = 0;
}
