#ifndef KORRevolutionSurfaceTOVData_h
#define KORRevolutionSurfaceTOVData_h

#include "KORMathAxis.h"

class KORCurve;

// The stored value of a surface of revolution: the profile restricted to [uLow, uHigh] (local values
// on arcs of the profile), the axis frame (turning about (O, D3)), the V range in internal units, the
// mean radius R and unit s (angle factor a = s / R) and the U mapping t = alpha u + beta onto the
// profile's global parameter. Copied as a whole.
class KORRevolutionSurfaceTOVData
{
public:
  KORCurve* profile = nullptr;
  double uHigh = 0.0;
  double uLow = 0.0;
  long uHighArc = 1;
  long uLowArc = 1;
  KORMathAxis axis;
  double start = 0.0;
  double end = 0.0;
  double radius = 0.0;
  double unit = 1.0;
  double uScale = 1.0;
  double uShift = 0.0;
  long uIndexOffset = 0;
};

#endif
