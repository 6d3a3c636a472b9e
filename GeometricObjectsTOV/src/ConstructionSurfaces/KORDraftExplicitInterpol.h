#ifndef KORDraftExplicitInterpol_h
#define KORDraftExplicitInterpol_h

#include "KORRuleInterpolation.h"

class KORDraftSampler;

// The rule interpolation of a draft: besides the six values, the point that the two interpolated
// rule ends give at length 0 along the rule must stay on the neutral curve.
class KORDraftExplicitInterpol : public KORRuleInterpolation
{
public:
  explicit KORDraftExplicitInterpol(const KORDraftSampler& iSampler);

protected:
  double ExtraError(double iT, const double iInterpolated[6]) const override;

private:
  const KORDraftSampler& _draftSampler;
};

#endif
