#ifndef KORExtrudeGeometry_h
#define KORExtrudeGeometry_h

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORGeometryAs.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSurface.h"

// The point of a curve at a fraction of limits (0 the low end, 1 the high end).
inline KORMathPoint KORExtrudePointAt(const KORCurve* iCurve, const KORCrvLimits& iLimits, double iFraction)
{
  return KORPointAt(iCurve, KORCrvParam(iFraction, iLimits));
}

// The first derivative of a curve at a fraction of limits.
inline KORMathVector KORExtrudeTangentAt(const KORCurve* iCurve, const KORCrvLimits& iLimits, double iFraction)
{
  KORMathVector first;
  iCurve->Eval(KORCrvParam(iFraction, iLimits), KORCrvEvalCommand::EvalFirstDerivative, nullptr, &first, nullptr,
               nullptr);
  return first;
}

// The plane a p-curve lies on, null for a curve in space or on another surface.
inline const KORSurface* KORExtrudePlaneOf(const KORCurve* iCurve)
{
  const auto* pcurve = KORGeometryAs<KORPCurve>(iCurve, KORCurveTypeCode::PCurve);
  const KORSurface* surface = pcurve ? pcurve->GetSurface() : nullptr;
  return surface && surface->IsATypeOf(KORSurfaceTypeCode::Plane) ? surface : nullptr;
}

// A line, or a p-line of a plane.
inline bool KORExtrudeIsStraight(const KORCurve* iCurve)
{
  return iCurve && (iCurve->IsATypeOf(KORCurveTypeCode::Line) ||
                    (iCurve->IsATypeOf(KORCurveTypeCode::PLine) && KORExtrudePlaneOf(iCurve)));
}

// A circle, or a p-circle of a plane.
inline bool KORExtrudeIsRound(const KORCurve* iCurve)
{
  return iCurve && (iCurve->IsATypeOf(KORCurveTypeCode::Circle) ||
                    (iCurve->IsATypeOf(KORCurveTypeCode::PCircle) && KORExtrudePlaneOf(iCurve)));
}

// An edge curve's first member, else the curve itself.
const KORCurve* KORExtrudeFirstMember(const KORCurve* iCurve);

#endif
