#include "FunctionsXY/KORMathDerivativeXY.h"

#include "KORClassNameMacros.h"


namespace
{
class OwningDerivativeXY : public KORMathDerivativeXY
{
public:
  OwningDerivativeXY(const KORMathFunctionXY* iFunction, Direction iDirection)
    : KORMathDerivativeXY(iFunction, iDirection)
  {
  }
  OwningDerivativeXY(const OwningDerivativeXY&) = delete;
  OwningDerivativeXY& operator=(const OwningDerivativeXY&) = delete;
  ~OwningDerivativeXY() override { delete _function; }
  KORMathFunctionXY* Duplicate() const override { return DeepDuplicate(); }
};
} // namespace

KORMathDerivativeXY::KORMathDerivativeXY(const KORMathFunctionXY* iFunction, Direction iDirection)
  : _function(iFunction)
  , _direction(iDirection)
{
}

int KORMathDerivativeXY::IsOption(long iMask) const
{
  // Each evaluation is the function's one order up; the interval second partials have no form, the
  // third partials are numerical from the function's third.
  if (iMask & OptionIntervalSecondDeriv)
    return 0;
  long needed = (iMask & (OptionValue | OptionFirstDeriv | OptionSecondDeriv | OptionIntervalValue |
                          OptionIntervalFirstDeriv))
                << 1;
  if (iMask & OptionThirdDeriv)
    needed |= OptionThirdDeriv;
  return _function->IsOption(needed);
}

KORImplementIsA(KORMathDerivativeXY, KORMathFunctionXY)

KORMathFunctionXY* KORMathDerivativeXY::Duplicate() const
{
  return new KORMathDerivativeXY(*this);
}

KORMathFunctionXY* KORMathDerivativeXY::DeepDuplicate() const
{
  return new OwningDerivativeXY(_function->DeepDuplicate(), _direction);
}

double KORMathDerivativeXY::Eval(const double& iX, const double& iY) const
{
  return _direction == AlongX ? _function->EvalFirstDerivX(iX, iY) : _function->EvalFirstDerivY(iX, iY);
}

double KORMathDerivativeXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  return _direction == AlongX ? _function->EvalSecondDerivX2(iX, iY) : _function->EvalSecondDerivXY(iX, iY);
}

double KORMathDerivativeXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  return _direction == AlongX ? _function->EvalSecondDerivXY(iX, iY) : _function->EvalSecondDerivY2(iX, iY);
}

double KORMathDerivativeXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  return _direction == AlongX ? _function->EvalThirdDerivX3(iX, iY) : _function->EvalThirdDerivX2Y(iX, iY);
}

double KORMathDerivativeXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  return _direction == AlongX ? _function->EvalThirdDerivX2Y(iX, iY) : _function->EvalThirdDerivXY2(iX, iY);
}

double KORMathDerivativeXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  return _direction == AlongX ? _function->EvalThirdDerivXY2(iX, iY) : _function->EvalThirdDerivY3(iX, iY);
}

KORMathInterval KORMathDerivativeXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _direction == AlongX ? _function->EvalFirstDerivX(iX, iY) : _function->EvalFirstDerivY(iX, iY);
}

KORMathInterval KORMathDerivativeXY::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _direction == AlongX ? _function->EvalSecondDerivX2(iX, iY) : _function->EvalSecondDerivXY(iX, iY);
}

KORMathInterval KORMathDerivativeXY::EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _direction == AlongX ? _function->EvalSecondDerivXY(iX, iY) : _function->EvalSecondDerivY2(iX, iY);
}
