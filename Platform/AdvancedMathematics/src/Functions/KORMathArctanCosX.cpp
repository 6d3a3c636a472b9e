#include "KORMathArctanCosX.h"

#include "KORClassNameMacros.h"
#include "KORIntervalFunctions.h"
#include "KORMathStream.h"

#include <cmath>

// With u = c t + d and w = b cos u: f = a atan(w) + e, and w' = -b c sin u, w'' = -c^2 w.
// With g = 1 / (1 + w^2): f' = a g w', f'' = a (g w'' - 2 w w'^2 g^2).

KORMathArctanCosX::KORMathArctanCosX(double iA, double iB, double iC, double iD, double iE)
  : _a(iA)
  , _b(iB)
  , _c(iC)
  , _d(iD)
  , _e(iE)
{
}

KORImplementIsA(KORMathArctanCosX, KORMathFunctionX)

int KORMathArctanCosX::IsOption(long iMask) const
{
  return (iMask & ~OptionAll) == 0;
}

void KORMathArctanCosX::GetCoefficients(double* oCoefficients) const
{
  oCoefficients[0] = _a;
  oCoefficients[1] = _b;
  oCoefficients[2] = _c;
  oCoefficients[3] = _d;
  oCoefficients[4] = _e;
}

void KORMathArctanCosX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const double u = _c * iT + _d;
  const double w = _b * std::cos(u);
  const double w1 = -_b * _c * std::sin(u);
  const double g = 1.0 / (1.0 + w * w);
  if ((iMask & OptionValue) && oF)
    *oF = _a * std::atan(w) + _e;
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = _a * g * w1;
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = _a * g * (-_c * _c * w - 2.0 * w * w1 * w1 * g);
}

double KORMathArctanCosX::Eval(const double& iT) const
{
  return _a * std::atan(_b * std::cos(_c * iT + _d)) + _e;
}

double KORMathArctanCosX::EvalFirstDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &value, nullptr);
  return value;
}

double KORMathArctanCosX::EvalSecondDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionSecondDeriv, nullptr, nullptr, &value);
  return value;
}

KORMathInterval KORMathArctanCosX::Eval(const KORMathInterval& iDomain) const
{
  const KORMathInterval w = _b * (_c * iDomain + KORMathInterval(_d)).Cos();
  return _a * KORIntervalAtan(w) + KORMathInterval(_e);
}

KORMathInterval KORMathArctanCosX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  const KORMathInterval u = _c * iDomain + KORMathInterval(_d);
  const KORMathInterval w = _b * u.Cos();
  const KORMathInterval w1 = (-_b * _c) * u.Sin();
  return _a * w1 / (KORMathInterval(1.0) + w.Square());
}

KORMathInterval KORMathArctanCosX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  const KORMathInterval u = _c * iDomain + KORMathInterval(_d);
  const KORMathInterval w = _b * u.Cos();
  const KORMathInterval w1 = (-_b * _c) * u.Sin();
  const KORMathInterval g = KORMathInterval(1.0) / (KORMathInterval(1.0) + w.Square());
  return _a * g * ((-_c * _c) * w - 2.0 * w * w1.Square() * g);
}

KORMathFunctionX* KORMathArctanCosX::Duplicate() const
{
  return new KORMathArctanCosX(*this);
}

short KORMathArctanCosX::GetStreamType() const
{
  return 7;
}

void KORMathArctanCosX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  for (double coefficient : {_a, _b, _c, _d, _e})
    ioStream.WriteDouble(coefficient);
}

int KORMathArctanCosX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathArctanCosX));
}
