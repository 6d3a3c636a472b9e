#ifndef KORIMechanicalProperties_h
#define KORIMechanicalProperties_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIMechanicalProperties;

// The activity of a feature of a part: an inactive feature takes no part in the part's result.
class KORIMechanicalProperties : public KORBaseUnknown
{
  KORDeclareInterface(KORIMechanicalProperties)

public:
  virtual int IsInactive() const = 0;
  virtual void Inactivate() = 0;
};

KORDeclareHandler(KORIMechanicalProperties, KORBaseUnknown);

#endif
