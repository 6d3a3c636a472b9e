#ifndef KORPCurveEquationX_h
#define KORPCurveEquationX_h

#include "KORMathFunctionX.h"

class KORMathFunctionXY;

// t -> F(U(t), V(t)): a function of (u, v) along a curve of the parameter plane, with its derivatives
// by the chain rule, in point and interval forms. Refers to F, U and V without owning them.
class KORPCurveEquationX : public KORMathFunctionX
{
public:
  KORPCurveEquationX(const KORMathFunctionXY* iF, const KORMathFunctionX* iU, const KORMathFunctionX* iV);
  KORPCurveEquationX(const KORPCurveEquationX& iOther);
  KORPCurveEquationX& operator=(const KORPCurveEquationX&) = delete;
  ~KORPCurveEquationX() override;

  const char* IsA() const override;
  // "KORPCurveEquationX" and "KORMathFunctionX".
  int IsAKindOf(const char* iClassName) const override;
  // When F, U and V all serve the mask.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;

  // A new composition sharing F, U and V.
  KORMathFunctionX* Duplicate() const override;
  // A KORPCurveEquationXDel over deep duplicates of F, U and V.
  KORMathFunctionX* DeepDuplicate() const override;

  const KORMathFunctionXY* GetF() const { return _f; }
  const KORMathFunctionX* GetU() const { return _u; }
  const KORMathFunctionX* GetV() const { return _v; }

protected:
  const KORMathFunctionXY* _f;
  const KORMathFunctionX* _u;
  const KORMathFunctionX* _v;
};

#endif
