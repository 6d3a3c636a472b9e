#ifndef KORFitSupport_h
#define KORFitSupport_h

#include "Fitting/KORFitPlanarGrid.h"

class KORKnotVector;
class KORMathPoint;
class KORMathVector;
class KORMathGridOfPoints;
class KORMathMxNMatrix;
class KORNurbsCurve;
class KORNurbsSurface;

// The worst error met in scan order (u outer, v inner): its squared length, indices and vector, and
// for a surface the derivatives there.
struct KORFitWorst
{
  double squared = 0.0;
  long i = -1, j = -1;
  double error[3] = {0.0, 0.0, 0.0};
  double su[3] = {0.0, 0.0, 0.0}, sv[3] = {0.0, 0.0, 0.0};
};

// Weight times the mean knot interval of the vector.
double KORFitScale(double iWeight, const KORKnotVector* iKnots);
// Raises the mathematics layer's input error 0x2000c for unusable fitting data.
[[noreturn]] void KORFitRaise(const char* iWho, const char* iFile, int iLine);
// Point errors of a curve at its data (iVectors null), or the gaps between the unit input vectors
// and the unit curve derivatives, zero vectors skipped. Stops after the first squared error above
// iStop unless iStop is NaN.
KORFitWorst KORFitCurveErrors(const KORNurbsCurve& iCurve, long iCount, const double* iParams,
                              const KORMathPoint* iPoints, const KORMathVector* iVectors, double iStop);
// Raise the input error of iWho unless every value is finite: iCount points, vectors or reals (a null
// array has nothing to check), or the knots of a vector. A fit of such data would write poles that no
// evaluation or stream can use.
void KORFitRequireFinite(const char* iWho, const KORMathPoint* iPoints, long iCount);
void KORFitRequireFinite(const char* iWho, const KORMathVector* iVectors, long iCount);
void KORFitRequireFinite(const char* iWho, const double* iValues, long iCount);
void KORFitRequireFinite(const char* iWho, const KORKnotVector* iKnots);
// Squared limit of a tolerance; a tolerance <= 0 gives -1, exceeded by the first point.
double KORFitLimit(double iTolerance);

// Surface counterpart, grids in row order: point errors (iDerivU null) or the gaps between the unit
// normals DU x DV of the data and S_u x S_v of the surface, zero normals skipped.
KORFitWorst KORFitSurfaceErrors(const KORNurbsSurface& iSurface, long iCountU, long iCountV, const double* iParamsU,
                                const double* iParamsV, const KORMathPoint* iPoints, const KORMathVector* iDerivU,
                                const KORMathVector* iDerivV, double iStop);
// Components of the worst error along the surface derivatives there (least squares); 0 and 0 for a
// zero error or parallel derivatives. Null outputs are allowed.
void KORFitTangencyComponents(const KORFitWorst& iWorst, double* oDu, double* oDv);
double KORFitDataScale(double iScale);
// n x n map from values at the parameters to iScale times their derivatives there. The basis values
// are inverted by the band QR when iByBand is set and they are well conditioned. Returns
// |values|_F |values^+|_F, a bound on their condition.
double KORFitCrossMat(long iCount, const double* iParams, const KORKnotVector* iKnots, double iScale,
                      KORMathMxNMatrix& oCross, bool iByBand = true);
// Whether two directions have the same parameters and knot vectors, so the same matrices.
bool KORFitSameDirection(long iCountU, const double* iParamsU, const KORKnotVector* iKnotsU, long iCountV,
                         const double* iParamsV, const KORKnotVector* iKnotsV);
// The unscaled cross matrices C_u and C_v^T of a surface fit.
void KORFitCrossMats(long iCountU, const double* iParamsU, const KORKnotVector* iKnotsU, long iCountV,
                     const double* iParamsV, const KORKnotVector* iKnotsV, KORMathMxNMatrix& oCrossU,
                     KORMathMxNMatrix& oCrossVt);
// The pole matrices M_u and M_v^T of a surface fit.
void KORFitPoleMats(long iCountU, const double* iParamsU, const KORKnotVector* iKnotsU, double iScaleU, long iCountV,
                    const double* iParamsV, const KORKnotVector* iKnotsV, double iScaleV, KORMathMxNMatrix& oPolesU,
                    KORMathMxNMatrix& oPolesVt);
void KORFitCoords(const KORMathPoint& iPoint, double oXyz[3]);
void KORFitCoords(const KORMathVector& iVector, double oXyz[3]);
double KORFitDot(const double* iA, const double* iB);
void KORFitCross(const double* iA, const double* iB, double* oC);
bool KORFitUnitGap(const double* iA, const double* iB, double* oGap);
// Twist estimates C_u DV + (DU - C_u P) C_v^T at every entry of the row-ordered data grids, into
// oTwists (iCountU x iCountV); ioWork holds an intermediate grid between calls.
void KORFitEstimateTwists(long iCountU, long iCountV, const KORMathMxNMatrix& iCrossU, const KORMathMxNMatrix& iCrossVt,
                          const KORMathPoint* iPoints, const KORMathVector* iDerivU, const KORMathVector* iDerivV,
                          KORFitPlanarGrid& ioWork, KORFitPlanarGrid& oTwists);
// The poles M_u Q M_v^T of a data grid Q (M_v held transposed), through a work grid kept by the caller.
void KORFitSurfacePoles(const KORMathMxNMatrix& iMu, const KORFitPlanarGrid& iQ, const KORMathMxNMatrix& iMvt,
                        KORFitPlanarGrid& ioWork, KORFitPlanarGrid& ioProduct, KORMathGridOfPoints& oPoles);

#endif
