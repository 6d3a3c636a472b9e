#ifndef ListOfKORGeometry_h
#define ListOfKORGeometry_h

#include <cstddef>
#include <vector>

class KORGeometry;

// A result list of the legacy operators: pointers it does not own, in the order appended.
class ListOfKORGeometry
{
public:
  void Append(KORGeometry* iItem) { _items.push_back(iItem); }
  void RemoveAll() { _items.clear(); }
  int Size() const { return static_cast<int>(_items.size()); }
  // Item iIndex from 0; null outside the list.
  KORGeometry* operator[](int iIndex) const
  {
    return iIndex >= 0 && iIndex < Size() ? _items[static_cast<std::size_t>(iIndex)] : nullptr;
  }

private:
  std::vector<KORGeometry*> _items;
};

#endif
