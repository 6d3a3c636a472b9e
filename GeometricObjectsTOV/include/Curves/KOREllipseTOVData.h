#ifndef KOREllipseTOVData_h
#define KOREllipseTOVData_h

#include "KORMathDirection.h"
#include "KORMathPoint.h"

// The stored values of an ellipse: the point of eccentric angle theta = (scale / sqrt(a^2 + b^2)) w
// is centre + a cos(theta) U + b sin(theta) V, over [start, end].
class KOREllipseTOVData
{
public:
  KORMathPoint centre;
  // Directions of the major axis (angle 0) and of the minor axis (angle pi / 2).
  KORMathDirection U;
  KORMathDirection V = KORMathJ;
  // Semi-axes a and b, 0 < b <= a.
  double major = 0.0;
  double minor = 0.0;
  double start = 0.0;
  double end = 0.0;
  // Parametrization unit: 1 after Set, then follows size changes.
  double scale = 0.0;
};

#endif
