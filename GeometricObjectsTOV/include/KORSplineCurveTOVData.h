#ifndef KORSplineCurveTOVData_h
#define KORSplineCurveTOVData_h

#include "KORKnotVector.h"

#include <vector>

// The stored values of a spline curve: n points at n increasing parameters (the knots of the knot
// vector) with a tangent at every point and, in the quintic form, a second derivative at every point.
// Each array holds three blocks of n values: the x values, then the y values, then the z values.
class KORSplineCurveTOVData
{
public:
  // The Bezier knot vector of degree 3, no point yet.
  KORSplineCurveTOVData() : knots(3) {}

  KORKnotVector knots;
  // n, also the knot count.
  short pointCount = 0;
  // Shift between the arc and point numbers of callers and the stored ones: grows when points are
  // added before the first one.
  short pointOffset = 0;
  std::vector<double> points;
  std::vector<double> tangents;
  // Empty in the cubic form.
  std::vector<double> secondDerivatives;
  // Global parameters of the two ends of the current limits.
  double start = 0.0;
  double end = 0.0;

  bool IsQuintic() const { return !secondDerivatives.empty(); }
};

#endif
