#include "KORMathLinearX.h"

#include "KORClassNameMacros.h"
#include "KORMathStream.h"

KORImplementIsA(KORMathLinearX, KORMathFunctionX)

int KORMathLinearX::IsOption(long iMask) const
{
  return (iMask & ~OptionAll) == 0;
}

void KORMathLinearX::SetCoefficients(double iConstant, double iSlope)
{
  _constant = iConstant;
  _slope = iSlope;
}

void KORMathLinearX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if ((iMask & OptionValue) && oF)
    *oF = Eval(iT);
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = _slope;
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = 0.0;
}

double KORMathLinearX::Eval(const double& iT) const
{
  return _constant + _slope * iT;
}

double KORMathLinearX::EvalFirstDeriv(const double&) const
{
  return _slope;
}

double KORMathLinearX::EvalSecondDeriv(const double&) const
{
  return 0.0;
}

double KORMathLinearX::EvalThirdDeriv(const double&) const
{
  return 0.0;
}

KORMathInterval KORMathLinearX::Eval(const KORMathInterval& iDomain) const
{
  return KORMathInterval(_constant) + _slope * iDomain;
}

KORMathInterval KORMathLinearX::EvalFirstDeriv(const KORMathInterval&) const
{
  return KORMathInterval(_slope);
}

KORMathInterval KORMathLinearX::EvalSecondDeriv(const KORMathInterval&) const
{
  return KORMathInterval(0.0);
}

KORMathInterval KORMathLinearX::EvalThirdDeriv(const KORMathInterval&) const
{
  return KORMathInterval(0.0);
}

KORMathFunctionX* KORMathLinearX::Duplicate() const
{
  return new KORMathLinearX(*this);
}

short KORMathLinearX::GetStreamType() const
{
  return 12;
}

void KORMathLinearX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  ioStream.WriteDouble(_constant);
  ioStream.WriteDouble(_slope);
}

int KORMathLinearX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathLinearX));
}

KORMathFunctionX* KORMathLinearX::CreateDeriv() const
{
  return new KORMathLinearX(_slope, 0.0);
}
