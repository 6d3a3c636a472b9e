#ifndef KORIProductInSession_h
#define KORIProductInSession_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIProductInSession;

// A product as loaded in the session: its shape representation object (one reference for the caller),
// null when none is loaded.
class KORIProductInSession : public KORBaseUnknown
{
  KORDeclareInterface(KORIProductInSession)

public:
  virtual KORBaseUnknown* GetShapeRepresentation() = 0;
};

KORDeclareHandler(KORIProductInSession, KORBaseUnknown);

#endif
