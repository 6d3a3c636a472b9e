#ifndef KORPConicEquation_h
#define KORPConicEquation_h

#include "KORMathFunctionX.h"
#include "KORMathInterval.h"

#include <cstring>

// What the coordinate functions of the parabola and the hyperbola of a parameter plane share: each
// (class Equation) writes its formula once, as Order(s, n), the value (n = 0) or the derivative of
// order n (up to 3) for reals and intervals alike, and gives its name by IsA; this base serves every
// point and interval evaluation from it, and copies.
template <class Equation>
class KORPConicEquation : public KORMathFunctionX
{
public:
  // Its own name and "KORMathFunctionX".
  int IsAKindOf(const char* iClassName) const override
  {
    return iClassName && (std::strcmp(iClassName, IsA()) == 0 || KORMathFunctionX::IsAKindOf(iClassName));
  }
  // Every point and interval evaluation.
  int IsOption(long iMask) const override { return (iMask & ~OptionAll) == 0; }

  using KORMathFunctionX::Eval;
  double Eval(const double& iS) const override { return Self().Order(iS, 0); }
  double EvalFirstDeriv(const double& iS) const override { return Self().Order(iS, 1); }
  double EvalSecondDeriv(const double& iS) const override { return Self().Order(iS, 2); }
  double EvalThirdDeriv(const double& iS) const override { return Self().Order(iS, 3); }
  KORMathInterval Eval(const KORMathInterval& iS) const override { return Self().Order(iS, 0); }
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iS) const override { return Self().Order(iS, 1); }
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iS) const override { return Self().Order(iS, 2); }
  KORMathInterval EvalThirdDeriv(const KORMathInterval& iS) const override { return Self().Order(iS, 3); }

  KORMathFunctionX* Duplicate() const override { return new Equation(Self()); }
  KORMathFunctionX* DeepDuplicate() const override { return Duplicate(); }

protected:
  KORPConicEquation() = default;

private:
  const Equation& Self() const { return static_cast<const Equation&>(*this); }
};

#endif
