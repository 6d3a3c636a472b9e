#ifndef KORQuadricCopies_h
#define KORQuadricCopies_h

#include "Curves/KORCurveServices.h"
#include "KORCanonicalSurfaceTOV.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORSurLimits.h"
#include "KORTOVObject.h"
#include "KORTransfoManager.h"
#include "Surfaces/KORQuadricServices.h"

#include <cmath>

// Offsets, moves and copies of the cylinder and the sphere (Quadric, of interface Itf). As a friend
// they reach its record _data and its MoveData(data, map, ratio, orientation), which moves a record
// by a similitude of positive ratio (it may refuse) and reflects v when the orientation is negative.
class KORQuadricCopies
{
public:
  // A copy in the manager's factory.
  template <class Quadric>
  static KORITOVObject* Clone(const Quadric& iQuadric, KORCloneManager& iManager);
  // A copy in iFactory of radius iRadius over the u range of the maximum limits and the v range of
  // iLimits; internal error 13 "GeoObIntBadGeometry" for limits outside the maximum ones. A refused
  // copy is taken back out of the factory.
  template <class Quadric>
  static KORSurface* CreateOffset(const Quadric& iQuadric, KORGeoFactory* iFactory, double iRadius,
                                  const KORSurLimits& iLimits);
  // Similitudes only (internal error 0x20008 with iMethod); a reversing one records (u, v) -> (u, -v)
  // in the manager.
  template <class Quadric>
  static void Move3D(Quadric& ioQuadric, KORTransfoManager& iManager, const char* iMethod);
  // A moved copy under a similitude; any other map gives the canonical surfaces' linear image.
  // Internal error 0x20008 with iMethod without a transformation.
  template <class Itf, class Quadric>
  static KORGeometry* CloneAndMove3D(Quadric& ioQuadric, KORTransfoManager& iManager, const char* iMethod);

private:
  // A new surface in iFactory with the record of iQuadric.
  template <class Quadric>
  static Quadric* NewCopy(const Quadric& iQuadric, KORGeoFactory* iFactory);
  // The map of the parameters that a reversing similitude gives: v is reflected.
  static const KORMathTransformation2D& ReflectV()
  {
    static const KORMathTransformation2D reflect(1.0, 0.0, 0.0, -1.0, 0.0, 0.0);
    return reflect;
  }
};

template <class Quadric>
Quadric* KORQuadricCopies::NewCopy(const Quadric& iQuadric, KORGeoFactory* iFactory)
{
  Quadric* copy = KORCurveServices::NewInFactory<Quadric>(iFactory);
  copy->_data = iQuadric._data;
  return copy;
}

template <class Quadric>
KORITOVObject* KORQuadricCopies::Clone(const Quadric& iQuadric, KORCloneManager& iManager)
{
  return static_cast<KORITOVObject*>(NewCopy(iQuadric, iManager.GetFactory())->GetInterface());
}

template <class Quadric>
KORSurface* KORQuadricCopies::CreateOffset(const Quadric& iQuadric, KORGeoFactory* iFactory, double iRadius,
                                           const KORSurLimits& iLimits)
{
  KORSurLimits maxLimits;
  iQuadric.GetMaxLimits(maxLimits);
  if (!maxLimits.IsContaining(iLimits))
    KORGeoThrowIntError(13, "GeoObIntBadGeometry", "(CreateOffset)");
  KORCloneManager manager(iFactory, KORCloneManager::KORCloneShareInvariant);
  KORITOVObject* copy = iQuadric.Clone(manager);
  auto* quadric = static_cast<Quadric*>(KORTOVObject::GetImpl(copy));
  try
  {
    quadric->SetRadius(iRadius);
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
    maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
    double lowV = 0.0;
    double highV = 0.0;
    double ignored = 0.0;
    iLimits.GetExtremities(ignored, lowV, ignored, highV);
    quadric->SetLimits(iQuadric.MakeLimits(uMin, lowV, uMax, highV));
  }
  catch (...)
  {
    KORCurveServices::Discard(iFactory, copy);
    throw;
  }
  return static_cast<KORSurface*>(quadric->GetInterface());
}

template <class Quadric>
void KORQuadricCopies::Move3D(Quadric& ioQuadric, KORTransfoManager& iManager, const char* iMethod)
{
  double ratio = 1.0;
  KORMathTransformation* transformation = KORQuadricMoveSimilitude(iManager, iMethod, ratio);
  if (!transformation)
    return;
  long orientation = 1;
  iManager.GetOrientationChange(orientation);
  auto data = ioQuadric._data;
  ioQuadric.MoveData(data, *transformation, std::fabs(ratio), orientation);
  ioQuadric._data = data;
  if (orientation < 0)
    iManager.SetTransfoUV(static_cast<KORSurface*>(ioQuadric.GetInterface()), ReflectV());
  ioQuadric.IsModified();
}

template <class Itf, class Quadric>
KORGeometry* KORQuadricCopies::CloneAndMove3D(Quadric& ioQuadric, KORTransfoManager& iManager, const char* iMethod)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, iMethod);
  double ratio = 1.0;
  if (!iManager.IsSimilitude(&ratio))
    return ioQuadric.KORCanonicalSurfaceTOV::CloneAndMove3D(iManager);
  Quadric* copy = NewCopy(ioQuadric, iManager.GetFactory());
  KORBaseUnknown* copyInterface = copy->GetInterface();
  if (!iManager.IsIdentity())
  {
    long orientation = 1;
    iManager.GetOrientationChange(orientation);
    try
    {
      ioQuadric.MoveData(copy->_data, *transformation, std::fabs(ratio), orientation);
    }
    catch (...)
    {
      // A copy that cannot be moved does not stay in the target factory.
      KORCurveServices::Discard(copy->GetContainer(), copyInterface);
      throw;
    }
    if (orientation < 0)
      iManager.SetTransfoUV(static_cast<KORSurface*>(ioQuadric.GetInterface()), ReflectV());
  }
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<Itf*>(copyInterface));
}

#endif
