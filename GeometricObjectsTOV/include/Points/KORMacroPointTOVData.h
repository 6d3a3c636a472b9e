#ifndef KORMacroPointTOVData_h
#define KORMacroPointTOVData_h

#include <vector>

class KORPoint;

// The components of a macro point, in order; positions count from 1. No duplicate test here.
class KORMacroPointTOVData
{
public:
  // The largest number of components (the count is a short).
  static constexpr short MaxSize = 32767;

  short Size() const { return static_cast<short>(_items.size()); }
  KORPoint* operator[](int iPosition) const { return _items[static_cast<std::size_t>(iPosition - 1)]; }
  void Append(KORPoint* iPoint) { _items.push_back(iPoint); }
  // The former position of the first occurrence, 0 when absent.
  int RemoveValue(KORPoint* iPoint);
  // The position of the first occurrence, 0 when absent.
  int Locate(const KORPoint* iPoint) const;
  void RemoveAll() { _items.clear(); }
  const std::vector<KORPoint*>& Items() const { return _items; }

private:
  std::vector<KORPoint*> _items;
};

#endif
