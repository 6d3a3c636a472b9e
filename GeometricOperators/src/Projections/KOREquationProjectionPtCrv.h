#ifndef KOREquationProjectionPtCrv_h
#define KOREquationProjectionPtCrv_h

#include "KOREquationDistancePtCrv.h"
#include "KORMathFunctionX.h"

// g(t) = (P - C(t)).C'(t) on one arc of a curve: its zeros are the normal projections of P. It is
// -1/2 of the derivative of the squared distance |C(t) - P|^2, whose function gives the value and
// the first derivative; the coordinate functions are borrowed (the curve's equations held in use).
class KOREquationProjectionPtCrv : public KORMathFunctionX
{
public:
  KOREquationProjectionPtCrv(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                             const KORMathPoint& iPoint);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // True only for a mask whose low byte holds every value, derivative and interval bit (0x77).
  int IsOption(long iMask) const override;
  KORMathFunctionX* Duplicate() const override;

  void SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ);
  void SetPoint(const KORMathPoint& iPoint);

  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  // (P - C).C''' - 3 C'.C''
  double EvalSecondDeriv(const double& iT) const override;
  // Value and first derivative from one evaluation of each coordinate function.
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  KORMathInterval Eval(const KORMathInterval& iT) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iT) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iT) const override;

private:
  KOREquationDistancePtCrv _distance;
  const KORMathFunctionX* _curve[3];
  double _point[3];
};

#endif
