#include "Distances/KOREquationDistPtTabCyl.h"

#include "KORClassNameMacros.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"

#include <cstring>
#include <new>

// E = C(t) - P, a = E.D, b = C'.D and the dot products the formulas read.
struct KOREquationDistPtTabCyl::Terms
{
  double ee = 0.0;
  double a = 0.0;
  double b = 0.0;
  double ec1 = 0.0;
  double ec2 = 0.0;
  double c1c1 = 0.0;
  double c2d = 0.0;
};

KOREquationDistPtTabCyl::KOREquationDistPtTabCyl(const KORMathPoint& iPoint, const KORMathDirection& iDirection,
                                                 const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                 const KORMathFunctionX* iZ)
  : _point{iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()},
    _direction{iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()}, _coordinates{iX, iY, iZ}
{
}

KORImplementIsA(KOREquationDistPtTabCyl, KORMathFunctionX)

int KOREquationDistPtTabCyl::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv)) == 0;
}

KORMathFunctionX* KOREquationDistPtTabCyl::Duplicate() const
{
  return new (std::nothrow) KOREquationDistPtTabCyl(*this);
}

KOREquationDistPtTabCyl::Terms KOREquationDistPtTabCyl::TermsAt(double iT, long iMask) const
{
  Terms t;
  for (int i = 0; i < 3; ++i)
  {
    double c = 0.0, c1 = 0.0, c2 = 0.0;
    _coordinates[i]->Eval(iT, iMask, &c, &c1, &c2);
    const double e = c - _point[i];
    t.ee += e * e;
    t.a += e * _direction[i];
    t.b += c1 * _direction[i];
    t.ec1 += e * c1;
    t.ec2 += e * c2;
    t.c1c1 += c1 * c1;
    t.c2d += c2 * _direction[i];
  }
  return t;
}

double KOREquationDistPtTabCyl::Eval(const double& iT) const
{
  const Terms t = TermsAt(iT, OptionValue);
  return t.ee - t.a * t.a;
}

double KOREquationDistPtTabCyl::EvalFirstDeriv(const double& iT) const
{
  const Terms t = TermsAt(iT, OptionValue | OptionFirstDeriv);
  return 2.0 * (t.ec1 - t.b * t.a);
}

double KOREquationDistPtTabCyl::EvalSecondDeriv(const double& iT) const
{
  const Terms t = TermsAt(iT, OptionValue | OptionFirstDeriv | OptionSecondDeriv);
  return 2.0 * (t.ec2 + t.c1c1 - t.c2d * t.a - t.b * t.b);
}

KORMathFunctionX* CreateEquationDistPtTabCyl(const KORMathPoint& iPoint, const KORMathDirection& iDirection,
                                             const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                             const KORMathFunctionX* iZ)
{
  return new (std::nothrow) KOREquationDistPtTabCyl(iPoint, iDirection, iX, iY, iZ);
}
