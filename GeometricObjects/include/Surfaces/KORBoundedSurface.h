#ifndef KORBoundedSurface_h
#define KORBoundedSurface_h

#include "KORSurface.h"

extern const IID IID_KORBoundedSurface;

// A surface with finite limits.
class KORBoundedSurface : public KORSurface
{
  KORDeclareInterface(KORBoundedSurface)
};

KORDeclareHandler(KORBoundedSurface, KORSurface);

#endif
