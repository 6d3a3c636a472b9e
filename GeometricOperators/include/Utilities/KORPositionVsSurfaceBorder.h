#ifndef KORPositionVsSurfaceBorder_h
#define KORPositionVsSurfaceBorder_h

#include "KORIsoParameter.h"

class KOREdgeCurve;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// Where surface parameters, points on edge curves, p-curves and edge curves stand against the borders
// of a surface's parameter domain (the limits given, else the surface's maximal limits), within the
// resolution of the surface's factory. Borders are numbered 0 umin, 1 umax, 2 vmin, 3 vmax; per-border
// answers are four flags in that order. A non-zero KORTOVDebugY30UIUTI, read when the library loads,
// traces the answers to the modeler's output.
class KORPositionVsSurfaceBorder
{
public:
  // The borders on which the parameter lies (0, 1 or 2; never both borders of one direction, the high
  // one winning a tie). Raises KORGeoOpeInternError 0x20005 when the surface has no factory.
  static short IsBorder(const KORSurParam& iParam, short oFlags[4], const KORSurface* iSurface,
                        const KORSurLimits* iLimits);
  // The same for the point's parameter on the p-curve; a null surface means the p-curve's.
  static short IsBorder(const KORPointOnEdgeCurve* iPoint, const KORPCurve* iPCurve, short oFlags[4],
                        const KORSurface* iSurface, const KORSurLimits* iLimits);
  // 1 when the p-curve (a p-line or a p-spline) runs along a border: that border's flag receives the
  // p-curve's sense (+1 when its varying parameter grows), oDetSign +1 when the domain lies on the
  // p-curve's right in the (u, v) plane, -1 on its left. A null surface means the p-curve's.
  static short IsBorder(const KORPCurve* iPCurve, const KORSurface* iSurface, short oFlags[4], short& oDetSign,
                        const KORSurLimits* iLimits);
  // The borders of the surface's maximal limits along which some p-curve of the edge curve on that
  // surface runs; oBorders[i] receives that p-curve (the last one found), null for the others.
  static short IsBorder(const KOREdgeCurve* iEdgeCurve, const KORSurface* iSurface, const KORPCurve* oBorders[4]);

  // 0 when the p-curve lies on no closure of its surface; 1 on a u closure (oClosure -1 on umin, +1 on
  // umax), 2 on a v closure (+1 on vmin, -1 on vmax); oDetSign receives the p-curve's sense there.
  static short GetClosureNumber(const KORPCurve* iPCurve, short* oDetSign, short* oClosure);
  // For direction 1 (u) or 2 (v), the side of the closure on which the point lies: umin +1, umax -1,
  // vmin -1, vmax +1; 0 on no border of that direction.
  static short GetPosVsClosure(const KORPointOnEdgeCurve* iPoint, const KORSurface* iSurface, short iDirection);
  // The next p-curve that carries the point after iPrevious (from the first when null) on whose
  // closed surface the point lies on a closure, with that side and its direction; null when none.
  static const KORPCurve* NextClosure(const KORPointOnEdgeCurve* iPoint, const KORPCurve* iPrevious, short* oClosure,
                                      short* oDirection);

  // 1 when the p-curve is an iso-parametric p-line: its iso type, its constant value and the sense of
  // its varying parameter.
  static short IsIsoParametric(const KORPCurve* iPCurve, KORIsoParameter& oIso, double& oValue, short* oOrientation);
  // The number (0, 1 or 2) of distinct constant values of the iso-parametric p-curves of the edge curve
  // on the surface, all of one iso type and, when asked, one sense along the edge curve; 0 and no iso
  // type on a conflict.
  static short IsIsoParametric(const KOREdgeCurve* iEdgeCurve, const KORSurface* iSurface, KORIsoParameter& oIso,
                               double oValues[2], short* oOrientation);
};

#endif
