#ifndef KORMathCompositionX_h
#define KORMathCompositionX_h

#include "KORMathFunctionX.h"

// Outer(Inner(t)), referring to both functions.
class KORMathCompositionX : public KORMathFunctionX
{
public:
  KORMathCompositionX(const KORMathFunctionX* iOuter, const KORMathFunctionX* iInner);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  using KORMathFunctionX::EvalThirdDeriv;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

  const KORMathFunctionX* GetOuter() const { return _outer; }
  const KORMathFunctionX* GetInner() const { return _inner; }

protected:
  const KORMathFunctionX* _outer;
  const KORMathFunctionX* _inner;
};

#endif
