#ifndef KORI2DPoint_h
#define KORI2DPoint_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORI2DPoint;

// A point of a sketch, in the sketch's coordinates.
class KORI2DPoint : public KORBaseUnknown
{
  KORDeclareInterface(KORI2DPoint)

public:
  virtual void GetPointData(double oUV[2]) const = 0;
};

KORDeclareHandler(KORI2DPoint, KORBaseUnknown);

#endif
