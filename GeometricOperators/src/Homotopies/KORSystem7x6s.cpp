#include "Homotopies/KORSystem7x6s.h"

#include "KORMathFunctionXY.h"
#include "KORMathVector.h"

KORSystem7x6s::KORSystem7x6s(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1, const KORMathFunctionXY* iZ1,
                             const KORMathFunctionXY* iX2, const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2,
                             const KORMathFunctionXY* iX3, const KORMathFunctionXY* iY3, const KORMathFunctionXY* iZ3,
                             const double& iStart1, const double& iStart2, const double& iStart3,
                             const double& iIncrement1, const double& iIncrement2, const double& iIncrement3)
  : KORMathImplicitSystem(7), _functions{{iX1, iY1, iZ1}, {iX2, iY2, iZ2}, {iX3, iY3, iZ3}},
    _starts{iStart1, iStart2, iStart3}, _increments{iIncrement1, iIncrement2, iIncrement3}
{
}

void KORSystem7x6s::Eval(const double* iX, double* oF) const
{
  const double lambda = iX[6];
  double points[3][3];
  for (int i = 0; i < 3; ++i)
  {
    double f[3];
    double fu[3];
    double fv[3];
    for (int c = 0; c < 3; ++c)
      _functions[i][c]->Eval(iX[2 * i], iX[2 * i + 1], 3, f + c, fu + c, fv + c, nullptr, nullptr, nullptr);
    const KORMathVector normal = KORMathVector(fu) ^ KORMathVector(fv);
    const double length = normal.Norm();
    const double scale = length > 0. ? (_starts[i] + lambda * _increments[i]) / length : 0.;
    for (int c = 0; c < 3; ++c)
    {
      const double n[3] = {normal.GetX(), normal.GetY(), normal.GetZ()};
      points[i][c] = f[c] + scale * n[c];
    }
  }
  for (int c = 0; c < 3; ++c)
  {
    oF[c] = points[1][c] - points[0][c];
    oF[3 + c] = points[2][c] - points[0][c];
  }
}
