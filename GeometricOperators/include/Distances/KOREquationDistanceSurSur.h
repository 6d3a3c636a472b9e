#ifndef KOREquationDistanceSurSur_h
#define KOREquationDistanceSurSur_h

#include "KORMathFunctionRN.h"

class KORMathFunctionXY;

// f(u, v, s, t) = |S1(u, v) - S2(s, t)|^2 between two surfaces given by their coordinate functions,
// with its gradient and Hessian. No interval forms. The coordinate functions are borrowed.
class KOREquationDistanceSurSur : public KORMathFunctionRN
{
public:
  KOREquationDistanceSurSur(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1, const KORMathFunctionXY* iZ1,
                            const KORMathFunctionXY* iX2, const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Value, gradient and Hessian when the six coordinate functions serve them; never an interval form.
  int IsOption(long iMask) const override;
  KORMathFunctionRN* Duplicate() const override;

  // Replaces the first surface's functions.
  void SetSurface(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ);

  using KORMathFunctionRN::Eval;
  double Eval(const double* iX) const override;
  // The gradient as (u, v, s, t), the Hessian as sixteen values row by row.
  void Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const override;
  double EvalFirstDeriv(long iI, const double* iX) const override;
  double EvalSecondDeriv(long iI, long iJ, const double* iX) const override;

private:
  const KORMathFunctionXY* _first[3];
  const KORMathFunctionXY* _second[3];
};

// A new surface/surface distance function, owned by the caller; null when memory is exhausted.
KORMathFunctionRN* CreateEquationDistanceSurSur(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1,
                                                const KORMathFunctionXY* iZ1, const KORMathFunctionXY* iX2,
                                                const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2);

#endif
