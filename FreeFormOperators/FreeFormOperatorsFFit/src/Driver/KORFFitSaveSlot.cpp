#include "Driver/KORFFitSaveSlot.h"

#include "Allocator/KORFFitKernelMemory.h"
#include "Numerics/KORFFitConventions.h"
#include "Spans/KORFFitKnotData.h"
#include "Spans/KORFFitWorkArrays.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
constexpr long KORFFitHeaderWords = 6;

// The arrays of a state, in order: where they are and how many bytes they take.
struct KORFFitStatePart
{
  void* where;
  long bytes;
};

long KORFFitStateParts(const KORFFitKnotData& iData, const KORFFitTrailingBlock& iTrailing, long iSpans, long iPoles,
                       KORFFitStatePart* oParts)
{
  long count = 0;
  const auto add = [&](void* iWhere, long iBytes) { oParts[count++] = {iWhere, iBytes}; };
  add(iData.breakpoints, 8 * 3 * (iSpans + 1));
  add(iData.spanWeights, 8 * 2 * iSpans);
  add(iData.controls, 8 * iPoles * iData.columns);
  for (long k = 0; k < iTrailing.count; ++k)
    add(iTrailing.arrays[k], 8 * iTrailing.lengths[k]);
  return count;
}
} // namespace

void KORFFitSaveSlot::Release()
{
  if (handle)
    FRFWLRELM(handle);
  data = nullptr;
  capacity = 0;
  saved = false;
}

int FRFWLSRIT(long iMode, KORFFitKnotData& ioData, const KORFFitTrailingBlock& ioTrailing, long iExtraUnits,
              KORFFitSaveSlot& ioSlot, int& oError)
{
  oError = 0;
  KORFFitStatePart parts[3 + KORFFitTrailingBlock::MaxArrays];
  if (iMode == 1)
  {
    const long count = KORFFitStateParts(ioData, ioTrailing, ioData.spans, ioData.poles, parts);
    long reals = KORFFitHeaderWords;
    for (long k = 0; k < count; ++k)
      reals += (parts[k].bytes + 7) / 8;
    if (!ioSlot.handle || ioSlot.capacity < reals)
    {
      ioSlot.Release();
      static const double base = 0.;
      std::ptrdiff_t offset = 0;
      if (FRFWLGETM(&base, 3, reals, offset, ioSlot.handle) != 0)
        return KORFFitFail(oError, KORFFitPoolExhausted, 5, "FRFWLSRIT ;");
      ioSlot.data = reinterpret_cast<double*>(reinterpret_cast<std::uintptr_t>(&base) +
                                              static_cast<std::uintptr_t>((offset - 1) * 8));
      ioSlot.capacity = reals;
    }
    const double header[KORFFitHeaderWords] = {static_cast<double>(ioData.spans), 0., static_cast<double>(ioData.poles),
                                               static_cast<double>(ioData.poles + ioData.degree + 1), 0., 0.};
    std::copy(header, header + KORFFitHeaderWords, ioSlot.data);
    double* at = ioSlot.data + KORFFitHeaderWords;
    for (long k = 0; k < count; ++k)
    {
      std::memcpy(at, parts[k].where, static_cast<std::size_t>(parts[k].bytes));
      at += (parts[k].bytes + 7) / 8;
    }
    ioSlot.saved = true;
    return 0;
  }
  if (!ioSlot.saved)
    return 0;
  const long spans = static_cast<long>(ioSlot.data[0]);
  const long poles = static_cast<long>(ioSlot.data[2]);
  if (FRFWLALDN(spans, iExtraUnits, ioData, oError) != 0)
    return KORFFitFail(oError, oError, 10, "FRFWLSRIT ;");
  ioData.spans = spans;
  ioData.poles = poles;
  const long count = KORFFitStateParts(ioData, ioTrailing, spans, poles, parts);
  const double* at = ioSlot.data + KORFFitHeaderWords;
  for (long k = 0; k < count; ++k)
  {
    std::memcpy(parts[k].where, at, static_cast<std::size_t>(parts[k].bytes));
    at += (parts[k].bytes + 7) / 8;
  }
  return 0;
}
