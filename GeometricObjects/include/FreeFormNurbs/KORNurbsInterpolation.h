#ifndef KORNurbsInterpolation_h
#define KORNurbsInterpolation_h

// Poles of NURBS curves and surfaces from data given per arc: polynomial coefficients (exact
// conversion to the B-spline basis of a knot vector), Hermite data at the knots (a cubic per arc),
// points with optional end tangents (a C2 cubic spline or a locally controlled quintic), and the knot
// vectors whose multiplicities match the continuity of given arcs.
//
// Arcs are taken in knot-vector order (arc a from 0 is the caller's arc a + 1 - index offset).
// Coefficients of a curve: coordinate c of arc a, power j at (a x dim + c) x (d + 1) + j, in the local
// parameter of the arc (0 to its length). Coefficients of a surface: patch (aU, aV) (from 1, aV
// fastest) holds 3 coordinates of (dU + 1) x (dV + 1) coefficients each, the U power fastest.
// Hermite data (points and derivatives at the knots) are coordinate-major with a stride: coordinate c
// at knot k is at c x stride + k.
//
// Pole arrays are new KORMathPoint arrays that the caller frees with delete[]. A curve gives P x G
// points, G = dim / 3 when dim > 3 and 1 otherwise; scalar coordinate c of pole p is component c mod 3
// of point p x G + c / 3, and points not written stay at the origin. dim must be 1, 2, 3 or a
// multiple of 3. A surface gives PU x PV points, pole (iU, iV) at iU x PV + iV.
//
// Refusals (singular local basis, inconsistent counts, dimensions or degrees) raise
// KORGeometricObjectsInternalError 0x20002 with "KORFrFUtiPolynomialBasis", or with the text named
// below; work memory is released first.

class KORKnotVector;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDTwoTangents;

// Exact conversion: each pole comes from the last arc it acts on, so the result reproduces the input
// when the polynomials have the continuity that the multiplicities allow.
KORMathPoint* FromPolynomialBasisToNurbsBasis(const KORKnotVector* iKnotVector, const long& iDimension,
                                              const double* iCoefficients);
KORMathPoint* FromPolynomialBasisToNurbsBasis(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV,
                                              const double* iCoefficients);

// Per arc and coordinate, the cubic with the values and first derivatives of its two knots, into the
// caller's (d + 1) x (n - 1) x dim coefficients; the knot vector's degree is at least 3 (powers above
// the cubic are zero).
void GetHermitCoefficients(const double* iPoints, const double* iDerivatives, const long& iStride,
                           const KORKnotVector* iKnotVector, const long& iDimension, double* oCoefficients);
// Those cubics converted to poles.
KORMathPoint* GetHermitInterpolationResult(const double* iPoints, const double* iDerivatives, const long& iStride,
                                           const KORKnotVector* iKnotVector, const long& iDimension);
// The same poles by a direct solve per arc; with one point per pole (G = 1) on a clamped knot vector,
// the end poles are the end data points exactly.
KORMathPoint* ComputeHermitInterpolation(const double* iPoints, const double* iDerivatives, const long& iStride,
                                         const KORKnotVector* iKnotVector, const long& iDimension);

// Coordinates iIndex0, iIndex1 (and iIndex2 when iDimension is 3) of every point of the set into
// oPoints, their tangents into oDerivatives (both coordinate-major, stride = oCount, the set's point
// count); the parameters are the knots of ioKnotVector when it is given (its knot count must be the
// point count), else the set's own, on a new cubic knot vector with simple knots (periodic when the
// set is) that the caller owns. Returns the knot vector used. iDimension is 2 or 3.
KORKnotVector* HermitInterpolation(const KORMathSetOfPointsND* iSet, const long& iDimension, const long& iIndex0,
                                   const long& iIndex1, const long& iIndex2, double* oPoints, double* oDerivatives,
                                   long& oCount, KORKnotVector* ioKnotVector);
// The same, refusing with "ComputeInterpolPtToNurbsMonopar".
KORKnotVector* ComputePointsAndTangents(const KORMathSetOfPointsND* iSet, const long& iDimension, const long& iIndex0,
                                        const long& iIndex1, const long& iIndex2, double* oPoints, double* oDerivatives,
                                        long& oCount, KORKnotVector* ioKnotVector);

// A new knot vector (clamped, offset 0) on iArcCount + 1 knots whose inner multiplicities are
// d - the continuity (up to 1 for degree 2, up to 2 above) that the arcs' 3-coordinate polynomials
// show at each junction, the earlier arc being evaluated at its local end. Coefficients: arc after
// arc, 3 coordinates of d + 1 coefficients.
KORKnotVector* ComputeKnotVector(const long& iDegree, const long& iArcCount, const double* iKnots,
                                 const double* iCoefficients);
// The same for the U or the V direction of a grid of patches laid out as for the surface conversion.
KORKnotVector* ComputeKnotVectorU(const long& iDegreeU, const long& iDegreeV, const long& iArcCountU,
                                  const long& iArcCountV, const double* iKnotsU, const double* iCoefficients);
KORKnotVector* ComputeKnotVectorV(const long& iDegreeU, const long& iDegreeV, const long& iArcCountU,
                                  const long& iArcCountV, const double* iKnotsV, const double* iCoefficients);

// C2 cubic spline through the points at the knots of a knot vector of degree at least 3 with one knot
// per point, with the set's first (last) tangent when iHasStartTangent (iHasEndTangent), a zero second
// derivative at a free end. A flag set for a tangent the set does not have is refused with
// "InterpolWithTangents". With two points and at most one free end, the 4 x G Bezier poles.
KORMathPoint* InterpolWithTangents(const KORMathSetOfPointsNDTwoTangents* iSet, const KORKnotVector* iKnotVector,
                                   long iHasStartTangent, long iHasEndTangent);
// Quintic interpolation with first and second derivatives estimated locally from the chords, on a knot
// vector of degree at least 5 with one knot per point. Tangents as above, refused with
// "ControlledInterpolWithTangents".
KORMathPoint* ControlledInterpolWithTangents(const KORMathSetOfPointsNDTwoTangents* iSet,
                                             const KORKnotVector* iKnotVector, long iHasStartTangent,
                                             long iHasEndTangent);

#endif
