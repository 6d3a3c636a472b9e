#ifndef KORSystem7x6s_h
#define KORSystem7x6s_h

#include "KORMathImplicitSystem.h"

class KORMathFunctionXY;

// The three-surface offset system with the homotopy parameter as a seventh unknown: in (u1, v1, u2, v2,
// u3, v3, lambda), the offset of surface i is r_i0 + lambda dr_i and F = (P2 - P1, P3 - P1). Its
// Jacobian is the base's.
class KORSystem7x6s : public KORMathImplicitSystem
{
public:
  KORSystem7x6s(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1, const KORMathFunctionXY* iZ1,
                const KORMathFunctionXY* iX2, const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2,
                const KORMathFunctionXY* iX3, const KORMathFunctionXY* iY3, const KORMathFunctionXY* iZ3,
                const double& iStart1, const double& iStart2, const double& iStart3, const double& iIncrement1,
                const double& iIncrement2, const double& iIncrement3);
  KORSystem7x6s(const KORSystem7x6s&) = default;
  KORSystem7x6s& operator=(const KORSystem7x6s&) = default;

  void Eval(const double* iX, double* oF) const override;

private:
  const KORMathFunctionXY* _functions[3][3];
  double _starts[3];
  double _increments[3];
};

#endif
