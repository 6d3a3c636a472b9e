#include "KORPointOnCurveOlv.h"

#include "KORCurve.h"
#include "KORGeometryOlv.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORPointOnCurve.h"
#include "TIE_KORPointOnCurve.h"

KORImplementClass(KORPointOnCurveOlv, Implementation, KORImplementationAdapter, GeometricObjectsKORVA)
KORImplementTIE(KORPointOnCurve, KORPointOnCurveOlv)

namespace
{
constexpr int kPointOnCurveNotModifiable = 4818;
constexpr int kPointOnNoCurve = 4812;
} // namespace

KORPointOnCurveOlv::KORPointOnCurveOlv(const KORCrvParam& iParam, KORCurve* iCurve) : _param(iParam), _curve(iCurve)
{
  if (!_curve)
    RaiseGeometricObjectsError(kPointOnNoCurve);
}

int KORPointOnCurveOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x4000002 || iTypeCode == 0x4300003 ? 1 : 0;
}

void KORPointOnCurveOlv::SetParam(const KORCrvParam&) { RaiseGeometricObjectsError(kPointOnCurveNotModifiable); }

void KORPointOnCurveOlv::SetCurve(KORCurve*) { RaiseGeometricObjectsError(kPointOnCurveNotModifiable); }

void KORPointOnCurveOlv::ApplyTransformation(const KORMathTransformation&)
{
  RaiseGeometricObjectsError(kPointOnCurveNotModifiable);
}

KORMathPoint KORPointOnCurveOlv::GetMathPoint() const { return _curve->EvalPoint(_param); }

void KORPointOnCurveOlv::GetMathPoint(KORMathPoint& oPoint) const { oPoint = GetMathPoint(); }

void KORPointOnCurveOlv::GetCoord(double& oX, double& oY, double& oZ) const
{
  const KORMathPoint point = GetMathPoint();
  oX = point.GetX(), oY = point.GetY(), oZ = point.GetZ();
}

double KORPointOnCurveOlv::GetX() const { return GetMathPoint().GetX(); }

double KORPointOnCurveOlv::GetY() const { return GetMathPoint().GetY(); }

double KORPointOnCurveOlv::GetZ() const { return GetMathPoint().GetZ(); }

KORMathBox KORPointOnCurveOlv::GetBoundingBox() const
{
  const KORMathPoint corner(GetX(), GetY(), GetZ());
  return KORMathBox(corner, corner);
}

void KORPointOnCurveOlv::GetBoundingBox(KORMathBox& oBox) const { oBox = GetBoundingBox(); }
