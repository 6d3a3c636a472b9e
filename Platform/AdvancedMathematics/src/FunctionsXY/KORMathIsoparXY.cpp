#include "FunctionsXY/KORMathIsoparXY.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionXY.h"

namespace
{
class OwningIsoparXY : public KORMathIsoparXY
{
public:
  OwningIsoparXY(const KORMathFunctionXY* iFunction, Fixed iFixed, double iValue)
    : KORMathIsoparXY(iFunction, iFixed, iValue)
  {
  }
  OwningIsoparXY(const OwningIsoparXY&) = delete;
  OwningIsoparXY& operator=(const OwningIsoparXY&) = delete;
  ~OwningIsoparXY() override { delete _function; }
  KORMathFunctionX* Duplicate() const override { return DeepDuplicate(); }
};
} // namespace

KORMathIsoparXY::KORMathIsoparXY(const KORMathFunctionXY* iFunction, Fixed iFixed, double iValue)
  : _function(iFunction)
  , _fixed(iFixed)
  , _value(iValue)
{
}

KORImplementIsA(KORMathIsoparXY, KORMathFunctionX)

int KORMathIsoparXY::IsOption(long iMask) const
{
  // The derivatives along t are partials of the same orders, the bits mean the same.
  return _function->IsOption(iMask);
}

void KORMathIsoparXY::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  double f = 0.0, fx = 0.0, fy = 0.0, fxx = 0.0, fxy = 0.0, fyy = 0.0;
  _function->Eval(X(iT), Y(iT), iMask, &f, &fx, &fy, &fxx, &fxy, &fyy);
  if ((iMask & OptionValue) && oF)
    *oF = f;
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = _fixed == FixedX ? fy : fx;
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = _fixed == FixedX ? fyy : fxx;
}

double KORMathIsoparXY::Eval(const double& iT) const
{
  return _function->Eval(X(iT), Y(iT));
}

double KORMathIsoparXY::EvalFirstDeriv(const double& iT) const
{
  return _fixed == FixedX ? _function->EvalFirstDerivY(X(iT), Y(iT)) : _function->EvalFirstDerivX(X(iT), Y(iT));
}

double KORMathIsoparXY::EvalSecondDeriv(const double& iT) const
{
  return _fixed == FixedX ? _function->EvalSecondDerivY2(X(iT), Y(iT)) : _function->EvalSecondDerivX2(X(iT), Y(iT));
}

double KORMathIsoparXY::EvalThirdDeriv(const double& iT) const
{
  return _fixed == FixedX ? _function->EvalThirdDerivY3(X(iT), Y(iT)) : _function->EvalThirdDerivX3(X(iT), Y(iT));
}

KORMathInterval KORMathIsoparXY::Eval(const KORMathInterval& iDomain) const
{
  return _function->Eval(X(iDomain), Y(iDomain));
}

KORMathInterval KORMathIsoparXY::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return _fixed == FixedX ? _function->EvalFirstDerivY(X(iDomain), Y(iDomain))
                          : _function->EvalFirstDerivX(X(iDomain), Y(iDomain));
}

KORMathInterval KORMathIsoparXY::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  return _fixed == FixedX ? _function->EvalSecondDerivY2(X(iDomain), Y(iDomain))
                          : _function->EvalSecondDerivX2(X(iDomain), Y(iDomain));
}

KORMathFunctionX* KORMathIsoparXY::Duplicate() const
{
  return new KORMathIsoparXY(*this);
}

KORMathFunctionX* KORMathIsoparXY::DeepDuplicate() const
{
  return new OwningIsoparXY(_function->DeepDuplicate(), _fixed, _value);
}
