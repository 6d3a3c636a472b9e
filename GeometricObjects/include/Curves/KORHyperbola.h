#ifndef KORHyperbola_h
#define KORHyperbola_h

#include "KORConic.h"

extern const IID IID_KORHyperbola;

// A hyperbola arc.
class KORHyperbola : public KORConic
{
  KORDeclareInterface(KORHyperbola)

public:
  virtual double GetMajorAxis() const = 0;
  virtual double GetMinorAxis() const = 0;
  virtual void SetMajorAxis(double iMajorAxis) = 0;
  virtual void SetMinorAxis(double iMinorAxis) = 0;
};

KORDeclareHandler(KORHyperbola, KORConic);

#endif
