#ifndef KORDraftSurfaceSampler_h
#define KORDraftSurfaceSampler_h

#include "KORMathDraftRuleSampler.h"

class KORCurve;
class KORMathDirection;

// The rails (C + rail1 V, C + rail2 V) of a draft along a neutral curve (KORMathDraftRuleSampler).
// Internal error 0x20002 "KORDraftSurfaceSampler" where a needed rule does not exist. The curve stays
// locked while the sampler lives.
class KORDraftSurfaceSampler : public KORMathDraftRuleSampler
{
public:
  // iAngle in degrees; [iLow, iHigh] the first sampling domain.
  KORDraftSurfaceSampler(KORCurve* iCurve, const KORMathDirection& iDirection, const double& iAngle,
                         const double& iRail1, const double& iRail2, double iLow, double iHigh);
  ~KORDraftSurfaceSampler() override;
  KORDraftSurfaceSampler(const KORDraftSurfaceSampler&) = delete;
  KORDraftSurfaceSampler& operator=(const KORDraftSurfaceSampler&) = delete;

protected:
  [[noreturn]] void Raise(Failure iFailure) const override;

private:
  KORCurve* _curve;
};

#endif
