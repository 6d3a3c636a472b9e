#ifndef KORPathElement_h
#define KORPathElement_h

#include "KORClassMacros.h"

#include <vector>

// A path of objects from the top (the object shown) down to a picked sub-element. It holds a reference
// to each object. A walk stands on the top first (InitToTopElement goes back there); NextChildElement
// moves one object down and answers it, null past the end. The walk up starts with InitToLeafElement;
// NextFatherElement answers the leaf, then each object above it, then null. Each object may have
// brothers: objects standing beside it at its level, held too.
//
// Reference counted, so that sets of objects hold paths; a copy is a new path with a count of its own.
class KORPathElement : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORPathElement() = default;
  KORPathElement(const KORPathElement& iOther);
  KORPathElement& operator=(const KORPathElement& iOther);
  ~KORPathElement() override;

  // A null object adds nothing; the flag is kept for callers that pass one.
  void AddChildElement(KORBaseUnknown* iObject, int iFlag = 0);
  // Room for that many objects, so that a path built element by element allocates once.
  void Reserve(int iCount) { _objects.reserve(iCount > 0 ? static_cast<size_t>(iCount) : 0); }
  int GetSize() const { return static_cast<int>(_objects.size()); }
  KORBaseUnknown* operator[](int iIndex) const;
  void InitToTopElement() { _cursor = 1; }
  KORBaseUnknown* NextChildElement();
  void InitToLeafElement() { _upCursor = GetSize(); }
  KORBaseUnknown* NextFatherElement() { return _upCursor > 0 ? _objects[--_upCursor] : nullptr; }
  // The last object of the path, null for an empty path; not referenced.
  KORBaseUnknown* GetLeaf() const { return _objects.empty() ? nullptr : _objects.back(); }
  // A brother of the leaf (nothing for a null object or an empty path), and the brothers of the object
  // at iIndex, in the order added (not referenced).
  void AddBrotherElement(KORBaseUnknown* iObject);
  const std::vector<KORBaseUnknown*>& BrotherList(int iIndex) const;
  // The first object from the top that serves the interface, as that interface (the caller releases
  // it); null when none does.
  KORBaseUnknown* SearchElement(const IID& iIID) const;

private:
  void Clear();
  std::vector<KORBaseUnknown*> _objects;
  // By object index; only as long as the last object with brothers (most paths have none).
  std::vector<std::vector<KORBaseUnknown*>> _brothers;
  int _cursor = 1;
  int _upCursor = 0;
};

#endif
