#ifndef KORMathSystem3x3sImp_h
#define KORMathSystem3x3sImp_h

#include "KORMathSystem3x3s.h"

class KORMathFunctionX;
class KORMathFunctionXY;

// S(u, v) = C(t) for a surface S = (X, Y, Z) given by three functions of (u, v) and a curve C = (x, y,
// z) given by three functions of t, all borrowed: the intersections of the curve with the surface.
// With the interval forms of the six functions the system encloses its values and Jacobian over
// boxes, and Solve searches by interval branch and bound.
class KORMathSystem3x3sImp : public KORMathSystem3x3s
{
public:
  KORMathSystem3x3sImp(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ,
                       const KORMathFunctionX* iCurveX, const KORMathFunctionX* iCurveY,
                       const KORMathFunctionX* iCurveZ);
  KORMathSystem3x3sImp(const KORMathFunctionXY* const* iSurface, const KORMathFunctionX* const* iCurve);

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;
  // Point forms always; the enclosures over boxes (0x10, 0x20) when the six functions have the
  // interval forms of their values and first derivatives.
  int IsOption(long iMask) const override;
  void EvalOnBox(const KORMathIntervalND& iBox, KORMathInterval* oF, KORMathInterval* oJacobian) const override;

  using KORMathSystem3x3s::EvalEquationF;
  using KORMathSystem3x3s::EvalEquationG;
  double EvalEquationF(long iCoordinate, const double& iU, const double& iV) const override;
  double EvalFirstDerivUEquationF(long iCoordinate, const double& iU, const double& iV) const override;
  double EvalFirstDerivVEquationF(long iCoordinate, const double& iU, const double& iV) const override;
  void EvalEquationF(long iCoordinate, const KORMathIntervalND& iBox, const long* iCounts, double* oValues,
                     double* oDerivU, double* oDerivV) const override;
  double EvalEquationG(long iCoordinate, const double& iT) const override;
  double EvalFirstDerivEquationG(long iCoordinate, const double& iT) const override;
  void EvalEquationG(long iCoordinate, const KORMathInterval& iT, long iCount, double* oValues,
                     double* oDeriv) const override;
  void EvalF(const double& iU, const double& iV, long iOptions, double* oF, double* oFu, double* oFv, double* oFuu,
             double* oFuv, double* oFvv) const override;
  void EvalG(const double& iT, long iOptions, double* oG, double* oGt, double* oGtt) const override;

protected:
  const KORMathFunctionXY* _surface[3];
  const KORMathFunctionX* _curve[3];
};

#endif
