#ifndef KORBRepSurface_h
#define KORBRepSurface_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

// The surface a face lies on: a plane (origin, unit normal) or a cylinder (axis origin, unit axis,
// radius; its normal points away from the axis).
struct KORBRepSurface
{
  enum Kind : int
  {
    Plane = 0,
    Cylinder = 1
  };
  Kind kind = Plane;
  KORMathPoint origin;
  KORMathVector direction;
  double radius = 0.;
};

#endif
