#ifndef KORIShapeInOutAccess_h
#define KORIShapeInOutAccess_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIShapeInOutAccess;

// The body a shape feature outputs, computed from its inputs as they are when asked.
class KORIShapeInOutAccess : public KORBaseUnknown
{
  KORDeclareInterface(KORIShapeInOutAccess)

public:
  // oBody: the body (not referenced; held by the feature until it is asked again or ends), or null when
  // the feature outputs none. Answers 0.
  virtual int GetOutputBody(KORBaseUnknown*& oBody) = 0;
};

KORDeclareHandler(KORIShapeInOutAccess, KORBaseUnknown);

#endif
