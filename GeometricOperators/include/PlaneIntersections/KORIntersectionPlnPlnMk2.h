#ifndef KORIntersectionPlnPlnMk2_h
#define KORIntersectionPlnPlnMk2_h

#include "KORIntersectionSurSurGen.h"
#include "KORPUXMEMPool.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class KORPlnPlnAdmissiblePoints;
class KORSurface;

// The intersection of two surfaces represented by planes, computed on their two limited rectangles:
// the segment where they cross, the point where they touch, or the convex face common to both when they
// coincide; with starting points, only the pieces of the segment that their signs designate. It is made
// very often, so its objects come from a pool of their own (chunks of two) rather than from the general
// heap. It keeps both surfaces locked for its lifetime.
class KORIntersectionPlnPlnMk2 : public KORIntersectionSurSurGen
{
public:
  // iOffsetFlag 1: one operand is an offset surface away from the other.
  KORIntersectionPlnPlnMk2(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2, int iOffsetFlag);
  ~KORIntersectionPlnPlnMk2() override;

  // 0 when the rectangles cannot meet, else 1.
  int Run() override;
  void Reset() override;
  // Raises 0x20008 unless the new surface is represented by a plane.
  void SetSurface(KORSurface* iSurface) override;
  // Accepted and ignored.
  void SetExtrapol(unsigned char) override {}
  // Null signs mean that the points have none.
  void SetStartingPoints(KORSetOfSurParams& iOnSurface1, KORSetOfSurParams& iOnSurface2, KORIntersectionSign* iSigns,
                         double* iTangents, unsigned char iMode) override;
  // The other plane's working limits become its maximal limits.
  void ReachBoundaryOf(long iSurfaceIndex) override;
  void ReachBoundaryOf(KORSurface* iSurface) override;

  KORSurface* GetSurface1() const { return _surfaces[0]; }
  KORSurface* GetSurface2() const { return _surfaces[1]; }
  int GetOffsetFlag() const { return _offsetFlag; }

  // Null when the pool has no memory left.
  static void* operator new(std::size_t iSize) noexcept;
  static void operator delete(void* iBlock) noexcept;
  // The pool: its descriptor holds the block size, chunk cursors, free list and counters.
  static KORPUXMEMPool& Pool();

private:
  // Plane/plane steps.
  void StoreSegment(long iFrom, long iTo, unsigned char iCurveType, const std::array<double, 4>& iStart,
                    const std::array<double, 4>& iEnd, bool iIndexed);
  void StoreConfusedFace();
  void TreatInitExitCase();

  int _offsetFlag;
  double _scales[2];
  std::vector<std::array<double, 4>> _startingPoints;
  std::vector<KORIntersectionSign> _startingSigns;
  std::unique_ptr<KORPlnPlnAdmissiblePoints> _admissible;
  bool _locked[2] = {false, false};
};

#endif
