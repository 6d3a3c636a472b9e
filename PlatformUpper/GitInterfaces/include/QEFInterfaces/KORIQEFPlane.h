#ifndef KORIQEFPlane_h
#define KORIQEFPlane_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIQEFPlane;

// A plane feature of the hybrid-shape factory; the extrusion of a swapping object tests for it.
class KORIQEFPlane : public KORBaseUnknown
{
  KORDeclareInterface(KORIQEFPlane)
};

KORDeclareHandler(KORIQEFPlane, KORBaseUnknown);

#endif
