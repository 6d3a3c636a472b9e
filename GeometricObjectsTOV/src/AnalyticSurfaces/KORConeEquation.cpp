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

// The formulas are written once, for a point (Value double, the cosine and the sine from the caches)
// and for a box (Value KORMathInterval); a point evaluation reads only the caches it needs.
template <class Value>
void KORConeEquation::Fill(const Value& iV, const Value& iCos, const Value& iSin, long iMask, long iValueBits,
                           Value* oF, Value* oFx, Value* oFy, Value* oFxx, Value* oFxy, Value* oFyy) const
{
  const Value f = _a * iV + _b;
  if ((iMask & iValueBits) && oF)
    *oF = f * iCos + _c * iV + _d;
  if (iMask & (2 * iValueBits))
  {
    if (oFx)
      *oFx = -(f * iSin) * _k;
    if (oFy)
      *oFy = _a * iCos + _c;
  }
  if (iMask & (4 * iValueBits))
  {
    if (oFxx)
      *oFxx = -(_k * _k) * (f * iCos);
    if (oFxy)
      *oFxy = -(_a * _k) * iSin;
    if (oFyy)
      *oFyy = Value(0.0);
  }
}

double KORConeEquation::Cosine(double iU) const { return _radial ? CachedCosine(iU) : 0.0; }

double KORConeEquation::Sine(double iU) const { return _radial ? CachedSine(iU) : 0.0; }

double KORConeEquation::Eval(const double& iX, const double& iY) const
{
  double f = 0.0;
  Fill<double>(iY, Cosine(iX), 0.0, 1, 1, &f, nullptr, nullptr, nullptr, nullptr, nullptr);
  return f;
}

void KORConeEquation::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                           double* oFxx, double* oFxy, double* oFyy) const
{
  const double co = Cosine(iX);
  const double si = (iMask & 6) ? Sine(iX) : 0.0;
  Fill(iY, co, si, iMask, 1, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

double KORConeEquation::EvalFirstDerivX(const double& iX, const double& iY) const
{
  double fx = 0.0;
  Fill<double>(iY, 0.0, Sine(iX), 2, 1, nullptr, &fx, nullptr, nullptr, nullptr, nullptr);
  return fx;
}

double KORConeEquation::EvalFirstDerivY(const double& iX, const double& iY) const
{
  double fy = 0.0;
  Fill<double>(iY, Cosine(iX), 0.0, 2, 1, nullptr, nullptr, &fy, nullptr, nullptr, nullptr);
  return fy;
}

double KORConeEquation::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  double fxx = 0.0;
  Fill<double>(iY, Cosine(iX), 0.0, 4, 1, nullptr, nullptr, nullptr, &fxx, nullptr, nullptr);
  return fxx;
}

double KORConeEquation::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  double fxy = 0.0;
  Fill<double>(iY, 0.0, Sine(iX), 4, 1, nullptr, nullptr, nullptr, nullptr, &fxy, nullptr);
  return fxy;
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
  Fill(iY, co, si, iMask, 0x11, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

KORMathInterval KORConeEquation::EvalSecondDerivY2(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval(0.0);
}
