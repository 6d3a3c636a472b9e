#ifndef KORNurbsPolynomials_h
#define KORNurbsPolynomials_h

#include <cstddef>
#include <vector>

// Coefficient arithmetic of the exact projections of the multi-forms: polynomials are coefficient
// arrays, constant first.
namespace KORNurbsPolynomials
{
using Coefficients = std::vector<double>;

// The iOrder-th derivative.
Coefficients Derivative(const Coefficients& iPolynomial, long iOrder);
// P(x) becomes P(x + iShift).
Coefficients Shifted(const Coefficients& iPolynomial, double iShift);
// P on [0, iLength] rewritten as a polynomial of y on [-1, 1], x = (iLength / 2)(y + 1).
Coefficients OnSymmetricInterval(const Coefficients& iPolynomial, double iLength);
// Integral over [0, iLength] of the product of two polynomials already rewritten on [-1, 1].
double ProductIntegral(const Coefficients& iA, const Coefficients& iB, double iLength);

// The same on caller-held arrays, so that a projection allocates nothing per arc. ioPolynomial holds
// iSize coefficients (at least one slot); the derivative returns its new size.
// Inline, as the integrals below: a projection rewrites some ten polynomials per arc of each form.
inline size_t DeriveInPlace(double* ioPolynomial, size_t iSize, long iOrder);
inline void ShiftInPlace(double* ioPolynomial, size_t iSize, double iShift);
inline void ToSymmetricIntervalInPlace(double* ioPolynomial, size_t iSize, double iLength);
namespace Detail
{
// The sum of ProductIntegral, the sizes known: the cubic projections' sizes (3 and 4 coefficients)
// unrolled, the same terms added in the same order.
template <size_t SizeA, size_t SizeB>
double PolynomialProductSum(const double* iA, const double* iB, size_t iSizeA, size_t iSizeB)
{
  const size_t sizeA = SizeA ? SizeA : iSizeA;
  const size_t sizeB = SizeB ? SizeB : iSizeB;
  double integral = 0.0;
  for (size_t i = 0; i < sizeA; ++i)
    for (size_t j = i % 2; j < sizeB; j += 2)
      integral += 2.0 * iA[i] * iB[j] / static_cast<double>(i + j + 1);
  return integral;
}
} // namespace Detail

inline size_t DeriveInPlace(double* ioPolynomial, size_t iSize, long iOrder)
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

namespace Detail
{
template <size_t Size>
void PolynomialShift(double* ioPolynomial, size_t iSize, double iShift)
{
  const size_t size = Size ? Size : iSize;
  for (size_t pass = 0; pass + 1 < size; ++pass)
    for (size_t k = size - 1; k > pass; --k)
      ioPolynomial[k - 1] += iShift * ioPolynomial[k];
}
} // namespace Detail

inline void ShiftInPlace(double* ioPolynomial, size_t iSize, double iShift)
{
  // Repeated synthetic division by (x - shift) gives the Taylor coefficients at the shift; the cubic
  // projections' sizes unrolled.
  if (iSize == 3)
    Detail::PolynomialShift<3>(ioPolynomial, iSize, iShift);
  else if (iSize == 4)
    Detail::PolynomialShift<4>(ioPolynomial, iSize, iShift);
  else
    Detail::PolynomialShift<0>(ioPolynomial, iSize, iShift);
}

inline void ToSymmetricIntervalInPlace(double* ioPolynomial, size_t iSize, double iLength)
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

// Inline: a projection takes some ten integrals per arc of each form.
inline double ProductIntegral(const double* iA, size_t iSizeA, const double* iB, size_t iSizeB, double iLength)
{
  // Only even powers survive on [-1, 1]: the integral of y^k is 2 / (k + 1).
  double integral = 0.0;
  if (iSizeA == 3 && iSizeB == 3)
    integral = Detail::PolynomialProductSum<3, 3>(iA, iB, 3, 3);
  else if (iSizeA == 4 && iSizeB == 4)
    integral = Detail::PolynomialProductSum<4, 4>(iA, iB, 4, 4);
  else
    integral = Detail::PolynomialProductSum<0, 0>(iA, iB, iSizeA, iSizeB);
  return 0.5 * iLength * integral;
}
} // namespace KORNurbsPolynomials

#endif
