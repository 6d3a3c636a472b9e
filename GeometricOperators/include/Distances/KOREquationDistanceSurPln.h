#ifndef KOREquationDistanceSurPln_h
#define KOREquationDistanceSurPln_h

#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// f(u, v) = (N.(S(u, v) - P))^2: the squared distance along N from a plane through P to a surface
// given by its coordinate functions (a true squared distance when N is a unit normal), with its
// partials up to the second order. No interval forms. The coordinate functions are borrowed.
class KOREquationDistanceSurPln : public KORMathFunctionXY
{
public:
  KOREquationDistanceSurPln(const KORMathPoint& iPoint, const KORMathVector& iNormal, const KORMathFunctionXY* iX,
                            const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // Values and partials when X, Y and Z serve them; never an interval form.
  int IsOption(long iMask) const override;
  KORMathFunctionXY* Duplicate() const override;

  void SetSurface(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ);

  using KORMathFunctionXY::Eval;
  void Eval(const double& iU, const double& iV, long iMask, double* oF, double* oFu, double* oFv, double* oFuu,
            double* oFuv, double* oFvv) const override;
  double Eval(const double& iU, const double& iV) const override;
  double EvalFirstDerivX(const double& iU, const double& iV) const override;
  double EvalFirstDerivY(const double& iU, const double& iV) const override;
  double EvalSecondDerivX2(const double& iU, const double& iV) const override;
  double EvalSecondDerivXY(const double& iU, const double& iV) const override;
  double EvalSecondDerivY2(const double& iU, const double& iV) const override;

private:
  double _point[3];
  double _normal[3];
  const KORMathFunctionXY* _surface[3];
};

// A new surface/plane distance function, owned by the caller; null when memory is exhausted.
KORMathFunctionXY* CreateEquationDistanceSurPln(const KORMathPoint& iPoint, const KORMathVector& iNormal,
                                                const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                const KORMathFunctionXY* iZ);

#endif
