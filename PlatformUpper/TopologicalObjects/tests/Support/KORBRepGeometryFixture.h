#ifndef KORBRepGeometryFixture_h
#define KORBRepGeometryFixture_h

#include "KORGeoFactory.h"
#include "KORRootContainerTOV.h"

#include <gtest/gtest.h>

// A root container of the geometry whose factory makes a test's curves and surfaces.
class KORBRepGeometryFixture : public ::testing::Test
{
protected:
  void SetUp() override { _root = new KORRootContainerTOV(KORTOVExplicit); }
  void TearDown() override
  {
    _root->RemoveAll();
    if (KORBaseUnknown* itf = _root->GetInterface())
      itf->Release();
    else
      _root->Release();
  }
  KORGeoFactory* Geometry() const { return _root->GetFactory(); }

  KORRootContainerTOV* _root = nullptr;
};

#endif
