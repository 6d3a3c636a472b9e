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
size_t DeriveInPlace(double* ioPolynomial, size_t iSize, long iOrder);
void ShiftInPlace(double* ioPolynomial, size_t iSize, double iShift);
void ToSymmetricIntervalInPlace(double* ioPolynomial, size_t iSize, double iLength);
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
