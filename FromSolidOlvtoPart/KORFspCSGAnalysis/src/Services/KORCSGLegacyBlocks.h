#ifndef KORCSGLegacyBlocks_h
#define KORCSGLegacyBlocks_h

#include "KORCSGError.h"
#include "KOROlvModel.h"
#include "KOROlvRoutines.h"

#include <cstdint>
#include <cstring>

// A data block of a legacy element as the data area holds it for the current model: its first value
// and its length in 8-byte words. Every read goes through Read, bounded by that length.
struct KORCSGLegacyBlock
{
  const double* values = nullptr;
  int length = 0;

  explicit operator bool() const { return values != nullptr; }
  int GetByteLength() const { return 8 * length; }
  // iCount bytes from byte iOffset into oTarget; a read past the block raises "Impossible".
  void ReadBytes(long long iOffset, long long iCount, void* oTarget) const
  {
    if (!values || iOffset < 0 || iCount < 0 || iOffset + iCount > GetByteLength())
      KORCSGRaiseImpossible();
    std::memcpy(oTarget, reinterpret_cast<const unsigned char*>(values) + iOffset, static_cast<size_t>(iCount));
  }
  template <class T>
  T Read(long long iOffset) const
  {
    T value{};
    ReadBytes(iOffset, sizeof(T), &value);
    return value;
  }
};

// Block iKind of an element; an empty block when there is none.
inline KORCSGLegacyBlock KORCSGLocateBlock(int iAddress, int iKind)
{
  KORCSGLegacyBlock block;
  int offset = 0, length = 0;
  adresc(iAddress, iKind, offset, length);
  if (offset == 0 || length <= 0)
    return block;
  const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const long long first = static_cast<long long>(areas.decale[8]) + offset - 1;
  if (first < 0 || first + length > static_cast<long long>(areas.data.size()))
    KORCSGRaiseImpossible();
  block.values = areas.data.data() + first;
  block.length = length;
  return block;
}

#endif
