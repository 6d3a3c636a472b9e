#ifndef KORIntersectionPlnPlnMk2_h
#define KORIntersectionPlnPlnMk2_h

#include "KORIntersectionSurSurGen.h"
#include "KORPUXMEMPool.h"

#include <cstddef>

class KORSurface;

// The intersection of two surfaces represented by planes. It is made very often, so its objects come
// from a pool of their own (chunks of two) rather than from the general heap. It keeps the equations of
// both surfaces open for its lifetime.
class KORIntersectionPlnPlnMk2 : public KORIntersectionSurSurGen
{
public:
  // iOffsetFlag 1: one operand is an offset surface away from the other.
  KORIntersectionPlnPlnMk2(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2, int iOffsetFlag);
  ~KORIntersectionPlnPlnMk2() override;

  // Raises internal error 0x20005 until the surface intersections compute the line.
  int Run() override;

  KORSurface* GetSurface1() const { return _surfaces[0]; }
  KORSurface* GetSurface2() const { return _surfaces[1]; }
  int GetOffsetFlag() const { return _offsetFlag; }

  // Null when the pool has no memory left.
  static void* operator new(std::size_t iSize) noexcept;
  static void operator delete(void* iBlock) noexcept;
  // The pool: its descriptor holds the block size, chunk cursors, free list and counters.
  static KORPUXMEMPool& Pool();

private:
  int _offsetFlag;
};

#endif
