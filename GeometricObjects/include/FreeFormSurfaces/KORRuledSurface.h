#ifndef KORRuledSurface_h
#define KORRuledSurface_h

#include "KORSurface.h"

extern const IID IID_KORRuledSurface;

// A ruled surface.
class KORRuledSurface : public KORSurface
{
  KORDeclareInterface(KORRuledSurface)

public:
  virtual void CreateProfiles(KORGeoFactory* iFactory, KORCurve*& oFirstProfile, double& oFirstValue,
                              KORCurve*& oSecondProfile, double& oSecondValue) const = 0;
};

KORDeclareHandler(KORRuledSurface, KORSurface);

#endif
