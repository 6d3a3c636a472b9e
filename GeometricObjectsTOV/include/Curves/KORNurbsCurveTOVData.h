#ifndef KORNurbsCurveTOVData_h
#define KORNurbsCurveTOVData_h

#include "KORNurbsRecord.h"

// The stored values of a NURBS curve: the common NURBS record (knot vector, weights, current limits),
// one control point (x, y, z) per pole of the knot vector, and the affine map applied to the caller's
// knots when the curve was set (stored knot = coefficient x given knot + shift).
class KORNurbsCurveTOVData : public KORNurbsRecord
{
public:
  using Coordinates = KORInlineArray<double, 3 * kInlinePoles>;
  // x, y, z of the first pole, then of the second, and so on.
  Coordinates controlPoints;
  double coefficient = 1.0;
  double shift = 0.0;

  long GetPoleCount() const { return knots.GetNumberOfControlPoints(); }
  // The names the NURBS base reads them by.
  const Coordinates& Poles() const { return controlPoints; }
  Coordinates& Poles() { return controlPoints; }
  double KnotScale() const { return coefficient; }
  double KnotShift() const { return shift; }
};

#endif
