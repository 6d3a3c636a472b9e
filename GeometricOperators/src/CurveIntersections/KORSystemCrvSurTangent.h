#ifndef KORSystemCrvSurTangent_h
#define KORSystemCrvSurTangent_h

#include "KORMathSystem.h"

class KORMathFunctionX;
class KORMathFunctionXY;

// The points where a curve C(t) touches a surface S(u, v), as three equations in (u, v, t): the
// curve's tangent lies in the tangent plane, C'.(Su x Sv) = 0, and S is the foot of C, D.Su = D.Sv = 0
// with D = S - C. The six coordinate functions are borrowed from their owners' open equations.
class KORSystemCrvSurTangent : public KORMathSystem
{
public:
  KORSystemCrvSurTangent(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* const iCurve[3]);
  KORSystemCrvSurTangent(const KORSystemCrvSurTangent&) = default;
  KORSystemCrvSurTangent& operator=(const KORSystemCrvSurTangent&) = default;
  ~KORSystemCrvSurTangent() override;

  void Eval(const double* iX, double* oF) const override;
  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const override;

private:
  const KORMathFunctionXY* _surface[3];
  const KORMathFunctionX* _curve[3];
};

#endif
