#ifndef KORExtrudedPoint_h
#define KORExtrudedPoint_h

#include "KORExtrudedInstance.h"

class KORMacroPoint;
class KORPointOnEdgeCurve;

// A point piece: a profile point on a profile edge placed at a center vertex (type 7), or a profile
// vertex placed at a point on a center edge (type 6). Its result is a point on the edge curve of the
// support product; at a corner of the center it comes from the corner computation.
class KORExtrudedPoint : public KORExtrudedInstance
{
public:
  // Type 7.
  KORExtrudedPoint(KORPointOnEdgeCurve* iProfile, KORMacroPoint* iCenter, KORExtruded* iOwner, KORExtruded* iSupport,
                   KORGeometry* iSupportGeometry, KORExtruder::Continuity iContinuity);
  // Type 6.
  KORExtrudedPoint(KORMacroPoint* iProfile, KORPointOnEdgeCurve* iCenter, KORExtruded* iOwner, KORExtruded* iSupport,
                   KORGeometry* iSupportGeometry, KORExtruder::Continuity iContinuity);

  KORExtrudedPoint* AsPoint() override { return this; }

private:
  // Finds the point on the support's curve pieces and makes the point on its edge curve.
  void Make(KORPointOnEdgeCurve* iPoint);
};

#endif
