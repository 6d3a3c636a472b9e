#include "KORPolarSphereEquation.h"

#include "KORMathIntervalND.h"
#include "KORMathSphereTerms.h"
#include "KORMathTrigonometricX.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
// The closed form of one coordinate, at a point (Scalar double) or over a box (Scalar
// KORMathInterval).
template <class Scalar = double>
KORMathSphereTerms<double, Scalar> KORPolarSphereTerms(double iC, double iA, double iB, double iK, double iW)
{
  return {iC, iA, iB, iK, iW};
}

// The interval cosines and sines of w u and w v, which depend on nothing else. A confusion or box test
// asks the three coordinates of a sphere for their partials over one box in turn: the last box each
// thread asked for is kept (keyed by the bits of w and of the box), so that the six evaluations compute
// the interval sines once, each the very interval it computed before. The terms of the last coordinate
// (keyed by the bits of its a and b) are kept too: its two partials are asked one after the other.
struct KORPolarSphereIntervalAngles
{
  using At = KORMathSphereTerms<double, KORMathInterval>::At;

  std::uint64_t key[5] = {0, 0, 0, 0, 0};
  bool known = false;
  KORMathInterval cosU, sinU, cosV, sinV;
  std::uint64_t coefficients[2] = {0, 0};
  bool atKnown = false;
  At at = {};
};

KORPolarSphereIntervalAngles& KORPolarSphereAnglesOver(double iW, const KORMathInterval& iU, const KORMathInterval& iV)
{
  thread_local KORPolarSphereIntervalAngles last;
  const std::uint64_t key[5] = {std::bit_cast<std::uint64_t>(iW), std::bit_cast<std::uint64_t>(iU.GetLow()),
                                std::bit_cast<std::uint64_t>(iU.GetHigh()), std::bit_cast<std::uint64_t>(iV.GetLow()),
                                std::bit_cast<std::uint64_t>(iV.GetHigh())};
  if (last.known && std::equal(key, key + 5, last.key))
    return last;
  last.known = false;
  last.atKnown = false;
  const KORMathInterval u = iW * iU;
  const KORMathInterval v = iW * iV;
  last.cosU = KORMathCos(u);
  last.sinU = KORMathSin(u);
  last.cosV = KORMathCos(v);
  last.sinV = KORMathSin(v);
  std::copy(key, key + 5, last.key);
  last.known = true;
  return last;
}

// The interval terms' values over a box, as KORMathSphereTerms::ValuesAt gives them.
KORPolarSphereIntervalAngles::At KORPolarSphereIntervalValuesAt(const KORMathSphereTerms<double, KORMathInterval>& iTerms,
                                                               const KORMathInterval& iU, const KORMathInterval& iV)
{
  KORPolarSphereIntervalAngles& angles = KORPolarSphereAnglesOver(iTerms.w, iU, iV);
  const std::uint64_t coefficients[2] = {std::bit_cast<std::uint64_t>(iTerms.a), std::bit_cast<std::uint64_t>(iTerms.b)};
  if (angles.atKnown && std::equal(coefficients, coefficients + 2, angles.coefficients))
    return angles.at;
  angles.at = iTerms.ValuesFrom(angles.cosU, angles.sinU, angles.cosV, angles.sinV);
  std::copy(coefficients, coefficients + 2, angles.coefficients);
  angles.atKnown = true;
  return angles.at;
}

// What a mask asks for at one parameter: iValueBits the value, twice it the first partials and four
// times it the second ones.
template <class Terms, class Value>
void KORPolarSphereFill(const Terms& iTerms, const typename Terms::At& iAt, long iMask, long iValueBits, Value* oF,
                        Value* oFx, Value* oFy, Value* oFxx, Value* oFxy, Value* oFyy)
{
  if ((iMask & iValueBits) && oF)
    *oF = iTerms.Point(iAt);
  if (iMask & (2 * iValueBits))
  {
    if (oFx)
      *oFx = iTerms.DerivU(iAt);
    if (oFy)
      *oFy = iTerms.DerivV(iAt);
  }
  if (iMask & (4 * iValueBits))
  {
    if (oFxx)
      *oFxx = iTerms.DerivUU(iAt);
    if (oFxy)
      *oFxy = iTerms.DerivUV(iAt);
    if (oFyy)
      *oFyy = iTerms.DerivVV(iAt);
  }
}
} // namespace

KORPolarSphereEquation::KORPolarSphereEquation(double iC, double iA, double iB, double iK, double iW)
  : _c(iC), _a(iA), _b(iB), _k(iK), _w(iW), _w2(iW * iW), _w3(iW * iW * iW)
{
}

KORPolarSphereEquation::KORPolarSphereEquation(const KORPolarSphereEquation& iOther)
  : KORMaskedFunctionXY(iOther), KORMathCoordinateGroup(iOther), _c(iOther._c), _a(iOther._a), _b(iOther._b),
    _k(iOther._k), _w(iOther._w), _w2(iOther._w * iOther._w), _w3(iOther._w * iOther._w * iOther._w)
{
}

const char* KORPolarSphereEquation::IsA() const { return "KORPolarSphereEquation"; }

