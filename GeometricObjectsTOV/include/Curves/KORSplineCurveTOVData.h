#ifndef KORSplineCurveTOVData_h
#define KORSplineCurveTOVData_h

#include "KORSplineRecord.h"

// The stored values of a spline curve: the common spline record, three coordinate blocks (x, y, z)
// in each array.
class KORSplineCurveTOVData : public KORSplineRecord
{
public:
  // Shift between the arc and point numbers of callers and the stored ones: grows when points are
  // added before the first one.
  short pointOffset = 0;
};

#endif
