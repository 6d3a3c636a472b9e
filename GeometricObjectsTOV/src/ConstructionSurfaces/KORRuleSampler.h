#ifndef KORRuleSampler_h
#define KORRuleSampler_h

// The two ends of a rule (six values: x, y, z of each end) as a function of one parameter over
// [GetLow(), GetHigh()], with its first and second derivatives: what KORRuleInterpolation samples.
class KORRuleSampler
{
public:
  virtual ~KORRuleSampler() = default;

  virtual double GetLow() const = 0;
  virtual double GetHigh() const = 0;
  virtual void Eval(double iT, double oValue[6]) const = 0;
  virtual void Eval(double iT, double oValue[6], double oFirst[6]) const = 0;
  virtual void EvalFirstDeriv(double iT, double oFirst[6]) const = 0;
  virtual void EvalSecondDeriv(double iT, double oSecond[6]) const = 0;
};

#endif
