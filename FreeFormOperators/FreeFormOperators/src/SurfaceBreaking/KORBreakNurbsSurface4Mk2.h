#ifndef KORBreakNurbsSurface4Mk2_h
#define KORBreakNurbsSurface4Mk2_h

#include "KORBreakSurfaceMk2.h"

class KORPointOnSurface;

// The exact break of a NURBS surface along both iso lines through one of its points into four pieces.
class KORBreakNurbsSurface4Mk2 : public KORBreakSurfaceMk2
{
public:
  // The point's surface must be a NURBS surface; the point is not owned.
  KORBreakNurbsSurface4Mk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint);

  // A point not strictly inside the surface's limits raises 0x20008 and keeps the earlier pieces.
  void Run() override;
  void NoKeepSide(const long&) override {}
  void EnableDeltaDegree(const long&) override {}
  // Not used by the cut; a tolerance that no cut could use is still refused.
  void SetTolerance(const double& iTolerance) override { RequireTolerance(iTolerance); }

private:
  KORPointOnSurface* _point;
};

#endif
