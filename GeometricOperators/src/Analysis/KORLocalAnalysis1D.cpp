#include "KORLocalAnalysis1D.h"

#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORMathDifferentialGeometry.h"

namespace
{
enum DerivativeOrder
{
  First = 0,
  Second = 1,
  Third = 2
};
} // namespace

KORLocalAnalysis1D::KORLocalAnalysis1D(const KORCurve* iCurve, const KORCrvParam& iParam)
  : _curve(iCurve), _param(iParam)
{
}

KORLocalAnalysis1D::KORLocalAnalysis1D(const KORLocalAnalysis1D& iOther)
  : _curve(iOther._curve), _param(iOther._param)
{
}

KORLocalAnalysis1D& KORLocalAnalysis1D::operator=(const KORLocalAnalysis1D& iOther)
{
  _curve = iOther._curve;
  _param = iOther._param;
  Forget();
  return *this;
}

void KORLocalAnalysis1D::Forget()
{
  for (bool& known : _known)
    known = false;
}

void KORLocalAnalysis1D::SetParam(const KORCrvParam& iParam)
{
  _param = iParam;
  Forget();
}

void KORLocalAnalysis1D::AreFirstAndSecondDerivOK()
{
  KORCrvEvalCommand command;
  if (!_known[First])
    command.OrderEvalFirstDeriv();
  if (!_known[Second])
    command.OrderEvalSecondDeriv();
  if (command.GetMask() == 0)
    return;
  _curve->Eval(_param, command, nullptr, &_derivatives[First], &_derivatives[Second], nullptr);
  _known[First] = _known[Second] = true;
}

double KORLocalAnalysis1D::GetCurvature()
{
  AreFirstAndSecondDerivOK();
  return Curvature(_derivatives[First], _derivatives[Second]);
}

double KORLocalAnalysis1D::GetTorsion()
{
  AreFirstAndSecondDerivOK();
  if (!_known[Third])
  {
    _curve->Eval(_param, KORCrvEvalCommand::EvalThirdDerivative, nullptr, nullptr, nullptr, &_derivatives[Third]);
    _known[Third] = true;
  }
  return Torsion(_derivatives[First], _derivatives[Second], _derivatives[Third]);
}

long KORLocalAnalysis1D::IsARegularParam()
{
  AreFirstAndSecondDerivOK();
  return ::IsARegularParam(_derivatives[First], _derivatives[Second]);
}

KORMathVector KORLocalAnalysis1D::GetMainNormal()
{
  AreFirstAndSecondDerivOK();
  return MainNormal(_derivatives[First], _derivatives[Second]);
}

KORMathVector KORLocalAnalysis1D::GetBiNormal()
{
  AreFirstAndSecondDerivOK();
  return Binormal(_derivatives[First], _derivatives[Second]);
}
