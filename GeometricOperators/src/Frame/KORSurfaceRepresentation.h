#ifndef KORSurfaceRepresentation_h
#define KORSurfaceRepresentation_h

#include "KORSurface.h"

// The surface whose geometry iSurface is: its geometric representation, or itself when it has none.
inline const KORSurface* KORRepresentationOf(const KORSurface* iSurface)
{
  const KORSurface* representation = iSurface->GetGeometricRep();
  return representation ? representation : iSurface;
}

#endif
