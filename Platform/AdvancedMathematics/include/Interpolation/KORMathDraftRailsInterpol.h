#ifndef KORMathDraftRailsInterpol_h
#define KORMathDraftRailsInterpol_h

#include "KORMathExplicitInterpol.h"

class KORMathDraftRuleSampler;

// The explicit interpolation of the rails of a draft (tolerance 1e-8). Its error at a fraction x of a
// span over [lo, hi]: the sampler's value F at t = lo + (hi - lo) x against the quintic at the position
// that Newton's method finds from x L (x L again when it leaves [0, L]), plus the distance between the
// neutral curve's point at t and the point that the two interpolated rails give at length 0 on the
// rule, (l2 A - l1 B) / (l2 - l1) with A and B the rails (left out when l1 = l2).
class KORMathDraftRailsInterpol : public KORMathExplicitInterpol
{
public:
  static constexpr double Tolerance = 1e-8;

  explicit KORMathDraftRailsInterpol(KORMathDraftRuleSampler& iSampler);

protected:
  double Error(double iX, double iLow, double iHigh, double iLength) override;
  // The sampler's value and derivatives from one evaluation of the curve.
  void EvalNode(double iT, double* oValue, double* oFirst, double* oSecond) const override;

private:
  const KORMathDraftRuleSampler& _sampler;
};

#endif
