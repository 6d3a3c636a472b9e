#ifndef KORIntersectionPlnPlnMk2_h
#define KORIntersectionPlnPlnMk2_h

#include "KORIntersectionSurSur.h"
#include "KORPUXMEMPool.h"

#include <cstddef>

class KORSurface;

// The intersection of two surfaces represented by planes. It is made very often, so its objects come
// from a pool of their own (chunks of two) rather than from the general heap. It keeps the equations of
// both surfaces open for its lifetime.
class KORIntersectionPlnPlnMk2 : public KORIntersectionSurSur
{
public:
  // iOffsetFlag 1: one operand is an offset surface away from the other.
  KORIntersectionPlnPlnMk2(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2, int iOffsetFlag);
  ~KORIntersectionPlnPlnMk2() override;

  // Raises internal error 0x20005 until the surface intersections compute the line.
  int Run() override;
  // No line has been computed yet: no curve result.
  unsigned char NextCurve() override { return 0; }
  KOREdgeCurve* GetEdgeCurve() override { return nullptr; }

  KORSurface* GetSurface1() const { return _surface1; }
  KORSurface* GetSurface2() const { return _surface2; }
  int GetOffsetFlag() const { return _offsetFlag; }

  // Null when the pool has no memory left.
  static void* operator new(std::size_t iSize) noexcept;
  static void operator delete(void* iBlock) noexcept;
  // The pool: its descriptor holds the block size, chunk cursors, free list and counters.
  static KORPUXMEMPool& Pool();

private:
  KORSurface* _surface1;
  KORSurface* _surface2;
  int _offsetFlag;
};

#endif
