#ifndef KORIProductInSession_h
#define KORIProductInSession_h

#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"

extern const IID IID_KORIProductInSession;

// A product as the session holds it: its child products in order, whether it has a representation
// (mode -1: any kind), and its shape representation object (one reference for the caller; null when
// none is loaded).
class KORIProductInSession : public KORBaseUnknown
{
  KORDeclareInterface(KORIProductInSession)

public:
  virtual void GetChildProducts(KORListValKORBaseUnknown_var& oChildren) = 0;
  virtual int HasRepresentation(int iMode) = 0;
  virtual KORBaseUnknown* GetShapeRepresentation() = 0;
};

KORDeclareHandler(KORIProductInSession, KORBaseUnknown);

#endif
