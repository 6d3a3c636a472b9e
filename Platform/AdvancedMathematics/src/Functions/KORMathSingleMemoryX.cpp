#include "KORMathSingleMemoryX.h"

#include "KORClassNameMacros.h"
#include "KORMathSingleMemoryXDel.h"
#include "KORMathStream.h"

KORMathSingleMemoryX::KORMathSingleMemoryX(const KORMathFunctionX* iFunction, double iStart)
  : _function(iFunction)
  , _t(iStart)
{
}

KORImplementIsA(KORMathSingleMemoryX, KORMathFunctionX)

int KORMathSingleMemoryX::IsOption(long iMask) const
{
  return _function->IsOption(iMask);
}

void KORMathSingleMemoryX::Remember(double iT, long iMask) const
{
  if (iT != _t)
  {
    _t = iT;
    _known = 0;
  }
  const long missing = iMask & ~_known;
  if (missing & (OptionValue | OptionFirstDeriv | OptionSecondDeriv))
    _function->Eval(iT, missing, &_results[0], &_results[1], &_results[2]);
  if (missing & OptionThirdDeriv)
    _results[3] = _function->EvalThirdDeriv(iT);
  _known |= missing;
}

void KORMathSingleMemoryX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  Remember(iT, iMask & (OptionValue | OptionFirstDeriv | OptionSecondDeriv));
  if ((iMask & OptionValue) && oF)
    *oF = _results[0];
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = _results[1];
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = _results[2];
}

double KORMathSingleMemoryX::Eval(const double& iT) const
{
  Remember(iT, OptionValue);
  return _results[0];
}

double KORMathSingleMemoryX::EvalFirstDeriv(const double& iT) const
{
  Remember(iT, OptionFirstDeriv);
  return _results[1];
}

double KORMathSingleMemoryX::EvalSecondDeriv(const double& iT) const
{
  Remember(iT, OptionSecondDeriv);
  return _results[2];
}

double KORMathSingleMemoryX::EvalThirdDeriv(const double& iT) const
{
  Remember(iT, OptionThirdDeriv);
  return _results[3];
}

KORMathInterval KORMathSingleMemoryX::Eval(const KORMathInterval& iDomain) const
{
  return _function->Eval(iDomain);
}

KORMathInterval KORMathSingleMemoryX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return _function->EvalFirstDeriv(iDomain);
}

KORMathInterval KORMathSingleMemoryX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  return _function->EvalSecondDeriv(iDomain);
}

KORMathInterval KORMathSingleMemoryX::EvalThirdDeriv(const KORMathInterval& iDomain) const
{
  return _function->EvalThirdDeriv(iDomain);
}

KORMathInterval KORMathSingleMemoryX::ComputeOptimalImage(const KORMathInterval& iDomain) const
{
  return _function->ComputeOptimalImage(iDomain);
}

KORMathFunctionX* KORMathSingleMemoryX::Duplicate() const
{
  return new KORMathSingleMemoryX(*this);
}

KORMathFunctionX* KORMathSingleMemoryX::DeepDuplicate() const
{
  return new KORMathSingleMemoryXDel(_function->DeepDuplicate(), _t);
}

short KORMathSingleMemoryX::GetStreamType() const
{
  return 8;
}

void KORMathSingleMemoryX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  StreamFunction(ioStream, _function);
}

int KORMathSingleMemoryX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathSingleMemoryX));
}

KORMathSingleMemoryXDel::KORMathSingleMemoryXDel(const KORMathFunctionX* iFunction, double iStart)
  : KORMathSingleMemoryX(iFunction, iStart)
{
}

KORMathSingleMemoryXDel::~KORMathSingleMemoryXDel()
{
  delete _function;
}

KORImplementIsA(KORMathSingleMemoryXDel, KORMathSingleMemoryX)

KORMathFunctionX* KORMathSingleMemoryXDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathSingleMemoryXDel::GetSize() const
{
  return static_cast<int>(sizeof(KORMathSingleMemoryXDel)) + _function->GetSize();
}
