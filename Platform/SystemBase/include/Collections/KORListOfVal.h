#ifndef KORListOfVal_h
#define KORListOfVal_h

#include <algorithm>
#include <initializer_list>
#include <vector>

// Ordered list of values, ranked from 1. Named lists such as KORListValKORString derive from it.
template <class T>
class KORListOfVal
{
public:
  KORListOfVal() = default;
  KORListOfVal(std::initializer_list<T> iItems) : _items(iItems) {}

  int Size() const { return static_cast<int>(_items.size()); }
  // Item of rank iRank, from 1 to Size().
  T& operator[](int iRank) { return _items.at(static_cast<size_t>(iRank - 1)); }
  const T& operator[](int iRank) const { return _items.at(static_cast<size_t>(iRank - 1)); }
  void Append(const T& iItem) { _items.push_back(iItem); }
  void InsertAt(int iRank, const T& iItem)
  {
    const int position = std::clamp(iRank - 1, 0, Size());
    _items.insert(_items.begin() + position, iItem);
  }
  int Locate(const T& iItem, int iFrom = 1) const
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
  int RemoveValue(const T& iItem)
  {
    const int rank = Locate(iItem);
    RemovePosition(rank);
    return rank;
  }
  void RemoveAll() { _items.clear(); }
  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

private:
  std::vector<T> _items;
};

#endif
