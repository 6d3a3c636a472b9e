#ifndef KORSurSurKindRef_h
#define KORSurSurKindRef_h

#include "KORGeometryKind.h"
#include "KORSurface.h"

// A representation as one of its interfaces, found by its kind where it answers one (no walk of the
// class hierarchy); otherwise, or when the kind does not fit, by dynamic_cast as before (bad_cast
// included).
template <class Interface>
const Interface& KORSurSurKindRef(const KORSurface& iRepresentation)
{
  if (const Interface* found = KORKindCast<Interface>(&iRepresentation))
    return *found;
  return dynamic_cast<const Interface&>(iRepresentation);
}

#endif
