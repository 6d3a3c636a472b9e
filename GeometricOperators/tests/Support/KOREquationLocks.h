#ifndef KOREquationLocks_h
#define KOREquationLocks_h

#include "KORCurve.h"
#include "KORCurveTOV.h"
#include "KORSurface.h"
#include "KORSurfaceTOV.h"
#include "KORTOVObject.h"

#include <cstdint>

// How many locks hold a surface's equations (a p-curve's lock holds its surface's too).
inline int32_t KORTestEquationLocks(const KORSurface* iSurface)
{
  return dynamic_cast<KORSurfaceTOV&>(*KORTOVObject::GetImpl(iSurface)).GetUseCount();
}

// How many locks hold a curve's equations.
inline int32_t KORTestEquationLocks(const KORCurve* iCurve)
{
  return dynamic_cast<KORCurveTOV&>(*KORTOVObject::GetImpl(iCurve)).GetLockCount();
}

#endif
