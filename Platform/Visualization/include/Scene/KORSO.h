#ifndef KORSO_h
#define KORSO_h

#include "KORBaseUnknown_var.h"

#include <vector>

// A set of objects to show or select together, in the order they were added; it holds one reference
// on each until it ends.
class KORSO
{
public:
  // iMode: how the host would share the set (not used by the stand-in).
  explicit KORSO(int iMode = 0) : _mode(iMode) {}
  KORSO(const KORSO&) = delete;
  KORSO& operator=(const KORSO&) = delete;

  // iCheck: the host's duplicate check (not used); a null object is not added.
  void AddElement(KORBaseUnknown* iObject, int iCheck = 1)
  {
    (void)iCheck;
    if (iObject)
      _objects.emplace_back(iObject);
  }
  int GetSize() const { return static_cast<int>(_objects.size()); }
  // Not referenced; null past the end.
  KORBaseUnknown* operator[](int iIndex) const
  {
    return iIndex >= 0 && iIndex < GetSize() ? _objects[static_cast<size_t>(iIndex)].GetPointer() : nullptr;
  }
  void Empty() { _objects.clear(); }
  int GetMode() const { return _mode; }

private:
  int _mode;
  std::vector<KORBaseUnknown_var> _objects;
};

#endif
