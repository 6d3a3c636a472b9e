#ifndef KORCurveDraftRuleSampler_h
#define KORCurveDraftRuleSampler_h

#include "KORMathDraftRuleSampler.h"

class KORCurve;

// The rails of a draft along a curve (KORMathDraftRuleSampler) read through the curve's global
// equations; the curve stays locked while the sampler lives. A null curve, a curve without equations
// and a rule that does not exist where it is needed raise internal error 0x20002 with the given name.
class KORCurveDraftRuleSampler : public KORMathDraftRuleSampler
{
public:
  // iAngle in degrees; [iLow, iHigh] the first sampling domain; iName is not copied.
  KORCurveDraftRuleSampler(KORCurve* iCurve, const KORMathVector& iDirection, double iAngle, double iRail1,
                           double iRail2, double iLow, double iHigh, const char* iName);
  ~KORCurveDraftRuleSampler() override;
  KORCurveDraftRuleSampler(const KORCurveDraftRuleSampler&) = delete;
  KORCurveDraftRuleSampler& operator=(const KORCurveDraftRuleSampler&) = delete;

protected:
  [[noreturn]] void Raise(Failure iFailure) const override;

private:
  KORCurve* _curve;
  const char* _name;
};

#endif
