#ifndef KORTorusTOVData_h
#define KORTorusTOVData_h

#include "KORMathAxis.h"

// The stored values of a torus: the circle of centres has radius majorRadius in the plane (O; I, J)
// of the axis, K its axis of revolution; the tube has radius minorRadius. Angles are in radians:
// theta around K from I towards J, phi around the tube from the outward radial direction towards K.
// The parameters are u = uScale theta and v = vScale (phi - shift), shift a whole number of turns.
// Copied as a whole.
class KORTorusTOVData
{
public:
  KORMathAxis axis;
  double majorRadius = 0.0;
  double minorRadius = 0.0;
  // Current limits in angle.
  double majorStart = 0.0;
  double majorEnd = 0.0;
  double minorStart = 0.0;
  double minorEnd = 0.0;
  double inverseUScale = 0.0;
  double uScale = 0.0;
  double inverseVScale = 0.0;
  double vScale = 0.0;
  double shift = 0.0;
  // Largest limits in angle.
  double maxMajorStart = 0.0;
  double maxMajorEnd = 0.0;
  double maxMinorStart = 0.0;
  double maxMinorEnd = 0.0;
};

#endif
