#ifndef KORISketchFactory_h
#define KORISketchFactory_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORISketchFactory;

// The sketch factory of a part container.
class KORISketchFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORISketchFactory)

public:
  // A new sketch on the plane through the origin spanned by two directions (three doubles each), with
  // one reference for the caller; null when it fails or when the directions are degenerate.
  virtual KORISpecObject* CreateSketch(const double* iOrigin, const double* iFirst, const double* iSecond) = 0;
};

KORDeclareHandler(KORISketchFactory, KORBaseUnknown);

#endif
