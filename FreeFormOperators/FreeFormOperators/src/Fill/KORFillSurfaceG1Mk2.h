#ifndef KORFillSurfaceG1Mk2_h
#define KORFillSurfaceG1Mk2_h

#include "Fill/KORFillSurfaceMk2.h"

// Curve input with N != 4 sides: N four-sided sub-patches around a fill centre, one per corner.
class KORFillSurfaceG1Mk2 : public KORFillSurfaceMk2
{
public:
  KORFillSurfaceG1Mk2(KORGeoFactory* iFactory, long iNbSides, const KORCurve** iCurves, const KORCrvLimits* iLimits);

protected:
  // Sub-surface i: side 0 lies on input side i, side 3 on side i - 1.
  long AdjacentSideOf(long iIndex, long iSide) const override;
};

#endif
