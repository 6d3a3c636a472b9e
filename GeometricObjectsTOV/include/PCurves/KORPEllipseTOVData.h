#ifndef KORPEllipseTOVData_h
#define KORPEllipseTOVData_h

class KORSurface;

// The stored values of an ellipse of a parameter plane: the point of eccentric angle
// phi = (unit / sqrt(a^2 + b^2)) t is C + a cos(phi) X + b sin(phi) Y, X the direction of the axis
// angle and Y its quarter turn, C kept as a parameter of the support (local values and patch numbers).
class KORPEllipseTOVData
{
public:
  double major = 0.0;
  double minor = 0.0;
  // Angle of the major axis from the u direction, in [0, 2 pi).
  double axisAngle = 0.0;
  long centrePatchU = 1;
  long centrePatchV = 1;
  double centreU = 0.0;
  double centreV = 0.0;
  // Curve parameters of the two ends (eccentric angle x sqrt(a^2 + b^2) / unit).
  double low = 0.0;
  double high = 0.0;
  // Parametrization unit: 1 after Set, then follows size changes (the angles stay).
  double unit = 1.0;
  KORSurface* support = nullptr;
};

#endif
