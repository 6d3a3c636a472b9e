#include "KORTrigonometricPolynomial.h"

#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORPolynomialRoots.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kMaxQuarterTurns = 64;
constexpr int kAlgebraicSize = 2 * KORTrigonometricMaxDegree + 1;

// Coefficients of (1 + i x)^(2m), real and imaginary parts.
void HalfAnglePower(int iM, double* oReal, double* oImaginary)
{
  std::fill(oReal, oReal + kAlgebraicSize, 0.0);
  std::fill(oImaginary, oImaginary + kAlgebraicSize, 0.0);
  oReal[0] = 1.0;
  for (int power = 0; power < 2 * iM; ++power)
    for (int i = power + 1; i >= 1; --i)
    {
      // (r + i s)(1 + i x): the x^i term gains i times the x^(i - 1) term.
      const double r = oReal[i] - oImaginary[i - 1];
      const double s = oImaginary[i] + oReal[i - 1];
      oReal[i] = r;
      oImaginary[i] = s;
    }
}

// (1 + x^2)^iPower times iFactor, added to ioPolynomial (ascending powers).
void AddOnePlusSquare(int iPower, const double* iFactor, int iFactorDegree, double* ioPolynomial)
{
  double binomial = 1.0;
  for (int k = 0; k <= iPower; ++k)
  {
    for (int i = 0; i <= iFactorDegree; ++i)
      ioPolynomial[2 * k + i] += binomial * iFactor[i];
    binomial = binomial * (iPower - k) / (k + 1);
  }
}
} // namespace

double KORTrigonometricPolynomial::At(double iAngle) const
{
  double value = c0;
  for (int m = 1; m <= degree; ++m)
    value += a[m] * std::cos(m * iAngle) + b[m] * std::sin(m * iAngle);
  return value;
}

KORTrigonometricPolynomial KORTrigonometricPolynomial::Derivative() const
{
  KORTrigonometricPolynomial slope;
  slope.degree = degree;
  for (int m = 1; m <= degree; ++m)
  {
    slope.a[m] = m * b[m];
    slope.b[m] = -m * a[m];
  }
  return slope;
}

double KORTrigonometricPolynomial::Size() const
{
  double size = std::fabs(c0);
  for (int m = 1; m <= degree; ++m)
    size = std::max({size, std::fabs(a[m]), std::fabs(b[m])});
  return size;
}

KORTrigonometricPolynomial KORTrigonometricFit(const double* iValues, int iDegree, double iStart)
{
  KORTrigonometricPolynomial fit;
  fit.degree = iDegree;
  const int count = 2 * iDegree + 1;
  for (int j = 0; j < count; ++j)
  {
    fit.c0 += iValues[j] / count;
    const double angle = iStart + KOR2PI * j / count;
    for (int m = 1; m <= iDegree; ++m)
    {
      fit.a[m] += 2.0 * iValues[j] * std::cos(m * angle) / count;
      fit.b[m] += 2.0 * iValues[j] * std::sin(m * angle) / count;
    }
  }
  return fit;
}

bool KORTrigonometricZeros(const KORTrigonometricPolynomial& iPolynomial, double iLow, double iHigh, double* oAngles,
                           int& ioCount, int iCapacity)
{
  const int n = iPolynomial.degree;
  const int pieces = std::max(1, static_cast<int>(std::ceil((iHigh - iLow) / (0.5 * KORPI))));
  if (pieces > kMaxQuarterTurns || !(iLow <= iHigh))
    return false;
  struct Sink
  {
    double centre;
    double* angles;
    int* count;
    int capacity;
    bool full;
  };
  Sink sink{0.0, oAngles, &ioCount, iCapacity, false};
  const auto visit = [](void* ioSink, double iX) {
    Sink& into = *static_cast<Sink*>(ioSink);
    if (*into.count >= into.capacity)
      into.full = true;
    else
      into.angles[(*into.count)++] = into.centre + 2.0 * std::atan(iX);
  };
  for (int p = 0; p < pieces; ++p)
  {
    const double from = iLow + (iHigh - iLow) * p / pieces;
    const double to = p + 1 == pieces ? iHigh : iLow + (iHigh - iLow) * (p + 1) / pieces;
    sink.centre = 0.5 * (from + to);
    const double reach = std::tan(0.25 * (to - from));
    double polynomial[kAlgebraicSize] = {};
    const double constant[1] = {iPolynomial.c0};
    AddOnePlusSquare(n, constant, 0, polynomial);
    for (int m = 1; m <= n; ++m)
    {
      // The m-th terms about the centre: a cos(m (c + phi)) + b sin(m (c + phi)).
      const double c = std::cos(m * sink.centre), s = std::sin(m * sink.centre);
      const double alongCos = iPolynomial.a[m] * c + iPolynomial.b[m] * s;
      const double alongSin = iPolynomial.b[m] * c - iPolynomial.a[m] * s;
      double real[kAlgebraicSize], imaginary[kAlgebraicSize], term[kAlgebraicSize];
      HalfAnglePower(m, real, imaginary);
      for (int i = 0; i <= 2 * m; ++i)
        term[i] = alongCos * real[i] + alongSin * imaginary[i];
      AddOnePlusSquare(n - m, term, 2 * m, polynomial);
    }
    if (KORPolynomialRoots(polynomial, 2 * n, KORMathInterval(-reach, reach), -1.0, visit, &sink) != 0 || sink.full)
      return false;
  }
  return true;
}
