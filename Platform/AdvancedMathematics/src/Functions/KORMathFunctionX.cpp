#include "KORMathFunctionX.h"

#include <cmath>
#include <cstring>

namespace
{
// Central-difference steps scaled to the abscissa. Each order differentiates the order below,
// which may itself be numerical: the steps grow with the order to keep rounding errors down.
double DifferenceStep(double iT, double iRelative)
{
  return iRelative * (std::fabs(iT) + 1.0);
}
constexpr double kFirstStep = 6e-6;
constexpr double kSecondStep = 1e-4;
constexpr double kThirdStep = 1e-3;
} // namespace

const char* KORMathFunctionX::IsA() const
{
  return "KORMathFunctionX";
}

int KORMathFunctionX::IsAKindOf(const char* iClassName) const
{
  return iClassName && std::strcmp(iClassName, "KORMathFunctionX") == 0;
}

void KORMathFunctionX::Eval(const double& iT, long iFlags, double* oF, double* oD1, double* oD2) const
{
  if ((iFlags & 1) && oF)
    *oF = Eval(iT);
  if ((iFlags & 2) && oD1)
    *oD1 = EvalFirstDeriv(iT);
  if ((iFlags & 4) && oD2)
    *oD2 = EvalSecondDeriv(iT);
}

double KORMathFunctionX::EvalFirstDeriv(const double& iT) const
{
  const double h = DifferenceStep(iT, kFirstStep);
  return (Eval(iT + h) - Eval(iT - h)) / (2.0 * h);
}

double KORMathFunctionX::EvalSecondDeriv(const double& iT) const
{
  const double h = DifferenceStep(iT, kSecondStep);
  return (EvalFirstDeriv(iT + h) - EvalFirstDeriv(iT - h)) / (2.0 * h);
}

double KORMathFunctionX::EvalThirdDeriv(const double& iT) const
{
  const double h = DifferenceStep(iT, kThirdStep);
  return (EvalSecondDeriv(iT + h) - EvalSecondDeriv(iT - h)) / (2.0 * h);
}

KORMathFunctionX* KORMathFunctionX::DeepDuplicate() const
{
  return Duplicate();
}

int KORMathFunctionX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathFunctionX));
}
