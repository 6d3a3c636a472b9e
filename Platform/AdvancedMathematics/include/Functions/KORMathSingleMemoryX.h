#ifndef KORMathSingleMemoryX_h
#define KORMathSingleMemoryX_h

#include "KORMathFunctionX.h"

// f with a memory of its last point evaluation: the abscissa and, per order, the value and the
// derivatives computed there. Several functions sharing one wrapped denominator then compute it once
// per abscissa. Results of an order not computed at the remembered abscissa are computed, never
// guessed. Not safe for concurrent use (the memory changes on every evaluation); when f itself is
// changed in place, Reset must be called.
class KORMathSingleMemoryX : public KORMathFunctionX
{
public:
  // iStart is the remembered abscissa before any evaluation (nothing is remembered for it).
  KORMathSingleMemoryX(const KORMathFunctionX* iFunction, double iStart);
  KORMathSingleMemoryX(const KORMathSingleMemoryX&) = default;
  KORMathSingleMemoryX& operator=(const KORMathSingleMemoryX&) = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  const KORMathFunctionX* GetFunction() const { return _function; }
  // Forgets the remembered results.
  void Reset() const { _known = 0; }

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
  KORMathInterval EvalThirdDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval ComputeOptimalImage(const KORMathInterval& iDomain) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

protected:
  const KORMathFunctionX* _function;

private:
  // Makes the orders of iMask (bits 1, 2, 4, 8) known at iT.
  void Remember(double iT, long iMask) const;

  mutable double _t;
  mutable long _known = 0;
  mutable double _results[4] = {0.0, 0.0, 0.0, 0.0};
};

#endif
