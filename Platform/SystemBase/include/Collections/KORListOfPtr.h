#ifndef KORListOfPtr_h
#define KORListOfPtr_h

#include <algorithm>
#include <initializer_list>
#include <vector>

// Ordered list of pointers, ranked from 1, that does not own what it points to. Named lists such as
// KORListPtrKORCurve derive from it.
template <class T>
class KORListOfPtr
{
public:
  KORListOfPtr() = default;
  explicit KORListOfPtr(int iInitialCapacity) { _items.reserve(iInitialCapacity > 0 ? iInitialCapacity : 0); }
  KORListOfPtr(std::initializer_list<T*> iItems) : _items(iItems) {}

  int Size() const { return static_cast<int>(_items.size()); }
  // Item of rank iRank (from 1); null outside the list.
  T* operator[](int iRank) const { return iRank >= 1 && iRank <= Size() ? _items[iRank - 1] : nullptr; }
  void Append(T* iItem) { _items.push_back(iItem); }
  void Append(const KORListOfPtr& iOther) { _items.insert(_items.end(), iOther._items.begin(), iOther._items.end()); }
  // Inserts before rank iRank; at the end when iRank is past it.
  void InsertAt(int iRank, T* iItem)
  {
    const int position = std::clamp(iRank - 1, 0, Size());
    _items.insert(_items.begin() + position, iItem);
  }
  // Rank of the first occurrence at or after iFrom, or 0.
  int Locate(const T* iItem, int iFrom = 1) const
  {
    for (int i = std::max(iFrom, 1); i <= Size(); ++i)
    {
      if (_items[i - 1] == iItem)
        return i;
    }
    return 0;
  }
  void RemovePosition(int iRank)
  {
    if (iRank >= 1 && iRank <= Size())
      _items.erase(_items.begin() + (iRank - 1));
  }
  // Removes the first occurrence; returns its rank, or 0.
  int RemoveValue(const T* iItem)
  {
    const int rank = Locate(iItem);
    RemovePosition(rank);
    return rank;
  }
  void RemoveAll() { _items.clear(); }
  void Reverse() { std::reverse(_items.begin(), _items.end()); }
  T** begin() { return _items.data(); }
  T** end() { return _items.data() + _items.size(); }
  T* const* begin() const { return _items.data(); }
  T* const* end() const { return _items.data() + _items.size(); }

private:
  std::vector<T*> _items;
};

// Declares the named pointer list of a type: KORDeclareListPtr(KORCurve) gives KORListPtrKORCurve.
#define KORDeclareListPtr(Type)                                                                                 \
  class Type;                                                                                                   \
  class KORListPtr##Type : public KORListOfPtr<Type>                                                            \
  {                                                                                                             \
  public:                                                                                                       \
    using KORListOfPtr<Type>::KORListOfPtr;                                                                     \
  }

#endif
