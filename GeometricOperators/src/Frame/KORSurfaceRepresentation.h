#ifndef KORSurfaceRepresentation_h
#define KORSurfaceRepresentation_h

#include "KORSurface.h"

// The surface that represents iSurface (a construction surface's), or iSurface itself.
inline const KORSurface* KORRepresentationOf(const KORSurface* iSurface)
{
  const KORSurface* representation = iSurface->GetGeometricRep();
  return representation ? representation : iSurface;
}

#endif
