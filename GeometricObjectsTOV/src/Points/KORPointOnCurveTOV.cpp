#include "KORPointOnCurveTOV.h"

#include "Curves/KORCurveServices.h"
#include "Geometry/KORGeometricTests.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathTransformation1D.h"
#include "KORPointOnCurve.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "Points/KORPointServices.h"
#include "TIE_KORPointOnCurve.h"

#include <atomic>

KORImplementTOVClass(KORPointOnCurveTOV, KORPPointTOV)
KORImplementTIE(KORPointOnCurve, KORPointOnCurveTOV)
KORRegisterTOVType(KORPointOnCurveTOV)

KORPointOnCurveTOV::KORPointOnCurveTOV() { BindInterfaceInPlace<TIEKORPointOnCurve<KORPointOnCurveTOV>>(this); }

KORPointOnCurveTOV::~KORPointOnCurveTOV() = default;

const KORCurve& KORPointOnCurveTOV::Curve() const
{
  KORPointServices::CheckPointer(_data.curve, "Curve pointer");
  return *_data.curve;
}

// --- Setting -----------------------------------------------------------------------------------

void KORPointOnCurveTOV::Set(const KORCrvParam& iParam, KORCurve* iCurve, short iModification)
{
  KORCurve* curve = KORDebugPassThrough(iCurve);
  KORPointServices::CheckPointer(curve, "Curve pointer");
  SubscribeTo(curve, _data.curve, KORFullSubscription);
  _data.curve = curve;
  _data.param = iParam;
  if (iModification)
    IsModified();
}

void KORPointOnCurveTOV::SetCurve(KORCurve* iCurve)
{
  KORCurve* curve = KORDebugPassThrough(iCurve);
  if (curve == _data.curve)
    return;
  KORPointServices::CheckPointer(curve, "Curve pointer");
  SubscribeTo(curve, _data.curve, KORFullSubscription);
  _data.curve = curve;
  _data.param.SetReference(curve->GetParamReference());
  IsModified();
}

KORCrvParam KORPointOnCurveTOV::GetParam() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORCrvParam KORPointOnCurveTOV::GetParam(). Remplacer par "
                               "void KORPointOnCurveTOV::GetParam(...). Merci.");
  return _data.param;
}

void KORPointOnCurveTOV::SetParam(const KORCrvParam& iParam)
{
  if (iParam == _data.param)
    return;
  CheckPoint(KORPointAt(Curve(), iParam), 1);
  _data.param = iParam;
  IsModified();
}

void KORPointOnCurveTOV::ApplyTransformation1D(const KORMathTransformation1D& iTransformation)
{
  _data.param = _data.param * iTransformation;
  IsModified();
}

// --- Position ----------------------------------------------------------------------------------

KORMathPoint KORPointOnCurveTOV::Position() const { return KORPointAt(Curve(), _data.param); }

void KORPointOnCurveTOV::GetCoord(double& oX, double& oY, double& oZ) const { Position().GetCoord(oX, oY, oZ); }

double KORPointOnCurveTOV::GetX() const { return Position().GetX(); }

double KORPointOnCurveTOV::GetY() const { return Position().GetY(); }

double KORPointOnCurveTOV::GetZ() const { return Position().GetZ(); }

void KORPointOnCurveTOV::GetMathPoint(KORMathPoint& oPoint) const { oPoint = Position(); }

KORMathPoint KORPointOnCurveTOV::GetMathPoint() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathPoint KORPointOnCurveTOV::GetMathPoint (). "
                               "Remplacer par void KORPointOnCurveTOV::GetMathPoint (). Merci.");
  return Position();
}

void KORPointOnCurveTOV::GetBoundingBox(KORMathBox& oBox) const { KORPointServices::BoxOf(Position(), oBox); }

KORMathBox KORPointOnCurveTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORPointOnCurveTOV::GetBoundingBox(...). "
                               "Remplacer par void KORPointOnCurveTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

// --- Transformation ----------------------------------------------------------------------------

void KORPointOnCurveTOV::Move3D(KORTransfoManager& iManager)
{
  KORCurve* image = nullptr;
  KORMathTransformation1D* map = nullptr;
  iManager.ComputeW(_data.curve, image, map);
  if (image && image != _data.curve)
    SetCurve(image);
  if (map)
    ApplyTransformation1D(*map);
}

KORGeometry* KORPointOnCurveTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORCurve* image = nullptr;
  KORMathTransformation1D* map = nullptr;
  iManager.ComputeW(_data.curve, image, map);
  auto* clone = dynamic_cast<KORPointOnCurve*>(Clone(iManager));
  auto* cloneImpl = clone ? dynamic_cast<KORPointOnCurveTOV*>(GetImpl(clone)) : nullptr;
  if (!cloneImpl)
    return clone;
  if (map)
    cloneImpl->ApplyTransformation1D(*map);
  else
    cloneImpl->IsModified();
  return clone;
}

unsigned char KORPointOnCurveTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  KORMathPoint image;
  KORMathPoint other;
  if (!KORPointServices::ImageAndOther(iManager, Position(), iOther, image, other) ||
      !KORAreConfused(image, other))
    return 0;
  const auto* otherPoint = dynamic_cast<const KORPointOnCurve*>(iOther);
  if (otherPoint && iOther->IsATypeOf(KORPointOnCurveType) && _data.curve && otherPoint->GetCurve())
    iManager.Add(_data.curve, otherPoint->GetCurve());
  return 1;
}
