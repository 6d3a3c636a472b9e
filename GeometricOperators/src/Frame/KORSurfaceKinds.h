#ifndef KORSurfaceKinds_h
#define KORSurfaceKinds_h

#include "KORSurface.h"

// The surface that represents iSurface geometrically (a canonical form), or iSurface itself.
inline const KORSurface* KORRepresentationOf(const KORSurface* iSurface)
{
  const KORSurface* representation = iSurface->GetGeometricRep();
  return representation ? representation : iSurface;
}

#endif
