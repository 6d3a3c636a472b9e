#ifndef KORPathElement_h
#define KORPathElement_h

#include "KORSysTypes.h"

#include <vector>

class KORBaseUnknown;

// A path of objects from the top (the object shown) down to a picked sub-element. It holds a reference
// to each object. A walk stands on the top first (InitToTopElement goes back there); NextChildElement
// moves one object down and answers it, null past the end. A walk up starts below the leaf
// (InitToLeafElement): NextFatherElement answers the leaf, then each object above it, then null.
class KORPathElement
{
public:
  KORPathElement() = default;
  KORPathElement(const KORPathElement& iOther);
  KORPathElement& operator=(const KORPathElement& iOther);
  ~KORPathElement();

  // A null object adds nothing; the flag is kept for callers that pass one.
  void AddChildElement(KORBaseUnknown* iObject, int iFlag = 0);
  int GetSize() const { return static_cast<int>(_objects.size()); }
  KORBaseUnknown* operator[](int iIndex) const;
  void InitToTopElement() { _cursor = 1; }
  KORBaseUnknown* NextChildElement();
  void InitToLeafElement() { _cursor = GetSize(); }
  KORBaseUnknown* NextFatherElement() { return _cursor > 0 && _cursor <= GetSize() ? _objects[--_cursor] : nullptr; }
  // The first object from the top that serves the interface, as that interface (the caller releases
  // it); null when none does.
  KORBaseUnknown* SearchElement(const IID& iIID) const;

private:
  void Clear();
  std::vector<KORBaseUnknown*> _objects;
  int _cursor = 1;
};

#endif
