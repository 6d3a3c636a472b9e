#ifndef KORSweepSurface_h
#define KORSweepSurface_h

#include "KORSurface.h"

class KORNurbsSurface;

extern const IID IID_KORSweepSurface;

// A swept surface carried by a NURBS surface.
class KORSweepSurface : public KORSurface
{
  KORDeclareInterface(KORSweepSurface)

public:
  virtual KORNurbsSurface* GetSweepSurface() const = 0;
};

KORDeclareHandler(KORSweepSurface, KORSurface);

#endif
