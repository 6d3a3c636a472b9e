#ifndef KORParabola_h
#define KORParabola_h

#include "KORConic.h"

class KORMathPoint;

extern const IID IID_KORParabola;

// A parabola arc.
class KORParabola : public KORConic
{
  KORDeclareInterface(KORParabola)

public:
  virtual double GetFocalDistance() const = 0;
  virtual KORMathPoint GetFocus() const = 0;
  virtual void SetFocalDistance(double iFocalDistance) = 0;
};

KORDeclareHandler(KORParabola, KORConic);

#endif
