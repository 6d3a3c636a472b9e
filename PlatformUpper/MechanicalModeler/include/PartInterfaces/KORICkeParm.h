#ifndef KORICkeParm_h
#define KORICkeParm_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORICkeParm;

// A parameter of a part (a feature): its value.
class KORICkeParm : public KORBaseUnknown
{
  KORDeclareInterface(KORICkeParm)

public:
  virtual double GetRealValue() const = 0;
};

KORDeclareHandler(KORICkeParm, KORBaseUnknown);

#endif
