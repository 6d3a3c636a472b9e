#include "Frame/KORCurveArcEvaluation.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORError.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cstring>
#include <new>

KORHeldEquations::KORHeldEquations(const KORCurve* iCurve)
{
  auto* curve = const_cast<KORCurve*>(iCurve);
  try
  {
    curve->Lock();
  }
  catch (const KORError&)
  {
    return;
  }
  _curve = curve;
}

KORHeldEquations::~KORHeldEquations()
{
  if (_curve)
    _curve->Unlock();
}

bool KOROffersArcEquations(const KORCurve* iCurve) { return KORHeldEquations(iCurve).Offered(); }

void KORArcLimits(const KORCurve* iCurve, long iArc, bool iEquations, KORCrvLimits& oLimits)
{
  if (iEquations)
    iCurve->GetInternalMaxLimits(iArc, oLimits);
  else
    iCurve->GetInternalLimits(iArc, oLimits);
}

KORCurveArcEvaluation::KORCurveArcEvaluation(const KORCurve* iCurve, long iArc)
  : _curve(iCurve), _arc(iArc), _coordinates{Coordinate(*this, 0), Coordinate(*this, 1), Coordinate(*this, 2)}
{
}

const double (&KORCurveArcEvaluation::Read(double iT, int iOrder) const)[4][3]
{
  if (iOrder <= _order && iT == _t)
    return _values;
  static const KORCrvEvalCommand* const commands[4] = {
    &KORCrvEvalCommand::EvalPoint, &KORCrvEvalCommand::EvalUpToFirstDerivative,
    &KORCrvEvalCommand::EvalUpToSecondDerivative, &KORCrvEvalCommand::EvalUpToThirdDerivative};
  KORMathPoint point;
  KORMathVector derivatives[3];
  KORCrvParam param;
  _curve->CreateParam(iT, _arc, param);
  _curve->Eval(param, *commands[iOrder], &point, iOrder >= 1 ? &derivatives[0] : nullptr,
               iOrder >= 2 ? &derivatives[1] : nullptr, iOrder >= 3 ? &derivatives[2] : nullptr);
  point.GetCoord(_values[0]);
  for (int k = 0; k < iOrder; ++k)
    derivatives[k].GetCoord(_values[k + 1]);
  _t = iT;
  _order = iOrder;
  return _values;
}

const char* KORCurveArcEvaluation::Coordinate::IsA() const { return "KORCurveArcCoordinate"; }

int KORCurveArcEvaluation::Coordinate::IsAKindOf(const char* iClassName) const
{
  return (iClassName && std::strcmp(iClassName, IsA()) == 0) || KORMathFunctionX::IsAKindOf(iClassName);
}

int KORCurveArcEvaluation::Coordinate::IsOption(long iMask) const { return (iMask & ~0x7L) == 0 ? 1 : 0; }

void KORCurveArcEvaluation::Coordinate::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const int order = (iMask & 0x4) ? 2 : (iMask & 0x2) ? 1 : 0;
  const double(&values)[4][3] = _arc->Read(iT, order);
  if ((iMask & 0x1) && oF)
    *oF = values[0][_index];
  if ((iMask & 0x2) && oD1)
    *oD1 = values[1][_index];
  if ((iMask & 0x4) && oD2)
    *oD2 = values[2][_index];
}

double KORCurveArcEvaluation::Coordinate::Eval(const double& iT) const { return _arc->Read(iT, 0)[0][_index]; }

double KORCurveArcEvaluation::Coordinate::EvalFirstDeriv(const double& iT) const
{
  return _arc->Read(iT, 1)[1][_index];
}

double KORCurveArcEvaluation::Coordinate::EvalSecondDeriv(const double& iT) const
{
  return _arc->Read(iT, 2)[2][_index];
}

double KORCurveArcEvaluation::Coordinate::EvalThirdDeriv(const double& iT) const
{
  return _arc->Read(iT, 3)[3][_index];
}

KORMathFunctionX* KORCurveArcEvaluation::Coordinate::Duplicate() const { return new (std::nothrow) Coordinate(*this); }
