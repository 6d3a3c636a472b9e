#include "KORCurvesMergerFunction.h"

#include "KORClassNameMacros.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORDerivNormedVector.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXMerge.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cstring>

namespace
{
// iV / |iV| when |iV| exceeds iThreshold, else iV itself.
KORMathVector UnitAbove(const KORMathVector& iV, double iThreshold)
{
  const double norm = iV.Norm();
  return norm > iThreshold ? iV / norm : iV;
}
} // namespace

KORCurvesMergerFunction::KORCurvesMergerFunction(const KORCurve* iCurve1, short iClosed1, double iPeriod1,
                                                 double iBound1, const KORCurve* iCurve2, short iClosed2,
                                                 double iPeriod2, double iBound2)
  : _curves{iCurve1, iCurve2}, _closed{iClosed1, iClosed2}, _periods{iPeriod1, iPeriod2}, _bounds{iBound1, iBound2},
    _orientation(0.0)
{
}

KORCurvesMergerFunction::~KORCurvesMergerFunction() = default;

void KORCurvesMergerFunction::SetOrientation(int iOrientation) { _orientation = iOrientation; }

KORImplementIsA(KORCurvesMergerFunction, KORMathFunctionXY)

int KORCurvesMergerFunction::IsOption(long iMask) const { return (iMask & ~3L) == 0; }

KORMathFunctionXY* KORCurvesMergerFunction::Duplicate() const { return new KORCurvesMergerFunction(*this); }

void KORCurvesMergerFunction::EvalCurve(int iCurve, double iValue, int iOrder, KORMathPoint& oPoint,
                                        KORMathVector& oFirst, KORMathVector& oSecond) const
{
  double value = iValue;
  if (_closed[iCurve] && value > _bounds[iCurve])
    value -= _periods[iCurve];
  const KORCurve* curve = _curves[iCurve];
  const KORCrvParam param(value, curve->GetParamReference());
  const long command = iOrder >= 2 ? 7 : 3;
  curve->Eval(param, KORCrvEvalCommand(command), &oPoint, &oFirst, &oSecond, nullptr);
}

double KORCurvesMergerFunction::Eval(const double& iU, const double& iV) const
{
  KORMathPoint p1;
  KORMathPoint p2;
  KORMathVector d1;
  KORMathVector d2;
  KORMathVector unused;
  EvalCurve(0, iU, 1, p1, d1, unused);
  EvalCurve(1, iV, 1, p2, d2, unused);
  return (p2 - p1) * (UnitAbove(d1, 0.0) + _orientation * UnitAbove(d2, 0.0));
}

double KORCurvesMergerFunction::EvalFirstDerivX(const double& iU, const double& iV) const
{
  KORMathPoint p1;
  KORMathPoint p2;
  KORMathVector d1;
  KORMathVector dd1;
  KORMathVector d2;
  KORMathVector unused;
  EvalCurve(0, iU, 2, p1, d1, dd1);
  EvalCurve(1, iV, 1, p2, d2, unused);
  KORMathVector dt1;
  const KORMathVector t1 = KORDerivNormedVector(d1, dd1, dt1) * d1;
  const KORMathVector t2 = UnitAbove(d2, KOREpsilon);
  return (p2 - p1) * dt1 - d1 * (t1 + _orientation * t2);
}

double KORCurvesMergerFunction::EvalFirstDerivY(const double& iU, const double& iV) const
{
  KORMathPoint p1;
  KORMathPoint p2;
  KORMathVector d1;
  KORMathVector d2;
  KORMathVector dd2;
  KORMathVector unused;
  EvalCurve(0, iU, 1, p1, d1, unused);
  EvalCurve(1, iV, 2, p2, d2, dd2);
  KORMathVector dt2;
  const KORMathVector t2 = KORDerivNormedVector(d2, dd2, dt2) * d2;
  const KORMathVector t1 = UnitAbove(d1, KOREpsilon);
  return d2 * (t1 + _orientation * t2) + _orientation * ((p2 - p1) * dt2);
}

int KORCurvesMergerFunction::IsTwisted(double iU, double iV) const
{
  KORMathPoint p1;
  KORMathPoint p2;
  KORMathVector d1;
  KORMathVector d2;
  KORMathVector unused;
  EvalCurve(0, iU, 1, p1, d1, unused);
  EvalCurve(1, iV, 1, p2, d2, unused);
  return _orientation * (UnitAbove(d1, 0.0) * UnitAbove(d2, 0.0)) < KOREpsilon ? 1 : 0;
}

double KORCurvesMergerFunction::Gap(double iU, double iV) const
{
  KORMathPoint p1;
  KORMathPoint p2;
  KORMathVector d;
  KORMathVector unused;
  EvalCurve(0, iU, 1, p1, d, unused);
  EvalCurve(1, iV, 1, p2, d, unused);
  return p1.DistanceTo(p2);
}

KORMathFunctionX* KORCurvesMergerFunction::CreateIsoparX(const double& iU) const
{
  KORMathPoint p1;
  KORMathVector d1;
  KORMathVector unused;
  EvalCurve(0, iU, 1, p1, d1, unused);
  return new KORMathFunctionXMerge(p1, KORMathDirection(_orientation * d1), _orientation, _curves[1]);
}

KORMathFunctionX* KORCurvesMergerFunction::CreateIsoparY(const double& iV) const
{
  KORMathPoint p2;
  KORMathVector d2;
  KORMathVector unused;
  EvalCurve(1, iV, 1, p2, d2, unused);
  return new KORMathFunctionXMerge(p2, KORMathDirection(_orientation * d2), -1.0, _curves[0]);
}
