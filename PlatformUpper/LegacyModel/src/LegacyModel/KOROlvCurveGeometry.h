#ifndef KOROlvCurveGeometry_h
#define KOROlvCurveGeometry_h

#include <vector>

struct KOROlvElement;

// The curve geometry of elements, shared by the routines: every function answers 0 or a code of
// KOROlvCode and writes its outputs only on success.

// The effective type of an element (232 is read as its subtype).
int KOROlvTypeOf(const KOROlvElement& iElement);
bool KOROlvIsCurveType(int iType);
int KOROlvCurveArcs(const KOROlvElement& iElement, int& oArcs);
// The defined range of an arc (iDefined) or its current range.
int KOROlvArcRange(const KOROlvElement& iElement, int iArc, bool iDefined, double& oLow, double& oHigh);
int KOROlvCurveLimits(const KOROlvElement& iElement, int& oFirstArc, double& oStart, int& oLastArc, double& oEnd);
// Point and derivatives at a parameter of an arc (the global parameter for a NURBS curve); iSelection
// bits 1, 2, 4, 8; three values per selected quantity.
int KOROlvEvalCurve(const KOROlvElement& iElement, int iArc, double iParameter, int iSelection, double* oValues);

// The poles (x, y, z each) of a Bezier arc of degree iDegree raised to degree iToDegree: the same
// points at the same parameters.
std::vector<double> KOROlvRaisedBezierPoles(const double* iPoles, int iDegree, int iToDegree);

// A curve on a surface (type 12): its support and 3D curve elements; the coefficients of an arc (from 1).
int KOROlvPCurveLinks(const KOROlvElement& iElement, int& oSupport, int& oCurve);
int KOROlvPCurveArc(const KOROlvElement& iElement, int iArc, int& oOrder, const double*& oU, const double*& oV);

#endif
