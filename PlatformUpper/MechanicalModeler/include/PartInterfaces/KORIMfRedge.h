#ifndef KORIMfRedge_h
#define KORIMfRedge_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIMfRedge;

// The kind of a B-rep feature (KORIMfBRep) whose cells are edges along a rolling edge.
class KORIMfRedge : public KORBaseUnknown
{
  KORDeclareInterface(KORIMfRedge)
};

KORDeclareHandler(KORIMfRedge, KORBaseUnknown);

#endif
