#ifndef KORCornerPCrvPCrvMk2_h
#define KORCornerPCrvPCrvMk2_h

#include "KORCornerOperator.h"
#include "KORCornerPCrvPCrv.h"
#include "KORSkillValue.h"

class KORPointOnSurface;

// Corner circles of a radius between two p-curves: the centres are where the curves' offsets meet.
class KORCornerPCrvPCrvMk2 : public KORCornerOperator<KORCornerPCrvPCrv, KORCornerPCrvPCrvMk2>
{
public:
  // Each side taken from the near point at the curve's closest point.
  KORCornerPCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2, KORPointOnSurface* iNear,
                       double iRadius);
  // Sides given: +1 the centre left of the curve's direction, -1 right.
  KORCornerPCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, int iSide1, KORPCurve* iPCurve2, int iSide2,
                       double iRadius);

  // The operator's name, "NULL" when it has none.
  const char* LogId() const;
};

// The near point and a positive radius are required; runs at once for the basic skill. Freed with Remove.
KORCornerPCrvPCrvMk2* CreateCorner(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                   KORPointOnSurface* iNear, double iRadius, KORSkillValue iSkill);

#endif
