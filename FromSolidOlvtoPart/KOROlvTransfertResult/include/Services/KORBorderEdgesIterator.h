#ifndef KORBorderEdgesIterator_h
#define KORBorderEdgesIterator_h

#include "KORRawCollint.h"

// The legacy edges that bound an element, collected at construction in walk order: every edge of a
// face (type 6); the free border of a skin (type 13); the edges along holes of a type-253 element.
// Another type has none. A failed read raises KORCSGError. Next answers the edges one by one, then 0.
class KORBorderEdgesIterator
{
public:
  explicit KORBorderEdgesIterator(int iElement);
  KORBorderEdgesIterator(const KORBorderEdgesIterator&) = default;
  KORBorderEdgesIterator& operator=(const KORBorderEdgesIterator&) = default;

  int Next();
  void Reset() { _position = 0; }

private:
  KORRawCollint _edges;
  int _position = 0;
};

#endif
