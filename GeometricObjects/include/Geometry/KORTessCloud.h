#ifndef KORTessCloud_h
#define KORTessCloud_h

#include "KORTessClay.h"

extern const IID IID_KORTessCloud;

// A tessellation of a cloud.
class KORTessCloud : public KORTessClay
{
  KORDeclareInterface(KORTessCloud)
};

KORDeclareHandler(KORTessCloud, KORTessClay);

#endif
