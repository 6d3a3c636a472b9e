#include "KORNurbsPolynomials.h"

namespace KORNurbsPolynomials
{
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
