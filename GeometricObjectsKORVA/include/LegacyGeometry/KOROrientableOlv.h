#ifndef KOROrientableOlv_h
#define KOROrientableOlv_h

#include "KORImplementationAdapter.h"

class KORGeometry;

// A geometry paired with an orientation, made by the legacy factory and served as KOROrientable. The
// support is held without a reference; whoever made the pair keeps it alive.
class KOROrientableOlv : public KORImplementationAdapter
{
  KORDeclareClass

public:
  // The support must be a surface, a curve or a point (else legacy code 4812, also for none) and the
  // orientation -1, 0 or 1 (else 4501).
  KOROrientableOlv(KORGeometry* iSupport, long iOrientation);

  long GetOrientation() const { return _orientation; }
  // Stored as given: only the constructor checks the range.
  void SetOrientation(long iOrientation) { _orientation = static_cast<int>(iOrientation); }
  KORGeometry* GetSupport() const { return _support; }

private:
  KORGeometry* _support = nullptr;
  int _orientation = 0;
};

#endif
