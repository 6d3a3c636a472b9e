#ifndef KORXSO_h
#define KORXSO_h

#include "KORBaseUnknown_var.h"

#include <vector>

// A working set of objects of an editor (its highlighted objects): in the order added, each held by one
// reference until the set is emptied. A walk starts with InitElementList; NextElement answers each
// object (not referenced), then null. Callers close each run of additions with EndAddElements, which
// the set counts (a viewer would refresh there).
class KORXSO
{
public:
  KORXSO() = default;
  KORXSO(const KORXSO&) = delete;
  KORXSO& operator=(const KORXSO&) = delete;

  // A null object adds nothing; iCheck is the host's duplicate check (not used).
  void AddElement(KORBaseUnknown* iObject, int iCheck = 1)
  {
    (void)iCheck;
    if (iObject)
      _objects.emplace_back(iObject);
  }
  void Empty()
  {
    _objects.clear();
    _cursor = 0;
  }
  // Room for that many objects, so that a large run of additions allocates once.
  void Reserve(int iCount) { _objects.reserve(iCount > 0 ? static_cast<size_t>(iCount) : 0); }
  int GetSize() const { return static_cast<int>(_objects.size()); }
  // Not referenced; null past the end.
  KORBaseUnknown* operator[](int iIndex) const
  {
    return iIndex >= 0 && iIndex < GetSize() ? _objects[static_cast<size_t>(iIndex)].GetPointer() : nullptr;
  }
  void InitElementList() { _cursor = 0; }
  KORBaseUnknown* NextElement() { return _cursor < GetSize() ? _objects[static_cast<size_t>(_cursor++)].GetPointer() : nullptr; }
  void EndAddElements() { ++_closedRuns; }
  int GetClosedRunCount() const { return _closedRuns; }

private:
  std::vector<KORBaseUnknown_var> _objects;
  int _cursor = 0;
  int _closedRuns = 0;
};

#endif
