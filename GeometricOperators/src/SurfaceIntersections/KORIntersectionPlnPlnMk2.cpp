#include "KORIntersectionPlnPlnMk2.h"

#include "KORGeoOpeThrow.h"
#include "KORSurface.h"

namespace
{
constexpr int kPlnPlnBlocksPerChunk = 2;

// The pool and its mutex exist from the library's load to its unload.
KORPUXMEMPool& kPlnPlnPoolAtLoad = KORIntersectionPlnPlnMk2::Pool();
} // namespace

KORPUXMEMPool& KORIntersectionPlnPlnMk2::Pool()
{
  static KORPUXMEMPool pool("KORIntersectionPlnPlnMk2", kPlnPlnBlocksPerChunk);
  return pool;
}

void* KORIntersectionPlnPlnMk2::operator new(std::size_t iSize) noexcept { return Pool().Allocate(iSize); }

void KORIntersectionPlnPlnMk2::operator delete(void* iBlock) noexcept { Pool().Release(iBlock); }

KORIntersectionPlnPlnMk2::KORIntersectionPlnPlnMk2(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                   KORSurface* iSurface2, int iOffsetFlag)
  : KORIntersectionSurSur(iFactory), _surface1(iSurface1), _surface2(iSurface2), _offsetFlag(iOffsetFlag)
{
  _surface1->Lock();
  try
  {
    _surface2->Lock();
  }
  catch (...)
  {
    _surface1->Unlock();
    throw;
  }
}

KORIntersectionPlnPlnMk2::~KORIntersectionPlnPlnMk2()
{
  _surface2->Unlock();
  _surface1->Unlock();
}

int KORIntersectionPlnPlnMk2::Run() { KORGeoOpeThrowInternalError(0x20005, "KORIntersectionPlnPlnMk2::Run"); }
