#ifndef KORSplineRecord_h
#define KORSplineRecord_h

#include "KORKnotVector.h"

#include <vector>

// What the records of the interpolating splines of space and of a parameter plane hold alike: n points
// at n increasing parameters (the knots of the knot vector) with a tangent at every point and, in the
// quintic form, a second derivative at every point. Each array holds one block of n values per
// coordinate (all first coordinates, then all second ones ...).
class KORSplineRecord
{
public:
  // The Bezier knot vector of degree 3, no point yet.
  KORSplineRecord() : knots(3) {}

  KORKnotVector knots;
  // n, also the knot count.
  short pointCount = 0;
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
