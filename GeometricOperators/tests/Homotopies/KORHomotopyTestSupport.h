#ifndef KORHomotopyTestSupport_h
#define KORHomotopyTestSupport_h

#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSurfaceTOV.h"

#include <cstdint>

// The unit normal Su x Sv / |Su x Sv|: the sense in which the homotopies offset.
inline KORMathVector KORTestUnitNormalAt(const KORSurface& iSurface, const KORSurParam& iParam)
{
  KORMathVector du;
  KORMathVector dv;
  iSurface.EvalFirstDeriv(iParam, du, dv);
  KORMathVector normal = du ^ dv;
  normal.Normalize();
  return normal;
}

// How many locks hold a surface's equations.
inline int32_t KORTestEquationLocks(const KORSurface* iSurface)
{
  return dynamic_cast<KORSurfaceTOV&>(*KORTOVObject::GetImpl(iSurface)).GetUseCount();
}

#endif
