#include "PointSurface/KOREquationProjPtTabCyl.h"

#include "KORClassNameMacros.h"

#include <cstring>

KOREquationProjPtTabCyl::KOREquationProjPtTabCyl(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                 const KORMathFunctionX* iZ, const KORMathVector& iUnitDirection,
                                                 const KORMathPoint& iPoint)
  : _x(iX), _y(iY), _z(iZ), _direction(iUnitDirection), _point(iPoint)
{
}

KORImplementIsA(KOREquationProjPtTabCyl, KORMathFunctionX)

int KOREquationProjPtTabCyl::IsOption(long iMask) const { return (iMask & 7) == 7; }

void KOREquationProjPtTabCyl::Profile(double iT, KORMathVector& oE, KORMathVector& oD1, KORMathVector* oD2) const
{
  const long mask = oD2 ? 7 : 3;
  double x[3], y[3], z[3];
  _x->Eval(iT, mask, &x[0], &x[1], &x[2]);
  _y->Eval(iT, mask, &y[0], &y[1], &y[2]);
  _z->Eval(iT, mask, &z[0], &z[1], &z[2]);
  oE = KORMathPoint(x[0], y[0], z[0]) - _point;
  oD1 = KORMathVector(x[1], y[1], z[1]);
  if (oD2)
    *oD2 = KORMathVector(x[2], y[2], z[2]);
}

double KOREquationProjPtTabCyl::Eval(const double& iT) const
{
  KORMathVector e, d1;
  Profile(iT, e, d1, nullptr);
  return 2. * (e * d1 - (d1 * _direction) * (e * _direction));
}

double KOREquationProjPtTabCyl::EvalFirstDeriv(const double& iT) const
{
  KORMathVector e, d1, d2;
  Profile(iT, e, d1, &d2);
  const double along = d1 * _direction;
  return 2. * (d1.SquareNorm() + e * d2 - (d2 * _direction) * (e * _direction) - along * along);
}

KORMathFunctionX* KOREquationProjPtTabCyl::Duplicate() const { return new KOREquationProjPtTabCyl(*this); }

KOREquationProjPtTabCyl* CreateEquationProjPtTabCyl(const KORMathPoint& iPoint, const KORMathFunctionX* iX,
                                                    const KORMathFunctionX* iY, const KORMathFunctionX* iZ,
                                                    const KORMathVector& iDirection)
{
  KORMathVector unit = iDirection;
  unit.Normalize();
  return new KOREquationProjPtTabCyl(iX, iY, iZ, unit, iPoint);
}
