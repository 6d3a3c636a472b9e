#ifndef KORMathDraftRuleSampler_h
#define KORMathDraftRuleSampler_h

#include "KORMathDraftRule.h"
#include "KORMathVectorialFunctionX.h"

class KORMathFunctionX;
class KORMathPiecewiseX;

// The two rails (C + l1 V, C + l2 V) of a draft along a curve given by its coordinate functions, as a
// function of the curve's parameter, with V the rule of KORMathDraftRule. Where the tangent is at the
// draft angle within KOREpsg the rule runs along the tangent against D, and V' is a one-sided
// difference of V (step 1e-4, backwards when t + 2e-4 passes the end of the sampling domain); V'' is
// a difference of V' on both sides, or on the side that has a rule. Where no rule exists the subclass
// raises its error. The coordinate functions are borrowed.
class KORMathDraftRuleSampler : public KORMathVectorialFunctionX
{
public:
  // Which evaluation found no rule.
  enum Failure
  {
    ValueFailed,
    FirstDerivFailed,
    ValueAndFirstFailed,
    SecondBackwardFailed,
    SecondForwardFailed,
    SecondNeitherFailed
  };

  // iAngle in radians; iDomain the first sampling domain.
  KORMathDraftRuleSampler(const KORMathVector& iDirection, double iAngle, double iRail1, double iRail2,
                          const KORMathInterval& iDomain);

  void Eval(const double& iT, double* oValue, double* oFirst) const override;
  void Eval(const double& iT, double* oValue) const override;
  void EvalFirstDeriv(const double& iT, double* oFirst) const override;
  void EvalSecondDeriv(const double& iT, double* oSecond) const override;

  // The rails at t as Eval gives them, and the curve's point there that they are built on.
  void EvalWithCurvePoint(double iT, double* oValue, KORMathVector& oCurvePoint) const;
  // Eval(t, value, first) then EvalSecondDeriv(t, second), the curve evaluated once at t for both.
  void EvalUpToSecondDeriv(double iT, double* oValue, double* oFirst, double* oSecond) const;
  // The curve's point at t.
  KORMathVector CurvePoint(double iT) const;
  double GetRail1() const { return _rail1; }
  double GetRail2() const { return _rail2; }
  const KORMathDraftRule& GetRule() const { return _rule; }

protected:
  void SetEquations(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ);
  [[noreturn]] virtual void Raise(Failure iFailure) const = 0;

private:
  // C, C', C'' at t.
  void Curve(double iT, KORMathVector oC[3]) const;
  // C' at t, and C when asked.
  KORMathVector CurveFirst(double iT, KORMathVector* oPoint) const;
  // Where the three coordinates are piecewise on the same breakpoints: the pieces serving t and t in
  // their local parameters, from one search for the three; false otherwise.
  bool SharedPieces(double iT, const KORMathFunctionX* oPieces[3], double oLocal[3]) const;
  // The rule at t, and its derivative when asked; false where there is none.
  bool RuleAt(double iT, const KORMathVector iC[3], KORMathVector& oRule, KORMathVector* oDeriv) const;
  bool RuleOnly(double iT, KORMathVector& oRule) const;
  // The rule of a curve's first derivative alone; false where there is none.
  bool RuleOf(const KORMathVector& iFirst, KORMathVector& oRule) const;
  void Output(const KORMathVector& iC, const KORMathVector& iV, double* oValues) const;
  // The rails and their first derivative at t, C, C' and C'' at t given.
  void ValueAndFirst(double iT, const KORMathVector iC[3], double* oValue, double* oFirst) const;
  // The rails' second derivative at t: V'' by differences of V', with C'' at t given.
  void SecondDeriv(double iT, const KORMathVector& iSecond, double* oSecond) const;

  KORMathDraftRule _rule;
  const KORMathFunctionX* _x = nullptr;
  const KORMathFunctionX* _y = nullptr;
  const KORMathFunctionX* _z = nullptr;
  // The three coordinates when each is a plain piecewise function.
  const KORMathPiecewiseX* _pieces[3] = {nullptr, nullptr, nullptr};
  double _rail1;
  double _rail2;
};

#endif
