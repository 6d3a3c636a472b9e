#ifndef KORIUIActivate_h
#define KORIUIActivate_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIUIActivate;

// An element of a path whose user interface can be activated (non-zero) or deactivated (0); answers 0
// when done.
class KORIUIActivate : public KORBaseUnknown
{
  KORDeclareInterface(KORIUIActivate)

public:
  virtual int UIActivate(int iActivate) = 0;
};

KORDeclareHandler(KORIUIActivate, KORBaseUnknown);

#endif
