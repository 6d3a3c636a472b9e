#include "KORMathFractionXY.h"
#include "KORClassNameMacros.h"
#include "KORMathFractionXYDel.h"

#include "FunctionsXY/KORBernsteinXY.h"
#include "KORMathPolynomXY.h"
#include "KORMathSingleMemoryXY.h"

#include <algorithm>
#include <cmath>

// With q = N / D, from N = q D by Leibniz's rule:
// qx = (Nx - q Dx) / D, qxx = (Nxx - 2 qx Dx - q Dxx) / D, qxy = (Nxy - qx Dy - qy Dx - q Dxy) / D,
// qxxx = (Nxxx - 3 qxx Dx - 3 qx Dxx - q Dxxx) / D,
// qxxy = (Nxxy - qxx Dy - 2 qxy Dx - 2 qx Dxy - qy Dxx - q Dxxy) / D, and the same with x and y exchanged.

namespace
{
// Values and partials up to the second order of a function at a point: f, fx, fy, fxx, fxy, fyy.
struct Partials
{
  double v[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

Partials PartialsOf(const KORMathFunctionXY& iFunction, double iX, double iY, long iMask)
{
  Partials p;
  iFunction.Eval(iX, iY, iMask, &p.v[0], &p.v[1], &p.v[2], &p.v[3], &p.v[4], &p.v[5]);
  return p;
}

// The quotient's partials up to the second order from those of N and D.
Partials Quotient(const Partials& iN, const Partials& iD)
{
  Partials q;
  const double d = iD.v[0];
  q.v[0] = iN.v[0] / d;
  q.v[1] = (iN.v[1] - q.v[0] * iD.v[1]) / d;
  q.v[2] = (iN.v[2] - q.v[0] * iD.v[2]) / d;
  q.v[3] = (iN.v[3] - 2.0 * q.v[1] * iD.v[1] - q.v[0] * iD.v[3]) / d;
  q.v[4] = (iN.v[4] - q.v[1] * iD.v[2] - q.v[2] * iD.v[1] - q.v[0] * iD.v[4]) / d;
  q.v[5] = (iN.v[5] - 2.0 * q.v[2] * iD.v[2] - q.v[0] * iD.v[5]) / d;
  return q;
}

// The polynomial behind a function, through memory wrappers; null for another kind.
const KORMathPolynomXY* PolynomialBehind(const KORMathFunctionXY* iFunction)
{
  while (iFunction && iFunction->IsAKindOf("KORMathSingleMemoryXY"))
    iFunction = static_cast<const KORMathSingleMemoryXY*>(iFunction)->GetFunction();
  return iFunction && iFunction->IsAKindOf("KORMathPolynomXY") ? static_cast<const KORMathPolynomXY*>(iFunction)
                                                               : nullptr;
}

constexpr long kUpToSecond = KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv |
                             KORMathFunctionXY::OptionSecondDeriv;
} // namespace

KORMathFractionXY::KORMathFractionXY(const KORMathFunctionXY* iNumerator, const KORMathFunctionXY* iDenominator)
  : _numerator(iNumerator)
  , _denominator(iDenominator)
{
}

int KORMathFractionXY::IsOption(long iMask) const
{
  return (iMask & ~OptionAll) == 0 && _numerator->IsOption(iMask) && _denominator->IsOption(iMask);
}

KORImplementIsA(KORMathFractionXY, KORMathFunctionXY)

void KORMathFractionXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                             double* oFxx, double* oFxy, double* oFyy) const
{
  // Every order below the highest asked, and the denominator with the same mask as its siblings, so
  // that a shared memory wrapper computes it once.
  const long needed = (iMask & OptionSecondDeriv)  ? kUpToSecond
                      : (iMask & OptionFirstDeriv) ? (OptionValue | OptionFirstDeriv)
                                                   : OptionValue;
  const Partials q = Quotient(PartialsOf(*_numerator, iX, iY, needed), PartialsOf(*_denominator, iX, iY, needed));
  double* outputs[6] = {oF, oFx, oFy, oFxx, oFxy, oFyy};
  const long bits[6] = {OptionValue, OptionFirstDeriv, OptionFirstDeriv, OptionSecondDeriv, OptionSecondDeriv,
                        OptionSecondDeriv};
  for (int k = 0; k < 6; ++k)
    if ((iMask & bits[k]) && outputs[k])
      *outputs[k] = q.v[k];
}

double KORMathFractionXY::Eval(const double& iX, const double& iY) const
{
  return _numerator->Eval(iX, iY) / _denominator->Eval(iX, iY);
}

double KORMathFractionXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionFirstDeriv, nullptr, &value, nullptr, nullptr, nullptr, nullptr);
  return value;
}

double KORMathFractionXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionFirstDeriv, nullptr, nullptr, &value, nullptr, nullptr, nullptr);
  return value;
}

double KORMathFractionXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, &value, nullptr, nullptr);
  return value;
}

double KORMathFractionXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
  return value;
}

double KORMathFractionXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  double value = 0.0;
  Eval(iX, iY, OptionSecondDeriv, nullptr, nullptr, nullptr, nullptr, nullptr, &value);
  return value;
}

double KORMathFractionXY::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  const Partials d = PartialsOf(*_denominator, iX, iY, kUpToSecond);
  const Partials q = Quotient(PartialsOf(*_numerator, iX, iY, kUpToSecond), d);
  return (_numerator->EvalThirdDerivX3(iX, iY) - 3.0 * q.v[3] * d.v[1] - 3.0 * q.v[1] * d.v[3] -
          q.v[0] * _denominator->EvalThirdDerivX3(iX, iY)) /
         d.v[0];
}

double KORMathFractionXY::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  const Partials d = PartialsOf(*_denominator, iX, iY, kUpToSecond);
  const Partials q = Quotient(PartialsOf(*_numerator, iX, iY, kUpToSecond), d);
  return (_numerator->EvalThirdDerivX2Y(iX, iY) - q.v[3] * d.v[2] - 2.0 * q.v[4] * d.v[1] - 2.0 * q.v[1] * d.v[4] -
          q.v[2] * d.v[3] - q.v[0] * _denominator->EvalThirdDerivX2Y(iX, iY)) /
         d.v[0];
}

double KORMathFractionXY::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  const Partials d = PartialsOf(*_denominator, iX, iY, kUpToSecond);
  const Partials q = Quotient(PartialsOf(*_numerator, iX, iY, kUpToSecond), d);
  return (_numerator->EvalThirdDerivXY2(iX, iY) - q.v[5] * d.v[1] - 2.0 * q.v[4] * d.v[2] - 2.0 * q.v[2] * d.v[4] -
          q.v[1] * d.v[5] - q.v[0] * _denominator->EvalThirdDerivXY2(iX, iY)) /
         d.v[0];
}

double KORMathFractionXY::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  const Partials d = PartialsOf(*_denominator, iX, iY, kUpToSecond);
  const Partials q = Quotient(PartialsOf(*_numerator, iX, iY, kUpToSecond), d);
  return (_numerator->EvalThirdDerivY3(iX, iY) - 3.0 * q.v[5] * d.v[2] - 3.0 * q.v[2] * d.v[5] -
          q.v[0] * _denominator->EvalThirdDerivY3(iX, iY)) /
         d.v[0];
}

void KORMathFractionXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
                             KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx,
                             KORMathInterval* oFxy, KORMathInterval* oFyy) const
{
  const bool second = iMask & (OptionSecondDeriv | OptionIntervalSecondDeriv);
  const bool first = second || (iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv));
  const long needed = OptionIntervalValue | (first ? OptionIntervalFirstDeriv : 0) |
                      (second ? OptionIntervalSecondDeriv : 0);
  KORMathInterval n[6], d[6];
  _numerator->Eval(iX, iY, needed, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]);
  _denominator->Eval(iX, iY, needed, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
  const KORMathInterval q = n[0] / d[0];
  const KORMathInterval qx = (n[1] - q * d[1]) / d[0];
  const KORMathInterval qy = (n[2] - q * d[2]) / d[0];
  const auto put = [](KORMathInterval* oValue, const KORMathInterval& iValue)
  {
    if (oValue)
      *oValue = iValue;
  };
  if (iMask & (OptionValue | OptionIntervalValue))
    put(oF, q);
  if (iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv))
  {
    put(oFx, qx);
    put(oFy, qy);
  }
  if (second)
  {
    put(oFxx, (n[3] - 2.0 * qx * d[1] - q * d[3]) / d[0]);
    put(oFxy, (n[4] - qx * d[2] - qy * d[1] - q * d[4]) / d[0]);
    put(oFyy, (n[5] - 2.0 * qy * d[2] - q * d[5]) / d[0]);
  }
}

KORMathInterval KORMathFractionXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _numerator->Eval(iX, iY) / _denominator->Eval(iX, iY);
}

KORMathInterval KORMathFractionXY::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalFirstDeriv, nullptr, &value, nullptr, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathFractionXY::EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalFirstDeriv, nullptr, nullptr, &value, nullptr, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathFractionXY::EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, &value, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathFractionXY::EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, nullptr, &value, nullptr);
  return value;
}

KORMathInterval KORMathFractionXY::EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval value;
  Eval(iX, iY, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, nullptr, nullptr, &value);
  return value;
}

KORMathInterval KORMathFractionXY::RComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  const KORMathPolynomXY* numerator = PolynomialBehind(_numerator);
  const KORMathPolynomXY* denominator = PolynomialBehind(_denominator);
  if (!numerator || !denominator)
    return EnclosureOn(iX, iY);
  // Both in the same degrees: in powers, raising a degree only adds zero coefficients.
  const long degreeX = std::max(numerator->GetDegreeX(), denominator->GetDegreeX());
  const long degreeY = std::max(numerator->GetDegreeY(), denominator->GetDegreeY());
  const KORMathPolynomXY zero(degreeX, degreeY);
  const KORMathPolynomXY n = KORMathPolynomXY(zero) += *numerator;
  const KORMathPolynomXY d = KORMathPolynomXY(zero) += *denominator;
  const KORMathInterval hull = KORRationalHullXY(n.GetCoefficients(), d.GetCoefficients(), static_cast<int>(degreeX),
                                                 static_cast<int>(degreeY), iX, iY);
  if (std::isfinite(hull.GetLow()) && std::isfinite(hull.GetHigh()))
    return hull;
  return EnclosureOn(iX, iY);
}

KORMathFunctionXY* KORMathFractionXY::Duplicate() const
{
  return new KORMathFractionXY(*this);
}

KORMathFunctionXY* KORMathFractionXY::DeepDuplicate() const
{
  return new KORMathFractionXYDel(_numerator->DeepDuplicate(), _denominator->DeepDuplicate());
}

int KORMathFractionXY::GetSize() const
{
  return static_cast<int>(sizeof(KORMathFractionXY));
}

KORMathFractionXYDel::KORMathFractionXYDel(const KORMathFunctionXY* iNumerator, const KORMathFunctionXY* iDenominator)
  : KORMathFractionXY(iNumerator, iDenominator)
{
}

KORMathFractionXYDel::~KORMathFractionXYDel()
{
  delete _numerator;
  delete _denominator;
}

KORImplementIsA(KORMathFractionXYDel, KORMathFractionXY)

KORMathFunctionXY* KORMathFractionXYDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathFractionXYDel::GetSize() const
{
  return static_cast<int>(sizeof(KORMathFractionXYDel)) + _numerator->GetSize() + _denominator->GetSize();
}
