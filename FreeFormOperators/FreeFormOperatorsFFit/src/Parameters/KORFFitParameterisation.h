#ifndef KORFFitParameterisation_h
#define KORFFitParameterisation_h

struct KORFFitFormRecord;

// Parameters of the points of every form from local parabolas. Points are rows of the point array
// (point i, from 1, at row i - 1; leading dimension iLeading), each form's coordinates among its columns.

// The first point from iStart (from 1) in the direction iStep (+1 or -1), within [iFirst, iLast], at a
// distance of at least iFactor times the form's reference distance (coordinates scaled by the form's
// factors unless unscaled). When none is found, oFound is the first index outside the bounds and
// oDistance 0 (after retries at smaller factors down to 1 when the factor is above 1). A walk stops at
// 2048 points and takes the point it reached, so that a set of points all within the distance of each
// other is not walked over and over.
int FRFWLNEXT(long iFirst, long iLast, const double* iPoints, long iLeading, const KORFFitFormRecord& iForm,
              long iStart, long iStep, double iFactor, long& oFound, double& oDistance, int& oError);

// The parabola a + b s + c s^2 (per coordinate, three reals) through the values iP at s = 0, iQ at s and
// iR at s = 1 (the chord when s is not strictly inside (0, 1)).
int FRFWLPARB(const double* iP, const double* iQ, const double* iR, const KORFFitFormRecord& iForm, double iS,
              double* oParabola, int& oError);

// The two halves of a parabola of the form's coordinates at the middle parameter s: the unit tangent
// at s, the curvature at s and the largest curvature on [0, 1] (0 and 0 when straight), and the arc
// lengths of [0, s] and [s, 1]. Errors 256 (4 coordinates or more) and 23 (degenerate).
int FRFWLEVPA(const double* iParabola, const KORFFitFormRecord& iForm, double iS, double* oTangent,
              double* oCurvatures, double* oLengths, int& oError);

// Parameters t_1 = 0 .. t_n of the points, common to every form, from the arc lengths of local
// parabolas at each form's reference distance; a curvature estimate per point (its integral over t is
// the turning angle); the end-tangent scale factors (the start factors of all forms, then their end
// factors). With two forms or more, ioSums (2 n reals) receives the form-weighted sums of the forms'
// cumulative lengths and turning angles. Errors 256, 23, or 68 (a parabola not measured).
int FRFWLPCLT(long iN, long iLeading, const double* iPoints, long iForms, const KORFFitFormRecord* iRecords,
              double* ioSums, double* oCurvatures, double* oParameters, double* oEndFactors, int& oError);

#endif
