#ifndef KORNurbsPolynomials_h
#define KORNurbsPolynomials_h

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
} // namespace KORNurbsPolynomials

#endif
