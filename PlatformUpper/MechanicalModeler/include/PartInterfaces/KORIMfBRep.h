#ifndef KORIMfBRep_h
#define KORIMfBRep_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIMfBRep;

// A B-rep feature: a feature that stands for cells of a body (faces, edges) rather than a solid.
class KORIMfBRep : public KORBaseUnknown
{
  KORDeclareInterface(KORIMfBRep)

public:
  // oBody: the body holding the cells (not referenced), or null when there is none. Answers 0.
  virtual int GetBody(KORBaseUnknown*& oBody) = 0;
};

KORDeclareHandler(KORIMfBRep, KORBaseUnknown);

#endif
