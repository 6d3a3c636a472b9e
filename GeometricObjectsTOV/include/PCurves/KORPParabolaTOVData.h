#ifndef KORPParabolaTOVData_h
#define KORPParabolaTOVData_h

#include "KORPConicFrame.h"

class KORSurface;

// The stored values of a parabola of a parameter plane: x = y^2 / (2 p) in the frame (vertex and
// directions, global values), run by the parameter s of KORPParabolaEquationX and
// KORPParabolaEquationY.
class KORPParabolaTOVData
{
public:
  KORPConicFrame frame;
  double focal = 1.0;
  // Parameters s of the two ends.
  double low = 0.0;
  double high = 0.0;
  KORSurface* support = nullptr;
};

#endif
