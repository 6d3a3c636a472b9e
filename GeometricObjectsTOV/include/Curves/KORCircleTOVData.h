#ifndef KORCircleTOVData_h
#define KORCircleTOVData_h

#include "KORMathDirection.h"
#include "KORMathPoint.h"

// The stored values of a circle: the point at angle theta = (scale / radius) w is
// centre + radius (cos(theta) U + sin(theta) V), over [start, end].
class KORCircleTOVData
{
public:
  KORMathPoint centre;
  // Directions of angle 0 and pi / 2.
  KORMathDirection U;
  KORMathDirection V = KORMathJ;
  double radius = 0.0;
  double start = 0.0;
  double end = 0.0;
  // Parametrization unit: 1 after Set, then follows size changes (the angle per parameter unit
  // stays).
  double scale = 0.0;
};

#endif
