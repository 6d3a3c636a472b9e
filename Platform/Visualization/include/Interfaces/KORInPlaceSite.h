#ifndef KORInPlaceSite_h
#define KORInPlaceSite_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORInPlaceSite;

// An element of a path that can be activated in place; CanInPlaceActivate answers 0 when it can.
class KORInPlaceSite : public KORBaseUnknown
{
  KORDeclareInterface(KORInPlaceSite)

public:
  virtual int CanInPlaceActivate() = 0;
};

KORDeclareHandler(KORInPlaceSite, KORBaseUnknown);

#endif
