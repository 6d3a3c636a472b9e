#ifndef KORTOVFormol_h
#define KORTOVFormol_h

#include "KORListPtrKORGeometry.h"

class KORGeometry;

// Keeps geometry alive: one reference on each object held.
class KORTOVFormol
{
public:
  KORTOVFormol();
  // A copy would release the same references twice.
  KORTOVFormol(const KORTOVFormol&) = delete;
  KORTOVFormol& operator=(const KORTOVFormol&) = delete;
  virtual ~KORTOVFormol();

  // Ignores null and objects already held.
  void lock(KORGeometry* iGeometry);
  // Releases the objects, last first.
  void unlockAll();
  int Size() const { return _objects.Size(); }

private:
  KORListPtrKORGeometry _objects;
};

#endif
