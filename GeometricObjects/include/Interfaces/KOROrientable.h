#ifndef KOROrientable_h
#define KOROrientable_h

#include "KORInterfaceMacros.h"

class KORGeometry;

extern const IID IID_KOROrientable;

// An orientation with its support geometry.
class KOROrientable : public KORBaseUnknown
{
  KORDeclareInterface(KOROrientable)

public:
  virtual void SetOrientation(long iOrientation) = 0;
  virtual long GetOrientation() const = 0;
  virtual KORGeometry* GetSupport() const = 0;
};

KORDeclareHandler(KOROrientable, KORBaseUnknown);

#endif
