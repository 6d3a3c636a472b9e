#ifndef KORFunctionTestSupport_h
#define KORFunctionTestSupport_h

#include "KORRawColldouble.h"

#include <cmath>
#include <vector>

// Shared by the editor's tests. Independent truth for polynomial pieces: coefficients highest power first, in u = x - start.
namespace korfe_test
{
inline KORRawColldouble* Coefficients(const std::vector<double>& iValues)
{
  auto* list = new KORRawColldouble();
  for (const double value : iValues)
    list->Append(value);
  return list;
}

inline std::vector<double> Values(const KORRawColldouble* iList)
{
  std::vector<double> values;
  if (iList)
    for (const double value : *iList)
      values.push_back(value);
  return values;
}

// The k-th derivative of sum c_j u^p by the power sum, term by term.
inline double PowerSum(const std::vector<double>& iCoefficients, double iU, int iOrder = 0)
{
  const int degree = static_cast<int>(iCoefficients.size()) - 1;
  double value = 0.0;
  for (int j = 0; j <= degree; ++j)
  {
    const int p = degree - j;
    if (p < iOrder)
      continue;
    double factor = 1.0;
    for (int k = 0; k < iOrder; ++k)
      factor *= p - k;
    value += iCoefficients[j] * factor * std::pow(iU, p - iOrder);
  }
  return value;
}

// The integral of the polynomial from u = 0 to iU.
inline double PowerIntegral(const std::vector<double>& iCoefficients, double iU)
{
  const int degree = static_cast<int>(iCoefficients.size()) - 1;
  double value = 0.0;
  for (int j = 0; j <= degree; ++j)
  {
    const int p = degree - j;
    value += iCoefficients[j] * std::pow(iU, p + 1) / (p + 1);
  }
  return value;
}
} // namespace korfe_test

#endif
