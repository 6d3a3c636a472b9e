#include "KORPolarSphereEquation.h"

#include "KORMathIntervalND.h"
#include "KORMathTrigonometricX.h"

#include <cmath>
#include <cstring>

namespace
{
// The trigonometric values of one evaluation: X = cos(w x), S = sin(w x), cy = cos(w y),
// sy = sin(w y), and G = a X + b S, H = b X - a S.
struct KORPolarSphereTrig
{
  double cy;
  double sy;
  double g;
  double h;
};

KORPolarSphereTrig KORPolarSphereTrigAt(double iA, double iB, double iW, double iX, double iY)
{
  const double cx = std::cos(iW * iX);
  const double sx = std::sin(iW * iX);
  return {std::cos(iW * iY), std::sin(iW * iY), iA * cx + iB * sx, iB * cx - iA * sx};
}

// The same in interval arithmetic.
struct KORPolarSphereTrigInterval
{
  KORMathInterval cy;
  KORMathInterval sy;
  KORMathInterval g;
  KORMathInterval h;
};

KORPolarSphereTrigInterval KORPolarSphereTrigOver(double iA, double iB, double iW, const KORMathInterval& iX,
                                                  const KORMathInterval& iY)
{
  const KORMathInterval wx = iW * iX;
  const KORMathInterval wy = iW * iY;
  const KORMathInterval cx = wx.Cos();
  const KORMathInterval sx = wx.Sin();
  return {wy.Cos(), wy.Sin(), iA * cx + iB * sx, iB * cx - iA * sx};
}
} // namespace

KORPolarSphereEquation::KORPolarSphereEquation(double iC, double iA, double iB, double iK, double iW)
  : _c(iC), _a(iA), _b(iB), _k(iK), _w(iW), _w2(iW * iW), _w3(iW * iW * iW)
{
}

KORPolarSphereEquation::KORPolarSphereEquation(const KORPolarSphereEquation& iOther)
  : KORMaskedFunctionXY(iOther), _c(iOther._c), _a(iOther._a), _b(iOther._b), _k(iOther._k), _w(iOther._w),
    _w2(iOther._w * iOther._w), _w3(iOther._w * iOther._w * iOther._w)
{
}

const char* KORPolarSphereEquation::IsA() const { return "KORPolarSphereEquation"; }

int KORPolarSphereEquation::IsAKindOf(const char* iClassName) const
{
  return iClassName &&
         (!std::strcmp(iClassName, "KORPolarSphereEquation") || !std::strcmp(iClassName, "KORMathFunctionXY"));
}

int KORPolarSphereEquation::IsOption(long iMask) const { return (iMask & ~0x7EL) == 0; }

KORMathFunctionXY* KORPolarSphereEquation::Duplicate() const { return new KORPolarSphereEquation(*this); }

KORMathFunctionXY* KORPolarSphereEquation::DeepDuplicate() const { return new KORPolarSphereEquation(*this); }

double KORPolarSphereEquation::Eval(const double& iX, const double& iY) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  return _c + t.cy * t.g + _k * t.sy;
}

void KORPolarSphereEquation::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                  double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  if ((iMask & 1) && oF)
    *oF = _c + t.cy * t.g + _k * t.sy;
  if (iMask & 2)
  {
    if (oFx)
      *oFx = _w * t.cy * t.h;
    if (oFy)
      *oFy = _w * (_k * t.cy - t.sy * t.g);
  }
  if (iMask & 4)
  {
    if (oFxx)
      *oFxx = -_w2 * t.cy * t.g;
    if (oFxy)
      *oFxy = -_w2 * t.sy * t.h;
    if (oFyy)
      *oFyy = -_w2 * (t.cy * t.g + _k * t.sy);
  }
}

