#include "KORConstantFilletCrvCrvEquation.h"

KORConstantFilletCrvCrvEquation::KORConstantFilletCrvCrvEquation(KORCurve* iCurve0, KORCurve* iCurve1,
                                                                 double iRadius)
  : KORMathImplicitSystem(5), _curve0(iCurve0), _curve1(iCurve1), _radius(iRadius), _squareRadius(iRadius * iRadius)
{
}

void KORConstantFilletCrvCrvEquation::Eval(const double* iX, double* oF) const
{
  const KORMathVector centre(iX[2], iX[3], iX[4]);
  KORMathVector p0;
  KORMathVector d0;
  KORMathVector p1;
  KORMathVector d1;
  _curve0.Eval(iX[0], 1, p0, &d0, nullptr);
  _curve1.Eval(iX[1], 1, p1, &d1, nullptr);
  oF[0] = (p0 - centre).SquareNorm() - _squareRadius;
  oF[1] = (p1 - centre).SquareNorm() - _squareRadius;
  oF[2] = (p0 - centre) * d0;
  oF[3] = (p1 - centre) * d1;
}
