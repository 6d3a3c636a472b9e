#ifndef KORDraftSampler_h
#define KORDraftSampler_h

#include "KORCurveDraftRuleSampler.h"

// The two ends (C + s/2 R, C + e/2 R) of the middle half of a draft rule R, as a function of the
// neutral curve's global parameter x (the rails of KORMathDraftRuleSampler). Internal error 0x20002
// "KORRuledSurface" where no rule exists. The curve stays locked for the sampler's life and is
// evaluated through its global equations.
class KORDraftSampler : public KORCurveDraftRuleSampler
{
public:
  // iAngle in degrees; iDirection unit; [iLow, iHigh] the first sampling domain.
  KORDraftSampler(KORCurve* iCurve, const KORMathVector& iDirection, double iAngle, double iHalfStart,
                  double iHalfEnd, double iLow, double iHigh)
    : KORCurveDraftRuleSampler(iCurve, iDirection, iAngle, iHalfStart, iHalfEnd, iLow, iHigh, "KORRuledSurface")
  {
  }

  double GetHalfStart() const { return GetRail1(); }
  double GetHalfEnd() const { return GetRail2(); }
};

#endif
