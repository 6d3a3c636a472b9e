#ifndef KORIMfRsur_h
#define KORIMfRsur_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIMfRsur;

// The kind of a B-rep feature (KORIMfBRep) whose cells are faces along a rolling surface.
class KORIMfRsur : public KORBaseUnknown
{
  KORDeclareInterface(KORIMfRsur)
};

KORDeclareHandler(KORIMfRsur, KORBaseUnknown);

#endif
