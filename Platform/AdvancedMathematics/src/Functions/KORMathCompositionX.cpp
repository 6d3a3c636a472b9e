#include "KORMathCompositionX.h"
#include "KORClassNameMacros.h"
#include "KORMathCompositionXDel.h"

#include "KORMathStream.h"


namespace
{
// The inner function must enclose its range wherever an interval form is asked of the composition.
long InnerMask(long iMask)
{
  const long intervalBits = KORMathFunctionX::OptionIntervalValue | KORMathFunctionX::OptionIntervalFirstDeriv |
                            KORMathFunctionX::OptionIntervalSecondDeriv;
  return (iMask & intervalBits) ? (iMask | KORMathFunctionX::OptionIntervalValue) : iMask;
}
} // namespace

KORMathCompositionX::KORMathCompositionX(const KORMathFunctionX* iOuter, const KORMathFunctionX* iInner)
  : _outer(iOuter)
  , _inner(iInner)
{
}

KORImplementIsA(KORMathCompositionX, KORMathFunctionX)

int KORMathCompositionX::IsOption(long iMask) const
{
  return _outer->IsOption(iMask) && _inner->IsOption(InnerMask(iMask));
}

void KORMathCompositionX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const bool first = (iMask & OptionFirstDeriv) && oD1;
  const bool second = (iMask & OptionSecondDeriv) && oD2;
  double g = 0.0, g1 = 0.0, g2 = 0.0;
  _inner->Eval(iT, OptionValue | (first || second ? OptionFirstDeriv : 0) | (second ? OptionSecondDeriv : 0), &g, &g1,
               &g2);
  double f = 0.0, f1 = 0.0, f2 = 0.0;
  _outer->Eval(g, iMask | (second ? OptionFirstDeriv : 0), &f, &f1, &f2);
  if ((iMask & OptionValue) && oF)
    *oF = f;
  if (first)
    *oD1 = f1 * g1;
  if (second)
    *oD2 = f2 * g1 * g1 + f1 * g2;
}

double KORMathCompositionX::Eval(const double& iT) const
{
  return _outer->Eval(_inner->Eval(iT));
}

double KORMathCompositionX::EvalFirstDeriv(const double& iT) const
{
  double g = 0.0, g1 = 0.0;
  _inner->Eval(iT, OptionValue | OptionFirstDeriv, &g, &g1, nullptr);
  return _outer->EvalFirstDeriv(g) * g1;
}

double KORMathCompositionX::EvalSecondDeriv(const double& iT) const
{
  double value = 0.0;
  Eval(iT, OptionSecondDeriv, nullptr, nullptr, &value);
  return value;
}

double KORMathCompositionX::EvalThirdDeriv(const double& iT) const
{
  double g = 0.0, g1 = 0.0, g2 = 0.0;
  _inner->Eval(iT, OptionValue | OptionFirstDeriv | OptionSecondDeriv, &g, &g1, &g2);
  const double g3 = _inner->EvalThirdDeriv(iT);
  double f1 = 0.0, f2 = 0.0;
  _outer->Eval(g, OptionFirstDeriv | OptionSecondDeriv, nullptr, &f1, &f2);
  return _outer->EvalThirdDeriv(g) * g1 * g1 * g1 + 3.0 * f2 * g1 * g2 + f1 * g3;
}

KORMathInterval KORMathCompositionX::Eval(const KORMathInterval& iDomain) const
{
  return _outer->Eval(_inner->Eval(iDomain));
}

KORMathInterval KORMathCompositionX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return _outer->EvalFirstDeriv(_inner->Eval(iDomain)) * _inner->EvalFirstDeriv(iDomain);
}

KORMathInterval KORMathCompositionX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  const KORMathInterval g = _inner->Eval(iDomain);
  return _outer->EvalSecondDeriv(g) * _inner->EvalFirstDeriv(iDomain).Square() +
         _outer->EvalFirstDeriv(g) * _inner->EvalSecondDeriv(iDomain);
}

KORMathFunctionX* KORMathCompositionX::Duplicate() const
{
  return new KORMathCompositionX(*this);
}

KORMathFunctionX* KORMathCompositionX::DeepDuplicate() const
{
  return new KORMathCompositionXDel(_outer->DeepDuplicate(), _inner->DeepDuplicate());
}

short KORMathCompositionX::GetStreamType() const
{
  return 11;
}

void KORMathCompositionX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  StreamFunction(ioStream, _outer);
  StreamFunction(ioStream, _inner);
}

int KORMathCompositionX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathCompositionX));
}

KORMathCompositionXDel::KORMathCompositionXDel(const KORMathFunctionX* iOuter, const KORMathFunctionX* iInner)
  : KORMathCompositionX(iOuter, iInner)
{
}

KORMathCompositionXDel::~KORMathCompositionXDel()
{
  delete _outer;
  delete _inner;
}

KORMathFunctionX* KORMathCompositionXDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathCompositionXDel::GetSize() const
{
  return static_cast<int>(sizeof(KORMathCompositionXDel)) + _outer->GetSize() + _inner->GetSize();
}

KORImplementIsA(KORMathCompositionXDel, KORMathCompositionX)

