#ifndef KORPlaneTOVData_h
#define KORPlaneTOVData_h

#include "KORMathDirection.h"
#include "KORMathPoint.h"

// The stored values of a plane: P(u, v) = origin + (scaleU u) first + (scaleV v) second over
// [uMin, uMax] x [vMin, vMax]. Copied as a whole.
class KORPlaneTOVData
{
public:
  // Point of parameter (0, 0).
  KORMathPoint origin;
  // Unit directions of u and v.
  KORMathDirection first;
  KORMathDirection second;
  // Lengths of one unit of u and of v; set by the first Set.
  double scaleU = 0.0;
  double scaleV = 0.0;
  double uMin = 0.0;
  double uMax = 0.0;
  double vMin = 0.0;
  double vMax = 0.0;
};

#endif
