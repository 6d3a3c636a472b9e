#ifndef KORFrFFactoryTools_h
#define KORFrFFactoryTools_h

#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORITOVObject.h"
#include "KORKnotVector.h"
#include "KORLaw.h"
#include "KORNurbsSurface.h"

#include <cmath>

// Every pole of the surface is finite.
inline bool KORFrFHasFinitePoles(const KORNurbsSurface* iSurface)
{
  const long nu = iSurface->GetKnotVectorU()->GetNumberOfControlPoints();
  const long nv = iSurface->GetKnotVectorV()->GetNumberOfControlPoints();
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
    {
      KORMathPoint pole;
      iSurface->GetOneControlPoint(i, j, pole);
      if (!std::isfinite(pole.GetX()) || !std::isfinite(pole.GetY()) || !std::isfinite(pole.GetZ()))
        return false;
    }
  return true;
}

// Removes a law made in the factory; null does nothing.
inline void KORFrFRemoveLaw(KORGeoFactory* iFactory, KORLaw* iLaw)
{
  if (!iLaw || !iFactory)
    return;
  KORITOVObject* object = nullptr;
  if (iLaw->QueryInterface(IID_KORITOVObject, reinterpret_cast<void**>(&object)) != 0 || !object)
    return;
  iFactory->Remove(object, KORITOVContainer::KORRemoveObjectOnly);
  object->Release();
}

// Removes an object made in the factory and nulls the handle; null does nothing.
template <class T>
void KORFrFRemoveFromFactory(KORGeoFactory* iFactory, T*& ioObject)
{
  if (ioObject && iFactory)
    iFactory->Remove(ioObject, KORITOVContainer::KORRemoveObjectOnly);
  ioObject = nullptr;
}

// Laws reach their container object through their interface.
inline void KORFrFRemoveFromFactory(KORGeoFactory* iFactory, KORLaw*& ioLaw)
{
  KORFrFRemoveLaw(iFactory, ioLaw);
  ioLaw = nullptr;
}

#endif
