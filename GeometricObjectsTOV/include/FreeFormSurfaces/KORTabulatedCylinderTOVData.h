#ifndef KORTabulatedCylinderTOVData_h
#define KORTabulatedCylinderTOVData_h

#include "KORMathVector.h"

class KORCurve;

// The stored value of a tabulated cylinder S(u, v) = P(t) + v W, t = uScale u + uShift, P the
// profile. start and end are V values (lengths divided by |W|); the U range is kept as the local
// parameters and arcs of its ends. Copied field by field.
class KORTabulatedCylinderTOVData
{
public:
  KORCurve* profile = nullptr;
  KORMathVector direction{0.0, 0.0, 0.0};
  double start = 0.0;
  double end = 0.0;
  double uScale = 1.0;
  double uShift = 0.0;
  double uHigh = 0.0;
  double uLow = 0.0;
  long uHighArc = 1;
  long uLowArc = 1;
};

#endif
