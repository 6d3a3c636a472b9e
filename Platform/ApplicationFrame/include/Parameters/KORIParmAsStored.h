#ifndef KORIParmAsStored_h
#define KORIParmAsStored_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIParmAsStored;

// A parameter's value in the model's units, as documents store it: millimetres for a length, radians
// for an angle.
class KORIParmAsStored : public KORBaseUnknown
{
  KORDeclareInterface(KORIParmAsStored)

public:
  virtual void SetStoredValue(double iValue) = 0;
  virtual double GetStoredValue() = 0;
};

KORDeclareHandler(KORIParmAsStored, KORBaseUnknown);

#endif
