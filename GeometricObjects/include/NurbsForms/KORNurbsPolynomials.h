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
double ProductIntegral(const double* iA, size_t iSizeA, const double* iB, size_t iSizeB, double iLength);
} // namespace KORNurbsPolynomials

#endif
