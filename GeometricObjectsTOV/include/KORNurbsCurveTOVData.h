#ifndef KORNurbsCurveTOVData_h
#define KORNurbsCurveTOVData_h

#include "KORKnotVector.h"

#include <vector>

// The stored values of a NURBS curve: its knot vector, one control point (x, y, z) per pole of the
// knot vector and, when rational, one weight per pole; the current limits as (local value, arc); the
// affine map applied to the caller's knots when the curve was set (stored knot = coefficient x given
// knot + shift).
class KORNurbsCurveTOVData
{
public:
  // The Bezier knot vector of degree 3, no pole yet.
  KORNurbsCurveTOVData() : knots(3) {}

  KORKnotVector knots;
  // x, y, z of the first pole, then of the second, and so on.
  std::vector<double> controlPoints;
  // One weight per pole; empty when the curve is not rational.
  std::vector<double> weights;
  double startLocal = 0.0;
  double endLocal = 0.0;
  short startArc = 1;
  short endArc = 1;
  short isRational = 0;
  double coefficient = 1.0;
  double shift = 0.0;

  long GetPoleCount() const { return knots.GetNumberOfControlPoints(); }
};

#endif
