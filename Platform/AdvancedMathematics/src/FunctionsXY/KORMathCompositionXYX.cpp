#include "FunctionsXY/KORMathCompositionXYX.h"

#include "FunctionsXY/KORCompositionMask.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionXY.h"
#include "KORMathStream.h"

// With x = f(t), y = g(t):
// h' = Fx f' + Fy g',
// h'' = Fxx f'^2 + 2 Fxy f' g' + Fyy g'^2 + Fx f'' + Fy g'',
// h''' = Fxxx f'^3 + 3 Fxxy f'^2 g' + 3 Fxyy f' g'^2 + Fyyy g'^3
//        + 3 (Fxx f' f'' + Fxy (f' g'' + f'' g') + Fyy g' g'') + Fx f''' + Fy g'''.

KORMathCompositionXYX::KORMathCompositionXYX(const KORMathFunctionXY* iOuter, const KORMathFunctionX* iX,
                                             const KORMathFunctionX* iY)
  : _outer(iOuter)
  , _x(iX)
  , _y(iY)
{
}

KORImplementIsA(KORMathCompositionXYX, KORMathFunctionX)

int KORMathCompositionXYX::IsOption(long iMask) const
{
  const long needed = KORCompositionMask(iMask);
  return _outer->IsOption(needed) && _x->IsOption(needed) && _y->IsOption(needed);
}

void KORMathCompositionXYX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const bool first = (iMask & OptionFirstDeriv) && oD1;
  const bool second = (iMask & OptionSecondDeriv) && oD2;
  const long inner = OptionValue | (first || second ? OptionFirstDeriv : 0) | (second ? OptionSecondDeriv : 0);
  double x = 0.0, x1 = 0.0, x2 = 0.0, y = 0.0, y1 = 0.0, y2 = 0.0;
  _x->Eval(iT, inner, &x, &x1, &x2);
  _y->Eval(iT, inner, &y, &y1, &y2);
  double f = 0.0, fx = 0.0, fy = 0.0, fxx = 0.0, fxy = 0.0, fyy = 0.0;
  _outer->Eval(x, y, (iMask & OptionValue) | (inner & ~OptionValue), &f, &fx, &fy, &fxx, &fxy, &fyy);
  if ((iMask & OptionValue) && oF)
    *oF = f;
  if (first)
    *oD1 = fx * x1 + fy * y1;
  if (second)
    *oD2 = fxx * x1 * x1 + 2.0 * fxy * x1 * y1 + fyy * y1 * y1 + fx * x2 + fy * y2;
}

double KORMathCompositionXYX::Eval(const double& iT) const
{
  return _outer->Eval(_x->Eval(iT), _y->Eval(iT));
}

double KORMathCompositionXYX::EvalFirstDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &value, nullptr);
  return value;
}

double KORMathCompositionXYX::EvalSecondDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionSecondDeriv, nullptr, nullptr, &value);
  return value;
}

double KORMathCompositionXYX::EvalThirdDeriv(const double& iT) const
{
  const long all = OptionValue | OptionFirstDeriv | OptionSecondDeriv;
  double x = 0.0, x1 = 0.0, x2 = 0.0, y = 0.0, y1 = 0.0, y2 = 0.0;
  _x->Eval(iT, all, &x, &x1, &x2);
  _y->Eval(iT, all, &y, &y1, &y2);
  const double x3 = _x->EvalThirdDeriv(iT);
  const double y3 = _y->EvalThirdDeriv(iT);
  double fx = 0.0, fy = 0.0, fxx = 0.0, fxy = 0.0, fyy = 0.0;
  _outer->Eval(x, y, OptionFirstDeriv | OptionSecondDeriv, nullptr, &fx, &fy, &fxx, &fxy, &fyy);
  const double third = _outer->EvalThirdDerivX3(x, y) * x1 * x1 * x1 +
                       3.0 * _outer->EvalThirdDerivX2Y(x, y) * x1 * x1 * y1 +
                       3.0 * _outer->EvalThirdDerivXY2(x, y) * x1 * y1 * y1 +
                       _outer->EvalThirdDerivY3(x, y) * y1 * y1 * y1;
  return third + 3.0 * (fxx * x1 * x2 + fxy * (x1 * y2 + x2 * y1) + fyy * y1 * y2) + fx * x3 + fy * y3;
}

KORMathInterval KORMathCompositionXYX::Eval(const KORMathInterval& iDomain) const
{
  return _outer->Eval(_x->Eval(iDomain), _y->Eval(iDomain));
}

KORMathInterval KORMathCompositionXYX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  const KORMathInterval x = _x->Eval(iDomain);
  const KORMathInterval y = _y->Eval(iDomain);
  return _outer->EvalFirstDerivX(x, y) * _x->EvalFirstDeriv(iDomain) +
         _outer->EvalFirstDerivY(x, y) * _y->EvalFirstDeriv(iDomain);
}

KORMathInterval KORMathCompositionXYX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  const KORMathInterval x = _x->Eval(iDomain);
  const KORMathInterval y = _y->Eval(iDomain);
  const KORMathInterval x1 = _x->EvalFirstDeriv(iDomain);
  const KORMathInterval y1 = _y->EvalFirstDeriv(iDomain);
  KORMathInterval fx, fy, fxx, fxy, fyy;
  _outer->Eval(x, y, OptionIntervalFirstDeriv | OptionIntervalSecondDeriv, nullptr, &fx, &fy, &fxx, &fxy, &fyy);
  return fxx * x1.Square() + 2.0 * fxy * x1 * y1 + fyy * y1.Square() + fx * _x->EvalSecondDeriv(iDomain) +
         fy * _y->EvalSecondDeriv(iDomain);
}

KORMathFunctionX* KORMathCompositionXYX::Duplicate() const
{
  return new KORMathCompositionXYX(*this);
}

KORMathFunctionX* KORMathCompositionXYX::DeepDuplicate() const
{
  return new KORMathCompositionXYXDel(_outer->DeepDuplicate(), _x->DeepDuplicate(), _y->DeepDuplicate());
}

short KORMathCompositionXYX::GetStreamType() const
{
  return 9;
}

void KORMathCompositionXYX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  KORMathFunctionXY::StreamFunction(ioStream, _outer);
  StreamFunction(ioStream, _x);
  StreamFunction(ioStream, _y);
}

int KORMathCompositionXYX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathCompositionXYX));
}

KORMathCompositionXYXDel::KORMathCompositionXYXDel(const KORMathFunctionXY* iOuter, const KORMathFunctionX* iX,
                                                   const KORMathFunctionX* iY)
  : KORMathCompositionXYX(iOuter, iX, iY)
{
}

KORMathCompositionXYXDel::~KORMathCompositionXYXDel()
{
  delete _outer;
  delete _x;
  delete _y;
}

KORImplementIsA(KORMathCompositionXYXDel, KORMathCompositionXYX)

KORMathFunctionX* KORMathCompositionXYXDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathCompositionXYXDel::GetSize() const
{
  return static_cast<int>(sizeof(KORMathCompositionXYXDel)) + _outer->GetSize() + _x->GetSize() + _y->GetSize();
}
