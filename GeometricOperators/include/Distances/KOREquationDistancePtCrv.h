#ifndef KOREquationDistancePtCrv_h
#define KOREquationDistancePtCrv_h

#include "KORMathFunctionX.h"
#include "KORMathPoint.h"

// f(t) = |C(t) - P|^2 from a fixed point P to a curve given by its coordinate functions x, y, z,
// with its first and second derivatives, point-wise and over intervals. The coordinate functions are
// borrowed: the caller keeps them alive (the curve's equations locked) while the function is used.
class KOREquationDistancePtCrv : public KORMathFunctionX
{
public:
  KOREquationDistancePtCrv(const KORMathPoint& iPoint, const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                           const KORMathFunctionX* iZ);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Value and derivatives when x, y and z serve them; false for the interval bits (0x70) and any
  // bit outside 0x77.
  int IsOption(long iMask) const override;
  KORMathFunctionX* Duplicate() const override;

  void SetPoint(const KORMathPoint& iPoint) { iPoint.GetCoord(_point); }
  void SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ);

  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  KORMathInterval Eval(const KORMathInterval& iT) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iT) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iT) const override;

private:
  double _point[3];
  const KORMathFunctionX* _curve[3];
};

// A new point/curve distance function, owned by the caller; null when memory is exhausted.
KORMathFunctionX* CreateEquationDistancePtCrv(const KORMathPoint& iPoint, const KORMathFunctionX* iX,
                                              const KORMathFunctionX* iY, const KORMathFunctionX* iZ);

#endif
