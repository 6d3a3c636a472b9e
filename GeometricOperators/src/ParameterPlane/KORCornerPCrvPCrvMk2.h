#ifndef KORCornerPCrvPCrvMk2_h
#define KORCornerPCrvPCrvMk2_h

#include "KORCornerCircles.h"
#include "KORCornerPCrvPCrv.h"
#include "KORSkillValue.h"

class KORPointOnSurface;

// Corner circles of a radius between two p-curves: the centres are where the curves' offsets meet.
class KORCornerPCrvPCrvMk2 : public KORCornerPCrvPCrv
{
public:
  // Each side taken from the near point at the curve's closest point.
  KORCornerPCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2, KORPointOnSurface* iNear,
                       double iRadius);
  // Sides given: +1 the centre left of the curve's direction, -1 right.
  KORCornerPCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, int iSide1, KORPCurve* iPCurve2, int iSide2,
                       double iRadius);

  int Run() override;
  long GetNumberOfCorners() const override { return _corners.GetNumberOfCorners(Identifier()); }
  void BeginningCorner() override { _corners.BeginningCorner(Identifier()); }
  unsigned char NextCorner() override { return _corners.NextCorner(Identifier()); }
  KORPointOnCurve* GetPointOnPCurve(const KORPCurve* iPCurve) const override
  {
    return _corners.GetPointOnPCurve(iPCurve, Identifier());
  }
  KORPCircle* GetCircle() const override { return _corners.GetCircle(Identifier()); }
  KORCircle* Get3DCircle() const override { return _corners.Get3DCircle(Identifier()); }
  void SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits) override
  {
    _corners.SetLimits(iPCurve, iLimits);
  }

private:
  const char* Identifier() const;

  KORCornerCircles _corners;
};

// The near point and a positive radius are required; runs at once for the basic skill. Freed with Remove.
KORCornerPCrvPCrvMk2* CreateCorner(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                   KORPointOnSurface* iNear, double iRadius, KORSkillValue iSkill);

#endif
