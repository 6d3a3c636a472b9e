#ifndef KOREquationDistancePtPCrv_h
#define KOREquationDistancePtPCrv_h

#include "KORMathFunctionX.h"

// f(t) = (X(t) - pu)^2 + (Y(t) - pv)^2: the squared distance in the parameter plane from a fixed point
// to a p-curve given by its u and v equations, with its first and second derivatives, point-wise and
// over intervals. The equations are borrowed: the caller keeps the curve's equations locked.
class KOREquationDistancePtPCrv : public KORMathFunctionX
{
public:
  KOREquationDistancePtPCrv(double iU, double iV, const KORMathFunctionX* iX, const KORMathFunctionX* iY);
  ~KOREquationDistancePtPCrv() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // True when X and Y serve the request (second derivatives needing the first, interval derivatives
  // the interval values); false for any bit outside 0x77.
  int IsOption(long iMask) const override;
  KORMathFunctionX* Duplicate() const override;

  using KORMathFunctionX::Eval;
  KORMathInterval Eval(const KORMathInterval& iT) const override;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;

private:
  double _point[2];
  const KORMathFunctionX* _curve[2];
};

// A new distance function from (iU, iV) to the curve (iX, iY), owned by the caller; null when memory is
// exhausted.
KORMathFunctionX* CreateEquationDistancePtPCrv(double iU, double iV, const KORMathFunctionX* iX,
                                               const KORMathFunctionX* iY);

#endif
