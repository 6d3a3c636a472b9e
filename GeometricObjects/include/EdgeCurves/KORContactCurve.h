#ifndef KORContactCurve_h
#define KORContactCurve_h

#include "KOREdgeCurve.h"

class KORSurface;

extern const IID IID_KORContactCurve;

// An edge curve of a contact on a surface.
class KORContactCurve : public KOREdgeCurve
{
  KORDeclareInterface(KORContactCurve)

public:
  virtual void SetSurface(KORSurface* iSurface) = 0;
  virtual KORSurface* GetSurface() const = 0;
};

KORDeclareHandler(KORContactCurve, KOREdgeCurve);

#endif
