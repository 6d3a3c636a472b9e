#ifndef KORIntersectionTriSurImp_h
#define KORIntersectionTriSurImp_h

#include "KORIntersectionTriSur.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <array>
#include <vector>

class KOROperatorMaker;

// The points common to three surfaces: the two simplest are intersected first, and the points of that
// intersection lying on the third surface are polished on the three-surface system and kept once.
class KORIntersectionTriSurImp : public KORIntersectionTriSur
{
public:
  KORIntersectionTriSurImp(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                           KORSurface* iSurface3);
  ~KORIntersectionTriSurImp() override;

  int Run() override;
  long GetNumberOfPoints() const override { return static_cast<long>(_solutions.size()); }
  void BeginningPoint() override { _current = -1; }
  bool NextPoint() override;
  void GetSurParam(KORSurParam& oParam1, KORSurParam& oParam2, KORSurParam& oParam3) const override;
  KORPointOnSurface* GetPointOnSurface(KORSurface* iSurface) const override;
  KORCartesianPoint* GetCartesianPoint() const override;
  void SetLimits(const KORSurLimits* iLimits1, const KORSurLimits* iLimits2, const KORSurLimits* iLimits3) override;
  void Reset() override;

  // The order (i1, i2, i3): surfaces i1 and i2 are intersected first, i3 is tested last.
  std::array<int, 3> SortSurfaces() const;
  // The operators of other families that the general road runs; the standard maker by default.
  void SetOperatorMaker(const KOROperatorMaker& iMaker) { _maker = &iMaker; }

protected:
  using Triple = std::array<KORSurParam, 3>;

  // The general road: the intersection of two surfaces, then the third.
  void RunGeneral();
  // Polishes the six values (u, v on each surface in the order of creation) on the three-surface
  // system; true when it converged, the values left as the solve leaves them.
  bool Reconverge(double (&ioValues)[6]) const;
  // Keeps a triple inside the working limits that is not confused with one kept.
  void StorePointSolution(const Triple& iTriple);

  KORSurface* _surfaces[3];
  const KORSurface* _representations[3];
  KORSurLimits _limits[3];
  double _tolerance;

  // Reconverges a triple, then stores it; a triple that does not reconverge is stored as found when
  // its three points agree within the tolerance.
  void StoreReconverged(Triple& ioTriple);

private:
  const KOROperatorMaker* _maker;
  std::vector<Triple> _solutions;
  long _current = -1;
};

#endif
