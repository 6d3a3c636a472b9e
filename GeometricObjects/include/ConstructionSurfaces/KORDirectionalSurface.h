#ifndef KORDirectionalSurface_h
#define KORDirectionalSurface_h

#include "KORSurface.h"

class KORCrvLimits;
class KORPCurve;

extern const IID IID_KORDirectionalSurface;

// A surface defined from a profile p-curve and an angle.
class KORDirectionalSurface : public KORSurface
{
  KORDeclareInterface(KORDirectionalSurface)

public:
  virtual KORPCurve* GetProfile() const = 0;
  virtual void Extrapolation(const KORCrvLimits& iLimits) = 0;
  virtual void GetLimitsForProfileCurve(KORCrvLimits& oLimits) const = 0;
  virtual double GetAngle() const = 0;
};

KORDeclareHandler(KORDirectionalSurface, KORSurface);

#endif
