#include "KORConeEquation.h"

#include "KORMathConstants.h"

#include <cmath>
#include <cstring>

KORConeEquation::KORConeEquation(double iOrigin, double iStartRadius, double iScaleU, double iScaleV, double iShiftV,
                                 double iCosAlpha, double iSinAlpha, double iI, double iJ, double iK)
  : _k(1.0 / iScaleU), _phi(0.0), _radial(std::fabs(iI) >= KOREpsilon || std::fabs(iJ) >= KOREpsilon ? 1 : 0)
{
  const double rho = _radial ? std::sqrt(iI * iI + iJ * iJ) : 0.0;
  if (_radial)
    _phi = std::atan2(iJ, iI);
  _a = rho * iCosAlpha / iScaleV;
  _b = rho * iStartRadius - rho * iCosAlpha * iShiftV / iScaleV;
  _c = iK * iSinAlpha / iScaleV;
  _d = iOrigin - iShiftV * _c;
  _cosineU = 0.0;
  _cosine = std::cos(_phi);
  _sineU = 0.0;
  _sine = std::sin(-_phi);
}

KORConeEquation::KORConeEquation(const KORConeEquation& iOther)
  : KORMaskedFunctionXY(iOther), _k(iOther._k), _phi(iOther._phi), _a(iOther._a), _b(iOther._b), _c(iOther._c),
    _d(iOther._d), _radial(iOther._radial)
{
  const std::lock_guard<std::mutex> guard(iOther._cacheMutex);
  _cosineU = iOther._cosineU;
  _cosine = iOther._cosine;
  _sineU = iOther._sineU;
  _sine = iOther._sine;
}

const char* KORConeEquation::IsA() const { return "KORConeEquation"; }

int KORConeEquation::IsAKindOf(const char* iClassName) const
{
  return iClassName && (!std::strcmp(iClassName, "KORConeEquation") || !std::strcmp(iClassName, "KORMathFunctionXY"));
}

int KORConeEquation::IsOption(long iMask) const { return (iMask & ~0x77L) == 0; }

KORMathFunctionXY* KORConeEquation::Duplicate() const { return new KORConeEquation(*this); }

KORMathFunctionXY* KORConeEquation::DeepDuplicate() const { return Duplicate(); }

double KORConeEquation::CachedCosine(double iU) const
{
  const std::lock_guard<std::mutex> guard(_cacheMutex);
  if (std::fabs(iU - _cosineU) >= KOREpsilon)
  {
    _cosineU = iU;
    _cosine = std::cos(_k * iU - _phi);
  }
  return _cosine;
}

double KORConeEquation::CachedSine(double iU) const
{
  const std::lock_guard<std::mutex> guard(_cacheMutex);
  if (std::fabs(iU - _sineU) >= KOREpsilon)
  {
    _sineU = iU;
    _sine = std::sin(_k * iU - _phi);
  }
  return _sine;
}

double KORConeEquation::Eval(const double& iX, const double& iY) const
{
  if (!_radial)
    return _c * iY + _d;
  return (_a * iY + _b) * CachedCosine(iX) + _c * iY + _d;
}

void KORConeEquation::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                           double* oFxx, double* oFxy, double* oFyy) const
{
  const double f = _a * iY + _b;
  const double co = _radial ? CachedCosine(iX) : 0.0;
  const double si = _radial && (iMask & 6) ? CachedSine(iX) : 0.0;
  if ((iMask & 1) && oF)
    *oF = f * co + _c * iY + _d;
  if (iMask & 2)
  {
    if (oFx)
      *oFx = -f * si * _k;
    if (oFy)
      *oFy = _a * co + _c;
  }
  if (iMask & 4)
  {
    if (oFxx)
      *oFxx = -_k * _k * f * co;
    if (oFxy)
      *oFxy = -_a * si * _k;
    if (oFyy)
      *oFyy = 0.0;
  }
}

double KORConeEquation::EvalFirstDerivX(const double& iX, const double& iY) const
{
  return _radial ? -(_a * iY + _b) * CachedSine(iX) * _k : 0.0;
}

double KORConeEquation::EvalFirstDerivY(const double& iX, const double&) const
{
  return _radial ? _a * CachedCosine(iX) + _c : _c;
}

double KORConeEquation::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  return _radial ? -_k * _k * (_a * iY + _b) * CachedCosine(iX) : 0.0;
}

double KORConeEquation::EvalSecondDerivXY(const double& iX, const double&) const
{
  return _radial ? -_a * CachedSine(iX) * _k : 0.0;
}

double KORConeEquation::EvalSecondDerivY2(const double&, const double&) const { return 0.0; }

KORMathInterval KORConeEquation::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  KORMathInterval f;
  Eval(iX, iY, 0x10, &f, nullptr, nullptr, nullptr, nullptr, nullptr);
  return f;
}

void KORConeEquation::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
                           KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
                           KORMathInterval* oFyy) const
{
  const KORMathInterval angle = _k * iX - _phi;
  const KORMathInterval co = _radial ? angle.Cos() : KORMathInterval(0.0);
  const KORMathInterval si = _radial ? angle.Sin() : KORMathInterval(0.0);
  const KORMathInterval f = _radial ? _a * iY + _b : KORMathInterval(0.0);
  if ((iMask & 0x11) && oF)
    *oF = f * co + _c * iY + _d;
  if (iMask & 0x22)
  {
    if (oFx)
      *oFx = -(f * si) * _k;
    if (oFy)
      *oFy = _radial ? _a * co + _c : KORMathInterval(_c);
  }
  if (iMask & 0x44)
  {
    if (oFxx)
      *oFxx = -(_k * _k) * (f * co);
    if (oFxy)
      *oFxy = _radial ? -(_a * _k) * si : KORMathInterval(0.0);
    if (oFyy)
      *oFyy = KORMathInterval(0.0);
  }
}

KORMathInterval KORConeEquation::EvalSecondDerivY2(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval(0.0);
}
