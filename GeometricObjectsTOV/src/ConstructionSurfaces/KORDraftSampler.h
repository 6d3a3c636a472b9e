#ifndef KORDraftSampler_h
#define KORDraftSampler_h

#include "KORMathVector.h"
#include "KORRuleSampler.h"

class KORCurve;
class KORMathFunctionX;

// The two ends (C + s/2 R, C + e/2 R) of the middle half of a draft rule, as a function of the
// neutral curve's global parameter x over [iLow, iHigh]. With T = C'(x), t = T / |T|,
// n = (T ^ D) / |T ^ D|, b = t ^ n and w = -sin(alpha) |T| / |T ^ D|, the rule is
// R = (sin(alpha) (sqrt(1 - w^2) n + w b) - D) / cos(alpha): a unit vector at alpha from -D, across
// the surface normal sqrt(1 - w^2) n + w b. Near tangency (|w| just above 1) R follows the tangent.
// Internal error 0x20002 "KORRuledSurface" where no rule exists. The curve stays locked for the
// sampler's life and is evaluated through its global equations.
class KORDraftSampler : public KORRuleSampler
{
public:
  // iAngle in degrees; iDirection unit.
  KORDraftSampler(KORCurve* iCurve, const KORMathVector& iDirection, double iAngle, double iHalfStart,
                  double iHalfEnd, double iLow, double iHigh);
  ~KORDraftSampler() override;
  KORDraftSampler(const KORDraftSampler&) = delete;
  KORDraftSampler& operator=(const KORDraftSampler&) = delete;

  double GetLow() const override { return _low; }
  double GetHigh() const override { return _high; }
  void Eval(double iT, double oValue[6]) const override;
  void Eval(double iT, double oValue[6], double oFirst[6]) const override;
  void EvalFirstDeriv(double iT, double oFirst[6]) const override;
  void EvalSecondDeriv(double iT, double oSecond[6]) const override;

  // The neutral curve's point at x.
  KORMathVector CurvePoint(double iT) const;
  double GetHalfStart() const { return _halfStart; }
  double GetHalfEnd() const { return _halfEnd; }

private:
  // The curve's derivatives of orders 0 to 2 at x.
  void Curve(double iT, KORMathVector oC[3]) const;
  // The rule at x (oFirst: its derivative, when asked); false where no rule exists.
  bool Rule(double iT, KORMathVector& oRule, KORMathVector* oFirst) const;
  KORMathVector RuleOrRaise(double iT) const;
  // The rule's derivative, by a one-sided difference near tangency.
  KORMathVector RuleDerivative(double iT) const;
  void Output(const KORMathVector& iC, const KORMathVector& iR, double oValues[6]) const;

  KORCurve* _curve;
  const KORMathFunctionX* _x = nullptr;
  const KORMathFunctionX* _y = nullptr;
  const KORMathFunctionX* _z = nullptr;
  KORMathVector _direction;
  double _sinAlpha;
  double _inverseCosAlpha;
  double _halfStart;
  double _halfEnd;
  double _low;
  double _high;
};

#endif
