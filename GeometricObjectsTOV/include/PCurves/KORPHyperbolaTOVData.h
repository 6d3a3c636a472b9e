#ifndef KORPHyperbolaTOVData_h
#define KORPHyperbolaTOVData_h

#include "KORPConicFrame.h"

class KORSurface;

// The stored values of a hyperbola's branch of a parameter plane: (A cosh(tau), B sinh(tau)) in the
// frame (centre and directions, global values), run by its ordinate s = B sinh(tau).
class KORPHyperbolaTOVData
{
public:
  KORPConicFrame frame;
  double a = 1.0;
  double b = 1.0;
  // Ordinates s of the two ends.
  double low = 0.0;
  double high = 0.0;
  KORSurface* support = nullptr;
};

#endif
