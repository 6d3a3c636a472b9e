#include "KORNurbsPolynomials.h"

#include <cstddef>

namespace KORNurbsPolynomials
{
Coefficients Derivative(const Coefficients& iPolynomial, long iOrder)
{
  Coefficients result = iPolynomial;
  for (long step = 0; step < iOrder; ++step)
  {
    if (result.size() <= 1)
      return Coefficients(1, 0.0);
    for (size_t k = 1; k < result.size(); ++k)
      result[k - 1] = static_cast<double>(k) * result[k];
    result.pop_back();
  }
  return result;
}

Coefficients Shifted(const Coefficients& iPolynomial, double iShift)
{
  // Repeated synthetic division by (x - shift) gives the Taylor coefficients at the shift.
  Coefficients result = iPolynomial;
  const size_t size = result.size();
  for (size_t pass = 0; pass + 1 < size; ++pass)
    for (size_t k = size - 1; k > pass; --k)
      result[k - 1] += iShift * result[k];
  return result;
}

Coefficients OnSymmetricInterval(const Coefficients& iPolynomial, double iLength)
{
  Coefficients scaled = iPolynomial;
  const double half = 0.5 * iLength;
  double power = 1.0;
  for (double& coefficient : scaled)
  {
    coefficient *= power;
    power *= half;
  }
  return Shifted(scaled, 1.0);
}

double ProductIntegral(const Coefficients& iA, const Coefficients& iB, double iLength)
{
  // Only even powers survive on [-1, 1]: the integral of y^k is 2 / (k + 1).
  double integral = 0.0;
  for (size_t i = 0; i < iA.size(); ++i)
    for (size_t j = i % 2; j < iB.size(); j += 2)
      integral += 2.0 * iA[i] * iB[j] / static_cast<double>(i + j + 1);
  return 0.5 * iLength * integral;
}
} // namespace KORNurbsPolynomials
