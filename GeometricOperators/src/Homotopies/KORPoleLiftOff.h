#ifndef KORPoleLiftOff_h
#define KORPoleLiftOff_h

class KORGeoFactory;
class KORMathPoint;
class KORMathVector;
class KORPlane;
class KORSurLimits;
class KORSurface;

// The steps of a homotopy that starts at a pole of a surface and lifts off it on the tangent plane.

// Whether the surface is one whose poles lie on a known axis (sphere, cone, torus, surface of revolution).
bool KORHomotopyHasPoleAxis(const KORSurface& iSurface);

// The tangent plane at the pole, with (u, v) = (0, 0) at the pole and the normal iNormal, made in the
// factory given (the caller removes it).
KORPlane* KORTangentPlaneAtPole(KORGeoFactory* iFactory, const KORMathPoint& iPole, const KORMathVector& iNormal);

// Whether the line through iPoint along iNormal lies on the surface within the limits (their curve/surface
// intersection is one curve).
bool KORNormalLineLiesOn(KORGeoFactory* iFactory, const KORMathPoint& iPoint, const KORMathVector& iNormal,
                         KORSurface* iSurface, const KORSurLimits& iLimits);

// Where a point lifted off the pole lands on the surface: its foot moved off a collapsed edge, or for a
// canonical surface with poles accepted when it is inside the limits and not across the seam from the
// pole's parameter. failure 11 (outside the caller's limits) or 15 (across the seam) with the borders of
// the pole's parameter (1, 2, 3 for poles along u; 4, 8, 12 along v); (u, v) the foot, or the pole on a
// failure.
struct KORPoleLanding
{
  long failure = 0;
  long surfaceDiagnostic = 0;
  double u = 0.;
  double v = 0.;
};
KORPoleLanding KORLandOffPole(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iWorking,
                              const KORSurLimits* iCallerLimits, const KORMathPoint& iPoint, double iPoleU,
                              double iPoleV, double iResolution);

#endif
