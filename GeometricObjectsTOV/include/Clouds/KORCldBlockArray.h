#ifndef KORCldBlockArray_h
#define KORCldBlockArray_h

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

// A growable array numbered from 1, kept in pages of 2^Power elements so that growth never moves what
// is stored: element i lies in page (i - 1) >> Power at (i - 1) & (2^Power - 1). Pages are allocated
// on first need and read as zero bytes until written; the page table grows by a fixed number of pages.
// Elements are plain records (a zero-filled record is a valid one).
//
// At and the checked accessors raise the cloud range error ("GeoObInInvalidInputValueBetween", "NoItem",
// 1, count) for an element outside 1..count.
template <class T>
class KORCldBlockArray
{
  static_assert(std::is_trivially_copyable_v<T>, "block arrays hold plain records");

public:
  KORCldBlockArray(int iPower, int iInitialPages, int iGrowthPages);
  ~KORCldBlockArray() { Free(); }
  KORCldBlockArray(const KORCldBlockArray& iOther);
  KORCldBlockArray& operator=(const KORCldBlockArray& iOther);

  int Size() const { return _count; }
  // Checked access to element i.
  T& At(int i)
  {
    Check(i);
    return Place(i);
  }
  const T& At(int i) const
  {
    Check(i);
    return Place(i);
  }
  // Unchecked access, for loops over 1..Size().
  T& Place(int i) { return _blocks[(i - 1) >> _power][(i - 1) & _mask]; }
  const T& Place(int i) const { return _blocks[(i - 1) >> _power][(i - 1) & _mask]; }

  // Appends iValue; returns its position, or 0 when no memory could be had (nothing stored).
  int Append(const T& iValue)
  {
    const int page = _count >> _power;
    if (page >= _tableLength || !_blocks[page])
      if (!MakePage(page))
        return 0;
    _blocks[page][_count & _mask] = iValue;
    return ++_count;
  }
  // Appends iCount elements iMake(0), ..., iMake(iCount - 1), page by page; returns the position of
  // the first, or 0 when no memory could be had (nothing appended). iCount must be positive and keep
  // the count an int.
  template <class Make>
  int AppendMany(int iCount, Make&& iMake)
  {
    const int first = _count + 1;
    for (int page = _count >> _power; page <= (_count + iCount - 1) >> _power; ++page)
      if ((page >= _tableLength || !_blocks[page]) && !MakePage(page))
        return 0;
    for (int k = 0; k < iCount;)
    {
      T* const slots = _blocks[_count >> _power];
      const int offset = _count & _mask;
      const int run = std::min(iCount - k, (_mask + 1) - offset);
      for (int r = 0; r < run; ++r)
        slots[offset + r] = iMake(k + r);
      k += run;
      _count += run;
    }
    return first;
  }
  // The count becomes iCount: 0 or less frees everything, more makes zero elements, fewer frees the
  // pages past the last element and zeroes the rest of its page. Returns false when memory failed.
  bool Resize(int iCount);
  void Clear() { Resize(0); }
  void Swap(KORCldBlockArray& ioOther) noexcept
  {
    std::swap(_power, ioOther._power);
    std::swap(_mask, ioOther._mask);
    std::swap(_initialPages, ioOther._initialPages);
    std::swap(_growthPages, ioOther._growthPages);
    std::swap(_count, ioOther._count);
    std::swap(_tableLength, ioOther._tableLength);
    std::swap(_blocks, ioOther._blocks);
  }
  // Raises the range error for a position outside 1..Size().
  void Check(int i) const
  {
    if (i < 1 || i > _count)
      RaiseRange(_count);
  }
  [[noreturn]] static void RaiseRange(int iCount);

private:
  bool MakePage(int iPage);
  void Free();

  int _power;
  int _mask;
  int _initialPages;
  int _growthPages;
  int _count = 0;
  int _tableLength = 0;
  T** _blocks = nullptr;
};

// The range error of the cloud arrays, raised out of line.
[[noreturn]] void KORCldRaiseItemRange(int iCount);
[[noreturn]] void KORCldRaiseBadPower(int iPower);

