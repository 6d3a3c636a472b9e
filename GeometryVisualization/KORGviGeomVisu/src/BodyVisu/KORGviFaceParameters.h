#ifndef KORGviFaceParameters_h
#define KORGviFaceParameters_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORBRepFace;

// A face's parameters on its surface and the box its boundary spans in them. A plane is parametrised
// by lengths along its face's first boundary chord and across it, a cylinder by the angle about its
// axis from its face's first boundary point and the height along the axis.
class KORGviFaceParameters
{
public:
  // False for a face whose surface or boundary gives no sound box.
  bool Compute(const KORBRepFace& iFace);
  // The surface point at the relative position (iU, iV) of the box, each from 0 to 1.
  KORMathPoint Eval(double iU, double iV) const;

  double uMin = 0., uMax = 0., vMin = 0., vMax = 0.;

private:
  bool _cylinder = false;
  KORMathPoint _origin;
  KORMathVector _first, _second, _axis;
  double _radius = 0.;
};

#endif
