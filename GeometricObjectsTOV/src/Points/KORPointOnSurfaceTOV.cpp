#include "KORPointOnSurfaceTOV.h"

#include "Geometry/KORGeometricTests.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathTransformation2D.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "Points/KORPointServices.h"
#include "TIE_KORPointOnSurface.h"

#include <atomic>

KORImplementTOVClass(KORPointOnSurfaceTOV, KORPPointTOV)
KORImplementTIE(KORPointOnSurface, KORPointOnSurfaceTOV)
KORRegisterTOVType(KORPointOnSurfaceTOV)

KORPointOnSurfaceTOV::KORPointOnSurfaceTOV()
{
  BindInterfaceInPlace<TIEKORPointOnSurface<KORPointOnSurfaceTOV>>(this);
}

KORPointOnSurfaceTOV::~KORPointOnSurfaceTOV() = default;

const KORSurface& KORPointOnSurfaceTOV::Surface() const
{
  KORPointServices::CheckPointer(_data.surface, "Surface pointer");
  return *_data.surface;
}

// --- Setting -----------------------------------------------------------------------------------

void KORPointOnSurfaceTOV::Set(const KORSurParam& iParam, KORSurface* iSurface, short iModification)
{
  KORSurface* surface = KORDebugPassThrough(iSurface);
  KORPointServices::CheckPointer(surface, "Surface pointer");
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  SubscribeTo(surface, _data.surface, KORFullSubscription);
  _data.surface = surface;
  _data.u = u;
  _data.v = v;
  if (iModification)
    IsModified();
}

void KORPointOnSurfaceTOV::SetSurface(KORSurface* iSurface)
{
  KORSurface* surface = KORDebugPassThrough(iSurface);
  if (surface == _data.surface)
    return;
  KORPointServices::CheckPointer(surface, "Surface pointer");
  SubscribeTo(surface, _data.surface, KORFullSubscription);
  _data.surface = surface;
  IsModified();
}

void KORPointOnSurfaceTOV::GetParam(KORSurParam& oParam) const
{
  oParam.SetParam(_data.u, _data.v, _data.surface ? _data.surface->GetParamReference() : oParam.GetReference());
}

KORSurParam KORPointOnSurfaceTOV::GetParam() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORSurParam KORPointOnSurfaceTOV::GetParam(). Remplacer "
                               "par void KORPointOnSurfaceTOV::GetParam(...). Merci.");
  KORSurParam param;
  GetParam(param);
  return param;
}

void KORPointOnSurfaceTOV::SetParam(const KORSurParam& iParam)
{
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  _data.u = u;
  _data.v = v;
  IsModified();
}

void KORPointOnSurfaceTOV::ApplyTransformation2D(const KORMathTransformation2D& iTransformation)
{
  KORSurParam param;
  GetParam(param);
  SetParam(param * iTransformation);
}

// --- Position ----------------------------------------------------------------------------------

KORMathPoint KORPointOnSurfaceTOV::Position() const
{
  const KORSurface& surface = Surface();
  KORMathPoint point;
  surface.EvalPoint(KORSurParam(_data.u, _data.v, surface.GetParamReference()), point);
  return point;
}

void KORPointOnSurfaceTOV::GetCoord(double& oX, double& oY, double& oZ) const { Position().GetCoord(oX, oY, oZ); }

double KORPointOnSurfaceTOV::GetX() const { return Position().GetX(); }

double KORPointOnSurfaceTOV::GetY() const { return Position().GetY(); }

double KORPointOnSurfaceTOV::GetZ() const { return Position().GetZ(); }

void KORPointOnSurfaceTOV::GetMathPoint(KORMathPoint& oPoint) const { oPoint = Position(); }

KORMathPoint KORPointOnSurfaceTOV::GetMathPoint() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathPoint KORPointOnSurfaceTOV::GetMathPoint (). "
                               "Remplacer par void KORPointOnSurfaceTOV::GetMathPoint (). Merci.");
  return Position();
}

void KORPointOnSurfaceTOV::GetBoundingBox(KORMathBox& oBox) const { KORPointServices::BoxOf(Position(), oBox); }

KORMathBox KORPointOnSurfaceTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORPointOnSurfaceTOV::GetBoundingBox(...). "
                               "Remplacer par void KORPointOnSurfaceTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

// --- Transformation ----------------------------------------------------------------------------

const KORMathTransformation2D* KORPointOnSurfaceTOV::EffectiveMap(KORTransfoManager& iManager,
                                                                   const KORMathTransformation2D* iMap)
{
  // Under a similitude the map of the parameter plane must be one as well.
  if (!iMap || IsIdentity2D(*iMap, iManager.IsSimilitude(nullptr) ? 1 : 0, nullptr, nullptr))
    return nullptr;
  return iMap;
}

void KORPointOnSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(_data.surface, image, map);
  const KORMathTransformation2D* applied = EffectiveMap(iManager, map);
  if (image && image != _data.surface)
    SetSurface(image);
  if (applied)
    ApplyTransformation2D(*applied);
}

KORGeometry* KORPointOnSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(_data.surface, image, map);
  const KORMathTransformation2D* applied = EffectiveMap(iManager, map);
  auto* clone = dynamic_cast<KORPointOnSurface*>(Clone(iManager));
  auto* cloneImpl = clone ? dynamic_cast<KORPointOnSurfaceTOV*>(GetImpl(clone)) : nullptr;
  if (!cloneImpl)
    return clone;
  if (applied)
    cloneImpl->ApplyTransformation2D(*applied);
  else
    cloneImpl->IsModified();
  return clone;
}

unsigned char KORPointOnSurfaceTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  KORMathPoint image;
  KORMathPoint other;
  if (!KORPointServices::ImageAndOther(iManager, Position(), iOther, image, other) ||
      !KORAreConfused(image, other))
    return 0;
  const auto* otherPoint = dynamic_cast<const KORPointOnSurface*>(iOther);
  if (otherPoint && iOther->IsATypeOf(KORPointOnSurfaceType) && _data.surface && otherPoint->GetSurface())
    iManager.Add(_data.surface, otherPoint->GetSurface());
  return 1;
}
