#ifndef KORIForeignSurface_h
#define KORIForeignSurface_h

#include "KORSurface.h"

class KORForeignSurfaceData;
class KORMathVector2D;

extern const IID IID_KORIForeignSurface;

// A surface evaluated by foreign data.
class KORIForeignSurface : public KORSurface
{
  KORDeclareInterface(KORIForeignSurface)

public:
  virtual KORForeignSurfaceData* GetData() const = 0;
  virtual unsigned char Extrapolate(const KORMathVector2D& iExtension, KORMathVector2D* ioReached) = 0;
};

KORDeclareHandler(KORIForeignSurface, KORSurface);

#endif
