#ifndef KORSphereTOVData_h
#define KORSphereTOVData_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

// The stored values of a sphere: P(u, v) = centre + cos(phi) (cos(theta) A + sin(theta) B) + sin(phi) W
// with theta = u / unit, phi = v / unit; A, B, W are the axis directions scaled by the radius (W as
// given, so the frame may be left-handed).
class KORSphereTOVData
{
public:
  KORMathPoint centre;
  KORMathVector A;
  KORMathVector B;
  KORMathVector W;
  double radius = 0.0;
  double meridianStart = 0.0;
  double meridianEnd = 0.0;
  double parallelStart = 0.0;
  double parallelEnd = 0.0;
  // The radius at the first Set; it never changes afterwards, so that points keep their parameters.
  double unit = 0.0;
};

#endif
