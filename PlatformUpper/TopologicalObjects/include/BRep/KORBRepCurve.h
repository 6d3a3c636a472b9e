#ifndef KORBRepCurve_h
#define KORBRepCurve_h

#include "KORCurve.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// The curve an edge lies on: a line, a circle (centre, unit axis, radius), or any modeler curve between
// two of its global parameters (the edge runs from the point at start to the point at end; the edge
// holds a reference on the curve). A closed circle starts and ends at one vertex and turns once
// counterclockwise about its axis, an arc between two vertices goes the shorter way.
struct KORBRepCurve
{
  enum Kind : int
  {
    Line = 0,
    Circle = 1,
    Free = 2
  };
  Kind kind = Line;
  KORMathPoint center;
  KORMathVector axis;
  double radius = 0.;
  KORCurve_var curve;
  double start = 0.;
  double end = 0.;
};

// The point of a free curve at a fraction of the way from its start to its end parameter (0: start,
// 1: end).
KORMathPoint KORBRepFreeCurvePoint(const KORBRepCurve& iCurve, double iFraction);

// A free curve of a modeler curve between two of its global parameters; raises an input error for a
// null curve or parameters that are not finite and in order.
KORBRepCurve KORBRepFreeCurve(KORCurve* iCurve, double iStart, double iEnd);

#endif
