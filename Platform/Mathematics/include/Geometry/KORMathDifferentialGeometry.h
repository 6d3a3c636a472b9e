#ifndef KORMathDifferentialGeometry_h
#define KORMathDifferentialGeometry_h

#include "KORMathVector.h"

// Differential geometry of a curve at a parameter, from its derivatives C', C'', C''', and of a
// surface at a parameter, from its partial derivatives Su, Sv, Suu, Suv, Svv. The surface normal is
// N = unit(Su x Sv): second fundamental form and curvatures take their sign from it (a sphere
// whose Su x Sv points outwards has the mean curvature -1/R).
//
// Degenerate inputs give defined values, never a division by zero:
// - a curve is regular where |C'| > KOREpsg (1 + |C''|); curvature and torsion are 0 and the frame
//   vectors null where they are undefined (a null speed, or C' and C'' parallel);
// - a surface is regular where |Su x Sv| > KOREpsg (|Su|^2 + |Sv|^2) (both partials non-null and
//   not parallel, scale-free); the second fundamental form and the curvatures are 0 where it is
//   not.

// |C' x C''| / |C'|^3.
double Curvature(const KORMathVector& iD1, const KORMathVector& iD2);
// (C' x C'') . C''' / |C' x C''|^2.
double Torsion(const KORMathVector& iD1, const KORMathVector& iD2, const KORMathVector& iD3);
// The unit principal normal: the part of C'' orthogonal to C', normalised.
KORMathVector MainNormal(const KORMathVector& iD1, const KORMathVector& iD2);
// The unit binormal: unit(C' x C'').
KORMathVector Binormal(const KORMathVector& iD1, const KORMathVector& iD2);
// Non-zero when the curve is regular there.
long IsARegularParam(const KORMathVector& iD1, const KORMathVector& iD2);

// E = Su.Su, F = Su.Sv, G = Sv.Sv.
void FirstFundamentalForm(const KORMathVector& iSu, const KORMathVector& iSv, double& oE, double& oF, double& oG);
// L = Suu.N, M = Suv.N, N = Svv.N with N = unit(Su x Sv).
void SecondFundamentalForm(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                           const KORMathVector& iSuv, const KORMathVector& iSvv, double& oL, double& oM, double& oN);
// (L N - M^2) / (E G - F^2).
double GaussianCurvature(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                         const KORMathVector& iSuv, const KORMathVector& iSvv);
// (E N - 2 F M + G L) / (2 (E G - F^2)).
double MeanCurvature(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                     const KORMathVector& iSuv, const KORMathVector& iSvv);
// H -+ sqrt(H^2 - K), oMin <= oMax; a slightly negative discriminant (rounding) gives two equal values.
void PrincipalCurvatures(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                         const KORMathVector& iSuv, const KORMathVector& iSvv, double& oMin, double& oMax);
// The normal curvature along the parameter direction (iDu, iDv): (L du^2 + 2 M du dv + N dv^2) /
// (E du^2 + 2 F du dv + G dv^2). 0 (and oCurvature 0) where the surface is not regular or the
// direction is null on the tangent plane, else 1.
long NormalCurvature(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                     const KORMathVector& iSuv, const KORMathVector& iSvv, double iDu, double iDv, double& oCurvature);
// Non-zero when the surface is regular there (named apart from the curve's test, which takes the same
// arguments).
long IsARegularSurfaceParam(const KORMathVector& iSu, const KORMathVector& iSv);

#endif
