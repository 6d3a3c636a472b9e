#ifndef KORGenericRuledSurfaceTOVData_h
#define KORGenericRuledSurfaceTOVData_h

#include "KORKnotVector.h"

#include <vector>

// The stored values of a generic ruled surface: n samples of two curves, each a point with its first
// and second derivatives at a knot. Row i of each array holds six values: x, y, z of the first
// curve's sample i, then x, y, z of the second curve's. Copied as a whole.
class KORGenericRuledSurfaceTOVData
{
public:
  // The sample parameters, simple knots raised to degree 5 (a Bezier vector of degree 3 until set).
  KORKnotVector knots{3};
  long sampleCount = 0;
  double startU = 0.0;
  double endU = 0.0;
  double startV = 0.0;
  double endV = 0.0;
  // V of the first and of the second curve.
  double v1 = 0.0;
  double v2 = 1.0;
  std::vector<double> points;
  std::vector<double> firstDerivatives;
  std::vector<double> secondDerivatives;
};

#endif
