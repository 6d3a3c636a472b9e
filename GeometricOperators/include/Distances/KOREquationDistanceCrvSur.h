#ifndef KOREquationDistanceCrvSur_h
#define KOREquationDistanceCrvSur_h

#include "KORMathFunctionRN.h"

class KORMathFunctionX;
class KORMathFunctionXY;

// f(t, u, v) = |C(t) - S(u, v)|^2 between a curve and a surface given by their coordinate functions
// (variable 0 is t, 1 is u, 2 is v), with its gradient and Hessian. It has no interval forms, and says
// so: IsOption is false for the interval bits. The coordinate functions are borrowed.
class KOREquationDistanceCrvSur : public KORMathFunctionRN
{
public:
  KOREquationDistanceCrvSur(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                            const KORMathFunctionXY* iSx, const KORMathFunctionXY* iSy, const KORMathFunctionXY* iSz);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Value, gradient and Hessian when all six coordinate functions serve them; never an interval form.
  int IsOption(long iMask) const override;
  KORMathFunctionRN* Duplicate() const override;

  void SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY, const KORMathFunctionX* iZ);

  using KORMathFunctionRN::Eval;
  double Eval(const double* iX) const override;
  // The gradient as (t, u, v), the Hessian as nine values row by row.
  void Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const override;
  double EvalFirstDeriv(long iI, const double* iX) const override;
  double EvalSecondDeriv(long iI, long iJ, const double* iX) const override;

private:
  const KORMathFunctionX* _curve[3];
  const KORMathFunctionXY* _surface[3];
};

// A new curve/surface distance function, owned by the caller; null when memory is exhausted.
KORMathFunctionRN* CreateEquationDistanceCrvSur(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                const KORMathFunctionX* iZ, const KORMathFunctionXY* iSx,
                                                const KORMathFunctionXY* iSy, const KORMathFunctionXY* iSz);

#endif
