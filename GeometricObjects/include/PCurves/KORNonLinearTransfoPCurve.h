#ifndef KORNonLinearTransfoPCurve_h
#define KORNonLinearTransfoPCurve_h

#include "KORPCurve.h"

extern const IID IID_KORNonLinearTransfoPCurve;

// The image of a p-curve by a non-linear transformation.
class KORNonLinearTransfoPCurve : public KORPCurve
{
  KORDeclareInterface(KORNonLinearTransfoPCurve)
};

KORDeclareHandler(KORNonLinearTransfoPCurve, KORPCurve);

#endif
