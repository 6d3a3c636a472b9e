#include "KORCartesianPointTOV.h"

#include "Geometry/KORGeometricTests.h"
#include "KORCartesianPoint.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "Points/KORPointServices.h"
#include "TIE_KORCartesianPoint.h"

#include <atomic>

KORImplementTOVClass(KORCartesianPointTOV, KORGeometryTOV)
KORImplementTIE(KORCartesianPoint, KORCartesianPointTOV)
KORRegisterTOVType(KORCartesianPointTOV)

KORCartesianPointTOV::KORCartesianPointTOV() : _x(0.0), _y(0.0), _z(0.0)
{
  BindInterfaceInPlace<TIEKORCartesianPoint<KORCartesianPointTOV>>(this);
}

KORCartesianPointTOV::~KORCartesianPointTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

void KORCartesianPointTOV::Set(double iX, double iY, double iZ, short iModification)
{
  _x = iX;
  _y = iY;
  _z = iZ;
  if (iModification)
    IsModified();
}

void KORCartesianPointTOV::SetCoord(double iX, double iY, double iZ) { Set(iX, iY, iZ, 1); }

void KORCartesianPointTOV::SetX(double iX) { Set(iX, _y, _z, 1); }

void KORCartesianPointTOV::SetY(double iY) { Set(_x, iY, _z, 1); }

void KORCartesianPointTOV::SetZ(double iZ) { Set(_x, _y, iZ, 1); }

// --- Reading -----------------------------------------------------------------------------------

void KORCartesianPointTOV::GetCoord(double& oX, double& oY, double& oZ) const
{
  oX = _x;
  oY = _y;
  oZ = _z;
}

void KORCartesianPointTOV::GetMathPoint(KORMathPoint& oPoint) const { oPoint.SetCoord(_x, _y, _z); }

KORMathPoint KORCartesianPointTOV::GetMathPoint() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORMathPoint KORCartesianPointTOV::GetMathPoint (). "
                               "Remplacer par void KORCartesianPointTOV::GetMathPoint (). Merci.");
  return KORMathPoint(_x, _y, _z);
}

void KORCartesianPointTOV::GetBoundingBox(KORMathBox& oBox) const
{
  KORPointServices::BoxOf(KORMathPoint(_x, _y, _z), oBox);
}

KORMathBox KORCartesianPointTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORCartesianPointTOV::GetBoundingBox(...). "
                               "Remplacer par void KORCartesianPointTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

// --- Transformation ----------------------------------------------------------------------------

void KORCartesianPointTOV::Move3D(KORTransfoManager& iManager)
{
  const KORMathPoint old(_x, _y, _z);
  KORMathPoint moved;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  KORMathNonLinearTransformation* nonLinear = nullptr;
  if (!transformation)
    iManager.GetMathNonLinearTransformation(nonLinear);
  if (transformation)
    moved = transformation->Apply(old);
  else if (nonLinear)
    moved = nonLinear->Apply(old, 0.0);
  else
    KORGeoThrowInternalError(0x20008, "KORCartesianPointTOV::Move3D");
  if (moved.DistanceTo(old) <= KOREpsilon)
    return;
  CheckPoint(moved, 1);
  Set(moved.GetX(), moved.GetY(), moved.GetZ(), 1);
}

unsigned char KORCartesianPointTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  KORMathPoint image;
  KORMathPoint other;
  if (!KORPointServices::ImageAndOther(iManager, KORMathPoint(_x, _y, _z), iOther, image, other))
    return 0;
  return KORAreConfused(image, other) ? 1 : 0;
}
