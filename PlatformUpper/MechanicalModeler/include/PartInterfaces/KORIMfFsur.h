#ifndef KORIMfFsur_h
#define KORIMfFsur_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIMfFsur;

// The kind of a B-rep feature (KORIMfBRep) whose cells are a face of a body (a face feature).
class KORIMfFsur : public KORBaseUnknown
{
  KORDeclareInterface(KORIMfFsur)
};

KORDeclareHandler(KORIMfFsur, KORBaseUnknown);

#endif
