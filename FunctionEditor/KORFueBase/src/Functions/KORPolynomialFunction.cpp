#include "KORPolynomialFunction.h"

#include "KORFunction.h"
#include "KORFunctionLinks.h"
#include "KORFunctionTraces.h"
#include "KORMathNxNFullMatrix.h"
#include "KORRawColldouble.h"

#include <cmath>
#include <vector>

KORPolynomialFunction::KORPolynomialFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients)
  : KORPrimaryFunction(nullptr, iStart, iCoefficients)
{
  if (iOwner)
    iOwner->AddPrimaryFunction(this, 0);
}

KORPolynomialFunction::KORPolynomialFunction(KORFunction* iOwner, double iStart,
                                             KORListPtrKORConstraint* iConstraints)
  : KORPrimaryFunction(nullptr, iStart, iConstraints)
{
  ComputeCoefficients();
  if (iOwner)
    iOwner->AddPrimaryFunction(this, 0);
}

KORPolynomialFunction::~KORPolynomialFunction() = default;

KORPrimaryFunction* KORPolynomialFunction::GetCopy(KORFunction* iOwner)
{
  return new KORPolynomialFunction(iOwner, _intervalStart, CopyCoefficients());
}

double KORPolynomialFunction::Evaluate(double iX, int)
{
  if (!_coefficients)
    return 0.0;
  const double u = iX - _intervalStart;
  double value = 0.0;
  for (const double coefficient : *_coefficients)
    value = value * u + coefficient;
  return value;
}

double KORPolynomialFunction::EvaluateDerivative(int iOrder, double iX, int iMode)
{
  if (iOrder == 0)
    return Evaluate(iX, iMode);
  if (iOrder < 0 || !_coefficients || _coefficients->Size() == 0)
    return KORPrimaryFunction::EvaluateDerivative(iOrder, iX, iMode);
  // The closed form of the repeated derivative, without building the intermediate pieces.
  const int degree = _coefficients->Size() - 1;
  if (iOrder > degree)
    return 0.0;
  const double u = iX - _intervalStart;
  double value = 0.0;
  int power = degree;
  for (const double coefficient : *_coefficients)
  {
    if (power < iOrder)
      break;
    double factor = 1.0;
    for (int k = 0; k < iOrder; ++k)
      factor *= power - k;
    value = value * u + factor * coefficient;
    --power;
  }
  return value;
}

KORPrimaryFunction* KORPolynomialFunction::GetDerivative()
{
  if (!_coefficients || _coefficients->Size() == 0)
    return nullptr;
  const int degree = _coefficients->Size() - 1;
  auto* coefficients = new KORRawColldouble();
  if (degree == 0)
    coefficients->Append(0.0);
  for (int i = 1; i <= degree; ++i)
    coefficients->Append((degree - i + 1) * (*_coefficients)[i]);
  auto* derivative = new KORPolynomialFunction(nullptr, _intervalStart, coefficients);
  derivative->_continuity = degree == 0 ? -1 : DerivedContinuity();
  return derivative;
}

KORPrimaryFunction* KORPolynomialFunction::GetIntegrative()
{
  if (!_coefficients || _coefficients->Size() == 0)
    return nullptr;
  const int count = _coefficients->Size();
  auto* coefficients = new KORRawColldouble();
  for (int i = 1; i <= count; ++i)
    coefficients->Append((*_coefficients)[i] / (count - i + 1));
  coefficients->Append(0.0);
  auto* integral = new KORPolynomialFunction(nullptr, _intervalStart, coefficients);
  integral->_continuity = DerivedContinuity();
  return integral;
}

void KORPolynomialFunction::Dump()
{
  if (!KORFERunOn())
    return;
  KORFERunWrite(std::string(GetClassId()) + " : Order = " + std::to_string(GetOrder()));
  DumpInterval(", ");
}

KORPrimaryFunctionRep* KORPolynomialFunction::GetRep()
{
  if (!_rep)
    KORFEMakePolynomialRep(this);
  return _rep;
}

KORPrimaryFunctionStartRep* KORPolynomialFunction::GetStartRep() { return KORPrimaryFunction::GetStartRep(); }

double KORPolynomialFunction::SampledExtreme(bool iMaximum)
{
  const double start = _intervalStart;
  const double end = GetIntervalEnd();
  double extreme = Evaluate(end, 0);
  const auto keep = [&](double iValue) {
    if (iMaximum ? iValue > extreme : iValue < extreme)
      extreme = iValue;
  };
  if (GetOrder() < 2)
  {
    keep(Evaluate(start, 0));
    return extreme;
  }
  const double step = (end - start) / 49.0;
  // 50 samples at most: far from 0, start + i h may not move, and the walk would never end.
  for (int i = 0; i <= 50; ++i)
  {
    const double x = start + i * step;
    if (!(x < end))
      break;
    keep(Evaluate(x, 0));
  }
  return extreme;
}

double KORPolynomialFunction::GetYMin() { return SampledExtreme(false); }

double KORPolynomialFunction::GetYMax() { return SampledExtreme(true); }

KORUnicodeString KORPolynomialFunction::GetName() { return "Polynomial Function"; }

KORUnicodeString KORPolynomialFunction::GetDataName(int iIndex)
{
  const int count = _coefficients ? _coefficients->Size() : 0;
  return KORUnicodeString("A" + std::to_string(count - iIndex));
}

KORUnicodeString KORPolynomialFunction::GetExpression() { return "f(x) = An * x^n + ... + A1 * x + A0"; }

const char* KORPolynomialFunction::GetClassId() { return "KORPolynomialFunction"; }

void KORPolynomialFunction::ComputeCoefficients()
{
  const int k = KORFEConstraintCount(_constraints);
  if (k <= 0)
    return;
  KORMathNxNFullMatrix matrix(k);
  std::vector<double> values(static_cast<size_t>(k), 0.0);
  for (int r = 1; r <= k; ++r)
  {
    int type = 0;
    double x = 0.0;
    if (!KORFEConstraintRow(_constraints, r, type, x, values[r - 1]))
      continue;
    const double u = x - _intervalStart;
    for (int j = 1; j <= k; ++j)
    {
      const int p = k - j;
      double term = 0.0;
      if (type == 1)
        term = std::pow(u, p);
      else if (type == 2)
        term = p >= 1 ? p * std::pow(u, p - 1) : 0.0;
      else if (type == 3)
        term = p >= 2 ? p * (p - 1) * std::pow(u, p - 2) : 0.0;
      matrix.SetCoef(r - 1, j - 1, term);
    }
  }
  long code = matrix.Solve(values.data());
  if (code == 0)
  {
    for (const double value : values)
      if (!std::isfinite(value))
        code = 1;
  }
  if (code != 0)
  {
    // A system without a unique solution leaves the piece as it was.
    KORFEDebugWrite("ERROR : KORPrimaryFunction::ComputeCoefficients Matrix Inversion return value: " +
                    std::to_string(code));
    return;
  }
  auto* coefficients = new KORRawColldouble();
  for (const double value : values)
    coefficients->Append(value);
  ReplaceCoefficients(coefficients);
}

int KORPolynomialFunction::GetOrder() { return (_coefficients ? _coefficients->Size() : 0) - 1; }

KORUnicodeString KORPolynomialFunction::GetOrderName() { return KORUnicodeString("Order = " + std::to_string(GetOrder())); }
