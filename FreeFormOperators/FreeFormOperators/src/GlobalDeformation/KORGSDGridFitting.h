#ifndef KORGSDGridFitting_h
#define KORGSDGridFitting_h

#include "KORMathMxNFullMatrix.h"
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

// Values and unscaled first derivatives of the basis of a knot vector at the grid parameters (one row
// per grid point), evaluated once and shared by the maps and the sampling of that knot vector.
struct KORGSDGridBasis
{
  KORMathMxNFullMatrix values;
  KORMathMxNFullMatrix slopes;
};
void KORGSDEvalGridBasis(const KORKnotVector* iKnots, long iN, const double* iParams, KORGSDGridBasis& oBasis);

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
// iBasis, when given, is the KORGSDEvalGridBasis of iKnots at iParams.
void KORGSDMatCrvDef(long iN, long iP, const KORKnotVector* iKnots, const double* iParams, double iX,
                     KORMathMxNMatrix& oM, const KORGSDGridBasis* iBasis = nullptr);
// oC (n x n): the scaled derivatives at the grid from the values at the grid, through a spline of the
// knot vector (of a higher degree when the grid is denser).
// iBasis, when given, is the KORGSDEvalGridBasis of iKnots at iParams (used without a denser grid).
void KORGSDInitCrossMat(long iN, long iP, const KORKnotVector* iKnots, const double* iParams, long iDenser, double iX,
                        KORMathMxNMatrix& oC, const KORGSDGridBasis* iBasis = nullptr);

// oOut (rows x width) := P (rows x inner) times Q (inner x width), all row by row, or oOut += P Q.
// The zeros of P are skipped; each sum is taken in the order of the inner index.
void KORGSDProduct(const double* iP, long iRows, long iInner, const double* iQ, long iWidth, double* oOut,
                   bool iAdd = false);
// oC := iA iB, the same sums as KORMathMxNMatrix::Multiply.
void KORGSDMultiply(const KORMathMxNMatrix& iA, const KORMathMxNMatrix& iB, KORMathMxNMatrix& oC);

// The object at the grid: points and iX times the first derivatives (rational objects included).
void KORGSDSampleCurve(const KORNurbsCurve& iCurve, long iN, const double* iParams, double iX, KORMathPoint* oPoints,
                       KORMathVector* oDerivs);
// Grid (i, j) at index i x nv + j. iBasisU and iBasisV, when given, are the KORGSDEvalGridBasis of
// the surface's knot vectors at the parameters.
void KORGSDSampleSurface(const KORNurbsSurface& iSurface, long iNu, const double* iParamsU, double iXu, long iNv,
                         const double* iParamsV, double iXv, KORMathPoint* oPoints, KORMathVector* oDerivsU,
                         KORMathVector* oDerivsV, const KORGSDGridBasis* iBasisU = nullptr,
                         const KORGSDGridBasis* iBasisV = nullptr);

#endif
