#include "KORMathPolynomX.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

KORMathPolynomX::KORMathPolynomX(int iDegree, const double* iCoefficients)
{
  SetCoefficients(iDegree, iCoefficients);
}

const char* KORMathPolynomX::IsA() const
{
  return "KORMathPolynomX";
}

int KORMathPolynomX::IsAKindOf(const char* iClassName) const
{
  return (iClassName && std::strcmp(iClassName, "KORMathPolynomX") == 0) || KORMathFunctionX::IsAKindOf(iClassName);
}

void KORMathPolynomX::SetCoefficients(int iDegree, const double* iCoefficients)
{
  const int degree = std::max(iDegree, 0);
  _coefficients.assign(static_cast<size_t>(degree) + 1, 0.0);
  if (iCoefficients)
    std::copy(iCoefficients, iCoefficients + degree + 1, _coefficients.begin());
}

void KORMathPolynomX::LinearChangeVariable(double iA, double iB)
{
  // Horner's scheme in polynomials: Q = (...(cd u + c(d-1)) u + ...) u + c0 with u = a t + b.
  std::vector<double> result(_coefficients.size(), 0.0);
  for (size_t i = _coefficients.size(); i-- > 0;)
  {
    for (size_t k = result.size(); k-- > 1;)
      result[k] = result[k] * iB + result[k - 1] * iA;
    result[0] = result[0] * iB + _coefficients[i];
  }
  _coefficients = std::move(result);
}

void KORMathPolynomX::ApplyScalingOnVariable(double iScale)
{
  double power = 1.0;
  for (double& coefficient : _coefficients)
  {
    coefficient *= power;
    power *= iScale;
  }
}

void KORMathPolynomX::ApplyShiftOnVariable(double iShift)
{
  LinearChangeVariable(1.0, iShift);
}

double KORMathPolynomX::Derivative(int iOrder, double iT) const
{
  const int degree = GetDegree();
  double value = 0.0;
  for (int i = degree; i >= iOrder; --i)
  {
    double factor = 1.0;
    for (int j = 0; j < iOrder; ++j)
      factor *= i - j;
    value = value * iT + factor * _coefficients[static_cast<size_t>(i)];
  }
  return value;
}

void KORMathPolynomX::Eval(const double& iT, long iFlags, double* oF, double* oD1, double* oD2) const
{
  if ((iFlags & 1) && oF)
    *oF = Derivative(0, iT);
  if ((iFlags & 2) && oD1)
    *oD1 = Derivative(1, iT);
  if ((iFlags & 4) && oD2)
    *oD2 = Derivative(2, iT);
}

double KORMathPolynomX::Eval(const double& iT) const
{
  return Derivative(0, iT);
}

double KORMathPolynomX::EvalFirstDeriv(const double& iT) const
{
  return Derivative(1, iT);
}

double KORMathPolynomX::EvalSecondDeriv(const double& iT) const
{
  return Derivative(2, iT);
}

double KORMathPolynomX::EvalThirdDeriv(const double& iT) const
{
  return Derivative(3, iT);
}

KORMathFunctionX* KORMathPolynomX::Duplicate() const
{
  return new KORMathPolynomX(*this);
}

int KORMathPolynomX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathPolynomX) + _coefficients.size() * sizeof(double));
}
