#ifndef KORManagerTestFixture_h
#define KORManagerTestFixture_h

#include "KORInternalRefusal.h"
#include "KORManagerTestGeometry.h"
#include "Support/KORTOVTestGeometry.h"
#include "Support/KORTOVTestObjects.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <string>

// Managers over test geometry held in factory roots.
class KORManagerFixture : public KORTOVFactoryFixture
{
protected:
  // iObject in the working container of iRoot (the fixture's root by default).
  template <class T>
  T* Put(T* iObject, KORTOVMode iMode = KORTOVImplicit, KORRootContainerTOV* iRoot = nullptr)
  {
    KORTOVAddToContainer((iRoot ? iRoot : _root)->GetImplicitContainer(), iObject, iMode);
    return iObject;
  }
  KORGeoFactory* Factory(KORRootContainerTOV* iRoot = nullptr) const { return (iRoot ? iRoot : _root)->GetFactory(); }
  long CountIn(KORRootContainerTOV* iRoot = nullptr) const
  {
    return (iRoot ? iRoot : _root)->GetImplicitContainer()->GetObjectsCount();
  }
};

#define KOR_EXPECT_POINT_NEAR(iActual, iExpected) EXPECT_LT(((iActual) - (iExpected)).Norm(), 1e-9)

// The implementation of the image that a manager recorded for a test object.
template <class Impl>
Impl* KORManagerImageOf(KORTransfoManager& iManager, const KORManagerTestGeometry* iObject)
{
  return KORImplOf<Impl>(iManager.ReadImage(iObject->Interface()));
}

#endif
