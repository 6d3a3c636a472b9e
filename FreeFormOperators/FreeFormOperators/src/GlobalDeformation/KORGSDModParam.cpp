#include "KORGSDModParam.h"

#include "KORFrFOpeInputError.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr long kGSDModParamMinSize = 6;

// P(t) and P'(t) of the power-basis coefficients c[0..n-1].
double GSDPolyValue(const double* iC, long iN, double iT)
{
  double value = 0.;
  for (long k = iN - 1; k >= 0; --k)
    value = value * iT + iC[k];
  return value;
}

double GSDPolyDeriv(const double* iC, long iN, double iT)
{
  double value = 0.;
  for (long k = iN - 1; k >= 1; --k)
    value = value * iT + static_cast<double>(k) * iC[k];
  return value;
}

// Slope ratio with the fallback to the numerator when the denominator slope vanishes.
double GSDSlopeRatio(double iNumerator, double iDenominator)
{
  return iDenominator == 0. ? iNumerator : iNumerator / iDenominator;
}
} // namespace

KORGSDModParam::KORGSDModParam() { Allocate(kGSDModParamMinSize); }

KORGSDModParam::~KORGSDModParam() { Release(); }

KORGSDModParam::KORGSDModParam(const KORGSDModParam& iOther) { *this = iOther; }

KORGSDModParam& KORGSDModParam::operator=(const KORGSDModParam& iOther)
{
  if (this == &iOther)
    return *this;
  if (_capacity != iOther._capacity)
    Allocate(iOther._capacity);
  _m1 = iOther._m1;
  _m2 = iOther._m2;
  _count = iOther._count;
  _identity = iOther._identity;
  _s1 = iOther._s1;
  _s2 = iOther._s2;
  std::copy(std::begin(iOther._k), std::end(iOther._k), std::begin(_k));
  std::copy(iOther._e, iOther._e + _capacity, _e);
  std::copy(iOther._a, iOther._a + _capacity, _a);
  std::copy(iOther._d, iOther._d + _capacity, _d);
  std::copy(iOther._p1, iOther._p1 + _capacity, _p1);
  std::copy(iOther._p2, iOther._p2 + _capacity, _p2);
  return *this;
}

void KORGSDModParam::Release()
{
  delete[] _e;
  delete[] _a;
  delete[] _d;
  delete[] _p1;
  delete[] _p2;
  _e = _a = _d = _p1 = _p2 = nullptr;
  _capacity = 0;
}

void KORGSDModParam::Allocate(long iSize)
{
  Release();
  _e = new double[iSize]();
  _a = new double[iSize]();
  _d = new double[iSize]();
  _p1 = new double[iSize]();
  _p2 = new double[iSize]();
  _capacity = iSize;
}