int KORPolarSphereEquation::IsAKindOf(const char* iClassName) const
{
  return iClassName &&
         (!std::strcmp(iClassName, "KORPolarSphereEquation") || !std::strcmp(iClassName, "KORMathFunctionXY") ||
          !std::strcmp(iClassName, "KORMathCoordinateGroup"));
}

int KORPolarSphereEquation::IsOption(long iMask) const { return (iMask & ~0x7EL) == 0; }

KORMathFunctionXY* KORPolarSphereEquation::Duplicate() const { return new KORPolarSphereEquation(*this); }

KORMathFunctionXY* KORPolarSphereEquation::DeepDuplicate() const { return new KORPolarSphereEquation(*this); }

double KORPolarSphereEquation::Eval(const double& iX, const double& iY) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  return terms.Point(terms.ValuesAt(iX, iY));
}

void KORPolarSphereEquation::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                  double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  KORPolarSphereFill(terms, terms.ValuesAt(iX, iY), iMask, 0x1, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

bool KORPolarSphereEquation::SharesValuesWith(const KORMathFunctionXY* const* iXYZ) const
{
  for (int m = 0; m < 3; ++m)
    if (!iXYZ[m] || std::strcmp(iXYZ[m]->IsA(), "KORPolarSphereEquation") != 0 ||
        static_cast<const KORPolarSphereEquation*>(iXYZ[m])->_w != _w)
      return false;
  return true;
}

void KORPolarSphereEquation::EvalTogether(const KORMathFunctionXY* const* iXYZ, double iU, double iV, long iMask,
                                          double* oF, double* oFu, double* oFv, double* oFuu, double* oFuv,
                                          double* oFvv) const
{
  const double cosTheta = KORMathCos(_w * iU);
  const double sinTheta = KORMathSin(_w * iU);
  const double cosPhi = KORMathCos(_w * iV);
  const double sinPhi = KORMathSin(_w * iV);
  for (int m = 0; m < 3; ++m)
  {
    const auto& f = static_cast<const KORPolarSphereEquation&>(*iXYZ[m]);
    const auto terms = KORPolarSphereTerms(f._c, f._a, f._b, f._k, f._w);
    KORPolarSphereFill(terms, terms.ValuesFrom(cosTheta, sinTheta, cosPhi, sinPhi), iMask, 0x1, oF + m, oFu + m,
                       oFv + m, oFuu + m, oFuv + m, oFvv + m);
  }
}

void KORPolarSphereEquation::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF,
                                  double* oFx, double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  const long n = iCounts[0];
  const long m = iCounts[1];
  if (n <= 0 || m <= 0)
    return;
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  const double stepX = n < 2 ? 0.0 : (iBox.GetMax(0) - iBox.GetMin(0)) / static_cast<double>(n - 1);
  const double stepY = m < 2 ? 0.0 : (iBox.GetMax(1) - iBox.GetMin(1)) / static_cast<double>(m - 1);
  for (long i = 0; i < n; ++i)
  {
    const double x = iBox.GetMin(0) + static_cast<double>(i) * stepX;
    for (long j = 0; j < m; ++j)
    {
      const auto at = terms.ValuesAt(x, iBox.GetMin(1) + static_cast<double>(j) * stepY);
      const long k = i * m + j;
      const auto entry = [k](double* oArray) { return oArray ? oArray + k : nullptr; };
      KORPolarSphereFill(terms, at, iMask, 0x1, entry(oF), entry(oFx), entry(oFy), entry(oFxx), entry(oFxy),
                         entry(oFyy));
    }
  }
}

KORMathInterval KORPolarSphereEquation::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  const auto terms = KORPolarSphereTerms<KORMathInterval>(_c, _a, _b, _k, _w);
  return terms.Point(KORPolarSphereIntervalValuesAt(terms, iX, iY));
}

void KORPolarSphereEquation::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                  KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy,
                                  KORMathInterval* oFxx, KORMathInterval* oFxy, KORMathInterval* oFyy) const
{
  const auto terms = KORPolarSphereTerms<KORMathInterval>(_c, _a, _b, _k, _w);
  KORPolarSphereFill(terms, KORPolarSphereIntervalValuesAt(terms, iX, iY), iMask, 0x11, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

double KORPolarSphereEquation::EvalFirstDerivX(const double& iX, const double& iY) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  return terms.DerivU(terms.ValuesAt(iX, iY));
}

double KORPolarSphereEquation::EvalFirstDerivY(const double& iX, const double& iY) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  return terms.DerivV(terms.ValuesAt(iX, iY));
}

double KORPolarSphereEquation::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  return terms.DerivUU(terms.ValuesAt(iX, iY));
}

double KORPolarSphereEquation::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  return terms.DerivUV(terms.ValuesAt(iX, iY));
}

double KORPolarSphereEquation::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  return terms.DerivVV(terms.ValuesAt(iX, iY));
}

double KORPolarSphereEquation::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  return terms.DerivUUU(terms.ValuesAt(iX, iY));
}

double KORPolarSphereEquation::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  return terms.DerivUUV(terms.ValuesAt(iX, iY));
}

double KORPolarSphereEquation::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  return EvalThirdDerivX3(iX, iY);
}

double KORPolarSphereEquation::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  const auto terms = KORPolarSphereTerms(_c, _a, _b, _k, _w);
  return terms.DerivVVV(terms.ValuesAt(iX, iY));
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
