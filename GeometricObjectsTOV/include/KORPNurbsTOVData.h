#ifndef KORPNurbsTOVData_h
#define KORPNurbsTOVData_h

#include "KORKnotVector.h"

#include <vector>

class KORSurface;

// The stored values of a NURBS curve of a parameter plane: its knot vector, one pole (u, v) per pole
// of the knot vector and, when rational, one weight per pole; the current limits as (arc, local
// value); the support; the affine map applied to the caller's knots when the curve was set (stored
// knot = scale x given knot + offset). Copies duplicate the arrays and keep the support pointer as it
// is (a copy subscribes to its own support).
class KORPNurbsTOVData
{
public:
  // The Bezier knot vector of degree 3, no pole yet.
  KORPNurbsTOVData() : knots(3) {}

  KORKnotVector knots;
  short isRational = 0;
  // u, v of the first pole, then of the second, and so on: global values of the support's plane.
  std::vector<double> poles;
  // One weight per pole; empty when the curve is not rational.
  std::vector<double> weights;
  short startArc = 1;
  short endArc = 1;
  double startLocal = 0.0;
  double endLocal = 0.0;
  KORSurface* support = nullptr;
  double scale = 1.0;
  double offset = 0.0;

  long GetPoleCount() const { return static_cast<long>(poles.size() / 2); }
};

#endif
