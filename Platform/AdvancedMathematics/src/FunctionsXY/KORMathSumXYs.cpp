#include "KORMathSumXYs.h"
#include "KORClassNameMacros.h"
#include "KORMathSumXYsDel.h"

#include "KORMathFunctionX.h"
#include "KORMathStream.h"

KORMathSumXYs::KORMathSumXYs(const KORMathFunctionX* iF, const KORMathFunctionX* iG)
  : _f(iF)
  , _g(iG)
{
}

int KORMathSumXYs::IsOption(long iMask) const
{
  return (iMask & ~OptionAll) == 0 && _f->IsOption(iMask) && _g->IsOption(iMask);
}

KORImplementIsA(KORMathSumXYs, KORMathFunctionXY)

void KORMathSumXYs::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                         double* oFxx, double* oFxy, double* oFyy) const
{
  double f = 0.0, f1 = 0.0, f2 = 0.0, g = 0.0, g1 = 0.0, g2 = 0.0;
  _f->Eval(iX, iMask, &f, &f1, &f2);
  _g->Eval(iY, iMask, &g, &g1, &g2);
  const auto put = [](double* oValue, double iValue)
  {
    if (oValue)
      *oValue = iValue;
  };
  if (iMask & OptionValue)
    put(oF, f + g);
  if (iMask & OptionFirstDeriv)
  {
    put(oFx, f1);
    put(oFy, g1);
  }
  if (iMask & OptionSecondDeriv)
  {
    put(oFxx, f2);
    put(oFxy, 0.0);
    put(oFyy, g2);
  }
}

double KORMathSumXYs::Eval(const double& iX, const double& iY) const
{
  return _f->Eval(iX) + _g->Eval(iY);
}

double KORMathSumXYs::EvalFirstDerivX(const double& iX, const double&) const
{
  return _f->EvalFirstDeriv(iX);
}

double KORMathSumXYs::EvalFirstDerivY(const double&, const double& iY) const
{
  return _g->EvalFirstDeriv(iY);
}

double KORMathSumXYs::EvalSecondDerivX2(const double& iX, const double&) const
{
  return _f->EvalSecondDeriv(iX);
}

double KORMathSumXYs::EvalSecondDerivXY(const double&, const double&) const
{
  return 0.0;
}

double KORMathSumXYs::EvalSecondDerivY2(const double&, const double& iY) const
{
  return _g->EvalSecondDeriv(iY);
}

double KORMathSumXYs::EvalThirdDerivX3(const double& iX, const double&) const
{
  return _f->EvalThirdDeriv(iX);
}

double KORMathSumXYs::EvalThirdDerivX2Y(const double&, const double&) const
{
  return 0.0;
}

double KORMathSumXYs::EvalThirdDerivXY2(const double&, const double&) const
{
  return 0.0;
}

double KORMathSumXYs::EvalThirdDerivY3(const double&, const double& iY) const
{
  return _g->EvalThirdDeriv(iY);
}

KORMathInterval KORMathSumXYs::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _f->Eval(iX) + _g->Eval(iY);
}

KORMathInterval KORMathSumXYs::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval&) const
{
  return _f->EvalFirstDeriv(iX);
}

KORMathInterval KORMathSumXYs::EvalFirstDerivY(const KORMathInterval&, const KORMathInterval& iY) const
{
  return _g->EvalFirstDeriv(iY);
}

KORMathInterval KORMathSumXYs::EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval&) const
{
  return _f->EvalSecondDeriv(iX);
}

KORMathInterval KORMathSumXYs::EvalSecondDerivXY(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval(0.0);
}

KORMathInterval KORMathSumXYs::EvalSecondDerivY2(const KORMathInterval&, const KORMathInterval& iY) const
{
  return _g->EvalSecondDeriv(iY);
}

KORMathInterval KORMathSumXYs::ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  if (iX.IsEmpty() || iY.IsEmpty())
    return KORMathInterval::Empty();
  return _f->ComputeOptimalImage(iX) + _g->ComputeOptimalImage(iY);
}

KORMathFunctionXY* KORMathSumXYs::Duplicate() const
{
  return new KORMathSumXYs(*this);
}

KORMathFunctionXY* KORMathSumXYs::DeepDuplicate() const
{
  return new KORMathSumXYsDel(_f->DeepDuplicate(), _g->DeepDuplicate());
}

short KORMathSumXYs::GetStreamType() const
{
  return 103;
}

void KORMathSumXYs::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  KORMathFunctionX::StreamFunction(ioStream, _f);
  KORMathFunctionX::StreamFunction(ioStream, _g);
}

int KORMathSumXYs::GetSize() const
{
  return static_cast<int>(sizeof(KORMathSumXYs));
}

KORMathSumXYsDel::KORMathSumXYsDel(const KORMathFunctionX* iF, const KORMathFunctionX* iG)
  : KORMathSumXYs(iF, iG)
{
}

KORMathSumXYsDel::~KORMathSumXYsDel()
{
  delete _f;
  delete _g;
}

KORImplementIsA(KORMathSumXYsDel, KORMathSumXYs)

KORMathFunctionXY* KORMathSumXYsDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathSumXYsDel::GetSize() const
{
  return static_cast<int>(sizeof(KORMathSumXYsDel)) + _f->GetSize() + _g->GetSize();
}
