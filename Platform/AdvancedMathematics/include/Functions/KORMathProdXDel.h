#ifndef KORMathProdXDel_h
#define KORMathProdXDel_h

#include "KORMathFunctionX.h"

// f(t) g(t), owning and deleting both functions. No record form: it writes the kind -1.
class KORMathProdXDel : public KORMathFunctionX
{
public:
  KORMathProdXDel(const KORMathFunctionX* iFirst, const KORMathFunctionX* iSecond);
  KORMathProdXDel(const KORMathProdXDel&) = delete;
  KORMathProdXDel& operator=(const KORMathProdXDel&) = delete;
  ~KORMathProdXDel() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  const KORMathFunctionX* GetFirst() const { return _first; }
  const KORMathFunctionX* GetSecond() const { return _second; }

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
  KORMathFunctionX* DeepDuplicate() const override;
  int GetSize() const override;

private:
  const KORMathFunctionX* _first;
  const KORMathFunctionX* _second;
};

#endif
