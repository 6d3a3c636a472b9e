#ifndef KORProcOffsetSurface_h
#define KORProcOffsetSurface_h

#include "KORSurface.h"

extern const IID IID_KORProcOffsetSurface;

// A procedural offset of a reference surface.
class KORProcOffsetSurface : public KORSurface
{
  KORDeclareInterface(KORProcOffsetSurface)

public:
  virtual double GetOffset() const = 0;
  virtual KORSurface* GetReference() const = 0;
  virtual void Set(double iOffset, KORSurface* iReference, const KORSurLimits& iLimits) = 0;
  virtual void Extrapol(long iStartU, long iEndU, long iStartV, long iEndV) = 0;
};

KORDeclareHandler(KORProcOffsetSurface, KORSurface);

#endif
