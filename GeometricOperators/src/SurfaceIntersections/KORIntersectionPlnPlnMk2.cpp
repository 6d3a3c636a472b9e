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
  : KORIntersectionSurSurGen(iFactory, iSurface1, iSurface2), _offsetFlag(iOffsetFlag)
{
  _surfaces[0]->Lock();
  try
  {
    _surfaces[1]->Lock();
  }
  catch (...)
  {
    _surfaces[0]->Unlock();
    throw;
  }
}

KORIntersectionPlnPlnMk2::~KORIntersectionPlnPlnMk2()
{
  _surfaces[1]->Unlock();
  _surfaces[0]->Unlock();
}

int KORIntersectionPlnPlnMk2::Run() { KORGeoOpeThrowInternalError(0x20005, "KORIntersectionPlnPlnMk2::Run"); }
