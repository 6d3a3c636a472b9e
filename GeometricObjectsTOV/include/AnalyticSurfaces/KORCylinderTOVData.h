#ifndef KORCylinderTOVData_h
#define KORCylinderTOVData_h

#include "KORCircleTOVData.h"

// The stored values of a cylinder: its base circle (centre O on the axis, directions I and J,
// radius R, u range [start, end]; the circle's own scale is not used) and the axial range and units.
// P(u, v) = O + R cos(theta) I + R sin(theta) J + (unitV v) (I ^ J), theta = unitU u / R.
class KORCylinderTOVData : public KORCircleTOVData
{
public:
  double axisStart = 0.0;
  double axisEnd = 0.0;
  // Lengths of one unit of u and of v: 1 after Set, then multiplied by the ratio of every similitude.
  double unitU = 0.0;
  double unitV = 0.0;
};

#endif
