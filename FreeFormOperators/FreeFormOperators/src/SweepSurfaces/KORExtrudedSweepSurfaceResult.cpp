#include "KORExtrudedSweepSurfaceResult.h"

#include "KORSweepSurfacesChain.h"

KORExtrudedSweepSurfaceResult::KORExtrudedSweepSurfaceResult(KORExtrudedSweepSurface** iSurfaces, long iCount)
  : _count(iCount), _surfaces(iSurfaces)
{
}

KORExtrudedSweepSurfaceResult::KORExtrudedSweepSurfaceResult(const KORExtrudedSweepSurfaceResult& iOther)
  : KORFrFOperatorResult(nullptr), _count(iOther._count), _surfaces(iOther._surfaces)
{
}

KORExtrudedSweepSurfaceResult& KORExtrudedSweepSurfaceResult::operator=(const KORExtrudedSweepSurfaceResult& iOther)
{
  SetNext(iOther.GetNext());
  _count = iOther._count;
  _surfaces = iOther._surfaces;
  return *this;
}

KORExtrudedSweepSurfaceResult::~KORExtrudedSweepSurfaceResult()
{
  _count = 0;
  _surfaces = nullptr;
  SetNext(nullptr);
}

KORExtrudedSweepSurfaceResult* KORExtrudedSweepSurfaceResult::Add(KORExtrudedSweepSurfaceResult*& ioNewer)
{
  ioNewer->SetNext(this);
  return ioNewer;
}

KORExtrudedSweepSurfaceResult* KORExtrudedSweepSurfaceResult::Next() const
{
  // Only results of this kind are chained here.
  return static_cast<KORExtrudedSweepSurfaceResult*>(GetNext());
}

void Destroy(KORExtrudedSweepSurfaceResult* iResult) { KORSweepSurfacesDestroyChain(iResult); }
