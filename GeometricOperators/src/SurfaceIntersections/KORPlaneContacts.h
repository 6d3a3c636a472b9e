#ifndef KORPlaneContacts_h
#define KORPlaneContacts_h

#include <cmath>

class KORMathFunctionRN;
class KORMathFunctionXY;
class KORMathInterval;
class KORMathInterval2D;
class KORMathSetOfPointsND;
class KORSurLimits;
class KORSurface;

// Contacts of a surface with a plane, through F: the plane's equation composed with the surface's
// coordinates, zero on the intersection.

// F of the plane's (linear) equation and three coordinate functions, owned by the caller: one
// polynomial when the coordinates are, its enclosures tighter and cheaper than a composition's.
KORMathFunctionXY* KORComposePlaneWith(const KORMathFunctionRN& iPlaneEquation, const KORMathFunctionXY* const iXYZ[3]);

// The norm of the plane equation's gradient: F's change per unit of distance to the plane.
double KORPlaneEquationSlope(const KORMathFunctionRN& iPlaneEquation);

// Whether F may be stationary in the box, and there within iBand of 0: not where, over each quarter
// (down to iDepth quarterings), Fu or Fv keeps its sign or F stays out of the band. A loop of F = 0
// inside a closed box encloses a point where F is extreme, so without one every loop through the box
// leaves it; a tangent contact is such a point near 0.
bool KORMayBeStationary(const KORMathFunctionXY& iF, const KORMathInterval& iU, const KORMathInterval& iV, int iDepth,
                        double iBand = HUGE_VAL);

// The points of the box where F touches 0 within iTolerance without crossing it (an extremum of F on
// the side of its sign there: one past 0 lies inside a loop of F = 0), appended to ioContacts.
void KORTouchingExtrema(const KORMathFunctionXY& iF, const KORMathInterval2D& iBox, double iTolerance,
                        KORMathSetOfPointsND& ioContacts);

// Quarterings of a patch before its contacts are left to the minimisation: a stationary point of F
// near its level 0 is rare.
constexpr int kKORContactExclusionDepth = 4;

// The (u, v) of iSurface within iDomain, off its borders by iResolution (the border searches find
// those), where it touches the plane iPlaneRep or passes it at a gap under iResolution, appended to
// ioContacts.
void KORSearchPlaneContacts(const KORSurface& iPlaneRep, const KORSurface& iSurface, const KORSurLimits& iDomain,
                            double iResolution, KORMathSetOfPointsND& ioContacts);

#endif
