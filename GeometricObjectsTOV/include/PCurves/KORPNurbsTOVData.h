#ifndef KORPNurbsTOVData_h
#define KORPNurbsTOVData_h

#include "KORNurbsRecord.h"

#include <vector>

class KORSurface;

// The stored values of a NURBS curve of a parameter plane: the common NURBS record (knot vector,
// weights, current limits), one pole (u, v) per pole of the knot vector, the support, and the affine
// map applied to the caller's knots when the curve was set (stored knot = scale x given knot +
// offset). Copies duplicate the arrays and keep the support pointer as it is (a copy subscribes to its
// own support).
class KORPNurbsTOVData : public KORNurbsRecord
{
public:
  // u, v of the first pole, then of the second, and so on: global values of the support's plane.
  std::vector<double> poles;
  KORSurface* support = nullptr;
  double scale = 1.0;
  double offset = 0.0;

  long GetPoleCount() const { return static_cast<long>(poles.size() / 2); }
  // The names the NURBS base reads them by.
  const std::vector<double>& Poles() const { return poles; }
  std::vector<double>& Poles() { return poles; }
  double KnotScale() const { return scale; }
  double KnotShift() const { return offset; }
};

#endif
