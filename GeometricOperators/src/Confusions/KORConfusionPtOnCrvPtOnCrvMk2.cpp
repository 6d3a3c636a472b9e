#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionBuilders.h"
#include "Frame/KORCrvParamOrder.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCurve.h"
#include "KORMassProperties1D.h"
#include "KORMathFunctionX.h"

#include <algorithm>

KORConfusionPtOnCrvPtOnCrvMk2::KORConfusionPtOnCrvPtOnCrvMk2(const KORCrvParam& iParam1, const KORCrvParam& iParam2,
                                                             const KORCurve* iCurve, double iTolerance)
  : _curve(iCurve), _tolerance(iTolerance)
{
  SetParameters(iParam1, iParam2);
}

void KORConfusionPtOnCrvPtOnCrvMk2::SetParameters(const KORCrvParam& iParam1, const KORCrvParam& iParam2)
{
  KOROrderParams(iParam1, iParam2, _param1, _param2);
}

int KORConfusionPtOnCrvPtOnCrvMk2::Run()
{
  _confusion = IsConfused() ? 1 : 0;
  return 0;
}

bool KORConfusionPtOnCrvPtOnCrvMk2::IsConfused() const
{
  if (_param1 == _param2)
    return true;
  const KORMathPoint point1 = KORPointAt(_curve, _param1);
  const KORMathPoint point2 = KORPointAt(_curve, _param2);
  const double squaredTolerance = _tolerance * _tolerance;
  if (point1.SquareDistanceTo(point2) > squaredTolerance)
    return false;
  const KOREquationUse<KORCurve> use(_curve);
  if (IsArcShorterByDerivativeBound())
    return true;
  const KORMathPoint middle = KORPointAt(_curve, KORCrvParam(0.5, _param1, _param2));
  if (point1.DistanceTo(middle) + middle.DistanceTo(point2) > _tolerance)
    return false;
  return KORMassProperties1D(_curve).GetLengthFromParams(_param1, _param2) <= _tolerance;
}

// (t2 - t1) times a bound of |C'| over [t1, t2] bounds the arc length without integrating.
bool KORConfusionPtOnCrvPtOnCrvMk2::IsArcShorterByDerivativeBound() const
{
  const KORMathFunctionX* coordinates[3] = {};
  _curve->GetGlobalEquation(coordinates[0], coordinates[1], coordinates[2]);
  const double t1 = _param1.GetParam();
  const double t2 = _param2.GetParam();
  const KORMathInterval domain(std::min(t1, t2), std::max(t1, t2));
  double squaredBound = 0.0;
  for (const KORMathFunctionX* coordinate : coordinates)
  {
    if (!coordinate || !coordinate->IsOption(KORMathFunctionX::OptionIntervalFirstDeriv))
      return false;
    const double norm = coordinate->EvalFirstDeriv(domain).Norm();
    squaredBound += norm * norm;
  }
  return (t2 - t1) * (t2 - t1) * squaredBound < _tolerance * _tolerance;
}

KORConfusionPtOnCrvPtOnCrv* KORNewConfusionPtOnCrvPtOnCrv(const KORCrvParam& iParam1, const KORCrvParam& iParam2,
                                                          const KORCurve* iCurve, double iTolerance)
{
  KORCheckInput(iCurve, "KORConfusionPtOnCrvPtOnCrv", "KORCurve");
  return KORNewOperator<KORConfusionPtOnCrvPtOnCrvMk2>(iParam1, iParam2, iCurve, iTolerance);
}
