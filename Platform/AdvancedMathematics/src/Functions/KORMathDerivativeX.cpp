#include "KORMathDerivativeX.h"

#include "KORClassNameMacros.h"


namespace
{
class OwningDerivative : public KORMathDerivativeX
{
public:
  explicit OwningDerivative(const KORMathFunctionX* iFunction)
    : KORMathDerivativeX(iFunction)
  {
  }
  OwningDerivative(const OwningDerivative&) = delete;
  OwningDerivative& operator=(const OwningDerivative&) = delete;
  ~OwningDerivative() override { delete _function; }
  KORMathFunctionX* Duplicate() const override { return DeepDuplicate(); }
};
} // namespace

KORMathDerivativeX::KORMathDerivativeX(const KORMathFunctionX* iFunction)
  : _function(iFunction)
{
}

KORImplementIsA(KORMathDerivativeX, KORMathFunctionX)

int KORMathDerivativeX::IsOption(long iMask) const
{
  // Each evaluation is the function's one order up; the interval third derivative has no form.
  if (iMask & OptionIntervalSecondDeriv)
    return 0;
  const long orderUp =
      (iMask & (OptionValue | OptionFirstDeriv | OptionSecondDeriv | OptionIntervalValue | OptionIntervalFirstDeriv))
      << 1;
  return _function->IsOption(orderUp);
}

double KORMathDerivativeX::Eval(const double& iT) const
{
  return _function->EvalFirstDeriv(iT);
}

double KORMathDerivativeX::EvalFirstDeriv(const double& iT) const
{
  return _function->EvalSecondDeriv(iT);
}

double KORMathDerivativeX::EvalSecondDeriv(const double& iT) const
{
  return _function->EvalThirdDeriv(iT);
}

KORMathInterval KORMathDerivativeX::Eval(const KORMathInterval& iDomain) const
{
  return _function->EvalFirstDeriv(iDomain);
}

KORMathInterval KORMathDerivativeX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return _function->EvalSecondDeriv(iDomain);
}

KORMathFunctionX* KORMathDerivativeX::Duplicate() const
{
  return new KORMathDerivativeX(*this);
}

KORMathFunctionX* KORMathDerivativeX::DeepDuplicate() const
{
  return new OwningDerivative(_function->DeepDuplicate());
}
