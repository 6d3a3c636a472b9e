#ifndef KORIQEFAssemble_h
#define KORIQEFAssemble_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIQEFAssemble;

// An assembly feature of the hybrid-shape factory: features joined into one.
class KORIQEFAssemble : public KORBaseUnknown
{
  KORDeclareInterface(KORIQEFAssemble)
};

KORDeclareHandler(KORIQEFAssemble, KORBaseUnknown);

#endif
