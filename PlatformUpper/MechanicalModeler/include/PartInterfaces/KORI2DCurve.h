#ifndef KORI2DCurve_h
#define KORI2DCurve_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORI2DCurve;

// A curve of a sketch whose end points can be placed, in the sketch's coordinates. The setters answer
// 1 when the point was taken, 0 for a non-finite one; the getters answer 0 while the point is unset.
class KORI2DCurve : public KORBaseUnknown
{
  KORDeclareInterface(KORI2DCurve)

public:
  virtual int SetStartPoint(double iU, double iV) = 0;
  virtual int SetEndPoint(double iU, double iV) = 0;
  virtual int GetStartPoint(double oUV[2]) const = 0;
  virtual int GetEndPoint(double oUV[2]) const = 0;
};

KORDeclareHandler(KORI2DCurve, KORBaseUnknown);

#endif
