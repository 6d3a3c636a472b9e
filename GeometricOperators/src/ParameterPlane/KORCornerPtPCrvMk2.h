#ifndef KORCornerPtPCrvMk2_h
#define KORCornerPtPCrvMk2_h

#include "KORCornerOperator.h"
#include "KORCornerPtPCrv.h"
#include "KORSkillValue.h"
#include "KORString.h"

class KORGeoFactory;
class KORPointOnSurface;

// Corner circles of a radius through a point and tangent to a p-curve: the centres are where the
// curve's offset meets the circle of the radius around the point.
class KORCornerPtPCrvMk2 : public KORCornerOperator<KORCornerPtPCrv, KORCornerPtPCrvMk2>
{
public:
  // The side taken from the near point at the curve's closest point.
  KORCornerPtPCrvMk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve, KORPointOnSurface* iNear,
                     double iRadius);
  // Side given: +1 the centre left of the curve's direction, -1 right.
  KORCornerPtPCrvMk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve, int iSide,
                     double iRadius);

  // The log-book identifier.
  void SetOpId(const KORString& iId) { _id = iId; }
  const char* LogId() const { return _id.CastToCharPtr(); }

private:
  KORString _id;
};

// The near point and a positive radius are required; runs at once for the basic skill. Freed with Remove.
KORCornerPtPCrvMk2* CreateCorner(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                 KORPointOnSurface* iNear, double iRadius, KORSkillValue iSkill);

#endif
