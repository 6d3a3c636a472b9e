#include "KORPointOnSurfaceOlv.h"

#include "KORGeometryOlv.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"
#include "TIE_KORPointOnSurface.h"

KORImplementClass(KORPointOnSurfaceOlv, Implementation, KORImplementationAdapter, GeometricObjectsKORVA)
KORImplementTIE(KORPointOnSurface, KORPointOnSurfaceOlv)

namespace
{
constexpr int kPointOnSurfaceNotModifiable = 4818;
constexpr int kPointOnNoSurface = 4812;
} // namespace

KORPointOnSurfaceOlv::KORPointOnSurfaceOlv(const KORSurParam& iParam, KORSurface* iSurface)
  : _param(iParam), _surface(iSurface)
{
  if (!_surface)
    RaiseGeometricObjectsError(kPointOnNoSurface);
}

int KORPointOnSurfaceOlv::IsATypeOf(unsigned int iTypeCode) const
{
  return iTypeCode == 1 || iTypeCode == 0x4000002 || iTypeCode == 0x4400003 ? 1 : 0;
}

void KORPointOnSurfaceOlv::SetParam(const KORSurParam&) { RaiseGeometricObjectsError(kPointOnSurfaceNotModifiable); }

void KORPointOnSurfaceOlv::SetSurface(KORSurface*) { RaiseGeometricObjectsError(kPointOnSurfaceNotModifiable); }

void KORPointOnSurfaceOlv::ApplyTransformation(const KORMathTransformation&)
{
  RaiseGeometricObjectsError(kPointOnSurfaceNotModifiable);
}

KORMathPoint KORPointOnSurfaceOlv::GetMathPoint() const { return _surface->EvalPoint(_param); }

void KORPointOnSurfaceOlv::GetMathPoint(KORMathPoint& oPoint) const { oPoint = GetMathPoint(); }

void KORPointOnSurfaceOlv::GetCoord(double& oX, double& oY, double& oZ) const
{
  const KORMathPoint point = GetMathPoint();
  oX = point.GetX(), oY = point.GetY(), oZ = point.GetZ();
}

double KORPointOnSurfaceOlv::GetX() const { return GetMathPoint().GetX(); }

double KORPointOnSurfaceOlv::GetY() const { return GetMathPoint().GetY(); }

double KORPointOnSurfaceOlv::GetZ() const { return GetMathPoint().GetZ(); }

KORMathBox KORPointOnSurfaceOlv::GetBoundingBox() const
{
  const KORMathPoint corner(GetX(), GetY(), GetZ());
  return KORMathBox(corner, corner);
}

void KORPointOnSurfaceOlv::GetBoundingBox(KORMathBox& oBox) const { oBox = GetBoundingBox(); }
