#include "KORMathLinearXY.h"

#include "KORClassNameMacros.h"
#include "KORMathPolynomXY.h"

KORMathLinearXY::KORMathLinearXY(double iA, double iB, double iC)
  : _a(iA)
  , _b(iB)
  , _c(iC)
{
}

int KORMathLinearXY::IsOption(long iMask) const
{
  return (iMask & ~OptionAll) == 0;
}

KORImplementIsA(KORMathLinearXY, KORMathFunctionXY)

void KORMathLinearXY::GetCoefficients(double& oA, double& oB, double& oC) const
{
  oA = _a;
  oB = _b;
  oC = _c;
}

void KORMathLinearXY::SetCoefficients(double iA, double iB, double iC)
{
  _a = iA;
  _b = iB;
  _c = iC;
}

void KORMathLinearXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                           double* oFxx, double* oFxy, double* oFyy) const
{
  const auto put = [](double* oValue, double iValue)
  {
    if (oValue)
      *oValue = iValue;
  };
  if (iMask & OptionValue)
    put(oF, Eval(iX, iY));
  if (iMask & OptionFirstDeriv)
  {
    put(oFx, _a);
    put(oFy, _b);
  }
  if (iMask & OptionSecondDeriv)
  {
    put(oFxx, 0.0);
    put(oFxy, 0.0);
    put(oFyy, 0.0);
  }
}

double KORMathLinearXY::Eval(const double& iX, const double& iY) const
{
  return _a * iX + _b * iY + _c;
}

double KORMathLinearXY::EvalFirstDerivX(const double&, const double&) const
{
  return _a;
}

double KORMathLinearXY::EvalFirstDerivY(const double&, const double&) const
{
  return _b;
}

double KORMathLinearXY::EvalSecondDerivX2(const double&, const double&) const
{
  return 0.0;
}

double KORMathLinearXY::EvalSecondDerivXY(const double&, const double&) const
{
  return 0.0;
}

double KORMathLinearXY::EvalSecondDerivY2(const double&, const double&) const
{
  return 0.0;
}

double KORMathLinearXY::EvalThirdDerivX3(const double&, const double&) const
{
  return 0.0;
}

double KORMathLinearXY::EvalThirdDerivX2Y(const double&, const double&) const
{
  return 0.0;
}

double KORMathLinearXY::EvalThirdDerivXY2(const double&, const double&) const
{
  return 0.0;
}

double KORMathLinearXY::EvalThirdDerivY3(const double&, const double&) const
{
  return 0.0;
}

KORMathInterval KORMathLinearXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _a * iX + _b * iY + _c;
}

KORMathInterval KORMathLinearXY::EvalFirstDerivX(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval(_a);
}

KORMathInterval KORMathLinearXY::EvalFirstDerivY(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval(_b);
}

KORMathInterval KORMathLinearXY::EvalSecondDerivX2(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval(0.0);
}

KORMathInterval KORMathLinearXY::EvalSecondDerivXY(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval(0.0);
}

KORMathInterval KORMathLinearXY::EvalSecondDerivY2(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval(0.0);
}

KORMathInterval KORMathLinearXY::ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  // Each term is monotone: interval arithmetic on the sides is the exact range, rounded outwards.
  return Eval(iX, iY);
}

KORMathFunctionXY* KORMathLinearXY::Duplicate() const
{
  return new KORMathLinearXY(*this);
}

short KORMathLinearXY::GetStreamType() const
{
  return 101;
}

void KORMathLinearXY::Stream(KORMathStream& ioStream) const
{
  const double coefficients[] = {_c, _b, _a, 0.0};
  KORMathPolynomXY(1, 1, coefficients).Stream(ioStream);
}

int KORMathLinearXY::GetSize() const
{
  return static_cast<int>(sizeof(KORMathLinearXY));
}

KORMathFunctionXY* KORMathLinearXY::CreateDerivX() const
{
  return new KORMathLinearXY(0.0, 0.0, _a);
}

KORMathFunctionXY* KORMathLinearXY::CreateDerivY() const
{
  return new KORMathLinearXY(0.0, 0.0, _b);
}

KORMathFunctionXY* KORMathLinearXY::FormalCombination(long iCount, const KORMathFunctionXY* const* iFunctions,
                                                      const double* iCoefficients, double iConstant) const
{
  double a = 0.0, b = 0.0, c = iConstant;
  for (long i = 0; i < iCount; ++i)
  {
    if (!iFunctions[i] || !iFunctions[i]->IsAKindOf("KORMathLinearXY"))
      return nullptr;
    double termA = 0.0, termB = 0.0, termC = 0.0;
    static_cast<const KORMathLinearXY*>(iFunctions[i])->GetCoefficients(termA, termB, termC);
    a += iCoefficients[i] * termA;
    b += iCoefficients[i] * termB;
    c += iCoefficients[i] * termC;
  }
  return new KORMathLinearXY(a, b, c);
}
