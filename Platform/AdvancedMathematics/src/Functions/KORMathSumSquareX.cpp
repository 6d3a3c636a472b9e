#include "KORMathSumSquareX.h"

#include "KORClassNameMacros.h"


// (f^2 + g^2)' = 2 (f f' + g g'), '' = 2 (f'^2 + f f'' + ...), ''' = 2 (3 f' f'' + f f''' + ...).

namespace
{
// The deep copy: the same function over copies it owns.
class OwningSumSquare : public KORMathSumSquareX
{
public:
  OwningSumSquare(const KORMathFunctionX* iFirst, const KORMathFunctionX* iSecond)
    : KORMathSumSquareX(iFirst, iSecond)
  {
  }
  OwningSumSquare(const OwningSumSquare&) = delete;
  OwningSumSquare& operator=(const OwningSumSquare&) = delete;
  ~OwningSumSquare() override
  {
    delete _first;
    delete _second;
  }
  KORMathFunctionX* Duplicate() const override { return DeepDuplicate(); }
};
} // namespace

KORMathSumSquareX::KORMathSumSquareX(const KORMathFunctionX* iFirst, const KORMathFunctionX* iSecond)
  : _first(iFirst)
  , _second(iSecond)
{
}

KORImplementIsA(KORMathSumSquareX, KORMathFunctionX)

int KORMathSumSquareX::IsOption(long iMask) const
{
  return _first->IsOption(iMask) && _second->IsOption(iMask);
}

void KORMathSumSquareX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const long all = OptionValue | OptionFirstDeriv | OptionSecondDeriv;
  double f = 0.0, f1 = 0.0, f2 = 0.0, g = 0.0, g1 = 0.0, g2 = 0.0;
  _first->Eval(iT, all, &f, &f1, &f2);
  _second->Eval(iT, all, &g, &g1, &g2);
  if ((iMask & OptionValue) && oF)
    *oF = f * f + g * g;
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = 2.0 * (f * f1 + g * g1);
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = 2.0 * (f1 * f1 + f * f2 + g1 * g1 + g * g2);
}

double KORMathSumSquareX::Eval(const double& iT) const
{
  const double f = _first->Eval(iT);
  const double g = _second->Eval(iT);
  return f * f + g * g;
}

double KORMathSumSquareX::EvalFirstDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &value, nullptr);
  return value;
}

double KORMathSumSquareX::EvalSecondDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionSecondDeriv, nullptr, nullptr, &value);
  return value;
}

double KORMathSumSquareX::EvalThirdDeriv(const double& iT) const
{
  const long all = OptionValue | OptionFirstDeriv | OptionSecondDeriv;
  double f = 0.0, f1 = 0.0, f2 = 0.0, g = 0.0, g1 = 0.0, g2 = 0.0;
  _first->Eval(iT, all, &f, &f1, &f2);
  _second->Eval(iT, all, &g, &g1, &g2);
  return 2.0 * (3.0 * (f1 * f2 + g1 * g2) + f * _first->EvalThirdDeriv(iT) + g * _second->EvalThirdDeriv(iT));
}

KORMathInterval KORMathSumSquareX::Eval(const KORMathInterval& iDomain) const
{
  return _first->Eval(iDomain).Square() + _second->Eval(iDomain).Square();
}

KORMathInterval KORMathSumSquareX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return 2.0 * (_first->Eval(iDomain) * _first->EvalFirstDeriv(iDomain) +
                _second->Eval(iDomain) * _second->EvalFirstDeriv(iDomain));
}

KORMathInterval KORMathSumSquareX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  return 2.0 * (_first->EvalFirstDeriv(iDomain).Square() + _first->Eval(iDomain) * _first->EvalSecondDeriv(iDomain) +
                _second->EvalFirstDeriv(iDomain).Square() + _second->Eval(iDomain) * _second->EvalSecondDeriv(iDomain));
}

KORMathFunctionX* KORMathSumSquareX::Duplicate() const
{
  return new KORMathSumSquareX(*this);
}

KORMathFunctionX* KORMathSumSquareX::DeepDuplicate() const
{
  return new OwningSumSquare(_first->DeepDuplicate(), _second->DeepDuplicate());
}
