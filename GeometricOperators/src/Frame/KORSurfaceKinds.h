#ifndef KORSurfaceKinds_h
#define KORSurfaceKinds_h

#include "Frame/KORSurfaceTypeCodes.h"
#include "KOROffsetSurface.h"
#include "KORProcOffsetSurface.h"
#include "KORSurface.h"

// A surface seen as an offset or a procedural offset surface, by its type; null when it is of another kind.
inline const KOROffsetSurface* KORAsOffsetSurface(const KORSurface* iSurface)
{
  return iSurface->IsATypeOf(KORSurfaceTypeCode::Offset) ? dynamic_cast<const KOROffsetSurface*>(iSurface) : nullptr;
}

inline const KORProcOffsetSurface* KORAsProcOffsetSurface(const KORSurface* iSurface)
{
  return iSurface->IsATypeOf(KORSurfaceTypeCode::ProcOffset) ? dynamic_cast<const KORProcOffsetSurface*>(iSurface)
                                                             : nullptr;
}

#endif
