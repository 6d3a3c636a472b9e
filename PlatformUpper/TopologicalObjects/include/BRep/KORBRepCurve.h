#ifndef KORBRepCurve_h
#define KORBRepCurve_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

// The curve an edge lies on: a line, or a circle (centre, unit axis, radius); a closed circle starts
// and ends at one vertex and turns once counterclockwise about its axis, an arc between two vertices
// goes the shorter way.
struct KORBRepCurve
{
  enum Kind : int
  {
    Line = 0,
    Circle = 1
  };
  Kind kind = Line;
  KORMathPoint center;
  KORMathVector axis;
  double radius = 0.;
};

#endif
