#ifndef KORISymbolicLink_h
#define KORISymbolicLink_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORISymbolicLink;

// A link to an object that survives its document's reload. No object of the stand-in serves it.
class KORISymbolicLink : public KORBaseUnknown
{
  KORDeclareInterface(KORISymbolicLink)
};

KORDeclareHandler(KORISymbolicLink, KORBaseUnknown);

#endif
