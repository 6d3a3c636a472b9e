#ifndef KORPSplineTOVData_h
#define KORPSplineTOVData_h

#include "KORKnotVector.h"

#include <vector>

class KORSurface;

// The stored values of an interpolating spline of a parameter plane: n points (u, v) at n increasing
// parameters (the knots of the knot vector) with a tangent at every point and, in the quintic form, a
// second derivative at every point. Each array holds all u values first, then all v values. Copies
// duplicate the arrays and keep the support pointer as it is (a copy subscribes to its own support).
class KORPSplineTOVData
{
public:
  // The Bezier knot vector of degree 3, no point yet.
  KORPSplineTOVData() : knots(3) {}

  KORKnotVector knots;
  // n, also the knot count.
  short pointCount = 0;
  // Shift between the arc and point numbers of callers and the stored ones: grows with the knot
  // vector's own when points are added before the first one.
  short indexOffset = 0;
  std::vector<double> points;
  std::vector<double> tangents;
  // Empty in the cubic form.
  std::vector<double> secondDerivatives;
  // Global parameters of the two ends of the current limits.
  double start = 0.0;
  double end = 0.0;
  KORSurface* support = nullptr;

  bool IsQuintic() const { return !secondDerivatives.empty(); }
};

#endif