void KORGSDModParam::CheckMagnitudes(long iM1, long iM2)
{
  if (iM1 < 0 || iM2 < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGSDModParam magnitude");
}

void KORGSDModParam::CheckScales(double iS1, double iS2)
{
  if (!(iS1 >= 0.) || !(iS2 >= 0.) || !std::isfinite(iS1) || !std::isfinite(iS2))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGSDModParam scale");
}

void KORGSDModParam::SetMagnitudes(long iM1, long iM2)
{
  // Checked first: the identity case must not let a negative order through.
  CheckMagnitudes(iM1, iM2);
  const long count = iM1 + iM2 + 2;
  if (std::max(_capacity, kGSDModParamMinSize) < count)
    Allocate(count);
  _count = count;
  _m1 = iM1;
  _m2 = iM2;
  _identity = count == 2;
  if (count != 2)
    SetPimaryCoeff();
}

void KORGSDModParam::GetMagnitudes(long& oM1, long& oM2) const
{
  oM1 = _m1;
  oM2 = _m2;
}

void KORGSDModParam::SetScales(double iS1, double iS2)
{
  CheckScales(iS1, iS2);
  _s1 = iS1;
  _s2 = iS2;
}

void KORGSDModParam::GetScales(double& oS1, double& oS2) const
{
  oS1 = _s1;
  oS2 = _s2;
}

// Power-basis coefficients of the Bernstein polynomials of degree N whose control values are
// E: 1 past m1; A: j/N up to m1; D: (N - j)/N past m1.
void KORGSDModParam::SetPimaryCoeff()
{
  const long degree = _count - 1;
  const double n = static_cast<double>(degree);
  // Row i of the coefficients of (x - 1)^i, built in place from row i - 1.
  std::vector<double> row(static_cast<size_t>(_count), 0.);
  row[0] = 1.;
  double binomial = 1.;
  _e[0] = _a[0] = _d[0] = 0.;
  for (long i = 1; i <= degree; ++i)
  {
    for (long j = i; j >= 1; --j)
      row[j] = row[j - 1] - row[j];
    row[0] = -row[0];
    binomial = binomial * static_cast<double>(_count - i) / static_cast<double>(i);
    double e = 0., a = 0., d = 0.;
    for (long j = 0; j <= i; ++j)
    {
      const double term = binomial * row[j];
      if (j <= _m1)
        a += term * static_cast<double>(j) / n;
      else
      {
        e += term;
        d += term * static_cast<double>(degree - j) / n;
      }
    }
    _e[i] = e;
    _a[i] = a;
    _d[i] = d;
  }
}

void KORGSDModParam::SetModPolynomials(double iA, double iB, const double* iP, const double* iQ, const double* iR,
                                       const double* iS)
{
  const double c = std::fabs(iA);
  const double d = std::fabs(iB);
  std::fill(std::begin(_k), std::end(_k), 0.);
  // A vanishing target length (0/0 included) has no ratio: the law stays the identity.
  _identity = _count == 2 || c > d * 1e10 || d == 0.;
  if (_identity)
    return;
  const double g = c / d;
  const double m = 1. / (g * _s1 + 1.);
  const double e = g * _s1 * m;
  const double h = 1. / (g * _s2 + 1.);
  const double l = g * _s2 * h;
  _p1[0] = _p2[0] = 0.;
  for (long i = 1; i < _count; ++i)
  {
    if (i > _m1)
    {
      _p1[i] = m * _a[i] + _e[i] - h * _d[i];
      _p2[i] = e * _a[i] + _e[i] - l * _d[i];
    }
    else
    {
      _p1[i] = m * _a[i];
      _p2[i] = e * _a[i];
    }
  }
  if (!iP || !iQ || !iR || !iS)
    return;
  // Derivatives of |a| follow the sign of a, those of |b| the sign of b.
  const double signA = iA < 0. ? -1. : 1.;
  const double signB = iB < 0. ? -1. : 1.;
  const double cu = (d * signA * *iP - c * signB * *iQ) / (d * d);
  const double cv = (d * signA * *iR - c * signB * *iS) / (d * d);
  _k[1] = _s1 * cu;
  _k[2] = _s2 * cu;
  _k[3] = _s1 * cv;
  _k[4] = _s2 * cv;
  _k[5] = m * m * _k[1];
  _k[6] = h * h * _k[2];
  _k[7] = m * m * _k[3];
  _k[8] = h * h * _k[4];
}

void KORGSDModParam::evalModParam(double iX, double& oY, double& oYx, double* oYu, double* oYv) const
{
  const bool withParams = oYu && oYv;
  if (_identity)
  {
    oY = iX;
    oYx = 1.;
    if (withParams)
      *oYu = *oYv = 0.;
    return;
  }
  if (iX < 0. && _m1 != 0)
  {
    oYx = GSDSlopeRatio(_p2[1], _p1[1]);
    oY = iX * oYx;
    if (withParams)
    {
      *oYu = iX * _k[1];
      *oYv = iX * _k[3];
    }
    return;
  }
  if (iX > 1. && _m2 != 0)
  {
    oYx = GSDSlopeRatio(GSDPolyDeriv(_p2, _count, 1.), GSDPolyDeriv(_p1, _count, 1.));
    oY = (iX - 1.) * oYx + 1.;
    if (withParams)
    {
      *oYu = (iX - 1.) * _k[2];
      *oYv = (iX - 1.) * _k[4];
    }
    return;
  }
  const double tau = solvePoly(_p1, static_cast<double>(_count), iX);
  oY = GSDPolyValue(_p2, _count, tau);
  oYx = GSDSlopeRatio(GSDPolyDeriv(_p2, _count, tau), GSDPolyDeriv(_p1, _count, tau));
  if (withParams)
  {
    *oYu = DifferentiatedCoeff(tau, oYx, _k[5], _k[6]);
    *oYv = DifferentiatedCoeff(tau, oYx, _k[7], _k[8]);
  }
}

double KORGSDModParam::DifferentiatedCoeff(double iT, double iP, double iAlpha, double iBeta) const
{
  double sum = 0.;
  double power = 1.;
  for (long k = 1; k < _count; ++k)
  {
    power *= iT;
    const double dTerm = k > _m1 ? _d[k] * iBeta : 0.;
    sum += power * (_a[k] * iAlpha - dTerm);
  }
  return (iP + 1.) * sum;
}

// tau with P(tau) = x, P increasing: a bracket [a, b] with P(a) <= x <= P(b), halved towards the
// estimate and refined by an interpolation using the values and slopes at both ends.
double KORGSDModParam::solvePoly(const double* iC, double iCount, double iX) const
{
  const long n = static_cast<long>(iCount);
  double a = 0., b = 1., m = iX, fa = -iX, fb = 1. - iX;
  if (iX > 1.)
  {
    a = 1.;
    fa = 1. - iX;
    b = iX;
    fb = GSDPolyValue(iC, n, iX) - iX;
    m = (iX + 1.) / 2.;
  }
  else if (iX < 0.)
  {
    a = iX;
    fa = GSDPolyValue(iC, n, iX) - iX;
    b = 0.;
    fb = -iX;
    m = iX / 2.;
  }
  double dPa = GSDPolyDeriv(iC, n, a);
  double dPb = GSDPolyDeriv(iC, n, b);
  double squareA = fa * fa;
  double squareB = fb * fb;
  for (int iteration = 0; iteration < 15; ++iteration)
  {
    const double pm = GSDPolyValue(iC, n, m);
    if (pm <= iX)
    {
      if (iX - pm < 1e-14)
        return m;
      fa = pm - iX;
      const double q = m + (b - m) / 2.;
      const double pq = GSDPolyValue(iC, n, q);
      if (pq >= iX)
      {
        fb = pq - iX;
        squareB = fb * fb;
        dPb = GSDPolyDeriv(iC, n, q);
        b = q;
      }
      else
      {
        fa = pq - iX;
        m = q;
      }
      a = m;
      squareA = fa * fa;
      dPa = GSDPolyDeriv(iC, n, a);
    }
    else
    {
      fb = pm - iX;
      if (fb < 1e-14)
        return m;
      const double q = a + (m - a) / 2.;
      const double pq = GSDPolyValue(iC, n, q);
      if (pq <= iX)
      {
        fa = pq - iX;
        squareA = fa * fa;
        dPa = GSDPolyDeriv(iC, n, q);
        a = q;
      }
      else
      {
        fb = pq - iX;
        m = q;
      }
      b = m;
      squareB = fb * fb;
      dPb = GSDPolyDeriv(iC, n, b);
    }
    const double h = (b - a) / 2.;
    const double den = (fa - h * dPa) * squareB - (h * dPb + fb) * squareA;
    m = den == 0. ? a + h : a + h * (1. + h * (squareB * dPa - dPb * squareA) / den);
    // An estimate outside the bracket falls back to its middle.
    if (!(m >= a && m <= b))
      m = a + h;
  }
  return m;
}
