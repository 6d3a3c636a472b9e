#ifndef KORTessScan_h
#define KORTessScan_h

#include "KORTessClay.h"

extern const IID IID_KORTessScan;

// A tessellation of a scan.
class KORTessScan : public KORTessClay
{
  KORDeclareInterface(KORTessScan)
};

KORDeclareHandler(KORTessScan, KORTessClay);

#endif
