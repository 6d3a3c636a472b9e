#ifndef KORFillSurfaceG1S4Mk2_h
#define KORFillSurfaceG1S4Mk2_h

#include "Fill/KORFillSurfaceMk2.h"

// Curve input with four sides: one Coons patch, its sides numbered as the input sides.
class KORFillSurfaceG1S4Mk2 : public KORFillSurfaceMk2
{
public:
  KORFillSurfaceG1S4Mk2(KORGeoFactory* iFactory, const KORCurve** iCurves, const KORCrvLimits* iLimits);
  void Run() override;

protected:
  long AdjacentSideOf(long, long iSide) const override { return iSide; }
};

#endif
