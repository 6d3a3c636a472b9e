#include "DSArrays.h"

#include "DMErrorFrame.h"

#include <algorithm>
#include <cstring>

namespace
{
template <class T> void CopyElements(T* oDst, const T* iSrc, int iCount)
{
  if (iCount > 0 && oDst && iSrc)
    std::memmove(oDst, iSrc, static_cast<std::size_t>(iCount) * sizeof(T));
}

template <class T> void ZeroElements(T* oDst, int iCount)
{
  if (iCount > 0 && oDst)
    std::fill(oDst, oDst + iCount, T(0));
}

// Room for at least iNewCount elements, contents not kept. The old array is released before the new one
// is allocated, and the pointer is null in between: a failed allocation leaves no dangling array.
template <class T> void SizeElements(T** ioArray, int iOldCount, int iNewCount)
{
  if (!ioArray || (iNewCount > 0 && iOldCount >= iNewCount))
    return;
  if (iOldCount > 0)
    DM_free(*ioArray);
  *ioArray = nullptr;
  if (iNewCount > 0)
    *ioArray = DM_allocate_array<T>(static_cast<std::size_t>(iNewCount));
}

// A new array of iCount + iInsertCount elements: the first iPos old ones, the inserted ones, the rest.
// The new array is made before the old one is released: a failed allocation leaves the old one whole.
template <class T> void InsertElements(T** ioArray, int iCount, int iPos, int iInsertCount, const T* iValues)
{
  if (!ioArray || iInsertCount <= 0 || !iValues)
    return;
  const int count = std::max(iCount, 0);
  const int pos = std::clamp(iPos, 0, count);
  T* merged = DM_allocate_array<T>(static_cast<std::size_t>(count) + static_cast<std::size_t>(iInsertCount));
  if (*ioArray)
  {
    CopyElements(merged, *ioArray, pos);
    CopyElements(merged + pos + iInsertCount, *ioArray + pos, count - pos);
  }
  CopyElements(merged + pos, iValues, iInsertCount);
  if (count > 0)
    DM_free(*ioArray);
  *ioArray = merged;
}
} // namespace

void DS_copy_doubles(double* oDst, const double* iSrc, int iCount)
{
  CopyElements(oDst, iSrc, iCount);
}

void DS_zero_doubles(double* oDst, int iCount)
{
  ZeroElements(oDst, iCount);
}

void DS_size_doubles(double** ioArray, int iOldCount, int iNewCount)
{
  SizeElements(ioArray, iOldCount, iNewCount);
}

void DS_insert_doubles(double** ioArray, int iCount, int iPos, int iInsertCount, const double* iValues)
{
  InsertElements(ioArray, iCount, iPos, iInsertCount, iValues);
}

void DS_insert_ints(int** ioArray, int iCount, int iPos, int iInsertCount, const int* iValues)
{
  InsertElements(ioArray, iCount, iPos, iInsertCount, iValues);
}

void DS_copy_ints(int* oDst, const int* iSrc, int iCount)
{
  CopyElements(oDst, iSrc, iCount);
}

void DS_zero_ints(int* oDst, int iCount)
{
  ZeroElements(oDst, iCount);
}

void DS_size_ints(int** ioArray, int iOldCount, int iNewCount)
{
  SizeElements(ioArray, iOldCount, iNewCount);
}
