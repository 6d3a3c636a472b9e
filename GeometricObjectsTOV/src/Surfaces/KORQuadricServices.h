#ifndef KORQuadricServices_h
#define KORQuadricServices_h

#include "Geometry/KORGeometricTests.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathScalarFunctions.h"
#include "KORMathVector.h"
#include "KORSurface.h"
#include "KORTOVObject.h"
#include "KORTransfoManager.h"

// What the cylinder, the sphere and the cone share.

// The similitude by which a manager moves a surface in place, and its ratio: null for the identity
// (nothing to do); internal error 0x20008 with iMethod when the map is none or no similitude.
inline KORMathTransformation* KORQuadricMoveSimilitude(KORTransfoManager& iManager, const char* iMethod,
                                                       double& oRatio)
{
  if (iManager.IsIdentity())
    return nullptr;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  oRatio = 1.0;
  if (!transformation || !iManager.IsSimilitude(&oRatio))
    KORGeoThrowInternalError(0x20008, iMethod);
  return transformation;
}

// The implementation of class Impl behind the geometric representation of a surface, null when the
// representation is not of the kind iTypeCode.
template <class Impl>
const Impl* KORQuadricImplOf(const KORSurface* iSurface, unsigned int iTypeCode)
{
  const KORSurface* rep = iSurface ? iSurface->GetGeometricRep() : nullptr;
  if (!rep || !rep->IsATypeOf(iTypeCode))
    return nullptr;
  return dynamic_cast<const Impl*>(KORTOVObject::GetImpl(rep));
}

#endif
