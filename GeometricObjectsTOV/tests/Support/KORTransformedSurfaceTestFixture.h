#ifndef KORTransformedSurfaceTestFixture_h
#define KORTransformedSurfaceTestFixture_h

#include "KORSurfaceTestSupport.h"

#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORRootContainerTOV.h"
#include "KORTOVStreamImages.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Reference surfaces of the transformed-surface tests and the parameters they are sampled at.
class KORTransformedSurfaceTest : public KORSurfaceTest
{
protected:
  void TearDown() override
  {
    for (KORRootContainerTOV* root : _roots)
      CloseRoot(root);
    KORSurfaceTest::TearDown();
  }

  // A curved surface of 3 x 2 patches: (u, v, 0.1 u^2 + 0.2 u v - 0.05 v^2) over [0, 3] x [0, 1],
  // patches cut at u = 1, 2 and v = 0.5.
  KORTestPolySurfaceTOV* Curved()
  {
    const KORMathPolynomXY coordinates[3] = {KORTestQuadratic(0.0, 1.0, 0.0), KORTestQuadratic(0.0, 0.0, 1.0),
                                             KORTestQuadratic(0.0, 0.0, 0.0, 0.1, 0.2, -0.05)};
    return NewPolySurface(coordinates, {0.0, 1.0, 2.0, 3.0}, {0.0, 0.5, 1.0});
  }

  // A bounded plane through (1, 2, 3) along (1, 1, 0) and (0, 1, 1), over [-1, 2] x [0, 3].
  KORPlane* Plane(KORRootContainerTOV* iRoot = nullptr)
  {
    KORRootContainerTOV* root = iRoot ? iRoot : _root;
    KORPlane* plane = root->GetFactory()->CreatePlane(
      KORMathPlane(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(1.0, 1.0, 0.0), KORMathVector(0.0, 1.0, 1.0)));
    KORSurLimits limits;
    limits.SetExtremities(-1.0, 0.0, 2.0, 3.0, plane->GetParamReference());
    plane->SetLimits(limits);
    return plane;
  }

  KORRootContainerTOV* Root()
  {
    _roots.push_back(NewRoot());
    return _roots.back();
  }

  // Global parameters inside the curved surface, on several patches.
  static std::vector<std::pair<double, double>> Samples()
  {
    return {{0.3, 0.2}, {1.5, 0.75}, {2.9, 0.5}, {1.0, 0.1}};
  }

  // The object of a tag in the working container of a root read back.
  template <class Itf>
  static Itf* ReadBack(KORRootContainerTOV* iRoot, const KORBaseUnknown* iSource)
  {
    return dynamic_cast<Itf*>(iRoot->GetImplicitContainer()->GetFactory()->FindObjectFromTag(
      KORTOVObject::GetImpl(iSource)->GetPersistentTag()));
  }

  std::vector<KORRootContainerTOV*> _roots;
};

#endif
