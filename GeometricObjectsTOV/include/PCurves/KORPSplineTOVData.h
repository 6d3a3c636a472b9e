#ifndef KORPSplineTOVData_h
#define KORPSplineTOVData_h

#include "KORSplineRecord.h"

class KORSurface;

// The stored values of an interpolating spline of a parameter plane: the common spline record, two
// coordinate blocks (u, v) in each array, and the support. Copies duplicate the arrays and keep the
// support pointer as it is (a copy subscribes to its own support).
class KORPSplineTOVData : public KORSplineRecord
{
public:
  // Shift between the arc and point numbers of callers and the stored ones: grows with the knot
  // vector's own when points are added before the first one.
  short indexOffset = 0;
  KORSurface* support = nullptr;
};

#endif
