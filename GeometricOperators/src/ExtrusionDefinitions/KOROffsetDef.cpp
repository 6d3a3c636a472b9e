#include "KOROffsetDef.h"

#include "ExtrusionDefinitions/KORExtrudeGeometry.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathPoint.h"
#include "KORPoint.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

KOROffsetDef::KOROffsetDef() : KORExtrudeDef(nullptr) {}

KOROffsetDef::KOROffsetDef(KORGeoFactory* iFactory) : KORExtrudeDef(iFactory) {}

KOROffsetDef::~KOROffsetDef() = default;

double KOROffsetDef::GetOffset(const KORMathPoint& iPoint) { return iPoint.GetZ(); }

KORGeometry* KOROffsetDef::Move(KORGeometry* iProfile, KORPoint* iCenter)
{
  auto* surface = KORGeometryAs<KORSurface>(iProfile, KORSurfaceTypeCode::Surface);
  if (!surface || !iCenter || !GetFactory())
    KORGeoThrowInternalError(0x20001, "Multiply", "KOROffsetDef");
  KORMathPoint place;
  iCenter->GetMathPoint(place);
  return GetFactory()->CreateOffset(GetOffset(place), surface);
}

KORSurface* KOROffsetDef::Multiply(KORCurve*, KORCurve*, KORExtrudeParametrization&)
{
  KORGeoThrowInputError(0x2000E, "KORCurve *iCenter", "KORPoint");
}

KORCurve* KOROffsetDef::Multiply(KORPoint*, KORCurve*)
{
  KORGeoThrowInputError(0x2000E, "KORCurve *iCenter", "KORPoint");
}

KORPCurve* KOROffsetDef::PMultiply(KORPointOnCurve*, KORCurve*, KORPlane*)
{
  KORTOVOutput::_std_out << "KOROffsetDef::PMultiply Pas encore disponible." << "\n";
  return nullptr;
}

KORPCurve* KOROffsetDef::PMove(KORCurve*, KORPointOnCurve*, KORPlane*)
{
  KORTOVOutput::_std_out << "KOROffsetDef::PMultiply Pas encore disponible." << "\n";
  return nullptr;
}

KORMathDirection KOROffsetDef::GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam, const KORCurve*)
{
  KORMathDirection normal;
  iSurface->EvalNormal(iParam, normal);
  return normal;
}
