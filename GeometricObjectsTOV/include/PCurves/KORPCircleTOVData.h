#ifndef KORPCircleTOVData_h
#define KORPCircleTOVData_h

class KORSurface;

// The stored values of a circle of a parameter plane: the point at parameter t is
// C + R (cos a, sin a), a = (unit / R) t, C kept as a parameter of the support (local values and
// patch numbers).
class KORPCircleTOVData
{
public:
  double radius = 0.0;
  long centrePatchU = 1;
  long centrePatchV = 1;
  double centreU = 0.0;
  double centreV = 0.0;
  // Curve parameters of the two ends (radius x angle / unit).
  double low = 0.0;
  double high = 0.0;
  // Parametrization unit: 1 after Set, then follows size changes (the angles stay).
  double unit = 1.0;
  KORSurface* support = nullptr;
};

#endif
