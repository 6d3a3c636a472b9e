#ifndef KORISelectShow_h
#define KORISelectShow_h

#include "KORInterfaceMacros.h"

class KORPathElement;

extern const IID IID_KORISelectShow;

// An element of a path that decides whether the global visualisation properties (show, pick, layer)
// of the path's objects are its own: IsShowOwner answers non-zero when they are.
class KORISelectShow : public KORBaseUnknown
{
  KORDeclareInterface(KORISelectShow)

public:
  virtual int IsShowOwner(KORPathElement& iPath) = 0;
};

KORDeclareHandler(KORISelectShow, KORBaseUnknown);

#endif
