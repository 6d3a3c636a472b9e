#include "KORMathSingleMemoryXY.h"
#include "KORClassNameMacros.h"
#include "KORMathSingleMemoryXYDel.h"


KORMathSingleMemoryXY::KORMathSingleMemoryXY(const KORMathFunctionXY* iFunction, double iStartX, double iStartY)
  : _function(iFunction)
  , _x(iStartX)
  , _y(iStartY)
{
}

int KORMathSingleMemoryXY::IsOption(long iMask) const
{
  return _function->IsOption(iMask);
}

KORImplementIsA(KORMathSingleMemoryXY, KORMathFunctionXY)

void KORMathSingleMemoryXY::Remember(double iX, double iY, long iMask) const
{
  if (iX != _x || iY != _y)
  {
    _x = iX;
    _y = iY;
    _known = 0;
  }
  const long missing = iMask & ~_known;
  if (missing & (OptionValue | OptionFirstDeriv | OptionSecondDeriv))
    _function->Eval(iX, iY, missing, &_results[0], &_results[1], &_results[2], &_results[3], &_results[4],
                    &_results[5]);
  if (missing & OptionThirdDeriv)
  {
    _results[6] = _function->EvalThirdDerivX3(iX, iY);
    _results[7] = _function->EvalThirdDerivX2Y(iX, iY);
    _results[8] = _function->EvalThirdDerivXY2(iX, iY);
    _results[9] = _function->EvalThirdDerivY3(iX, iY);
  }
  _known |= missing;
}

void KORMathSingleMemoryXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                 double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  Remember(iX, iY, iMask & (OptionValue | OptionFirstDeriv | OptionSecondDeriv));
  double* outputs[6] = {oF, oFx, oFy, oFxx, oFxy, oFyy};
  const long bits[6] = {OptionValue, OptionFirstDeriv, OptionFirstDeriv, OptionSecondDeriv, OptionSecondDeriv,
                        OptionSecondDeriv};
  for (int k = 0; k < 6; ++k)
    if ((iMask & bits[k]) && outputs[k])
      *outputs[k] = _results[k];
}

double KORMathSingleMemoryXY::Eval(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionValue);
  return _results[0];
}

double KORMathSingleMemoryXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionFirstDeriv);
  return _results[1];
}

double KORMathSingleMemoryXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionFirstDeriv);
  return _results[2];
}

double KORMathSingleMemoryXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionSecondDeriv);
  return _results[3];
}

double KORMathSingleMemoryXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionSecondDeriv);
  return _results[4];
}

double KORMathSingleMemoryXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionSecondDeriv);
  return _results[5];
}

double KORMathSingleMemoryXY::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionThirdDeriv);
  return _results[6];
}

double KORMathSingleMemoryXY::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionThirdDeriv);
  return _results[7];
}

double KORMathSingleMemoryXY::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionThirdDeriv);
  return _results[8];
}

double KORMathSingleMemoryXY::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  Remember(iX, iY, OptionThirdDeriv);
  return _results[9];
}

void KORMathSingleMemoryXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                 KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy,
                                 KORMathInterval* oFxx, KORMathInterval* oFxy, KORMathInterval* oFyy) const
{
  _function->Eval(iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
}

KORMathInterval KORMathSingleMemoryXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _function->Eval(iX, iY);
}

KORMathInterval KORMathSingleMemoryXY::EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _function->EvalFirstDerivX(iX, iY);
}

KORMathInterval KORMathSingleMemoryXY::EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _function->EvalFirstDerivY(iX, iY);
}

KORMathInterval KORMathSingleMemoryXY::EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _function->EvalSecondDerivX2(iX, iY);
}

KORMathInterval KORMathSingleMemoryXY::EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _function->EvalSecondDerivXY(iX, iY);
}

KORMathInterval KORMathSingleMemoryXY::EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _function->EvalSecondDerivY2(iX, iY);
}

KORMathInterval KORMathSingleMemoryXY::ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return _function->ComputeOptimalImage(iX, iY);
}

KORMathFunctionXY* KORMathSingleMemoryXY::Duplicate() const
{
  return new KORMathSingleMemoryXY(*this);
}

KORMathFunctionXY* KORMathSingleMemoryXY::DeepDuplicate() const
{
  return new KORMathSingleMemoryXYDel(_function->DeepDuplicate(), _x, _y);
}

int KORMathSingleMemoryXY::GetSize() const
{
  return static_cast<int>(sizeof(KORMathSingleMemoryXY));
}

KORMathSingleMemoryXYDel::KORMathSingleMemoryXYDel(const KORMathFunctionXY* iFunction, double iStartX,
                                                   double iStartY)
  : KORMathSingleMemoryXY(iFunction, iStartX, iStartY)
{
}

KORMathSingleMemoryXYDel::~KORMathSingleMemoryXYDel()
{
  delete _function;
}

KORImplementIsA(KORMathSingleMemoryXYDel, KORMathSingleMemoryXY)

KORMathFunctionXY* KORMathSingleMemoryXYDel::Duplicate() const
{
  return DeepDuplicate();
}

int KORMathSingleMemoryXYDel::GetSize() const
{
  return static_cast<int>(sizeof(KORMathSingleMemoryXYDel)) + _function->GetSize();
}
