#ifndef KORMmParm_h
#define KORMmParm_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A real parameter of the part container ("RealParameter", its name and value as arguments), served
// as KORICkeParm.
class KORMmParm : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmParm(double iValue)
    : KORFeature(KORUnicodeString("RealParameter"), KORUnicodeString("")), _value(iValue)
  {
  }

  // KORICkeParm.
  double GetRealValue() const { return _value; }

private:
  double _value;
};

#endif
