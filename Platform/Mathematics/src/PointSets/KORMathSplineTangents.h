#ifndef KORMathSplineTangents_h
#define KORMathSplineTangents_h

// Tangents of the C2 cubic spline through iCount points of dimension iDimension (point-major) at the
// parameters given, written coordinate-major (coordinate c of point k at c * iCount + k). An end
// with an imposed tangent is clamped; a free end is not-a-knot (natural below four points). A closed
// spline takes the last point as a repeat of the first. Returns false (tangents untouched) when the
// parameters do not strictly increase.
bool KORMathSplineTangents(long iDimension, long iCount, const double* iPoints, const double* iParameters,
                           const double* iFirstTangent, const double* iLastTangent, bool iClosed, double* oTangents);

#endif