void KORPolarSphereEquation::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF,
                                  double* oFx, double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  const long n = iCounts[0];
  const long m = iCounts[1];
  if (n <= 0 || m <= 0)
    return;
  const double stepX = n < 2 ? 0.0 : (iBox.GetMax(0) - iBox.GetMin(0)) / static_cast<double>(n - 1);
  const double stepY = m < 2 ? 0.0 : (iBox.GetMax(1) - iBox.GetMin(1)) / static_cast<double>(m - 1);
  for (long i = 0; i < n; ++i)
  {
    const double x = iBox.GetMin(0) + static_cast<double>(i) * stepX;
    const double cx = std::cos(_w * x);
    const double sx = std::sin(_w * x);
    const double g = _a * cx + _b * sx;
    const double h = _b * cx - _a * sx;
    for (long j = 0; j < m; ++j)
    {
      const double y = iBox.GetMin(1) + static_cast<double>(j) * stepY;
      const double cy = std::cos(_w * y);
      const double sy = std::sin(_w * y);
      const long k = i * m + j;
      if ((iMask & 1) && oF)
        oF[k] = _c + cy * g + _k * sy;
      if (iMask & 2)
      {
        if (oFx)
          oFx[k] = _w * cy * h;
        if (oFy)
          oFy[k] = _w * (_k * cy - sy * g);
      }
      if (iMask & 4)
      {
        if (oFxx)
          oFxx[k] = -_w2 * cy * g;
        if (oFxy)
          oFxy[k] = -_w2 * sy * h;
        if (oFyy)
          oFyy[k] = -_w2 * (cy * g + _k * sy);
      }
    }
  }
}

KORMathInterval KORPolarSphereEquation::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  const KORPolarSphereTrigInterval t = KORPolarSphereTrigOver(_a, _b, _w, iX, iY);
  return _c + t.cy * t.g + _k * t.sy;
}

void KORPolarSphereEquation::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                  KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy,
                                  KORMathInterval* oFxx, KORMathInterval* oFxy, KORMathInterval* oFyy) const
{
  const KORPolarSphereTrigInterval t = KORPolarSphereTrigOver(_a, _b, _w, iX, iY);
  if ((iMask & 0x11) && oF)
    *oF = _c + t.cy * t.g + _k * t.sy;
  if (iMask & 0x22)
  {
    if (oFx)
      *oFx = _w * t.cy * t.h;
    if (oFy)
      *oFy = _w * (_k * t.cy - t.sy * t.g);
  }
  if (iMask & 0x44)
  {
    if (oFxx)
      *oFxx = -_w2 * t.cy * t.g;
    if (oFxy)
      *oFxy = -_w2 * t.sy * t.h;
    if (oFyy)
      *oFyy = -_w2 * (t.cy * t.g + _k * t.sy);
  }
}

double KORPolarSphereEquation::EvalFirstDerivX(const double& iX, const double& iY) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  return _w * t.cy * t.h;
}

double KORPolarSphereEquation::EvalFirstDerivY(const double& iX, const double& iY) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  return _w * (_k * t.cy - t.sy * t.g);
}

double KORPolarSphereEquation::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  return -_w2 * t.cy * t.g;
}

double KORPolarSphereEquation::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  return -_w2 * t.sy * t.h;
}

double KORPolarSphereEquation::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  return -_w2 * (t.cy * t.g + _k * t.sy);
}

double KORPolarSphereEquation::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  return -_w3 * t.cy * t.h;
}

double KORPolarSphereEquation::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  return _w3 * t.sy * t.g;
}

double KORPolarSphereEquation::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  return EvalThirdDerivX3(iX, iY);
}

double KORPolarSphereEquation::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  const KORPolarSphereTrig t = KORPolarSphereTrigAt(_a, _b, _w, iX, iY);
  return _w3 * (t.sy * t.g - _k * t.cy);
}

KORMathFunctionXY* KORPolarSphereEquation::CreateDerivX() const
{
  return new KORPolarSphereEquation(0.0, _b * _w, -_a * _w, 0.0, _w);
}

KORMathFunctionX* KORPolarSphereEquation::CreateIsoparX(const double& iX) const
{
  return new KORMathTrigonometricX(_a * std::cos(_w * iX) + _b * std::sin(_w * iX), _k, _c, _w);
}

KORMathFunctionX* KORPolarSphereEquation::CreateIsoparY(const double& iY) const
{
  const double cy = std::cos(_w * iY);
  return new KORMathTrigonometricX(cy * _a, cy * _b, _k * std::sin(_w * iY) + _c, _w);
}
