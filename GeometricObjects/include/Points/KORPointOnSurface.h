#ifndef KORPointOnSurface_h
#define KORPointOnSurface_h

#include "KORPoint.h"

class KORSurface;
class KORSurParam;

extern const IID IID_KORPointOnSurface;

// A point given by a surface and a parameter on it.
class KORPointOnSurface : public KORPoint
{
  KORDeclareInterface(KORPointOnSurface)

public:
  // Deprecated: use GetParam(KORSurParam&).
  virtual KORSurParam GetParam() const = 0;
  virtual void GetParam(KORSurParam& oParam) const = 0;
  virtual void SetParam(const KORSurParam& iParam) = 0;
  virtual KORSurface* GetSurface() const = 0;
  virtual void SetSurface(KORSurface* iSurface) = 0;
};

KORDeclareHandler(KORPointOnSurface, KORPoint);

#endif
