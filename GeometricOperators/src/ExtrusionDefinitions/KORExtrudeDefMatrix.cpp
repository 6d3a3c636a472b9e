#include "KORExtrudeDefMatrix.h"

#include "ExtrusionDefinitions/KORExtrudeGeometry.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathTransformation.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORSurParam.h"

KORExtrudeDefMatrix::KORExtrudeDefMatrix(KORGeoFactory* iFactory) : KORExtrudeDef(iFactory) {}

KORExtrudeDefMatrix::~KORExtrudeDefMatrix() = default;

KORGeometry* KORExtrudeDefMatrix::Move(KORGeometry* iProfile, KORPoint* iCenter)
{
  if (!iProfile || !iCenter)
    KORGeoThrowInputError(0x20001, "KORGeometry* iProfile");
  // Rigid moves are only made of points, macro points and surfaces.
  if (iProfile->IsATypeOf(KORCurveTypeCode::Curve) || iProfile->IsATypeOf(KORCurveTypeCode::PointOnCurve) ||
      iProfile->IsATypeOf(KORCurveTypeCode::PointOnSurface))
    return nullptr;
  KORGeometry* copy = GetFactory()->Clone(iProfile);
  KORMathTransformation transformation;
  GetParams(iCenter, transformation);
  copy->ApplyTransformation(transformation);
  return copy;
}

KORPCurve* KORExtrudeDefMatrix::PMove(KORCurve* iProfile, KORPointOnCurve* iCenter, KORPlane* iPlane)
{
  KORCrvLimits limits;
  short orientation = 1;
  const KORCurve* rep = iProfile->GetGeometricRep(limits, orientation);
  if (!KORExtrudeIsStraight(rep))
    KORGeoThrowInternalError(0x20002, "Extruded PCurve");
  KORMathTransformation transformation;
  GetParams(iCenter, transformation);
  KORMathPoint ends[2] = {KORExtrudePointAt(rep, limits, 0.), KORExtrudePointAt(rep, limits, 1.)};
  if (orientation == -1)
    std::swap(ends[0], ends[1]);
  KORSurParam params[2];
  for (int i = 0; i < 2; ++i)
  {
    const KORMathPoint moved = transformation.Apply(ends[i]);
    if (!iPlane->GetParam(moved, params[i]))
      KORGeoThrowInternalError(0x2000B, moved.GetX(), moved.GetY(), moved.GetZ());
  }
  return GetFactory()->CreatePLine(params[0], params[1], iPlane);
}
