#include "KORPlaneTmp.h"

#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "TIE_KORPlane.h"

KORImplementClass(KORPlaneTmp, Implementation, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORPlane, KORPlaneTmp)

namespace
{
constexpr unsigned int kPlaneTypes[] = {1, 0x6000002, 0x6090004};
} // namespace

KORPlaneTmp::KORPlaneTmp(const KORPlane* iPlane, const KORMathTransformation& iTransformation)
  : KORSurfaceTmp(iPlane, iTransformation), _reference(iPlane)
{
}

KORPlaneTmp::~KORPlaneTmp() = default;

int KORPlaneTmp::IsATypeOf(unsigned int iTypeCode) const { return IsOneOf(iTypeCode, kPlaneTypes, 3); }

KORMathPoint KORPlaneTmp::EvalPoint(const KORSurParam& iParam) const
{
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

void KORPlaneTmp::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  KORMathPoint point;
  _reference->EvalPoint(iParam, point);
  oPoint = _transformation.Apply(point);
}

KORMathPlane KORPlaneTmp::GetAxis() const
{
  KORMathPlane plane;
  GetAxis(plane);
  return plane;
}

void KORPlaneTmp::GetAxis(KORMathPlane& oPlane) const
{
  KORMathPlane plane;
  _reference->GetAxis(plane);
  oPlane = _transformation * plane;
}

// The moved axis plane, split into its origin and directions.
void KORPlaneTmp::GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirstDirection,
                          KORMathDirection& oSecondDirection) const
{
  const KORMathPlane plane = GetAxis();
  oOrigin = plane.GetOrigin();
  plane.GetDirections(oFirstDirection, oSecondDirection);
}

void KORPlaneTmp::GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const
{
  KORMathPoint point;
  KORMathVector normal;
  _reference->GetNormal(point, normal);
  oPoint = _transformation.Apply(point);
  oNormal = _transformation.Apply(normal);
}

KORSurface::KORSolutionDiagnostic KORPlaneTmp::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                        const KORSurLimits& iLimits) const
{
  return _reference->GetParam(ToSource(iPoint), oParam, iLimits);
}

KORSurface::KORSolutionDiagnostic KORPlaneTmp::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  return _reference->GetParam(ToSource(iPoint), oParam);
}

const KORSurParamReference* KORPlaneTmp::GetParamReference() const { return _reference->GetParamReference(); }

KORSurParam KORPlaneTmp::GetStartLimit() const
{
  KORSurParam start;
  _reference->GetStartLimit(start);
  return start;
}

void KORPlaneTmp::GetStartLimit(KORSurParam& oParam) const { _reference->GetStartLimit(oParam); }

KORSurParam KORPlaneTmp::GetEndLimit() const
{
  KORSurParam end;
  _reference->GetEndLimit(end);
  return end;
}

void KORPlaneTmp::GetEndLimit(KORSurParam& oParam) const { _reference->GetEndLimit(oParam); }

KORSurLimits KORPlaneTmp::GetLimits() const
{
  KORSurLimits limits;
  _reference->GetLimits(limits);
  return limits;
}

void KORPlaneTmp::GetLimits(KORSurLimits& oLimits) const { _reference->GetLimits(oLimits); }
void KORPlaneTmp::SetAxis(const KORMathPlane&) {}
