#include "KORFillSurfaceResult.h"

KORFillSurfaceResult::KORFillSurfaceResult(KORNurbsSurface** iSurfaces, long iCount)
  : _surfaces(iSurfaces), _count(iCount)
{
}

KORFillSurfaceResult::~KORFillSurfaceResult() { delete[] _surfaces; }

void Destroy(KORFillSurfaceResult* ioResult)
{
  while (ioResult)
  {
    auto* next = static_cast<KORFillSurfaceResult*>(ioResult->GetNext());
    ioResult->SetNext(nullptr);
    // The chain is freed from its first link on; nothing else points into it.
    delete ioResult;
    ioResult = next;
  }
}
