#ifndef KORGSDGridFitting_h
#define KORGSDGridFitting_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORKnotVector;
class KORMathMxNMatrix;
class KORNurbsCurve;
class KORNurbsSurface;

// The linear maps of the one-object deformer: the grid of parameters of a knot vector, the map from
// grid values and grid derivatives to poles, and the map from grid values to grid derivatives.
// Derivatives are scaled by the mean knot span x, so that the maps do not depend on the parameter
// scale.

// The mean knot span: (last knot - first knot) / arc count.
double KORGSDMeanSpan(const KORKnotVector* iKnots);
// Grid size for iDenser extra points between consecutive pole parameters.
long KORGSDGridSize(const KORKnotVector* iKnots, long iDenser);
// The KORGSDGridSize parameters: the pole parameters, iDenser more between two of them, and the
// end knots at clamped ends.
void KORGSDParamGrid(const KORKnotVector* iKnots, double* oParams, long iDenser);
// oM (p x 2n): poles from n grid points followed by n scaled grid derivatives. End poles interpolate
// the end points and end derivatives, the inner ones fit the inner grid values in the least-squares
// sense.
void KORGSDMatCrvDef(long iN, long iP, const KORKnotVector* iKnots, const double* iParams, double iX,
                     KORMathMxNMatrix& oM);
// oC (n x n): the scaled derivatives at the grid from the values at the grid, through a spline of the
// knot vector (of a higher degree when the grid is denser).
void KORGSDInitCrossMat(long iN, long iP, const KORKnotVector* iKnots, const double* iParams, long iDenser, double iX,
                        KORMathMxNMatrix& oC);

// The object at the grid: points and iX times the first derivatives (rational objects included).
void KORGSDSampleCurve(const KORNurbsCurve& iCurve, long iN, const double* iParams, double iX, KORMathPoint* oPoints,
                       KORMathVector* oDerivs);
// Grid (i, j) at index i x nv + j.
void KORGSDSampleSurface(const KORNurbsSurface& iSurface, long iNu, const double* iParamsU, double iXu, long iNv,
                         const double* iParamsV, double iXv, KORMathPoint* oPoints, KORMathVector* oDerivsU,
                         KORMathVector* oDerivsV);

#endif
