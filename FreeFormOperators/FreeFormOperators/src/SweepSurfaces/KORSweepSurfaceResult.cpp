#include "KORSweepSurfaceResult.h"

#include "KORSweepSurfacesChain.h"

KORSweepSurfaceResult::KORSweepSurfaceResult(KORSweepSurface** iSurfaces, long iCount)
  : _count(iCount), _surfaces(iSurfaces)
{
}

KORSweepSurfaceResult::KORSweepSurfaceResult(const KORSweepSurfaceResult& iOther)
  : KORFrFOperatorResult(nullptr), _count(iOther._count), _surfaces(iOther._surfaces)
{
}

KORSweepSurfaceResult& KORSweepSurfaceResult::operator=(const KORSweepSurfaceResult& iOther)
{
  SetNext(iOther.GetNext());
  _count = iOther._count;
  _surfaces = iOther._surfaces;
  return *this;
}

KORSweepSurfaceResult::~KORSweepSurfaceResult()
{
  _count = 0;
  _surfaces = nullptr;
  SetNext(nullptr);
}

void KORSweepSurfaceResult::SetSurfaces(KORSweepSurface** iSurfaces, long iCount)
{
  _surfaces = iSurfaces;
  _count = iCount;
}

KORSweepSurfaceResult* KORSweepSurfaceResult::Add(KORSweepSurfaceResult*& ioNewer)
{
  ioNewer->SetNext(this);
  return ioNewer;
}

KORSweepSurfaceResult* KORSweepSurfaceResult::Next() const
{
  // Only results of this kind are chained here.
  return static_cast<KORSweepSurfaceResult*>(GetNext());
}

void Destroy(KORSweepSurfaceResult* iResult) { KORSweepSurfacesDestroyChain(iResult); }
