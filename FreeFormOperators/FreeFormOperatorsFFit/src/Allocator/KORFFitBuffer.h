#ifndef KORFFitBuffer_h
#define KORFFitBuffer_h

#include "Allocator/KORFFitKernelMemory.h"

#include <cstddef>
#include <cstdint>

// A block of the kernel's pool holding elements of one type, freed with the buffer. Growing keeps the
// content (the pool moves it with the block). Elements are addressed from the buffer's own base.
template <class T>
class KORFFitBuffer
{
public:
  KORFFitBuffer() = default;
  KORFFitBuffer(const KORFFitBuffer&) = delete;
  KORFFitBuffer& operator=(const KORFFitBuffer&) = delete;
  ~KORFFitBuffer() { Release(); }

  // Room for at least iCount elements (at least one); false when the pool refuses (the old content
  // stays).
  bool Reserve(long iCount)
  {
    if (iCount <= _capacity && _data)
      return true;
    const long count = iCount > 0 ? iCount : 1;
    std::ptrdiff_t offset = 0;
    if (FRFWLGETM(&_base, Kind(), count, offset, _handle) != 0)
      return false;
    _data = reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(&_base) +
                                 static_cast<std::uintptr_t>((offset - 1) * static_cast<std::ptrdiff_t>(sizeof(T))));
    _capacity = count;
    return true;
  }
  void Release()
  {
    if (_handle)
      FRFWLRELM(_handle);
    _data = nullptr;
    _capacity = 0;
  }
  T* Data() const { return _data; }
  long Capacity() const { return _capacity; }
  T& operator[](long iIndex) const { return _data[iIndex]; }

private:
  static long Kind()
  {
    switch (sizeof(T))
    {
    case 1:
      return 0;
    case 2:
      return 1;
    case 4:
      return 2;
    case 8:
      return 3;
    default:
      return -static_cast<long>(sizeof(T));
    }
  }

  alignas(alignof(T) > alignof(double) ? alignof(T) : alignof(double)) double _base = 0.;
  void* _handle = nullptr;
  T* _data = nullptr;
  long _capacity = 0;
};

#endif
