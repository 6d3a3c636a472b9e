#ifndef KORIDocRoots_h
#define KORIDocRoots_h

#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"

extern const IID IID_KORIDocRoots;

// The top objects of a document, those a viewer shows first: appended to oRoots (not emptied) in the
// order the document took them.
class KORIDocRoots : public KORBaseUnknown
{
  KORDeclareInterface(KORIDocRoots)

public:
  virtual void GiveDocRoots(KORListValKORBaseUnknown_var& oRoots) = 0;
};

KORDeclareHandler(KORIDocRoots, KORBaseUnknown);

#endif
