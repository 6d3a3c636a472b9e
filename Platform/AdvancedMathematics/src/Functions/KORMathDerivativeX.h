#ifndef KORMathDerivativeX_h
#define KORMathDerivativeX_h

#include "KORMathFunctionX.h"

// The derivative of a function, referring to it; its derivatives are the function's next ones.
class KORMathDerivativeX : public KORMathFunctionX
{
public:
  explicit KORMathDerivativeX(const KORMathFunctionX* iFunction);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  // The derivative of a copy of the function, which it owns.
  KORMathFunctionX* DeepDuplicate() const override;

protected:
  const KORMathFunctionX* _function;
};

#endif
