#ifndef KORRuledSurfaceTOVData_h
#define KORRuledSurfaceTOVData_h

#include "KORKnotVector.h"

#include <vector>

// The stored values of a ruled surface: two profiles as cubic Hermite data, a point and a tangent of
// each at every knot. The arrays hold six blocks of n values: x, y, z of the first profile, then
// x, y, z of the second. Copied as a whole.
class KORRuledSurfaceTOVData
{
public:
  // Degree 3; its knots are the profile parameters (a Bezier vector until set).
  KORKnotVector knots{3};
  short pointCount = 0;
  std::vector<double> points;
  std::vector<double> tangents;
  double startU = 0.0;
  double endU = 0.0;
  double startV = 0.0;
  double endV = 0.0;
  // V of the first and of the second profile (v1 < v2).
  double v1 = 0.0;
  double v2 = 1.0;
  unsigned char closed = 0;
};

#endif
