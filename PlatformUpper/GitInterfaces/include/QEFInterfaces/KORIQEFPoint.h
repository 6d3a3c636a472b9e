#ifndef KORIQEFPoint_h
#define KORIQEFPoint_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIQEFPoint;

// A point feature of the hybrid-shape factory.
class KORIQEFPoint : public KORBaseUnknown
{
  KORDeclareInterface(KORIQEFPoint)
};

KORDeclareHandler(KORIQEFPoint, KORBaseUnknown);

#endif
