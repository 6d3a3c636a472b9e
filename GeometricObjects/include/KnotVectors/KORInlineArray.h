#ifndef KORInlineArray_h
#define KORInlineArray_h

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>

// A growable array of plain values that keeps up to N of them inside itself: the knots of the usual
// vectors are set, copied and read back without an allocation. Beyond N the values go to the heap.
// A moved-from array is empty.
template <class T, std::size_t N>
class KORInlineArray
{
  static_assert(std::is_trivially_copyable_v<T>, "values are copied as bytes");
  static_assert(N > 0 && N <= UINT32_MAX, "the inline room holds at least one value");

public:
  KORInlineArray() noexcept = default;
  explicit KORInlineArray(std::size_t iCount, T iValue = T()) { assign(iCount, iValue); }
  KORInlineArray(std::initializer_list<T> iValues) { assign(iValues.begin(), iValues.end()); }
  KORInlineArray(const KORInlineArray& iOther) { assign(iOther.begin(), iOther.end()); }
  KORInlineArray(KORInlineArray&& iOther) noexcept { TakeFrom(iOther); }
  KORInlineArray& operator=(const KORInlineArray& iOther)
  {
    if (this != &iOther)
      assign(iOther.begin(), iOther.end());
    return *this;
  }
  KORInlineArray& operator=(KORInlineArray&& iOther) noexcept
  {
    if (this != &iOther)
    {
      FreeHeap();
      TakeFrom(iOther);
    }
    return *this;
  }
  ~KORInlineArray() { FreeHeap(); }

  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  T* data() { return _data; }
  const T* data() const { return _data; }
  T* begin() { return _data; }
  T* end() { return _data + _size; }
  const T* begin() const { return _data; }
  const T* end() const { return _data + _size; }
  T& operator[](std::size_t iIndex) { return _data[iIndex]; }
  const T& operator[](std::size_t iIndex) const { return _data[iIndex]; }
  T& front() { return _data[0]; }
  const T& front() const { return _data[0]; }
  T& back() { return _data[_size - 1]; }
  const T& back() const { return _data[_size - 1]; }

  void clear() { _size = 0; }
  void resize(std::size_t iCount, T iValue = T())
  {
    Reserve(iCount);
    if (iCount > _size)
      std::fill(_data + _size, _data + iCount, iValue);
    _size = static_cast<uint32_t>(iCount);
  }
  // iCount values, those beyond the current size left for the caller to write.
  void resize_for_overwrite(std::size_t iCount)
  {
    Reserve(iCount);
    _size = static_cast<uint32_t>(iCount);
  }
  void assign(std::size_t iCount, T iValue)
  {
    _size = 0;
    resize(iCount, iValue);
  }
  // The range may lie in this array.
  void assign(const T* iFirst, const T* iLast)
  {
    const std::size_t count = static_cast<std::size_t>(iLast - iFirst);
    if (count > _capacity)
    {
      T* heap = Allocate(count);
      CopyValues(heap, iFirst, count);
      FreeHeap();
      Adopt(heap, count);
    }
    else if (count > 0)
      std::memmove(_data, iFirst, count * sizeof(T));
    _size = static_cast<uint32_t>(count);
  }
  void assign(std::initializer_list<T> iValues) { assign(iValues.begin(), iValues.end()); }
  // Inserts a range from outside this array before iWhere.
  void insert(T* iWhere, const T* iFirst, const T* iLast)
  {
    const std::size_t at = static_cast<std::size_t>(iWhere - _data);
    const std::size_t count = static_cast<std::size_t>(iLast - iFirst);
    OpenGap(at, count);
    CopyValues(_data + at, iFirst, count);
  }
  void insert(T* iWhere, std::size_t iCount, T iValue)
  {
    const std::size_t at = static_cast<std::size_t>(iWhere - _data);
    OpenGap(at, iCount);
    std::fill(_data + at, _data + at + iCount, iValue);
  }

  friend bool operator==(const KORInlineArray& iA, const KORInlineArray& iB)
  {
    return iA._size == iB._size && std::equal(iA.begin(), iA.end(), iB.begin());
  }
  friend bool operator!=(const KORInlineArray& iA, const KORInlineArray& iB) { return !(iA == iB); }

private:
  static T* Allocate(std::size_t iCount) { return static_cast<T*>(::operator new(iCount * sizeof(T))); }
  static void CopyValues(T* oTo, const T* iFrom, std::size_t iCount)
  {
    if (iCount > 0)
      std::memcpy(oTo, iFrom, iCount * sizeof(T));
  }
  bool OnHeap() const { return _data != _local; }
  void FreeHeap()
  {
    if (OnHeap())
      ::operator delete(_data);
    _data = _local;
    _capacity = N;
  }
  void Adopt(T* iHeap, std::size_t iCapacity)
  {
    _data = iHeap;
    _capacity = static_cast<uint32_t>(iCapacity);
  }
  // Room for iCount values, the current ones kept.
  void Reserve(std::size_t iCount)
  {
    if (iCount <= _capacity)
      return;
    const std::size_t capacity = std::max(iCount, 2 * static_cast<std::size_t>(_capacity));
    T* heap = Allocate(capacity);
    CopyValues(heap, _data, _size);
    FreeHeap();
    Adopt(heap, capacity);
  }
  void OpenGap(std::size_t iAt, std::size_t iCount)
  {
    Reserve(_size + iCount);
    if (iAt < _size)
      std::memmove(_data + iAt + iCount, _data + iAt, (_size - iAt) * sizeof(T));
    _size = static_cast<uint32_t>(_size + iCount);
  }
  void TakeFrom(KORInlineArray& ioOther) noexcept
  {
    if (ioOther.OnHeap())
    {
      Adopt(ioOther._data, ioOther._capacity);
      ioOther._data = ioOther._local;
      ioOther._capacity = N;
    }
    else
      CopyValues(_local, ioOther._local, ioOther._size);
    _size = ioOther._size;
    ioOther._size = 0;
  }

  T* _data = _local;
  uint32_t _size = 0;
  uint32_t _capacity = N;
  T _local[N];
};

#endif
