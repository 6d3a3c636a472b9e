#ifndef KORHelixTOVData_h
#define KORHelixTOVData_h

#include "KORMathLine.h"
#include "KORMathPoint.h"

// The stored values of a helix: a starting point (angle 0) turning about an axis, advancing by the
// pitch and growing by the radius evolution per revolution, in the trigonometric orientation about
// the axis direction (+1 counterclockwise, -1 clockwise). Parameters are arc lengths on the initial
// circle (angle x initial radius).
class KORHelixTOVData
{
public:
  KORMathLine axis;
  KORMathPoint startingPoint;
  double pitch = 0.0;
  double start = 0.0;
  double end = 0.0;
  double radiusEvolution = 0.0;
  long orientation = 1;
};

#endif
