#ifndef KORDraftSurfaceSampler_h
#define KORDraftSurfaceSampler_h

#include "KORCurveDraftRuleSampler.h"
#include "KORMathDirection.h"

// The rails (C + rail1 V, C + rail2 V) of a draft along a neutral curve (KORMathDraftRuleSampler).
// Internal error 0x20002 "KORDraftSurfaceSampler" where a needed rule does not exist. The curve stays
// locked while the sampler lives.
class KORDraftSurfaceSampler : public KORCurveDraftRuleSampler
{
public:
  // iAngle in degrees; [iLow, iHigh] the first sampling domain.
  KORDraftSurfaceSampler(KORCurve* iCurve, const KORMathDirection& iDirection, const double& iAngle,
                         const double& iRail1, const double& iRail2, double iLow, double iHigh)
    : KORCurveDraftRuleSampler(iCurve, KORMathVector(iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()), iAngle,
                               iRail1, iRail2, iLow, iHigh, "KORDraftSurfaceSampler")
  {
  }
};

#endif
