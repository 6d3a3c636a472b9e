#ifndef KORMathSumSquareX_h
#define KORMathSumSquareX_h

#include "KORMathFunctionX.h"

// f(t)^2 + g(t)^2, referring to both functions. No record form: it writes the kind -1.
class KORMathSumSquareX : public KORMathFunctionX
{
public:
  KORMathSumSquareX(const KORMathFunctionX* iFirst, const KORMathFunctionX* iSecond);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  // A copy over copies of both functions, which it owns.
  KORMathFunctionX* DeepDuplicate() const override;

protected:
  const KORMathFunctionX* _first;
  const KORMathFunctionX* _second;
};

#endif
