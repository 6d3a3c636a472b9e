#include "KORArrayManagement.h"

#include "KORError.h"

#include <algorithm>
#include <new>

namespace
{
template <class Element>
void IncreaseArray(Element*& ioArray, int& ioCapacity, int iCopy, int iInitialSize)
{
  const int oldCapacity = ioCapacity;
  // An empty array goes straight above the inline size: every heap array is then told by its capacity
  // and freed.
  const int capacity = oldCapacity == 0 ? std::max(1, iInitialSize) : oldCapacity;
  Element* grown = new (std::nothrow) Element[2 * static_cast<long long>(capacity)];
  if (!grown)
    KORResourceError(0x20001).Throw(__FILE__, __LINE__);
  if (oldCapacity != 0)
  {
    if (iCopy)
      std::copy_n(ioArray, capacity, grown);
    if (capacity > iInitialSize)
      delete[] ioArray;
  }
  ioArray = grown;
  ioCapacity = 2 * capacity;
}

template <class Element>
void ReleaseArray(Element*& ioArray, int iCapacity, int iInitialSize)
{
  if (iCapacity <= iInitialSize)
    return;
  delete[] ioArray;
  ioArray = nullptr;
}
} // namespace

void KORArrayManagement::Increase(int*& ioArray, int& ioCapacity, int iCopy) const
{
  IncreaseArray(ioArray, ioCapacity, iCopy, _initialSize);
}

void KORArrayManagement::Increase(double*& ioArray, int& ioCapacity, int iCopy) const
{
  IncreaseArray(ioArray, ioCapacity, iCopy, _initialSize);
}

void KORArrayManagement::Increase(short*& ioArray, int& ioCapacity, int iCopy) const
{
  IncreaseArray(ioArray, ioCapacity, iCopy, _initialSize);
}

void KORArrayManagement::Increase(void**& ioArray, int& ioCapacity, int iCopy) const
{
  IncreaseArray(ioArray, ioCapacity, iCopy, _initialSize);
}

void KORArrayManagement::Release(int*& ioArray, int iCapacity) const { ReleaseArray(ioArray, iCapacity, _initialSize); }

void KORArrayManagement::Release(double*& ioArray, int iCapacity) const
{
  ReleaseArray(ioArray, iCapacity, _initialSize);
}

void KORArrayManagement::Release(short*& ioArray, int iCapacity) const
{
  ReleaseArray(ioArray, iCapacity, _initialSize);
}

void KORArrayManagement::Release(void**& ioArray, int iCapacity) const
{
  ReleaseArray(ioArray, iCapacity, _initialSize);
}
