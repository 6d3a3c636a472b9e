#ifndef KORPoint_h
#define KORPoint_h

#include "KORGeometry.h"

class KORMathPoint;

extern const IID IID_KORPoint;

// Any point: its coordinates.
class KORPoint : public KORGeometry
{
  KORDeclareInterface(KORPoint)

public:
  virtual void GetCoord(double& oX, double& oY, double& oZ) const = 0;
  virtual double GetX() const = 0;
  virtual double GetY() const = 0;
  virtual double GetZ() const = 0;
  // Deprecated: use GetMathPoint(KORMathPoint&).
  virtual KORMathPoint GetMathPoint() const = 0;
  virtual void GetMathPoint(KORMathPoint& oPoint) const = 0;
};

KORDeclareHandler(KORPoint, KORGeometry);

#endif
