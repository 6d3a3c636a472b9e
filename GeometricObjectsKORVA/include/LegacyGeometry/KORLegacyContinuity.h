#ifndef KORLegacyContinuity_h
#define KORLegacyContinuity_h

// Continuity orders of legacy elements, in the legacy routines' own convention: 16 infinitely smooth,
// k >= 0 continuous to the k-th derivative at every interior knot, -1 not continuous. They answer 0 on
// success (code 0) and otherwise 1 with the code set and the failure written in the error area
// gmacer; they raise nothing.

// A curve: line, conics (16), Bezier curve (from its NURBS form, -1 when it has none), NURBS curve;
// any other type fails with code 27.
extern "C" int gsccoc(const int* iModel, const int* iElement, int* oContinuity, int* oCode);
// A surface, its orders along u then v: plane (16, 16), Bezier patch grid (from its NURBS form, (-1,
// -1) when it has none); a NURBS surface fails with code 4600, any other type with 27.
extern "C" int gsscos(const int* iModel, const int* iElement, int* oContinuity, int* oCode);

// The continuity of a knot vector of the given degree, its distinct knots given by their cumulative
// knot counts.
int KORKnotVectorContinuity(int iDegree, const int* iCumulativeCounts, int iDistinct);

#endif
