#ifndef KORHomotopyUtilities_h
#define KORHomotopyUtilities_h

#include "KORIsoParameter.h"

class KORCurve;
class KORGeoFactory;
class KORMathDirection;
class KORMathFunctionXY;
class KORMathVector;
class KORSurParam;
class KORSurface;

// The steps that the two homotopies share.

// Whether "CheckHomotopy" was set when the library loaded: it switches on the homotopies' traces.
bool KORHomotopyTraces();

// The first and second derivatives of the surface (X, Y, Z) at uv.
void ComputeDerivatives(const double iUV[2], const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                        const KORMathFunctionXY* iZ, KORMathVector& oSu, KORMathVector& oSv, KORMathVector& oSuu,
                        KORMathVector& oSuv, KORMathVector& oSvv);

// A length standing for the smallest radius of curvature of the surface at the parameter, which sizes the
// homotopy's steps; iPole tells that the parameter is a pole, where the derivatives say nothing. The
// derivatives are those of the parameter (a pole of another surface than a sphere, a surface of
// revolution or a cone reads them again beside the pole).
double CalculateCurvature(KORGeoFactory* iFactory, const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                          const KORMathFunctionXY* iZ, KORMathVector& ioSu, KORMathVector& ioSv, KORMathVector& ioSuu,
                          KORMathVector& ioSuv, KORMathVector& ioSvv, const KORSurface* iSurface,
                          KORSurParam& iParam, int iPole);

// 1 when the surface extrapolation can extend the surface, else 0.
short IsExtrapolableSurface(const KORSurface* iSurface);
// 1 when the edge-curve extrapolation can extend the curve (an edge curve whose p-curves lie on
// extendable surfaces and are p-lines, p-splines or p-NURBS), else 0.
short IsExtrapolableCurve(const KORCurve* iCurve);

// Snaps each of the n coordinates of x onto its bound of the box (min, max pairs) when closer than
// iTolerance (max(|min|, |max|) + 1), the minimum first.
void SetInside(double iCount, const double* iBox, double* ioX, double iTolerance);

// Whether a point at the pole of the surface can slide along the direction (a normal line through the
// pole): always on a sphere; on a surface of revolution, a cone or a torus when the direction is the axis.
// Raises 0x20005 for any other surface.
long IsPoleSliding(const KORSurface* iSurface, const KORMathDirection& iDirection);

// Whether a sphere, a cone or a surface of revolution has a pole, and in which direction its poles lie
// (oIso 2 for a line of constant v at the pole, collapsed in u).
short CanonicalSurfaceHasAPole(const KORSurface* iSurface, KORIsoParameter& oIso);

// Whether the derivatives make the parameter a pole: |Su x Sv|^2 < 1e-16 (|Su|^2 + |Sv|^2 + 1).
bool KORHomotopyIsPole(const KORMathVector& iSu, const KORMathVector& iSv);
// The same at (u, v) of the surface (X, Y, Z).
bool KORHomotopyIsPoleAt(const KORMathFunctionXY* const (&iFunctions)[3], double iU, double iV);

#endif
