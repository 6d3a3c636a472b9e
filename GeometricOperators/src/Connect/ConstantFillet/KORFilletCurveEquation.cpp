#include "KORFilletCurveEquation.h"

#include "KORCurve.h"
#include "KORMathFunctionX.h"

KORFilletCurveEquation::KORFilletCurveEquation(KORCurve* iCurve) : _curve(iCurve)
{
  _curve->Lock();
  _curve->GetGlobalEquation(_functions[0], _functions[1], _functions[2]);
}

KORFilletCurveEquation::~KORFilletCurveEquation() { _curve->Unlock(); }

void KORFilletCurveEquation::Eval(double iT, int iOrder, KORMathVector& oPoint, KORMathVector* oFirst,
                                  KORMathVector* oSecond) const
{
  double f[3];
  double d1[3] = {};
  double d2[3] = {};
  long mask = KORMathFunctionX::OptionValue;
  if (iOrder >= 1)
    mask |= KORMathFunctionX::OptionFirstDeriv;
  if (iOrder >= 2)
    mask |= KORMathFunctionX::OptionSecondDeriv;
  for (int i = 0; i < 3; ++i)
    _functions[i]->Eval(iT, mask, f + i, d1 + i, d2 + i);
  oPoint = KORMathVector(f[0], f[1], f[2]);
  if (oFirst && iOrder >= 1)
    *oFirst = KORMathVector(d1[0], d1[1], d1[2]);
  if (oSecond && iOrder >= 2)
    *oSecond = KORMathVector(d2[0], d2[1], d2[2]);
}
