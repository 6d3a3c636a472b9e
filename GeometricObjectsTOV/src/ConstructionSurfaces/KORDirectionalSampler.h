#ifndef KORDirectionalSampler_h
#define KORDirectionalSampler_h

#include "KORMathNormal.h"
#include "KORMathVectorialFunctionX.h"

class KORMathFunctionX;
class KORPCurve;

// The two ends of the directional rule through a profile's point, as a function of the profile's
// global parameter t: (P(t), P(t) + length N(u(t), v(t))), N the support's unit normal. Only the
// angle 0 has a rule: any other angle makes every evaluation raise internal error 0x20002
// "KORRuledSurface", as does a point where the support has no normal. The profile stays locked for
// the sampler's life.
class KORDirectionalSampler : public KORMathVectorialFunctionX
{
public:
  KORDirectionalSampler(KORPCurve* iProfile, double iAngle, double iLength, double iLow, double iHigh);
  ~KORDirectionalSampler() override;
  KORDirectionalSampler(const KORDirectionalSampler&) = delete;
  KORDirectionalSampler& operator=(const KORDirectionalSampler&) = delete;

  // 1 for the angle 0, 2 for plus or minus 90 degrees, 0 otherwise.
  static int AngleMode(double iAngle);

  // Six values each: the rule's two ends, then their first and second derivatives in t.
  void Eval(const double& iT, double* oValue) const override;
  void Eval(const double& iT, double* oValue, double* oFirst) const override;
  void EvalFirstDeriv(const double& iT, double* oFirst) const override;
  void EvalSecondDeriv(const double& iT, double* oSecond) const override;

private:
  void CheckMode() const;
  // Raises 0x20002 "KORRuledSurface" when the evaluator found no normal.
  static void CheckNormal(bool iFound);

  KORPCurve* _profile;
  const KORMathFunctionX* _x = nullptr;
  const KORMathFunctionX* _y = nullptr;
  const KORMathFunctionX* _z = nullptr;
  const KORMathFunctionX* _u = nullptr;
  const KORMathFunctionX* _v = nullptr;
  double _length;
  int _mode;
  KORMathNormal _normal;
};

#endif
