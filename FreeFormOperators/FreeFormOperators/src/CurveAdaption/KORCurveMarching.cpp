#include "KORCurveMarching.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORMathFunctionX.h"
#include "KORPCurve.h"

KORCurveMarching::KORCurveMarching(const KORCurve* iCurve, long iDimension)
  : KORMathVectorialFunctionX(iDimension == 2 ? 2 : 3), _curve(iCurve), _dimension(iDimension)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCurveMarching", "KORCurve");
  const auto* pcurve = dynamic_cast<const KORPCurve*>(iCurve);
  if ((iDimension != 2 && iDimension != 3) || (iDimension == 2 && !pcurve))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Dimension");
  iCurve->OpenEquation();
  if (iDimension == 2)
  {
    pcurve->OpenEquationUV();
    pcurve->GetGlobalEquationUV(_equations[0], _equations[1]);
  }
  else
    iCurve->GetGlobalEquation(_equations[0], _equations[1], _equations[2]);
  _sharedAngle = KORMathSharedAngleCombinationX(_equations, static_cast<std::size_t>(_dimension));
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  SetSamplingDomain(KORMathInterval(limits.GetLowParam(), limits.GetHighParam()));
}

KORCurveMarching::~KORCurveMarching()
{
  if (_dimension == 2)
    static_cast<const KORPCurve*>(_curve)->CloseEquationUV();
  _curve->CloseEquation();
}

const char* KORCurveMarching::IsA() const { return "KORCurveMarching"; }

int KORCurveMarching::IsOption(long iMask) const { return iMask >= 0 && iMask <= 7 ? 1 : 0; }

void KORCurveMarching::Eval(const double& iT, double* oValue) const
{
  if (_sharedAngle.Eval(iT, oValue))
    return;
  for (long k = 0; k < _dimension; ++k)
    oValue[k] = _equations[k]->Eval(iT);
}

void KORCurveMarching::EvalFirstDeriv(const double& iT, double* oFirst) const
{
  for (long k = 0; k < _dimension; ++k)
    oFirst[k] = _equations[k]->EvalFirstDeriv(iT);
}

void KORCurveMarching::EvalSecondDeriv(const double& iT, double* oSecond) const
{
  for (long k = 0; k < _dimension; ++k)
    oSecond[k] = _equations[k]->EvalSecondDeriv(iT);
}
