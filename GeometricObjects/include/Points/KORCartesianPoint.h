#ifndef KORCartesianPoint_h
#define KORCartesianPoint_h

#include "KORPoint.h"

extern const IID IID_KORCartesianPoint;

// A point given by its coordinates.
class KORCartesianPoint : public KORPoint
{
  KORDeclareInterface(KORCartesianPoint)

public:
  virtual void SetCoord(double iX, double iY, double iZ) = 0;
  virtual void SetX(double iX) = 0;
  virtual void SetY(double iY) = 0;
  virtual void SetZ(double iZ) = 0;
};

KORDeclareHandler(KORCartesianPoint, KORPoint);

#endif
