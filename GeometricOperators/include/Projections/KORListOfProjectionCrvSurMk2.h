#ifndef KORListOfProjectionCrvSurMk2_h
#define KORListOfProjectionCrvSurMk2_h

#include "KORListOfProjectionCrvSur.h"
#include "KORSkillValue.h"

#include <memory>

class KORCrvLimits;
class KORCurve;
class KORListPtrKORCurve;
class KORListPtrKORSurface;
class KORMathDirection;
class KORProjectionCrvSur;
class KORSurLimits;
class KORSurface;

// The walk over the grid: the patch under the start of the first curve, the curve/surface projection
// there, and at each border of a patch the neighbour that holds the end point; a finished curve hands on
// to the next one on the same patch. Surface k (from 1) sits at row (k - 1) / columns + 1 and column
// (k - 1) % columns + 1; its v borders lead to the columns beside it, its u borders to the rows.
// The curves' limits are trimmed during the walk and given back after it.
class KORListOfProjectionCrvSurMk2 : public KORListOfProjectionCrvSur
{
public:
  KORListOfProjectionCrvSurMk2(KORGeoFactory* iFactory, const KORListPtrKORCurve* iCurves,
                               const KORListPtrKORSurface* iSurfaces, long iRows, long iColumns,
                               const KORMathDirection* iDirection, KORSkillValue iSkill);
  ~KORListOfProjectionCrvSurMk2() override;
  KORListOfProjectionCrvSurMk2(const KORListOfProjectionCrvSurMk2&) = delete;
  KORListOfProjectionCrvSurMk2& operator=(const KORListOfProjectionCrvSurMk2&) = delete;

  // The walk; errors of the projections go on, with the curves' limits given back. 0.
  int Run() override;
  long GetPCurveList(KORListPtrKORPCurve**& oLists) override;

  // The steps of Run.
  // The first surface on which the start of the first curve lies within 100 resolutions: its number,
  // row and column, and the start triple (u, v, t). False when there is none.
  bool FindFirstSurface(long& oRow, long& oColumn, long& oSurface, double* oPoint) const;
  // The surfaces on which the walk goes on from the end point (u, v, t) of a projection on iSurface,
  // at most five: none after a pass that projected nothing; the same surface for the next curve when
  // the current one is finished (ioCurve then moves on); else the neighbours whose border holds the end
  // point, beside, above, after, below, then the diagonal one at a corner. Returns their number.
  long FindNextSurfaces(const double* iEnd, bool iEndFlag, bool iNothingProjected, long& ioCurve, long iSurface,
                        long* oCandidates) const;
  // Projects curve iCurveNumber onto the surface (null limits: the geometry's own) with the operator,
  // made on the first call, and appends its p-curves to that curve's list: the triples where the
  // projection starts and ends on the curve, and whether these are the ends of the curve's range. False
  // when nothing was projected.
  bool Project(std::unique_ptr<KORProjectionCrvSur>& ioProjection, KORSurface* iSurface, KORSurLimits* iSurfaceLimits,
               long iCurveNumber, KORCurve* iCurve, KORCrvLimits* iCurveLimits, double* oStart, bool& oStartFlag,
               double* oEnd, bool& oEndFlag);

protected:
  // The curve/surface projection of the walk, unrun, in closest-projection and interface modes.
  virtual std::unique_ptr<KORProjectionCrvSur> NewCurveProjection(KORSurface* iSurface, KORSurLimits* iSurfaceLimits,
                                                                  KORCurve* iCurve, KORCrvLimits* iCurveLimits) const;

private:
  // The walk from the start triple on surface iSurface.
  void Walk(long iSurface, const double* iStart);
  // Frees the lists not handed to the caller.
  void FreeResults();

  const KORListPtrKORCurve* _curves;
  const KORListPtrKORSurface* _surfaces;
  long _rows;
  long _columns;
  long _pcurveCount = 0;
  double _resolution;
  double _nearStart;
  KORListPtrKORPCurve** _results = nullptr;
  bool _handedOut = false;
  const KORMathDirection* _direction;
  KORSkillValue _skill;
  KORGeoFactory* _implicitFactory;
};

#endif
