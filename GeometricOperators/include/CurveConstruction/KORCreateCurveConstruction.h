#ifndef KORCreateCurveConstruction_h
#define KORCreateCurveConstruction_h

#include "KORMatchSplineCurve.h"
#include "KORQuinticInterpolation.h"
#include "KORSkillValue.h"

class KORMathSetOfPointsND;
class KORMathVector;

// Quintic interpolation of points. The points, parameters, flags and given derivative sets are
// borrowed. iConstraints (one per point, may be null): 0 free, 1 first derivative imposed, 2 second
// derivative imposed, 3 both, read from the given derivative sets. Without parameters, chord lengths
// are used and imposed derivatives are rescaled to the free solution's lengths.
// Fewer than 2 points, derivative sets of another dimension, sets read by the flags that do not hold
// one entry per point, flags outside 0..3 or given parameters that do not increase raise 0x20003.
KORQuinticInterpolation* CreateCrvQuinticInterpolation(const KORMathSetOfPointsND* iPoints, const double* iParameters,
                                                       KORMathSetOfPointsND* ioFirstDerivatives,
                                                       KORMathSetOfPointsND* ioSecondDerivatives,
                                                       const long* iConstraints, KORSkillValue iMode = BASIC);
void Remove(KORQuinticInterpolation*& ioOperator);

// The curvature vector points to the centre of curvature and its length is the radius of curvature.
// The second derivative with first derivative T whose curvature vector is iCurvature (zero for a
// curvature vector not longer than KOREpsg).
void ComputeSecondDerivativeFromCurvature(const KORMathVector& iFirstDerivative, const KORMathVector& iCurvature,
                                          KORMathVector& oSecondDerivative);
// The curvature vector of a curve with these derivatives; zero where it is undefined.
void ComputeCurvatureFromSecondDerivative(const KORMathVector& iFirstDerivative,
                                          const KORMathVector& iSecondDerivative, KORMathVector& oCurvature);

// Matching of the quintic Hermite spline whose samples the four sets hold (parameters of dimension
// 1, points, first and second derivatives of one dimension), changed in place by Run. Null sets raise
// 0x2000b; fewer than 2 samples, sets of different counts or dimensions, or parameters that do not
// increase raise 0x20003.
KORMatchSplineCurve* CreateMatchSplineCurve(KORMathSetOfPointsND* ioParameters, KORMathSetOfPointsND* ioPoints,
                                            KORMathSetOfPointsND* ioFirstDerivatives,
                                            KORMathSetOfPointsND* ioSecondDerivatives, KORSkillValue iMode = BASIC);
void Remove(KORMatchSplineCurve*& ioOperator);

// The quintic of arc iArc (samples iArc and iArc + 1, iLength apart) at iOffset from its start, for
// every coordinate; the first derivative when oFirst is given, the second when both are. An arc
// outside the samples raises 0x20003.
void EvalQuintic(long iArc, double iOffset, double iLength, const KORMathSetOfPointsND& iPoints,
                 const KORMathSetOfPointsND& iFirstDerivatives, const KORMathSetOfPointsND& iSecondDerivatives,
                 double* oValue, double* oFirst, double* oSecond);
// Inserts at iParameter, as sample iIndex, the values of the arc that holds it: the shape is
// unchanged. An index outside 1 .. count - 1 raises 0x20003.
void KnotInsertion(long iIndex, double iParameter, KORMathSetOfPointsND& ioParameters, KORMathSetOfPointsND& ioPoints,
                   KORMathSetOfPointsND& ioFirstDerivatives, KORMathSetOfPointsND& ioSecondDerivatives);

#endif
