#include "KORMathProdXDel.h"

#include "KORClassNameMacros.h"


// Leibniz: (fg)' = f'g + fg', (fg)'' = f''g + 2f'g' + fg'', (fg)''' = f'''g + 3f''g' + 3f'g'' + fg'''.

KORMathProdXDel::KORMathProdXDel(const KORMathFunctionX* iFirst, const KORMathFunctionX* iSecond)
  : _first(iFirst)
  , _second(iSecond)
{
}

KORMathProdXDel::~KORMathProdXDel()
{
  delete _first;
  delete _second;
}

KORImplementIsA(KORMathProdXDel, KORMathFunctionX)

int KORMathProdXDel::IsOption(long iMask) const
{
  return _first->IsOption(iMask) && _second->IsOption(iMask);
}

void KORMathProdXDel::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const long all = OptionValue | OptionFirstDeriv | OptionSecondDeriv;
  double f = 0.0, f1 = 0.0, f2 = 0.0, g = 0.0, g1 = 0.0, g2 = 0.0;
  _first->Eval(iT, all, &f, &f1, &f2);
  _second->Eval(iT, all, &g, &g1, &g2);
  if ((iMask & OptionValue) && oF)
    *oF = f * g;
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = f1 * g + f * g1;
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = f2 * g + 2.0 * f1 * g1 + f * g2;
}

double KORMathProdXDel::Eval(const double& iT) const
{
  return _first->Eval(iT) * _second->Eval(iT);
}

double KORMathProdXDel::EvalFirstDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &value, nullptr);
  return value;
}

double KORMathProdXDel::EvalSecondDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionSecondDeriv, nullptr, nullptr, &value);
  return value;
}

double KORMathProdXDel::EvalThirdDeriv(const double& iT) const
{
  const long all = OptionValue | OptionFirstDeriv | OptionSecondDeriv;
  double f = 0.0, f1 = 0.0, f2 = 0.0, g = 0.0, g1 = 0.0, g2 = 0.0;
  _first->Eval(iT, all, &f, &f1, &f2);
  _second->Eval(iT, all, &g, &g1, &g2);
  return _first->EvalThirdDeriv(iT) * g + 3.0 * (f2 * g1 + f1 * g2) + f * _second->EvalThirdDeriv(iT);
}

KORMathInterval KORMathProdXDel::Eval(const KORMathInterval& iDomain) const
{
  return _first->Eval(iDomain) * _second->Eval(iDomain);
}

KORMathInterval KORMathProdXDel::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return _first->EvalFirstDeriv(iDomain) * _second->Eval(iDomain) +
         _first->Eval(iDomain) * _second->EvalFirstDeriv(iDomain);
}

KORMathInterval KORMathProdXDel::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  return _first->EvalSecondDeriv(iDomain) * _second->Eval(iDomain) +
         2.0 * _first->EvalFirstDeriv(iDomain) * _second->EvalFirstDeriv(iDomain) +
         _first->Eval(iDomain) * _second->EvalSecondDeriv(iDomain);
}

KORMathFunctionX* KORMathProdXDel::Duplicate() const
{
  return DeepDuplicate();
}

KORMathFunctionX* KORMathProdXDel::DeepDuplicate() const
{
  return new KORMathProdXDel(_first->DeepDuplicate(), _second->DeepDuplicate());
}

int KORMathProdXDel::GetSize() const
{
  return static_cast<int>(sizeof(KORMathProdXDel)) + _first->GetSize() + _second->GetSize();
}
