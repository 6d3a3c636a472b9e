#ifndef KORIBrothers_h
#define KORIBrothers_h

#include "KORInterfaceMacros.h"

class KORSO;

extern const IID IID_KORIBrothers;

// The objects shown and picked beside an object: the parts it is made of that have no object of their
// own (the axis of a cylinder, the centre of a circle).
class KORIBrothers : public KORBaseUnknown
{
  KORDeclareInterface(KORIBrothers)

public:
  // A new set, owned by the caller, holding the brothers in their order; empty when there are none.
  virtual KORSO* GetBrothers() const = 0;
};

KORDeclareHandler(KORIBrothers, KORBaseUnknown);

#endif
