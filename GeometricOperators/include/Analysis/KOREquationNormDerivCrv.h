#ifndef KOREquationNormDerivCrv_h
#define KOREquationNormDerivCrv_h

#include "KORMathFunctionX.h"

class KORCurve;

// |C'(t)| of a curve in its global parameter, from the coordinate functions of its global equation,
// which stay the curve's: the curve's equations must be locked while the function is used. It offers
// no combined evaluation (IsOption is false for every option).
class KOREquationNormDerivCrv : public KORMathFunctionX
{
public:
  KOREquationNormDerivCrv(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ);
  ~KOREquationNormDerivCrv() override = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override;

private:
  const KORMathFunctionX* _coordinates[3];
};

// A new |C'(t)| of the curve, owned by the caller.
KORMathFunctionX* CreateFunctionNormDerivCrv(const KORCurve* iCurve);

#endif
