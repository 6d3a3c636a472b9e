#ifndef KORConstantLaw_h
#define KORConstantLaw_h

#include "KORLaw.h"

extern const IID IID_KORConstantLaw;

// A constant law.
class KORConstantLaw : public KORLaw
{
  KORDeclareInterface(KORConstantLaw)

public:
  virtual double GetValue() const = 0;
  virtual void SetValue(double iValue) = 0;
};

KORDeclareHandler(KORConstantLaw, KORLaw);

#endif
