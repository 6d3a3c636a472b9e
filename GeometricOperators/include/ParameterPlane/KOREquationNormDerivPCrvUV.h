#ifndef KOREquationNormDerivPCrvUV_h
#define KOREquationNormDerivPCrvUV_h

#include "KORMathFunctionX.h"

class KORPCurve;

// sqrt(X'(t)^2 + Y'(t)^2): the speed in the parameter plane of one arc of a p-curve, in the arc's local
// parameter. The arc's u and v equations are borrowed from the curve, which must keep its equations
// locked while the function is used. It serves values and interval values only.
class KOREquationNormDerivPCrvUV : public KORMathFunctionX
{
public:
  KOREquationNormDerivPCrvUV(const KORPCurve* iPCurve, long iArc);
  ~KOREquationNormDerivPCrvUV() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // True only for masks within the interval value (0x10).
  int IsOption(long iMask) const override;
  KORMathFunctionX* Duplicate() const override;

  using KORMathFunctionX::Eval;
  KORMathInterval Eval(const KORMathInterval& iT) const override;
  double Eval(const double& iT) const override;

private:
  const KORMathFunctionX* _x = nullptr;
  const KORMathFunctionX* _y = nullptr;
};

// A new speed function of the arc iArc of a p-curve, owned by the caller; null when memory is exhausted.
KORMathFunctionX* CreateEquationNormDerivPCrvUV(const KORPCurve* iPCurve, long iArc);

#endif
