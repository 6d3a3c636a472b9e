#ifndef KORLineTOVData_h
#define KORLineTOVData_h

#include "KORMathDirection.h"
#include "KORMathPoint.h"

// The stored values of a line: C(w) = origin + scale x w x direction over [start, end].
class KORLineTOVData
{
public:
  // Point of parameter 0.
  KORMathPoint origin;
  // Unit direction of increasing parameter.
  KORMathDirection direction;
  // Length of one parameter unit; 0 until the first Set, then never 0.
  double scale = 0.0;
  double start = 0.0;
  double end = 0.0;
};

#endif
