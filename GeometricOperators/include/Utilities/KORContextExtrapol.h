#ifndef KORContextExtrapol_h
#define KORContextExtrapol_h

class KORCrvLimits;
class KORCurve;
class KORGeoFactory;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// What KORContextExtrapol did.
enum KORContextExtrapolDiagnostic
{
  // No support could be chosen, an extrapolation failed, or (three surfaces) no pair asked for one.
  KORContextExtrapolFailed = 1,
  KORContextExtrapolSurface1 = 2,
  KORContextExtrapolSurface2 = 3,
  KORContextExtrapolSurface3 = 4,
  KORContextExtrapolSurfaces12 = 5,
  KORContextExtrapolSurfaces13 = 6,
  KORContextExtrapolSurfaces23 = 7,
  // Every point lies strictly inside all its limits.
  KORContextExtrapolNothing = 8,
  KORContextExtrapolCurve = 9,
  KORContextExtrapolCurveSurface = 10
};

// Where a march across supports stands: each support has its working limits A and its maximal limits B.
// When the point of one support is inside its working limits while that of another reaches a border
// of its maximal limits, the latter is extended beyond that border, by about 1.2 times what the march
// has left on the other, and the marching direction is turned outwards there (all its components
// negated) when it pointed inwards.
// Two surfaces: iPoint = (u1, v1, u2, v2), ioDirection = (du1, dv1, du2, dv2).
KORContextExtrapolDiagnostic KORContextExtrapol(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                const KORSurLimits& iWorking1, const KORSurLimits& iMaximal1,
                                                KORSurface* iSurface2, const KORSurLimits& iWorking2,
                                                const KORSurLimits& iMaximal2, const double* iPoint,
                                                double* ioDirection);
// Three surfaces, taken by pairs: iPoint = (u, v) on each, ioDirection's first six components (du, dv)
// on each (seven in all).
KORContextExtrapolDiagnostic KORContextExtrapol(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                const KORSurLimits& iWorking1, const KORSurLimits& iMaximal1,
                                                KORSurface* iSurface2, const KORSurLimits& iWorking2,
                                                const KORSurLimits& iMaximal2, KORSurface* iSurface3,
                                                const KORSurLimits& iWorking3, const KORSurLimits& iMaximal3,
                                                const double* iPoint, double* ioDirection);
// A surface and a curve: iPoint = (t, u, v), ioDirection = (dt, du, dv).
KORContextExtrapolDiagnostic KORContextExtrapol(KORGeoFactory* iFactory, KORSurface* iSurface,
                                                const KORSurLimits& iWorking, const KORSurLimits& iMaximal,
                                                KORCurve* iCurve, const KORCrvLimits& iCurveWorking,
                                                const KORCrvLimits& iCurveMaximal, const double* iPoint,
                                                double* ioDirection);

// How much a surface domain must grow so that the line through the curve's ends (over iCurveLimits, the
// curve's own when null) meets the surface's tangent plane at iParam inside it: oNewParam is that
// meeting point taken as a first-order parameter step; the ratio is 1 inside iLimits, else 1.2 times
// the part of the domain span to reach it, at most 100. 0 when the line is too short, parallel to the
// tangent plane or does not meet it.
double GetExtrapolSurfaceHeuristicRatio(const KORSurface* iSurface, KORSurLimits& iLimits, KORCurve* iCurve,
                                        KORCrvLimits* iCurveLimits, KORSurParam& iParam, KORSurParam& oNewParam);
// The surface's maximal limits, narrowed on a surface of revolution to the part between the crossings
// of its profile with its axis (where it degenerates) that surround iParam.
void GetSurfaceValidMaxBox(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam& iParam, KORSurLimits& oBox);

#endif