template <class T>
KORCldBlockArray<T>::KORCldBlockArray(int iPower, int iInitialPages, int iGrowthPages)
  : _power(iPower), _mask(static_cast<int>((1u << (static_cast<unsigned>(iPower) & 31u)) - 1u)),
    _initialPages(iInitialPages < 1 ? 1 : iInitialPages), _growthPages(iGrowthPages < 1 ? 1 : iGrowthPages)
{
  if (iPower < 0 || iPower > 31)
    KORCldRaiseBadPower(iPower);
}

template <class T>
KORCldBlockArray<T>::KORCldBlockArray(const KORCldBlockArray& iOther)
  : _power(iOther._power), _mask(iOther._mask), _initialPages(iOther._initialPages),
    _growthPages(iOther._growthPages)
{
  *this = iOther;
}

template <class T>
KORCldBlockArray<T>& KORCldBlockArray<T>::operator=(const KORCldBlockArray& iOther)
{
  if (this == &iOther)
    return *this;
  Free();
  _power = iOther._power;
  _mask = iOther._mask;
  _initialPages = iOther._initialPages;
  _growthPages = iOther._growthPages;
  if (iOther._tableLength == 0)
    return *this;
  _blocks = static_cast<T**>(std::calloc(static_cast<std::size_t>(iOther._tableLength), sizeof(T*)));
  if (!_blocks)
    return *this;
  _tableLength = iOther._tableLength;
  const std::size_t pageBytes = sizeof(T) << _power;
  for (int p = 0; p < _tableLength; ++p)
  {
    if (!iOther._blocks[p])
      continue;
    _blocks[p] = static_cast<T*>(std::malloc(pageBytes));
    if (!_blocks[p])
    {
      Free();
      return *this;
    }
    std::memcpy(static_cast<void*>(_blocks[p]), iOther._blocks[p], pageBytes);
  }
  _count = iOther._count;
  return *this;
}

template <class T>
bool KORCldBlockArray<T>::MakePage(int iPage)
{
  if (iPage >= _tableLength)
  {
    int length = _tableLength == 0 ? _initialPages : _tableLength;
    while (length <= iPage)
      length += _growthPages;
    auto* table = static_cast<T**>(std::realloc(_blocks, static_cast<std::size_t>(length) * sizeof(T*)));
    if (!table)
      return false;
    std::memset(static_cast<void*>(table + _tableLength), 0, static_cast<std::size_t>(length - _tableLength) * sizeof(T*));
    _blocks = table;
    _tableLength = length;
  }
  if (!_blocks[iPage])
    _blocks[iPage] = static_cast<T*>(std::calloc(std::size_t{1} << _power, sizeof(T)));
  return _blocks[iPage] != nullptr;
}

template <class T>
bool KORCldBlockArray<T>::Resize(int iCount)
{
  if (iCount == _count)
    return true;
  if (iCount <= 0)
  {
    Free();
    return true;
  }
  if (iCount > _count)
  {
    for (int page = _count >> _power; page <= (iCount - 1) >> _power; ++page)
      if (!MakePage(page))
        return false;
    _count = iCount;
    return true;
  }
  const int lastPage = (iCount - 1) >> _power;
  for (int p = lastPage + 1; p < _tableLength; ++p)
  {
    std::free(_blocks[p]);
    _blocks[p] = nullptr;
  }
  const int used = ((iCount - 1) & _mask) + 1;
  if (_blocks[lastPage])
    std::memset(static_cast<void*>(_blocks[lastPage] + used), 0, ((std::size_t{1} << _power) - used) * sizeof(T));
  if (auto* table = static_cast<T**>(std::realloc(_blocks, static_cast<std::size_t>(lastPage + 1) * sizeof(T*))))
  {
    _blocks = table;
    _tableLength = lastPage + 1;
  }
  _count = iCount;
  return true;
}

template <class T>
void KORCldBlockArray<T>::Free()
{
  for (int p = 0; p < _tableLength; ++p)
    std::free(_blocks[p]);
  std::free(_blocks);
  _blocks = nullptr;
  _tableLength = 0;
  _count = 0;
}

template <class T>
void KORCldBlockArray<T>::RaiseRange(int iCount)
{
  KORCldRaiseItemRange(iCount);
}

#endif
