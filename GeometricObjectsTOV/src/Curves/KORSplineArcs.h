#ifndef KORSplineArcs_h
#define KORSplineArcs_h

#include "KORParamData.h"

#include <vector>

class KORKnotVector;

// What the interpolating splines of space (3 coordinates) and of a parameter plane (2) share. Their
// arrays hold one block of n values per coordinate (all first coordinates, then all second ones ...);
// arc j (from 1, after the point offset) joins points j - 1 and j (0-based) over the knots j - 1 and j.
class KORSplineArcs
{
public:
  // The Hermite coefficients of the arc last computed, reused while samples stay on it.
  struct Coefficients
  {
    long arc = 0;
    bool known = false;
    int degree = 0;
    double values[3][6] = {};
  };

  // The cubic Hermite polynomials of the points and tangents of arc iJ (quintic with iSeconds) in its
  // local parameter, iDimension coordinates of arrays of iCount points; iArc is recorded as the arc.
  static void Compute(const double* iPoints, const double* iTangents, const double* iSeconds, long iCount,
                      const double* iKnots, long iJ, int iDimension, long iArc, Coefficients& oArc);
  // The relative gap (CubicSecondsGap) beyond which second derivatives differ: a cubic spline whose own
  // gap is larger is not the same curve in its quintic form.
  static constexpr double kSecondsTolerance = 1e-12;

  // The second derivatives (iDimension coordinates) of the cubic Hermite arc iJ at its start and its end.
  static void CubicEndSeconds(const double* iPoints, const double* iTangents, long iCount, const double* iKnots,
                              long iJ, int iDimension, double oStart[3], double oEnd[3]);
  // The largest gap between second derivatives of the cubic Hermite arcs at their points, relative to
  // the arcs' own scale there (|S| + |T| / h + |P| / h^2, h the shorter arc): between the two arcs that
  // meet at each inner point or, with iSeconds, between each arc and the given value at every point.
  static double CubicSecondsGap(const double* iPoints, const double* iTangents, const double* iSeconds, long iCount,
                                const double* iKnots, int iDimension);
  // Value and first three derivatives at iT of the polynomial of coefficients iC (constant first).
  static void PolynomialValues(const double* iC, int iDegree, double iT, double* oValues);

  // The (local, arc) of the limits iStart and iEnd (global values) on iKnots, arcs from 1 - iOffset
  // to iLastArc: an end lying on an inner knot (within KOREpsg relative to it) is given on the arc
  // inside the limits, the start at the beginning of the following arc and the end at the close of
  // the previous one. On a periodic knot vector the first knot starts arc 1 and the last ends the
  // last arc.
  static KORParamData StartOf(const KORKnotVector& iKnots, double iStart, long iLastArc);
  static KORParamData EndOf(const KORKnotVector& iKnots, double iEnd, long iOffset);

  // The arrays of iOldCount points (iDimension blocks) grown to iNewCount points, the old values
  // from position iOldFirst on, the others 0.
  static std::vector<double> Grown(const std::vector<double>& iOld, long iOldCount, long iNewCount, long iOldFirst,
                                   int iDimension);
};

#endif
