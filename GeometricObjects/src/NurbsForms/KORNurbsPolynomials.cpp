#include "KORNurbsPolynomials.h"

namespace KORNurbsPolynomials
{
size_t DeriveInPlace(double* ioPolynomial, size_t iSize, long iOrder)
{
  size_t size = iSize;
  for (long step = 0; step < iOrder; ++step)
  {
    if (size <= 1)
    {
      ioPolynomial[0] = 0.0;
      return 1;
    }
    for (size_t k = 1; k < size; ++k)
      ioPolynomial[k - 1] = static_cast<double>(k) * ioPolynomial[k];
    --size;
  }
  return size;
}

namespace
{
template <size_t Size>
void PolynomialShift(double* ioPolynomial, size_t iSize, double iShift)
{
  const size_t size = Size ? Size : iSize;
  for (size_t pass = 0; pass + 1 < size; ++pass)
    for (size_t k = size - 1; k > pass; --k)
      ioPolynomial[k - 1] += iShift * ioPolynomial[k];
}
} // namespace

void ShiftInPlace(double* ioPolynomial, size_t iSize, double iShift)
{
  // Repeated synthetic division by (x - shift) gives the Taylor coefficients at the shift; the cubic
  // projections' sizes unrolled.
  if (iSize == 3)
    PolynomialShift<3>(ioPolynomial, iSize, iShift);
  else if (iSize == 4)
    PolynomialShift<4>(ioPolynomial, iSize, iShift);
  else
    PolynomialShift<0>(ioPolynomial, iSize, iShift);
}

void ToSymmetricIntervalInPlace(double* ioPolynomial, size_t iSize, double iLength)
{
  const double half = 0.5 * iLength;
  double power = 1.0;
  for (size_t k = 0; k < iSize; ++k)
  {
    ioPolynomial[k] *= power;
    power *= half;
  }
  ShiftInPlace(ioPolynomial, iSize, 1.0);
}

Coefficients Derivative(const Coefficients& iPolynomial, long iOrder)
{
  if (iOrder > 0 && iPolynomial.empty())
    return Coefficients(1, 0.0);
  Coefficients result = iPolynomial;
  result.resize(DeriveInPlace(result.data(), result.size(), iOrder));
  return result;
}

Coefficients Shifted(const Coefficients& iPolynomial, double iShift)
{
  Coefficients result = iPolynomial;
  ShiftInPlace(result.data(), result.size(), iShift);
  return result;
}

Coefficients OnSymmetricInterval(const Coefficients& iPolynomial, double iLength)
{
  Coefficients scaled = iPolynomial;
  ToSymmetricIntervalInPlace(scaled.data(), scaled.size(), iLength);
  return scaled;
}

double ProductIntegral(const Coefficients& iA, const Coefficients& iB, double iLength)
{
  return ProductIntegral(iA.data(), iA.size(), iB.data(), iB.size(), iLength);
}
} // namespace KORNurbsPolynomials
