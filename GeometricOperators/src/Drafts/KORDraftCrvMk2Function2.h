#ifndef KORDraftCrvMk2Function2_h
#define KORDraftCrvMk2Function2_h

#include "KORMathFunctionX.h"
#include "KORMathVector.h"

class KORDraftCrvMk2Data;

// F2(t) = V'.C' = -tan(alpha) (C''.R), and the draft frame along the curve: the point C, C', the rule V,
// its derivative V' and the normal R. A tangent along D, or closer to D than the angle, raises internal
// error 0x20002. Where H < KOREpsg, V' is a one-sided difference of V (step 1e-4 into the interval).
class KORDraftCrvMk2Function2 : public KORMathFunctionX
{
public:
  explicit KORDraftCrvMk2Function2(KORDraftCrvMk2Data* iData);
  ~KORDraftCrvMk2Function2() override = default;

  const char* IsA() const override;
  int IsOption(long iMask) const override;
  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

  // The frame at t; the vectors asked for (null: not wanted) are copied out. |V'|^2 when oRuleDeriv is
  // asked, else 0.
  double EvalFrame(const double& iT, KORMathVector* oPoint, KORMathVector* oFirstDeriv, KORMathVector* oRule,
                   KORMathVector* oRuleDeriv, KORMathVector* oNormal) const;
  void EvalRule(const double& iT, KORMathVector& oPoint, KORMathVector& oFirstDeriv, KORMathVector& oRule) const;

  KORDraftCrvMk2Data* GetData() const { return _data; }

private:
  enum Mode
  {
    ValueMode = -1,
    RuleMode = 0,
    RuleDerivMode = 1,
    DerivativeMode = -2
  };
  double Frame(double iT, Mode iMode) const;
  KORMathVector SingularRuleDeriv(double iT) const;

  KORDraftCrvMk2Data* _data;
  // Overwritten by every frame evaluation: C, C', V, V', R, C''.
  mutable KORMathVector _vectors[6];
};

#endif
